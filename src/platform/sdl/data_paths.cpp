/*
 * Locates the data folder once, keeps the answer for the whole run, and builds artwork paths and
 * browser addresses. findDataFolder() prefers the marker beside the program and otherwise works
 * out the installed location. Failure is reported only through `error`, and `dir` may still hold
 * the path that was tried, so check `error` before relying on the paths.
 */
#include "platform/sdl/data_paths.h"

#include <SDL.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace rinkside::sdl {

// True for anything stat() can reach, folders included; isFolder() is the stricter test.
bool fileExists(const std::string &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

namespace {

bool isFolder(const std::string &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The build writes "data DIR" and "font FILE" lines into the marker.
bool readBuildTreeMarker(const std::string &path, DataFolder &folder) {
    std::ifstream marker(path);
    std::string line;
    // An overlong line ends the reading, and a repeated key overwrites the earlier value.
    while (std::getline(marker, line) && line.size() < 4096) {
        if (line.rfind("data ", 0) == 0)
            folder.dir = line.substr(5);
        else if (line.rfind("font ", 0) == 0)
            folder.font = line.substr(5);
    }
    // The marker counts only with both an absolute folder and a font. On false the caller
    // overwrites both fields, so half-read values do not survive.
    return !folder.dir.empty() && folder.dir[0] == '/' && !folder.font.empty();
}

DataFolder findDataFolder() {
    DataFolder folder;
    char *base = SDL_GetBasePath();
    if (base == nullptr) {
        folder.error = "data folder not found (looked in ../share/rinkside: the program's own folder is unknown)";
        return folder;
    }
    std::string bin = base;
    // SDL hands over ownership of this string, so it is copied before being freed.
    SDL_free(base);
    // SDL's base path ends with a separator, so the file name is appended directly.
    if (!readBuildTreeMarker(bin + "rinkside-build-tree", folder)) {
        // Folds the ".." parts by text alone, without touching the disk. A trailing slash can
        // survive that, so the loop strips it but leaves a lone "/" standing.
        folder.dir = std::filesystem::path(bin + RINKSIDE_INSTALLED_DATA_REL).lexically_normal().string();
        while (folder.dir.size() > 1 && folder.dir.back() == '/')
            folder.dir.pop_back();
        folder.font = folder.dir + "/fonts/DejaVuSans.ttf";
    }
    if (!isFolder(folder.dir + "/art"))
        folder.error = "data folder not found (looked in " + folder.dir + ")";
    return folder;
}

} // namespace

const DataFolder &dataFolder() {
    static const DataFolder folder = findDataFolder();
    return folder;
}

std::string dataDir() { return dataFolder().dir; }

std::string artFile(const std::string &name) { return dataDir() + "/art/" + name + ".svg"; }

std::string fontFile() { return dataFolder().font; }

std::string resolveUrl(const std::string &address, const std::string &baseDir) {
    std::size_t colon = address.find(':');
    std::size_t slash = address.find('/');
    // A colon counts as the end of a scheme only before the first slash: "mailto:x" is returned
    // unchanged, while "help/a:b" is a relative path.
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash))
        return address; // already has a scheme
    std::string path = address.empty() || address[0] != '/' ? baseDir + "/" + address : address;
    static const char *hex = "0123456789ABCDEF";
    std::string url = "file://";
    // Bytes are taken as unsigned so that the two hex digits index within the table. A space
    // becomes %20, and a two-byte UTF-8 letter becomes two escapes.
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

} // namespace rinkside::sdl
