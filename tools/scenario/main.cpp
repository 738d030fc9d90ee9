// rinkside-script [FILE]: runs a scenario against the headless game.
// Exit 0 when every expectation held, 1 at the first that failed, 2 for a
// script it cannot read.
#include <iostream>

#include "scenario.h"
#include "script_file.h"

int main(int argc, char **argv) {
    using namespace rinkside::scenario;
    if (argc > 2) {
        std::cerr << "usage: rinkside-script [FILE]\n";
        return kBadScript;
    }
    std::string path = argc == 2 ? argv[1] : "";
    std::string text, error;
    if (!readScript(path, text, error)) {
        std::cerr << "rinkside-script: cannot read " << printable(path.empty() ? "standard input" : path) << ": "
                  << error << "\n";
        return kBadScript;
    }
    return runScript(text, std::cout, std::cerr);
}
