// Reading a scenario script: a regular file, or standard input, of at most
// kMaxScriptBytes. Anything else (a folder, a device, a file too large) is
// refused with a reason instead of read without end.
#pragma once

#include <cstddef>
#include <string>

namespace rinkside::scenario {

inline constexpr std::size_t kMaxScriptBytes = 64u << 20;

// Reads the file at `path`, or standard input when `path` is empty. On
// failure returns false with the reason in `error`.
bool readScript(const std::string &path, std::string &text, std::string &error);

} // namespace rinkside::scenario
