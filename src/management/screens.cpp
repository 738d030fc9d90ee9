// Training camp, the transfer market and the arenas.
#include "shell/game_shell.h"
#include "shell/simple_screen.h"

namespace rinkside {

void installManagementScreens(GameShell &shell) {
    auto screen = [&shell](int number, const std::string &title, NavBar bar,
                           std::optional<std::string> notice = std::nullopt) {
        SimpleScreen s;
        s.number = number;
        s.title = title;
        s.bar = std::move(bar);
        s.notice = std::move(notice);
        defineSimpleScreen(shell, s);
    };
    screen(25, "Training camp", navBar("3", kNavTrainingcamp),
           "Notice: If you decide to buy a stay on a training camp it will increase your Defense Total, Midfield "
           "Total and Attack Total for the next game only.");
    screen(35, "Sell and buy players", navBar("4", kNavSellandbuyplayers));
    screen(45, "Buy players", navBar("41"));
    screen(55, "Sell players", navBar("42"),
           "Notice, that default players price value is 0. The price value of players you bought and now want to "
           "sell will change after each single match you play.");
    screen(65, "Stadium", navBar("5", kNavStadium));
    for (int k = 1; k <= 5; ++k)
        screen(65 + 10 * k, "Arena offer " + std::to_string(k), navBar(std::to_string(50 + k)));
    screen(125, "Sell arena", navBar("Sell"));
}

} // namespace rinkside
