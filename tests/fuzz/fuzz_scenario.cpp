// The scenario parser takes any bytes: a script is either read or refused
// with a line number and a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    rinkside::scenario::ParseResult r = rinkside::scenario::parse(text);
    if (!r.ok && (r.error.empty() || r.errorLine < 1))
        std::abort();
    if (r.ok)
        for (const auto &c : r.commands)
            if (c.words.empty() || c.line < 1)
                std::abort();
    return 0;
}
