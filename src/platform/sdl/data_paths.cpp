#include "platform/sdl/data_paths.h"

#include <SDL.h>
#include <sys/stat.h>

namespace rinkside::sdl {

bool fileExists(const std::string &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string dataDir() {
    static const std::string dir = [] {
        if (char *base = SDL_GetBasePath()) {
            std::string installed = std::string(base) + RINKSIDE_INSTALLED_DATA_REL;
            SDL_free(base);
            if (fileExists(installed + "/art"))
                return installed;
        }
        return std::string(RINKSIDE_SOURCE_DATA_DIR);
    }();
    return dir;
}

std::string artFile(const std::string &name) { return dataDir() + "/art/" + name + ".svg"; }

std::string fontFile() {
    std::string installed = dataDir() + "/fonts/DejaVuSans.ttf";
    return fileExists(installed) ? installed : std::string(RINKSIDE_BUILD_FONT_FILE);
}

std::string resolveUrl(const std::string &address, const std::string &baseDir) {
    std::size_t colon = address.find(':');
    std::size_t slash = address.find('/');
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash))
        return address; // already has a scheme
    std::string path = address.empty() || address[0] != '/' ? baseDir + "/" + address : address;
    static const char *hex = "0123456789ABCDEF";
    std::string url = "file://";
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
