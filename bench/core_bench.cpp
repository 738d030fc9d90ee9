// Figures for the headless core: New game, entering every screen, and a
// whole match on a virtual clock.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace {

// Every benchmark here starts from this. The constant 0.37 in place of random draws gives each
// session the same draws, so timings compare from run to run. It is set before startIfNeeded so
// that the start already uses it.
std::unique_ptr<rinkside::scenario::Session> freshGame() {
    auto s = std::make_unique<rinkside::scenario::Session>();
    s->platform().setRandomConstant(0.37);
    s->startIfNeeded();
    return s;
}

// One session serves all iterations, so each pass re-enters screen 2 on the state the last pass
// left. DoNotOptimize keeps the money read as a visible use of the result.
void BM_NewGame(benchmark::State &state) {
    auto session = freshGame();
    for (auto _ : state) {
        session->shell().enter(2);
        benchmark::DoNotOptimize(session->shell().state.club.gameMoney);
    }
}
BENCHMARK(BM_NewGame);

void BM_EnterScreen(benchmark::State &state) {
    int number = static_cast<int>(state.range(0));
    auto session = freshGame();
    long n = 0;
    for (auto _ : state) {
        // Entering a screen over and over can pile up state, so a new session replaces the old one
        // at every 256th pass with the clock stopped. The first session serves 255 entries, later
        // ones 256 each.
        if (++n % 256 == 0) {
            state.PauseTiming();
            session = freshGame();
            state.ResumeTiming();
        }
        session->shell().enter(number);
    }
    state.SetLabel(rinkside::GameShell::labelOf(number));
}
// Registers one run per row of the screen table. The number given to Arg comes back through
// state.range(0).
BENCHMARK(BM_EnterScreen)->Apply([](benchmark::internal::Benchmark *b) {
    for (const auto &s : rinkside::screenTable())
        b->Arg(s.number);
});

// Loads a league club as the opponent and plays a match from Match start to
// the Result screen. Setting up the game and ending it are off the clock.
void BM_FullMatch(benchmark::State &state) {
    std::unique_ptr<rinkside::scenario::Session> previous;
    for (auto _ : state) {
        state.PauseTiming();
        // The last match's session is destroyed here, while the clock is stopped. Left to the end
        // of the loop body, its destruction would count as match time.
        previous.reset();
        auto session = freshGame();
        auto &s = session->shell().state;
        s.opponent.clubNameopp = "Benchmark Bears";
        for (std::size_t i = 0; i < 4; ++i) {
            // The first value falls by 10 a line: 700, 690, 680, 670. The total is summed
            // afterwards from the stored parts, so it follows any change to them.
            s.opponent.lines[i].totals = {700.0 - 10.0 * static_cast<double>(i), 800, 650, 0};
            auto &t = s.opponent.lines[i].totals;
            t.total = t.defense + t.midfield + t.attack;
        }
        s.opponent.defenseTotalopp = s.opponent.lines[0].totals.defense;
        s.opponent.midfieldTotalopp = s.opponent.lines[0].totals.midfield;
        s.opponent.attackTotalopp = s.opponent.lines[0].totals.attack;
        state.ResumeTiming();
        auto &shell = session->shell();
        shell.enter(195);
        auto &sched = session->scheduler();
        // The limit is 120000 past the scheduler's present time, not an absolute time. The loop
        // below ends at screen 185 or when runNext returns false, and the check after it tells the
        // two apart.
        std::int64_t limit = sched.time() + 120000;
        while (shell.screen() != 185 && sched.runNext(limit)) {
        }
        if (shell.screen() != 185) {
            state.SkipWithError("the match did not reach the Result screen");
            break;
        }
        previous = std::move(session);
    }
}
BENCHMARK(BM_FullMatch)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
