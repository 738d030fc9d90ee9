/*
 * Reads a whole file into a string under a size limit. The path version opens the file, rejects by
 * type and reported size, then hands the descriptor to the stream version, which counts the bytes
 * that really arrive.
 */
#include "platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rinkside::platform {

namespace {

std::string tooLarge(std::size_t maxBytes) {
    // The shift drops the remainder: 4194304 reads as 4 MB, while 65536 is below one MB and is
    // given in bytes.
    return maxBytes >= (1u << 20) ? "larger than " + std::to_string(maxBytes >> 20) + " MB"
                                  : "larger than " + std::to_string(maxBytes) + " bytes";
}

} // namespace

bool readBoundedStream(int fd, std::size_t maxBytes, std::string &text, std::string &error) {
    text.clear();
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal that interrupts the read is no failure; the same read is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = std::strerror(errno);
            return false;
        }
        if (n == 0)
            return true;
        // Tested before the append, so the text never grows past the limit; exactly maxBytes still
        // passes. On failure the part already read stays in text.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            error = tooLarge(maxBytes);
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool readBoundedFile(const std::string &path, std::size_t maxBytes, std::string &text, std::string &error) {
    text.clear();
    // Opened without waiting, so a fifo cannot hold the reader before it is
    // looked at.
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
        error = "a folder, not a file";
    else if (!S_ISREG(st.st_mode))
        error = "not a regular file";
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        error = tooLarge(maxBytes);
    else
        ok = readBoundedStream(fd, maxBytes, text, error);
    ::close(fd);
    return ok;
}

} // namespace rinkside::platform
