// A screen that carries the Navigation bar and the message line and does
// nothing else on entry: stop, hand cursor, message line cleared or set to
// the screen's notice, bar bound.
#pragma once

#include <optional>
#include <string>

#include "platform/layout.h"
#include "shell/nav_bar.h"

namespace rinkside {

class GameShell;

struct SimpleScreen {
    int number = 0;
    std::string title;
    NavBar bar;
    std::optional<std::string> notice; // nullopt: the entry clears the line
};

platform::ScreenLayout simpleScreenLayout(const SimpleScreen &screen);
void enterSimpleScreen(GameShell &shell, const SimpleScreen &screen);
void defineSimpleScreen(GameShell &shell, const SimpleScreen &screen);

} // namespace rinkside
