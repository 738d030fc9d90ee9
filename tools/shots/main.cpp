// rinkside-shots [--size WxH] DIR [SCRIPT]: screenshots without a window,
// at 1280x768 unless a size is given.
//
// With a SCRIPT (the scenario runner's format) it renders the screen on show
// after each step to DIR/NNN-<screen>.png and exits like rinkside-script.
// Without one it renders every screen of the strip, each entered on a fresh
// game, to DIR/<number>-<label>.png.
#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "platform/headless.h"
#include "platform/sdl/art_check.h"
#include "platform/sdl/data_paths.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/snapshot.h"
#include "scenario.h"
#include "script_file.h"
#include "shell/game_shell.h"

namespace {

using namespace rinkside;

// Used unless --size replaces them.
constexpr int kWidth = 1280;
constexpr int kHeight = 768;

// "800x480" into its two sides, each 1 to 8192.
bool parseSize(const std::string &text, int &width, int &height) {
    // The outputs are written only once the whole text has passed, so a refused size leaves the
    // caller's values as they were.
    std::istringstream in(text);
    char x = 0;
    int w = 0, h = 0;
    // Reading the last number up to the end of the text sets eof, so anything after it is refused:
    // 800x480 passes, 800x480px does not.
    if (!(in >> w >> x >> h) || x != 'x' || !in.eof() || w < 1 || h < 1 || w > 8192 || h > 8192)
        return false;
    width = w;
    height = h;
    return true;
}

std::string screenName(int number) {
    std::string label = GameShell::labelOf(number);
    return label.empty() ? std::to_string(number) : label;
}

// Pads with zeros on the left so that file names sort by number: 7 at width 3 becomes 007. A
// number already wide enough stays whole; the size test also keeps the unsigned subtraction from
// wrapping round.
std::string padded(int n, int width) {
    std::string s = std::to_string(n);
    return std::string(s.size() < static_cast<std::size_t>(width) ? width - s.size() : 0, '0') + s;
}

int runScript(const std::string &dir, const std::string &text, sdl::Snapshotter &shots) {
    scenario::ParseResult parsed = scenario::parse(text);
    if (!parsed.ok) {
        std::cerr << "rinkside-shots: line " << parsed.errorLine << ": " << scenario::printable(parsed.error) << "\n";
        return scenario::kBadScript;
    }
    scenario::Session session;
    // Started before the first command so that picture 000 can show the opening screen. Random or
    // clock lines at the top of a script therefore take effect after the start.
    session.startIfNeeded();
    int step = 0;
    shots.save(session.shell().display,
               dir + "/" + padded(step, 3) + "-" + screenName(session.shell().screen()) + ".png");
    for (const scenario::Command &c : parsed.commands) {
        // Commands run one at a time against the same session, so state carries over from step to
        // step. The number in a file name counts commands, not script lines.
        int result = scenario::run({c}, session, std::cout, std::cerr);
        ++step;
        // Saved before the result is looked at, so the step that failed also leaves its picture.
        shots.save(session.shell().display,
                   dir + "/" + padded(step, 3) + "-" + screenName(session.shell().screen()) + ".png");
        if (result != scenario::kPassed)
            return result;
    }
    return scenario::kPassed;
}

int tour(const std::string &dir, sdl::Snapshotter &shots) {
    int status = scenario::kPassed;
    for (const ScreenInfo &info : screenTable()) {
        scenario::Session session;
        // Set before the start, so that draws made while starting or entering a screen give the
        // same picture on each run.
        session.platform().setRandomConstant(0.5);
        // A screen that throws is reported and the tour goes on; the failure is kept in the exit
        // status.
        try {
            session.startIfNeeded();
            session.shell().enter(info.number);
            shots.save(session.shell().display,
                       dir + "/" + padded(info.number, 3) + "-" + screenName(info.number) + ".png");
        } catch (const std::exception &e) {
            std::cerr << "rinkside-shots: screen " << info.number << ": " << e.what() << "\n";
            status = scenario::kFailed;
        }
    }
    return status;
}

} // namespace

int main(int argc, char **argv) {
    int width = kWidth, height = kHeight;
    if (argc >= 2 && std::string(argv[1]) == "--size") {
        if (argc < 3 || !parseSize(argv[2], width, height)) {
            std::cerr << "rinkside-shots: --size takes WIDTHxHEIGHT, such as 800x480\n";
            return scenario::kBadScript;
        }
        // Drops the option by moving the program name up to just before DIR. With --size 800x480
        // DIR, argc goes from 4 to 2 and argv[1] becomes DIR.
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: rinkside-shots [--size WxH] DIR [SCRIPT]\n";
        return scenario::kBadScript;
    }
    // Checked before the folder is made, so a data problem leaves no empty folder behind.
    if (std::string problem = sdl::dataProblem(); !problem.empty()) {
        std::cerr << "rinkside-shots: " << problem << "\n";
        return 1;
    }
    std::string dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "rinkside-shots: cannot make " << dir << ": " << ec.message() << "\n";
        return scenario::kBadScript;
    }
    std::string text, error;
    // The empty name is tested first because readScript would take it as standard input. In that
    // case error stays empty, which selects the message below.
    if (argc == 3 && (std::string(argv[2]).empty() || !scenario::readScript(argv[2], text, error))) {
        std::cerr << "rinkside-shots: cannot read " << scenario::printable(argv[2]) << ": "
                  << (error.empty() ? "an empty file name" : error) << "\n";
        return scenario::kBadScript;
    }
    int status = 0;
    try {
        // Both objects live inside the try block, so they are destroyed before TTF_Quit and
        // SDL_Quit, even when an exception is thrown. Snapshotter is built on fonts and goes
        // first.
        sdl::Fonts fonts(sdl::fontFile());
        sdl::Snapshotter shots(fonts, width, height);
        status = argc == 3 ? runScript(dir, text, shots) : tour(dir, shots);
    } catch (const std::exception &e) {
        std::cerr << "rinkside-shots: " << e.what() << "\n";
        status = scenario::kFailed;
    }
    TTF_Quit();
    SDL_Quit();
    return status;
}
