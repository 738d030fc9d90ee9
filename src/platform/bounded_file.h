// Reading a file the user named, whatever it turns out to be: a regular
// file of at most `maxBytes` is read whole; a folder, a device, a fifo or a
// file too large is refused with the reason, never read without end.
#pragma once

#include <cstddef>
#include <string>

namespace rinkside::platform {

// Reads the file at `path` into `text`; false with the reason in `error`
// ("a folder, not a file", "not a regular file", "larger than 4 MB" or the
// system's word).
bool readBoundedFile(const std::string &path, std::size_t maxBytes, std::string &text, std::string &error);
// Reads the open descriptor `fd` to its end, failing once it holds more
// than `maxBytes`.
bool readBoundedStream(int fd, std::size_t maxBytes, std::string &text, std::string &error);

} // namespace rinkside::platform
