// Play dollar, the cup, its end screens and the Result screen.
#include "shell/game_shell.h"
#include "shell/layout_kit.h"
#include "shell/simple_screen.h"

namespace rinkside {

void installCompetitionScreens(GameShell &shell) {
    auto screen = [&shell](int number, const std::string &title, NavBar bar) {
        SimpleScreen s;
        s.number = number;
        s.title = title;
        s.bar = std::move(bar);
        defineSimpleScreen(shell, s);
    };
    screen(145, "Play $$$", navBar("8", kNavPlaydollar));
    screen(155, "Play cup", navBar("9", kNavPlaycup));
    screen(185, "Result", navBar("13"));

    auto endScreen = [&shell](int number, const std::string &title, const std::string &button,
                              const std::string &handler, int next) {
        platform::ScreenLayout l = layout::frame(title);
        layout::addButton(l, button, 300, 300, 200, 60, "New game");
        layout::addMessageLine(l);
        shell.defineScreen(number, l, [button, handler, next](GameShell &s) {
            s.display.setHandCursor(true);
            s.bind(button, handler, [&s, next] { s.enter(next); });
        });
    };
    endScreen(165, "Cup trophy", "playcup_btn11", "playcup11", 167);
    endScreen(175, "Game over", "playcup_btn12", "playcup12", 2);
    shell.defineScreen(167, layout::frame(""), [](GameShell &s) { s.enter(2); });
}

void nulstilVariablerne(GameShell &shell) {
    GameState &s = shell.state;
    s.camps.offers = {};
    s.camps.TrainCamplistUpdate = 0;
    s.camps.trainingCampTaken = 0;
    s.camps.whatTrainingCamp.clear();
    s.campBonus = CampBonus{};
    s.bet.betMoney = 0;
    s.bet.odds = 0;
    for (auto &offer : s.playDollar) {
        offer.PlayDollarTXT.clear();
        offer.oddsTXT = 0;
    }
    s.PlayDollarUpdate = 0;
    s.market.offers = {};
    s.market.buylistUpdate = 0;
    s.sale = SaleList{};
    shell.recomputeAllLines();
}

} // namespace rinkside
