// Turns bytes into presses and clock advances on the headless game and
// checks after every step what random play checks (random_play.h).
// Byte pairs: (op, arg). op % 4 < 3 presses button arg % n of the screen on
// show; otherwise the clock moves on by arg * 50 ms. The first eight bytes
// seed the game's random source.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/unit_draw.h"
#include "random_play.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace {

bool marketButton(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("buy") != std::string::npos || name.find("sell") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::uint64_t seed = 0;
    std::memcpy(&seed, data, size < 8 ? size : 8);
    std::mt19937_64 rng(seed);
    rinkside::scenario::Session session;
    session.platform().setRandomFallback([&rng] { return rinkside::platform::unitDraw(rng); });
    session.startIfNeeded();
    rinkside::GameShell &shell = session.shell();
    rinkside::randomplay::Watch watch;
    for (std::size_t i = 8; i + 1 < size; i += 2) {
        std::uint8_t op = data[i];
        std::uint8_t arg = data[i + 1];
        bool market = false;
        if (op % 4 < 3) {
            std::vector<std::string> buttons;
            for (const auto &c : shell.display.controls())
                if (c.design.kind == rinkside::platform::ControlKind::Button)
                    buttons.push_back(c.design.name);
            if (!buttons.empty()) {
                const std::string &b = buttons[arg % buttons.size()];
                market = marketButton(b);
                watch.lastPress = b;
                shell.press(b);
            }
        } else {
            session.scheduler().advanceTo(session.scheduler().time() + 50 * static_cast<std::int64_t>(arg));
        }
        std::string problem = rinkside::randomplay::checkInvariants(session, watch, market);
        if (!problem.empty()) {
            std::fprintf(stderr, "step %zu: %s\n", (i - 8) / 2 + 1, problem.c_str());
            std::abort();
        }
    }
    return 0;
}
