// rinkside-script [FILE]: runs a scenario against the headless game.
// Exit 0 when every expectation held, 1 at the first that failed, 2 for a
// script it cannot read.
#include <fstream>
#include <iostream>
#include <sstream>

#include "scenario.h"

int main(int argc, char **argv) {
    if (argc > 2) {
        std::cerr << "usage: rinkside-script [FILE]\n";
        return rinkside::scenario::kBadScript;
    }
    std::ostringstream text;
    if (argc == 2) {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) {
            std::cerr << "rinkside-script: cannot open " << argv[1] << "\n";
            return rinkside::scenario::kBadScript;
        }
        text << in.rdbuf();
    } else {
        text << std::cin.rdbuf();
    }
    return rinkside::scenario::runScript(text.str(), std::cout, std::cerr);
}
