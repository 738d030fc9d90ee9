// rinkside-random-play [--seed S] [--seeds N] [--steps N] [--out DIR]
// Plays N seeds (from S on) of random presses and clock advances against the
// headless game and checks the game's invariants after every step.
#include <iostream>
#include <string>
#include <vector>

#include "random_play.h"

int main(int argc, char **argv) {
    using namespace rinkside::randomplay;
    Arguments args;
    std::string problem = parseArguments(std::vector<std::string>(argv + 1, argv + argc), args);
    if (!problem.empty()) {
        std::cerr << (problem.rfind("usage:", 0) == 0 ? "" : "rinkside-random-play: ") << problem << "\n";
        return 2;
    }
    long total = 0;
    for (std::uint64_t k = 0; k < args.seeds; ++k) {
        Options o;
        o.seed = args.seed + k;
        o.steps = args.steps;
        Result r = play(o);
        total += args.steps;
        std::cout << "seed " << o.seed << ": " << (r.ok ? "held" : "FAILED") << " over " << (r.ok ? args.steps : r.step)
                  << " steps, " << r.presses << " presses, " << r.matches << " matches, " << r.gameOvers
                  << " game overs, " << r.newGames << " new games\n";
        if (!r.ok) {
            std::cout << "seed " << o.seed << ", step " << r.step << ": " << r.message << "\n";
            std::string path = args.out + "/random-play-seed" + std::to_string(o.seed) + ".scn";
            std::string error;
            if (writeReplay(path, r.script, error))
                std::cout << "replay: rinkside-script " << path << "\n";
            else
                std::cerr << "rinkside-random-play: cannot write the replay script " << path << ": " << error << "\n";
            return 1;
        }
    }
    std::cout << total << " steps held\n";
    return 0;
}
