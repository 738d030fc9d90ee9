// The Sell players screen: the bench priced once per match cycle and place,
// sold one substitute at a time from a full bench.
#include <cmath>
#include <string>

#include "management/layouts.h"
#include "management/management.h"
#include "management/names.h"
#include "management/sale_prices.h"
#include "shell/game_shell.h"
#include "shell/nav_bar.h"
#include "shell/screen_numbers.h"
#include "shell/shared_fields.h"
#include "shell/start_roster.h"

namespace rinkside::management {

// Steps are tested from the lowest up and each limit belongs to the next one: rating 250 with r =
// 0.5 uses the 1000 step and gives 500. There is no base amount, so a small draw can give 0.
double salePrice(double rating, double r) {
    if (rating < 100)
        return std::floor(r * 100);
    if (rating < 150)
        return std::floor(r * 200);
    if (rating < 200)
        return std::floor(r * 300);
    if (rating < 250)
        return std::floor(r * 500);
    if (rating < 300)
        return std::floor(r * 1000);
    if (rating < 400)
        return std::floor(r * 1500);
    return std::floor(r * 3000);
}

namespace {

const char *const kNotice = "Notice, that default players price value is 0. The price value of players you bought "
                            "and now want to sell will change after each single match you play.";

// displaysellplayerSiden
void refreshPage(GameShell &shell) {
    const GameState &s = shell.state;
    for (std::size_t p = 0; p < s.bench.size(); ++p) {
        writeEntry(shell, kBenchFields[p], s.bench[p]);
        shell.writeNumber(saleNames()[p].price, s.sale.sellplayerprice[p]);
    }
    shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
}

// The price of place p; sellplayerpriceKFunc draws it once per cycle.
void priceFor(GameShell &shell, std::size_t p) {
    GameState &s = shell.state;
    const PlayerEntry &player = s.bench[p];
    // Empty places and start roster players are set to 0 on every visit, without using up a draw
    // or setting the flag.
    if (isMarketEmpty(player) || isStartRosterName(player.name)) {
        s.sale.sellplayerprice[p] = 0;
        return;
    }
    // Keeps the price already drawn, so leaving and re-entering the screen cannot reroll it.
    if (s.sale.sellPlayerUpdate[p] == 1)
        return;
    s.sale.sellplayerprice[p] = salePrice(player.rating, shell.random());
    s.sale.sellPlayerUpdate[p] = 1;
}

// sellPlayerK
void sellPlayer(GameShell &shell, std::size_t p) {
    GameState &s = shell.state;
    PlayerEntry &player = s.bench[p];
    if (isMarketEmpty(player)) {
        shell.showMessage("There is no player on this position");
        return;
    }
    // One empty place anywhere on the bench blocks the sale, so after one sale the next has to
    // wait until the place is filled.
    for (const auto &b : s.bench)
        if (isMarketEmpty(b)) {
            shell.showMessage("You can`t sell a player when you only have 4 substitutes in your team.");
            return;
        }
    // The name must be read before the place is emptied below, since player is a reference into
    // the bench.
    shell.showMessage("Congratulations, you sold " + player.name);
    s.club.gameMoney = std::round(s.club.gameMoney + s.sale.sellplayerprice[p]);
    player = marketEmpty();
    // Clearing the flag lets the next player put in this place get a fresh price.
    s.sale.sellPlayerUpdate[p] = 0;
    s.sale.sellplayerprice[p] = 0;
    refreshPage(shell);
}

void enterSellPlayers(GameShell &shell) {
    GameState &s = shell.state;
    shell.display.setHandCursor(true);
    // Blanks the name and position of editor-empty places before anything is shown.
    for (auto &b : s.bench)
        if (isEditorEmpty(b)) {
            b.name.clear();
            b.position.clear();
        }
    refreshPage(shell);
    shell.showMessage(kNotice);
    bindNavBar(shell, kSellPlayersScreen);
    for (std::size_t p = 0; p < s.bench.size(); ++p) {
        // Pricing comes after the first refresh, so the second refresh below is what shows newly
        // drawn prices.
        priceFor(shell, p);
        const ButtonName &b = saleNames()[p].sell;
        // p is captured by value, so each button keeps its own place after the loop ends.
        shell.bind(b.button, b.handler, [&shell, p] { sellPlayer(shell, p); });
    }
    refreshPage(shell);
}

} // namespace

void defineSellPlayersScreen(GameShell &shell) {
    shell.defineScreen(kSellPlayersScreen, sellPlayersLayout(), enterSellPlayers);
}

} // namespace rinkside::management
