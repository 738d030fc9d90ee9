// rinkside-random-play [--seed S] [--seeds N] [--steps N] [--out DIR]
// Plays N seeds (from S on) of random presses and clock advances against the
// headless game and checks the game's invariants after every step.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "random_play.h"

int main(int argc, char **argv) {
    std::uint64_t seed = 1;
    long seeds = 4;
    long steps = 50000;
    std::string out = ".";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char *name) -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "rinkside-random-play: " << name << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        try {
            if (a == "--seed")
                seed = std::stoull(value("--seed"));
            else if (a == "--seeds")
                seeds = std::stol(value("--seeds"));
            else if (a == "--steps")
                steps = std::stol(value("--steps"));
            else if (a == "--out")
                out = value("--out");
            else {
                std::cerr << "usage: rinkside-random-play [--seed S] [--seeds N] [--steps N] [--out DIR]\n";
                return 2;
            }
        } catch (const std::exception &) {
            std::cerr << "rinkside-random-play: bad number for " << a << "\n";
            return 2;
        }
    }
    long total = 0;
    for (long k = 0; k < seeds; ++k) {
        rinkside::randomplay::Options o;
        o.seed = seed + static_cast<std::uint64_t>(k);
        o.steps = steps;
        auto r = rinkside::randomplay::play(o);
        total += steps;
        std::cout << "seed " << o.seed << ": " << (r.ok ? "held" : "FAILED") << " over " << (r.ok ? steps : r.step)
                  << " steps, " << r.presses << " presses, " << r.matches << " matches, " << r.gameOvers
                  << " game overs, " << r.newGames << " new games\n";
        if (!r.ok) {
            std::string path = out + "/random-play-seed" + std::to_string(o.seed) + ".scn";
            std::ofstream(path) << r.script;
            std::cout << "seed " << o.seed << ", step " << r.step << ": " << r.message << "\n"
                      << "replay: rinkside-script " << path << "\n";
            return 1;
        }
    }
    std::cout << total << " steps held\n";
    return 0;
}
