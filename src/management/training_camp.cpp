// The Training camp screen: four camps drawn once per match cycle, one of
// them bought for a bonus on every line in the next match.
#include <array>
#include <cmath>
#include <string>

#include "management/layouts.h"
#include "management/management.h"
#include "shell/game_shell.h"

namespace rinkside::management {

namespace {

constexpr int kCamps = 4;

const char *const kNotice = "Notice: If you decide to buy a stay on a training camp it will increase your Defense "
                            "Total, Midfield Total and Attack Total for the next game only.";
const char *const kOneCampOnly = "Sorry, but your team can only attend one training camp after each match.";
const char *const kDefaultPicture = "trainingCampDefault";

// Per camp: its picture (camp 1's is named with a word) and the text that
// `whatTrainingCamp` holds once it is bought.
const std::array<const char *, kCamps> kCampPictures = {"trainingCampOne", "trainingCamp2", "trainingCamp3",
                                                        "trainingCamp4"};
const std::array<const char *, kCamps> kCampTexts = {"trainingCamp1", "trainingCamp2", "trainingCamp3",
                                                     "trainingCamp4"};

std::string n(int k) { return std::to_string(k + 1); }

// Shows one picture and hides the other four.
void showPicture(GameShell &shell, const std::string &picture) {
    shell.display.setAlpha(kDefaultPicture, picture == kDefaultPicture ? 1.0 : 0.0);
    for (const char *p : kCampPictures)
        shell.display.setAlpha(p, picture == p ? 1.0 : 0.0);
}

void trainingCampDisplayFunk(GameShell &shell) {
    const GameState &s = shell.state;
    for (int k = 0; k < kCamps; ++k) {
        const TrainingCampOffer &c = s.camps.offers[static_cast<std::size_t>(k)];
        shell.writeNumber("trainCamp" + n(k) + "DefDisplay", c.def);
        shell.writeNumber("trainCamp" + n(k) + "MidDisplay", c.mid);
        shell.writeNumber("trainCamp" + n(k) + "AttDisplay", c.att);
        shell.writeNumber("trainCamp" + n(k) + "PriceDisplay", c.price);
    }
    for (int line = 0; line < 4; ++line) {
        const ZoneTotals &t = s.lines[static_cast<std::size_t>(line)].totals;
        shell.writeNumber("defenseTotalLine" + n(line) + "Display", t.defense);
        shell.writeNumber("neutralTotalLine" + n(line) + "Display", t.midfield);
        shell.writeNumber("attackTotalLine" + n(line) + "Display", t.attack);
        shell.writeNumber("line" + n(line) + "TotalDisplay", t.total);
    }
    shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
}

// buyTrainCampKfunc: the camp's price, then the page.
void buyTrainCampFunc(GameShell &shell, int k) {
    shell.state.camps.offers[static_cast<std::size_t>(k)].price = std::floor(shell.random() * 300) + 5;
    trainingCampDisplayFunk(shell);
}

void drawCamps(GameShell &shell) {
    for (int k = 0; k < kCamps; ++k) {
        TrainingCampOffer &c = shell.state.camps.offers[static_cast<std::size_t>(k)];
        c.def = std::floor(shell.random() * 100);
        buyTrainCampFunc(shell, k);
        c.mid = std::floor(shell.random() * 100);
        c.att = std::floor(shell.random() * 100);
    }
}

// trainingCampKBuyFunk
void buyCamp(GameShell &shell, int k) {
    GameState &s = shell.state;
    TrainingCampOffer &camp = s.camps.offers[static_cast<std::size_t>(k)];
    if (s.club.gameMoney < camp.price) {
        shell.showMessage("Sorry, You can`t afford training camp " + n(k) + ".");
        return;
    }
    if (s.camps.trainingCampTaken == 1) {
        shell.showMessage(kOneCampOnly);
        return;
    }
    s.campBonus.trainingcampdefense = std::round(s.campBonus.trainingcampdefense + camp.def);
    s.campBonus.trainingcampmidfield = std::round(s.campBonus.trainingcampmidfield + camp.mid);
    s.campBonus.trainingcampattack = std::round(s.campBonus.trainingcampattack + camp.att);
    showPicture(shell, kCampPictures[static_cast<std::size_t>(k)]);
    s.club.gameMoney = std::round(s.club.gameMoney - camp.price);
    shell.showMessage("Congratulations, there have been added " + formatNumber(camp.def) + " to your Defense Total, " +
                      formatNumber(camp.mid) + " to your Midfield Total and " + formatNumber(camp.att) +
                      " to your Attack Total. Those added values will last for the next game only.");
    camp = TrainingCampOffer{};
    s.camps.whatTrainingCamp = kCampTexts[static_cast<std::size_t>(k)];
    shell.recomputeAllLines();
    trainingCampDisplayFunk(shell);
    s.camps.trainingCampTaken = 1;
}

void enterTrainingCamp(GameShell &shell) {
    GameState &s = shell.state;
    shell.display.setHandCursor(true);
    if (s.camps.trainingCampTaken == 0)
        showPicture(shell, kDefaultPicture);
    for (int k = 0; k < kCamps; ++k)
        if (s.camps.whatTrainingCamp == kCampTexts[static_cast<std::size_t>(k)])
            showPicture(shell, kCampPictures[static_cast<std::size_t>(k)]);
    bindNavBar(shell, trainingCampBar());
    shell.showMessage(kNotice);
    if (s.camps.TrainCamplistUpdate == 0) {
        drawCamps(shell);
        s.camps.TrainCamplistUpdate = 1;
    }
    trainingCampDisplayFunk(shell);
    for (int k = 0; k < kCamps; ++k)
        shell.bind("trainingCamp" + n(k) + "_btn", "trainingCamp" + n(k) + "BuyFunk",
                   [&shell, k] { buyCamp(shell, k); });
}

} // namespace

void defineTrainingCampScreen(GameShell &shell) {
    shell.defineScreen(GameShell::numberOf("trainingcamp"), trainingCampLayout(), enterTrainingCamp);
}

} // namespace rinkside::management
