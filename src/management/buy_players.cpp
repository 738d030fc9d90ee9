// The Buy players screen: this cycle's three offers, bought onto the first
// bench place whose name is empty.
#include <cmath>
#include <string>

#include "management/layouts.h"
#include "management/management.h"
#include "management/names.h"
#include "management/offer_draws.h"
#include "shell/game_shell.h"
#include "shell/nav_bar.h"
#include "shell/screen_numbers.h"

namespace rinkside::management {

namespace {

// The market counts a bench place as free only once its name is empty; the
// Line-up editor's empty place is freed here, the first whose position holds
// the marker, one per visit.
void freeOneEditorPlace(GameState &s) {
    for (std::size_t p = 0; p < s.bench.size(); ++p) {
        if (s.bench[p].position == kEmptyMarker) {
            s.bench[p].position.clear();
            s.bench[p].name.clear();
            s.sale.sellplayerprice[p] = 0;
            return;
        }
    }
}

// buyplayerKDisplayFunk
void refreshOffer(GameShell &shell, int k) {
    showOfferEntry(shell, k);
    showOfferPrice(shell, k);
    shell.writeNumber("gameMoneyDisplay", shell.state.club.gameMoney);
}

// buyplayerFunkK
void buyOffer(GameShell &shell, int k) {
    GameState &s = shell.state;
    TransferOffer &o = s.market.offers[static_cast<std::size_t>(k)];
    PlayerEntry *place = nullptr;
    for (auto &b : s.bench)
        if (isMarketEmpty(b)) {
            place = &b;
            break;
        }
    if (!isMarketEmpty(o.player) && s.club.gameMoney >= o.buyprice && place != nullptr) {
        *place = o.player;
        s.club.gameMoney = std::round(s.club.gameMoney - o.buyprice);
        shell.showMessage("Congratulations, you bought " + o.player.name);
        o.player = marketEmpty();
        o.buyprice = 0;
        refreshOffer(shell, k);
    } else if (s.club.gameMoney < o.buyprice) {
        shell.showMessage("You can`t afford to buy " + o.player.name);
    } else if (isMarketEmpty(o.player)) {
        shell.showMessage("This spot is empty!");
    } else {
        shell.showMessage("Your team has no room for another player. Sell one of your players before you can buy " +
                          o.player.name);
    }
}

void enterBuyPlayers(GameShell &shell) {
    GameState &s = shell.state;
    shell.display.setHandCursor(true);
    shell.clearMessage();
    bindNavBar(shell, kBuyPlayersScreen);
    freeOneEditorPlace(s);
    const bool drawing = s.market.buylistUpdate == 0;
    for (int k = 0; k < kOffers; ++k) {
        PlayerEntry &p = s.market.offers[static_cast<std::size_t>(k)].player;
        if (drawing) {
            p.position = ranP(shell);
            showOfferPosition(shell, k);
            p.name = ranName(shell, k);
            showOfferName(shell, k);
            randomNumberTO(shell, k);
        } else {
            showOfferPosition(shell, k);
            showOfferName(shell, k);
        }
    }
    shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
    for (int k = 0; k < kOffers; ++k) {
        const ButtonName &b = offerNames()[static_cast<std::size_t>(k)].buy;
        shell.bind(b.button, b.handler, [&shell, k] { buyOffer(shell, k); });
    }
    for (int k = 0; k < kOffers; ++k) {
        if (drawing)
            buyPriceFunc(shell, k); // from the rating as drawn, before the arena bonus
        else
            showOfferPrice(shell, k);
    }
    stadionRankingFunction(shell);
    s.market.buylistUpdate = 1;
}

} // namespace

void defineBuyPlayersScreen(GameShell &shell) {
    shell.defineScreen(kBuyPlayersScreen, buyPlayersLayout(), enterBuyPlayers);
}

} // namespace rinkside::management
