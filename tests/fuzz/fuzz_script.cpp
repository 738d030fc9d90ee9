// Runs any bytes as a scenario script: refused, or run to its end against
// the headless game within a budget of virtual time, never a crash or a
// hang. Draws no `random` line queued come from a source seeded by the
// script's length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "platform/headless.h"
#include "platform/scheduler.h"
#include "platform/unit_draw.h"
#include "scenario.h"

namespace {

// Ten minutes of game time: a cup run with its matches fits.
constexpr std::int64_t kBudgetMs = 10 * 60 * 1000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    rinkside::scenario::ParseResult parsed = rinkside::scenario::parse(text);
    if (!parsed.ok)
        return 0;
    std::mt19937_64 rng(size);
    rinkside::scenario::Session session;
    session.platform().setRandomFallback([&rng] { return rinkside::platform::unitDraw(rng); });
    session.setTimeLimit(kBudgetMs);
    std::ostringstream out, err;
    int code = rinkside::scenario::run(parsed.commands, session, out, err);
    if (code != rinkside::scenario::kPassed && code != rinkside::scenario::kFailed)
        std::abort();
    if (session.scheduler().time() > kBudgetMs)
        std::abort();
    return 0;
}
