#include "script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rinkside::scenario {

namespace {

// Reads all of `fd`, failing once it holds more than the limit.
bool readAll(int fd, std::string &text, std::string &error) {
    text.clear();
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = std::strerror(errno);
            return false;
        }
        if (n == 0)
            return true;
        if (text.size() + static_cast<std::size_t>(n) > kMaxScriptBytes) {
            error = "larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

bool readScript(const std::string &path, std::string &text, std::string &error) {
    if (path.empty())
        return readAll(STDIN_FILENO, text, error);
    // Opened without waiting, so a fifo or a device cannot hold the reader
    // before it is looked at.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = false;
    if (::fstat(fd, &st) != 0)
        error = std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        error = "a folder, not a script";
    else if (!S_ISREG(st.st_mode))
        error = "not a regular file";
    else if (static_cast<unsigned long long>(st.st_size) > kMaxScriptBytes)
        error = "larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
    else
        ok = readAll(fd, text, error);
    ::close(fd);
    return ok;
}

} // namespace rinkside::scenario
