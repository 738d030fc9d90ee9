#include "management/layouts.h"

#include <string>

#include "management/arenas.h"
#include "shell/layout_kit.h"

namespace rinkside::management {

using namespace rinkside::layout;
using platform::ScreenLayout;
using platform::TextAlign;

NavBar trainingCampBar() { return navBar("3", kNavTrainingcamp); }
NavBar hubBar() { return navBar("4", kNavSellandbuyplayers); }
NavBar buyPlayersBar() { return navBar("41"); }
NavBar sellPlayersBar() { return navBar("42"); }
NavBar stadiumBar() { return navBar("5", kNavStadium); }
NavBar arenaOfferBar(int row) { return navBar(std::to_string(50 + row)); }
NavBar sellArenaBar() { return navBar("Sell"); }

namespace {

ScreenLayout screenFrame(const std::string &title, const NavBar &bar, const std::string &background = "bg_boards") {
    ScreenLayout l = frame(title, background);
    addNavBarControls(l, bar);
    addMessageLine(l);
    return l;
}

// A caption and a value field side by side, on a row of the info panels.
void addInfoRow(ScreenLayout &l, const std::string &key, const std::string &caption, const std::string &field, int x,
                int y, int captionWidth, int fieldWidth) {
    addText(l, key, x, y, captionWidth, 28, caption, 16);
    addField(l, field, x + captionWidth, y, fieldWidth, 28, 18, TextAlign::Right);
}

void addMoneyRow(ScreenLayout &l, int x, int y) {
    addPanel(l, "money", x, y, 224, 44, "market_money");
    addText(l, "money", x + 10, y + 8, 60, 28, "$$$", 18);
    addField(l, "gameMoneyDisplay", x + 70, y + 8, 144, 28, 18, TextAlign::Right);
}

} // namespace

// Training camp: the four offers as a table with their buy buttons, the
// camp picture beside it, the four lines' totals below.
ScreenLayout trainingCampLayout() {
    ScreenLayout l = screenFrame("Training camp", trainingCampBar());
    addPanel(l, "camps", 144, 46, 388, 226, "market_table");
    const int cols[6] = {152, 226, 290, 354, 418, 474};
    const char *heads[5] = {"Camp", "Defense", "Midfield", "Attack", "Price"};
    for (int c = 0; c < 5; ++c)
        addText(l, std::string("head") + heads[c], cols[c], 52, c == 0 ? 70 : 62, 20, heads[c], 13);
    for (int k = 1; k <= 4; ++k) {
        std::string n = std::to_string(k);
        int y = 76 + (k - 1) * 48;
        addPanel(l, "camp" + n, 148, y - 2, 380, 48, "market_table_row");
        addText(l, "camp" + n, cols[0], y + 10, 70, 24, "Camp " + n, 16);
        addField(l, "trainCamp" + n + "DefDisplay", cols[1], y + 10, 58, 24, 16, TextAlign::Right);
        addField(l, "trainCamp" + n + "MidDisplay", cols[2], y + 10, 58, 24, 16, TextAlign::Right);
        addField(l, "trainCamp" + n + "AttDisplay", cols[3], y + 10, 58, 24, 16, TextAlign::Right);
        addField(l, "trainCamp" + n + "PriceDisplay", cols[4], y + 10, 50, 24, 16, TextAlign::Right);
        addButton(l, "trainingCamp" + n + "_btn", cols[5], y, 52, 44, "Buy", "button_small");
    }
    // One picture per camp, stacked; the entry and a purchase show one.
    addPanel(l, "campPicture", 540, 46, 252, 226, "panel_dark");
    const char *pictures[5] = {"trainingCampDefault", "trainingCampOne", "trainingCamp2", "trainingCamp3",
                               "trainingCamp4"};
    for (const char *p : pictures)
        addPicture(l, p, 542, 58, 248, 200, p, p == pictures[0] ? 1.0 : 0.0);

    addPanel(l, "lines", 144, 280, 420, 128, "market_table");
    const int lc[5] = {152, 222, 306, 390, 474};
    const char *lh[5] = {"Line", "Defense", "Midfield", "Attack", "Total"};
    for (int c = 0; c < 5; ++c)
        addText(l, std::string("lineHead") + lh[c], lc[c], 284, 78, 20, lh[c], 14);
    for (int line = 1; line <= 4; ++line) {
        std::string n = std::to_string(line);
        int y = 306 + (line - 1) * 25;
        addText(l, "line" + n, lc[0], y, 66, 24, "Line " + n, 16);
        addField(l, "defenseTotalLine" + n + "Display", lc[1], y, 70, 24, 16, TextAlign::Right);
        addField(l, "neutralTotalLine" + n + "Display", lc[2], y, 70, 24, 16, TextAlign::Right);
        addField(l, "attackTotalLine" + n + "Display", lc[3], y, 70, 24, 16, TextAlign::Right);
        addField(l, "line" + n + "TotalDisplay", lc[4], y, 80, 24, 16, TextAlign::Right);
    }
    addMoneyRow(l, 568, 320);
    return l;
}

// The hub: two doors.
ScreenLayout hubLayout() {
    ScreenLayout l = screenFrame("Sell and buy players", hubBar());
    addPanel(l, "doors", 180, 80, 576, 280, "market_table");
    addText(l, "intro", 200, 96, 536, 60,
            "Strengthen your squad: buy one of this round's offered players, or sell a substitute from your bench.", 16,
            true);
    addButton(l, "buyplayers_btn", 220, 190, 220, 90, "Buy players");
    addButton(l, "sellplayers_btn", 496, 190, 220, 90, "Sell players");
    return l;
}

// Buy players: the three offers as a table with their buy buttons.
ScreenLayout buyPlayersLayout() {
    ScreenLayout l = screenFrame("Buy players", buyPlayersBar());
    addPanel(l, "offers", 144, 46, 648, 236, "market_table");
    const int cols[5] = {156, 216, 436, 536, 660};
    const char *heads[4] = {"Pos.", "Player", "Rating", "Price"};
    const int widths[4] = {56, 216, 96, 120};
    for (int c = 0; c < 4; ++c)
        addText(l, std::string("head") + heads[c], cols[c], 56, widths[c], 22, heads[c], 15);
    for (int k = 1; k <= 3; ++k) {
        std::string n = std::to_string(k);
        int y = 86 + (k - 1) * 64;
        addPanel(l, "offer" + n, 148, y, 640, 60, "market_table_row");
        addField(l, "buyplayerP" + n + "Display", cols[0], y + 16, 40, 28, 18, TextAlign::Center);
        addField(l, "buyplayerName" + n + "Display", cols[1], y + 16, 216, 28, 18);
        addField(l, "buyplayerTo" + n + "Display", cols[2], y + 16, 80, 28, 18, TextAlign::Right);
        addField(l, "buyprice" + n + "Display", cols[3], y + 16, 100, 28, 18, TextAlign::Right);
        addButton(l, "buyplayer" + n + "_btn", cols[4], y + 6, 120, 48, "Buy", "button_small");
    }
    addMoneyRow(l, 564, 300);
    return l;
}

// Sell players: the five bench places as a table with their sell buttons.
ScreenLayout sellPlayersLayout() {
    ScreenLayout l = screenFrame("Sell players", sellPlayersBar());
    addPanel(l, "bench", 144, 46, 648, 310, "market_table");
    const int cols[5] = {156, 216, 436, 536, 660};
    const char *heads[4] = {"Pos.", "Substitute", "Rating", "Price"};
    const int widths[4] = {56, 216, 96, 120};
    for (int c = 0; c < 4; ++c)
        addText(l, std::string("head") + heads[c], cols[c], 54, widths[c], 22, heads[c], 15);
    for (int k = 1; k <= 5; ++k) {
        std::string n = std::to_string(k);
        int y = 80 + (k - 1) * 54;
        addPanel(l, "place" + n, 148, y, 640, 52, "market_table_row");
        addField(l, "psub" + n + "Display", cols[0], y + 12, 40, 28, 18, TextAlign::Center);
        addField(l, "subName" + n + "Display", cols[1], y + 12, 216, 28, 18);
        addField(l, "tosub" + n + "Display", cols[2], y + 12, 80, 28, 18, TextAlign::Right);
        addField(l, "sellplayerprice" + n + "Display", cols[3], y + 12, 100, 28, 18, TextAlign::Right);
        addButton(l, "sell_btn" + n, cols[4], y + 4, 120, 44, "Sell", "button_small");
    }
    addMoneyRow(l, 564, 362);
    return l;
}

// Stadium: the owned arena, its picture (added at run time) and two doors.
ScreenLayout stadiumLayout() {
    ScreenLayout l = screenFrame("Stadium", stadiumBar());
    addPanel(l, "arena", 144, 46, 252, 160, "market_table");
    addText(l, "owned", 156, 54, 228, 26, "Your arena", 18);
    addInfoRow(l, "name", "Arena", "stadionNameDisplay", 156, 90, 84, 144);
    addInfoRow(l, "capacity", "Seats", "stadionCapacityDisplay", 156, 124, 84, 144);
    addInfoRow(l, "rating", "Rating", "stadionRatingDisplay", 156, 158, 84, 144);
    addPanel(l, "picture", kArenaPictureRect.x - 4, kArenaPictureRect.y - 4, kArenaPictureRect.w + 8,
             kArenaPictureRect.h + 8, "panel_dark");
    addButton(l, "buynewstadion_btn", 156, 230, 228, 56, "Buy a new arena");
    addButton(l, "sellstadion_btn", 156, 300, 228, 56, "Sell your arena");
    return l;
}

// Arena offer N: the arena drawn, its name, price and rating, paging and buy.
ScreenLayout arenaOfferLayout(int row) {
    const ArenaInfo &a = arenas()[static_cast<std::size_t>(row)];
    std::string n = std::to_string(row);
    ScreenLayout l = screenFrame("Arena for sale " + n + " of 5", arenaOfferBar(row));
    addPanel(l, "arena", 144, 46, 252, 160, "market_table");
    addInfoRow(l, "name", "Arena", "stadionName" + n + "Display", 156, 58, 84, 144);
    addInfoRow(l, "price", "Price", "stadionPrice" + n + "Display", 156, 96, 84, 144);
    addInfoRow(l, "rating", "Rating", "stadionRating" + n + "Display", 156, 134, 84, 144);
    addPanel(l, "picture", kArenaPictureRect.x - 4, kArenaPictureRect.y - 4, kArenaPictureRect.w + 8,
             kArenaPictureRect.h + 8, "panel_dark");
    addPicture(l, "arenaPicture", kArenaPictureRect.x, kArenaPictureRect.y, kArenaPictureRect.w, kArenaPictureRect.h,
               a.picture);
    addButton(l, "stadionprevious_btn" + n, 404, 316, 120, 52, "Back", "button");
    if (row < 5)
        addButton(l, "stadionnext_btn" + n, 664, 316, 120, 52, "Next", "button");
    addButton(l, std::string("buystadion") + a.name + "_btn", 156, 230, 228, 56, "Buy this arena");
    addMoneyRow(l, 156, 300);
    return l;
}

// Sell arena: the owned arena with its sale price, its picture added at run
// time, sell and back.
ScreenLayout sellArenaLayout() {
    ScreenLayout l = screenFrame("Sell arena", sellArenaBar());
    addPanel(l, "arena", 144, 46, 252, 160, "market_table");
    addInfoRow(l, "name", "Arena", "stadionNamesellDisplay", 156, 58, 84, 144);
    addInfoRow(l, "price", "Sale price", "stadionPricesellDisplay", 156, 96, 100, 128);
    addInfoRow(l, "rating", "Rating", "stadionRatingSellDisplay", 156, 134, 84, 144);
    addPanel(l, "picture", kArenaPictureRect.x - 4, kArenaPictureRect.y - 4, kArenaPictureRect.w + 8,
             kArenaPictureRect.h + 8, "panel_dark");
    addButton(l, "sellstadion1_btn", 156, 230, 228, 56, "Sell this arena");
    addButton(l, "stadionpreviousSell_btn", 404, 316, 120, 52, "Back", "button");
    addMoneyRow(l, 156, 300);
    return l;
}

} // namespace rinkside::management
