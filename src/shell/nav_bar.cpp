#include "shell/nav_bar.h"

#include "shell/game_shell.h"

namespace rinkside {

const std::array<const char *, kNavCount> &navTargetWords() {
    static const std::array<const char *, kNavCount> words = {"home",          "playcup",      "playdollar",
                                                              "teamandtactic", "trainingcamp", "sellandbuyplayers",
                                                              "stadium",       "instructions"};
    return words;
}

namespace {

const std::array<const char *, kNavCount> kNavLabels = {"Home",          "Play cup",   "Play $$$", "Team & tactic",
                                                        "Training camp", "Buy & sell", "Stadium",  "Instructions"};

} // namespace

std::string NavBar::buttonName(int target) const {
    return std::string(navTargetWords()[static_cast<std::size_t>(target)]) + "_btn" +
           suffix[static_cast<std::size_t>(target)];
}

std::string NavBar::handlerName(int target) const {
    return std::string(navTargetWords()[static_cast<std::size_t>(target)]) + suffix[static_cast<std::size_t>(target)];
}

NavBar navBar(const std::string &suffix, int own) {
    NavBar bar;
    bar.suffix.fill(suffix);
    bar.own = own;
    return bar;
}

bool cupLockAllows(GameShell &shell, const std::string &cupWord) {
    const CupState &cup = shell.state.cup;
    if (cup.CupEriGang != 1)
        return true;
    std::string text = "Sorry, but your team has neither time or energy to play $$$ matches when playing for "
                       "the cup trophy. Your next match is";
    // After a won round the next opponent is not drawn until the Play-cup
    // screen opens again: name no club rather than the one just beaten.
    if (cup.playCupUpdate == 1)
        text += " against " + shell.state.opponent.clubNameopp;
    text += cupWord + cup.whatCupFinal;
    shell.showMessage(text);
    return false;
}

void bindNavBar(GameShell &shell, const NavBar &bar) {
    for (int t = 0; t < kNavCount; ++t) {
        if (t == bar.own)
            continue;
        std::string label = navTargetWords()[static_cast<std::size_t>(t)];
        auto guard = bar.guard;
        auto beforeLeave = bar.beforeLeave;
        std::string cupWord = bar.cupWord;
        shell.bind(bar.buttonName(t), bar.handlerName(t), [&shell, t, label, guard, beforeLeave, cupWord] {
            if (guard && !guard(shell))
                return;
            if (t == kNavPlaydollar && !cupLockAllows(shell, cupWord))
                return;
            if (beforeLeave)
                beforeLeave(shell);
            shell.enter(label);
        });
    }
}

void addNavBarControls(platform::ScreenLayout &layout, const NavBar &bar) {
    for (int t = 0; t < kNavCount; ++t) {
        platform::ControlSpec c;
        c.name = bar.buttonName(t);
        c.kind = platform::ControlKind::Button;
        c.x = 6;
        c.y = 8 + t * 58;
        c.w = 128;
        c.h = 52;
        c.text = kNavLabels[static_cast<std::size_t>(t)];
        c.art = t == bar.own ? "nav_button_current" : "nav_button";
        c.fontSize = 15;
        c.align = platform::TextAlign::Center;
        layout.controls.push_back(c);
    }
}

} // namespace rinkside
