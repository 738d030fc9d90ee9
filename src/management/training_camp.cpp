// The Training camp screen: four camps drawn once per match cycle, one of
// them bought for a bonus on every line in the next match.
#include <array>
#include <cmath>
#include <string>

#include "management/layouts.h"
#include "management/management.h"
#include "management/names.h"
#include "shell/game_shell.h"
#include "shell/nav_bar.h"
#include "shell/screen_numbers.h"
#include "shell/shared_fields.h"

namespace rinkside::management {

namespace {

const char *const kNotice = "Notice: If you decide to buy a stay on a training camp it will increase your Defense "
                            "Total, Midfield Total and Attack Total for the next game only.";
const char *const kOneCampOnly = "Sorry, but your team can only attend one training camp after each match.";
// No bounds check: k must be below the size of both campNames() and the offers, which are matched
// by index.
const CampNames &camp(std::size_t k) { return campNames()[k]; }

// Shows one picture and hides the other four.
void showPicture(GameShell &shell, const std::string &picture) {
    // The default picture is handled apart from the loop over the camps. A name that matches none
    // of them leaves all the pictures hidden.
    shell.display.setAlpha(kDefaultCampPicture, picture == kDefaultCampPicture ? 1.0 : 0.0);
    for (const CampNames &c : campNames())
        shell.display.setAlpha(c.picture, picture == c.picture ? 1.0 : 0.0);
}

// Copies the stored offers, line totals and money to the page, so callers change the state first
// and call this afterwards.
void trainingCampDisplayFunk(GameShell &shell) {
    const GameState &s = shell.state;
    for (std::size_t k = 0; k < s.camps.offers.size(); ++k) {
        const TrainingCampOffer &c = s.camps.offers[k];
        shell.writeNumber(camp(k).def, c.def);
        shell.writeNumber(camp(k).mid, c.mid);
        shell.writeNumber(camp(k).att, c.att);
        shell.writeNumber(camp(k).price, c.price);
    }
    writeAllLineTotals(shell);
    shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
}

// buyTrainCampKfunc: the camp's price, then the page.
void buyTrainCampFunc(GameShell &shell, std::size_t k) {
    // With a draw from 0 up to but not including 1, the price is a whole number from 5 to 304; a
    // draw of 0.5 gives 155.
    shell.state.camps.offers[k].price = std::floor(shell.random() * 300) + 5;
    trainingCampDisplayFunk(shell);
}

void drawCamps(GameShell &shell) {
    for (std::size_t k = 0; k < shell.state.camps.offers.size(); ++k) {
        TrainingCampOffer &c = shell.state.camps.offers[k];
        c.def = std::floor(shell.random() * 100);
        // The price is drawn between def and mid, so moving this call changes which random number
        // each value gets. The page it writes still shows the old mid and att; enterTrainingCamp
        // writes it again after the loop.
        buyTrainCampFunc(shell, k);
        c.mid = std::floor(shell.random() * 100);
        c.att = std::floor(shell.random() * 100);
    }
}

// trainingCampKBuyFunk
void buyCamp(GameShell &shell, std::size_t k) {
    GameState &s = shell.state;
    TrainingCampOffer &offer = s.camps.offers[k];
    // Money is checked before the one-camp rule, so a club failing both sees this message. Money
    // equal to the price is enough and leaves 0.
    if (s.club.gameMoney < offer.price) {
        shell.showMessage("Sorry, You can`t afford training camp " + std::to_string(camp(k).number) + ".");
        return;
    }
    if (s.camps.trainingCampTaken == 1) {
        shell.showMessage(kOneCampOnly);
        return;
    }
    s.campBonus.trainingcampdefense = std::round(s.campBonus.trainingcampdefense + offer.def);
    s.campBonus.trainingcampmidfield = std::round(s.campBonus.trainingcampmidfield + offer.mid);
    s.campBonus.trainingcampattack = std::round(s.campBonus.trainingcampattack + offer.att);
    showPicture(shell, camp(k).picture);
    s.club.gameMoney = std::round(s.club.gameMoney - offer.price);
    shell.showMessage("Congratulations, there have been added " + formatNumber(offer.def) + " to your Defense Total, " +
                      formatNumber(offer.mid) + " to your Midfield Total and " + formatNumber(offer.att) +
                      " to your Attack Total. Those added values will last for the next game only.");
    // offer refers to the stored record, so it is cleared only after the bonus, price and message
    // have used it.
    offer = TrainingCampOffer{};
    s.camps.whatTrainingCamp = camp(k).text;
    // Runs after the bonus is added and before the page is written, so the display follows the
    // recomputation.
    shell.recomputeAllLines();
    trainingCampDisplayFunk(shell);
    s.camps.trainingCampTaken = 1;
}

void enterTrainingCamp(GameShell &shell) {
    GameState &s = shell.state;
    shell.display.setHandCursor(true);
    // The default goes up first; a camp whose text matches whatTrainingCamp then replaces it.
    if (s.camps.trainingCampTaken == 0)
        showPicture(shell, kDefaultCampPicture);
    for (const CampNames &c : campNames())
        if (s.camps.whatTrainingCamp == c.text)
            showPicture(shell, c.picture);
    bindNavBar(shell, kTrainingCampScreen);
    shell.showMessage(kNotice);
    // Draws once while the flag is 0. Coming back to the screen keeps the same offers, including
    // one cleared by a purchase.
    if (s.camps.TrainCamplistUpdate == 0) {
        drawCamps(shell);
        s.camps.TrainCamplistUpdate = 1;
    }
    trainingCampDisplayFunk(shell);
    // Each handler keeps its own copy of k but a reference to shell, which must outlive the
    // binding.
    for (std::size_t k = 0; k < campNames().size(); ++k)
        shell.bind(camp(k).buy.button, camp(k).buy.handler, [&shell, k] { buyCamp(shell, k); });
}

} // namespace

void defineTrainingCampScreen(GameShell &shell) {
    shell.defineScreen(kTrainingCampScreen, trainingCampLayout(), enterTrainingCamp);
}

} // namespace rinkside::management
