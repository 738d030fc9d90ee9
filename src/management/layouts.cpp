/*
 * Builds the fixed layouts of the management screens: panels, captions, empty value fields,
 * pictures and buttons at set coordinates. Each public function starts from screenFrame, adds its
 * parts and returns the finished layout by value. No game state is read here; the values are
 * written into the fields when a screen is entered. Fields and buttons are therefore tied to the
 * screen code by name alone, and many of the names come from the tables that code also uses, so a
 * name changed on one side only breaks the link.
 */
#include "management/layouts.h"

#include <string>

#include "shell/arenas.h"
#include "shell/layout_kit.h"
#include "shell/screen_numbers.h"
#include "shell/shared_fields.h"

namespace rinkside::management {

using namespace rinkside::layout;
using platform::ScreenLayout;
using platform::TextAlign;

namespace {

// Each layout below begins here, which is how they all come to have a message line.
ScreenLayout screenFrame(int screen, const std::string &title, const std::string &background = "bg_boards") {
    ScreenLayout l = frame(screen, title, background);
    addMessageLine(l);
    return l;
}

// A caption and a value field side by side, on a row of the info panels.
void addInfoRow(ScreenLayout &l, const std::string &key, const std::string &caption, const std::string &field, int x,
                int y, int captionWidth, int fieldWidth) {
    addText(l, key, x, y, captionWidth, 28, caption, 16);
    // The field starts where the caption ends, so the two widths add up to the row: 84 + 144 from
    // x = 156 ends at 384, inside a panel that ends at 396.
    addField(l, field, x + captionWidth, y, fieldWidth, 28, 18, TextAlign::Right);
}

// The field has the same name on each screen that shows the money, so one writeNumber call on
// "gameMoneyDisplay" serves them all. Only the position differs from screen to screen.
void addMoneyRow(ScreenLayout &l, int x, int y) {
    addPanel(l, "money", x, y, 224, 44, "market_money");
    addText(l, "money", x + 10, y + 8, 60, 28, "$$$", 18);
    addField(l, "gameMoneyDisplay", x + 70, y + 8, 144, 28, 18, TextAlign::Right);
}

} // namespace

// Training camp: the four offers as a table with their buy buttons, the
// camp picture beside it, the four lines' totals below.
ScreenLayout trainingCampLayout() {
    ScreenLayout l = screenFrame(kTrainingCampScreen, "Training camp");
    addPanel(l, "camps", 144, 46, 388, 226, "market_table");
    // Six columns but five headings: the last one, at 474, holds the Buy buttons and has no
    // caption.
    const int cols[6] = {152, 226, 290, 354, 418, 474};
    const char *heads[5] = {"Camp", "Defense", "Midfield", "Attack", "Price"};
    for (int c = 0; c < 5; ++c)
        addText(l, std::string("head") + heads[c], cols[c], 52, c == 0 ? 70 : 62, 20, heads[c], 13);
    // Rows are 48 apart and as high as their panels, so they touch. Four camps start at 76, 124,
    // 172 and 220, and the last row panel ends at 266, just inside the table's lower edge at 272.
    int y = 76;
    for (const CampNames &c : campNames()) {
        std::string n = std::to_string(c.number);
        addPanel(l, "camp" + n, 148, y - 2, 380, 48, "market_table_row");
        addText(l, "camp" + n, cols[0], y + 10, 70, 24, "Camp " + n, 16);
        addField(l, c.def, cols[1], y + 10, 58, 24, 16, TextAlign::Right);
        addField(l, c.mid, cols[2], y + 10, 58, 24, 16, TextAlign::Right);
        addField(l, c.att, cols[3], y + 10, 58, 24, 16, TextAlign::Right);
        addField(l, c.price, cols[4], y + 10, 50, 24, 16, TextAlign::Right);
        addButton(l, c.buy.button, cols[5], y, 52, 44, "Buy", "button_small");
        y += 48;
    }
    // One picture per camp, stacked over the default one; the entry and a
    // purchase show one.
    addPanel(l, "campPicture", 540, 46, 252, 226, "panel_dark");
    // All the pictures share one rectangle, and each uses its picture name as its key too. The
    // default starts at 1.0 and the camps' at 0.0, so the default is the one on show at first.
    addPicture(l, kDefaultCampPicture, 542, 58, 248, 200, kDefaultCampPicture, 1.0);
    for (const CampNames &c : campNames())
        addPicture(l, c.picture, 542, 58, 248, 200, c.picture, 0.0);

    addPanel(l, "lines", 144, 280, 420, 128, "market_table");
    const int lc[5] = {152, 222, 306, 390, 474};
    const char *lh[5] = {"Line", "Defense", "Midfield", "Attack", "Total"};
    // The keys start with "lineHead" and not "head" because Defense, Midfield and Attack also head
    // the camp table; a shared prefix would give two texts the same key.
    for (int c = 0; c < 5; ++c)
        addText(l, std::string("lineHead") + lh[c], lc[c], 284, 78, 20, lh[c], 14);
    for (int line = 1; line <= 4; ++line) {
        std::string n = std::to_string(line);
        const ZoneFields &f = kLineTotalFields[static_cast<std::size_t>(line - 1)];
        // A new y that hides the camp table's running one. The lines start at 306, 331, 356 and
        // 381, so the last text ends at 405, above the panel's edge at 408.
        int y = 306 + (line - 1) * 25;
        addText(l, "line" + n, lc[0], y, 66, 24, "Line " + n, 16);
        addField(l, f.defense, lc[1], y, 70, 24, 16, TextAlign::Right);
        addField(l, f.midfield, lc[2], y, 70, 24, 16, TextAlign::Right);
        addField(l, f.attack, lc[3], y, 70, 24, 16, TextAlign::Right);
        addField(l, f.total, lc[4], y, 80, 24, 16, TextAlign::Right);
    }
    // Placed right of the lines table, which ends at 564, and ending at 792 like the picture panel
    // above.
    addMoneyRow(l, 568, 320);
    return l;
}

// The hub: two doors.
ScreenLayout hubLayout() {
    ScreenLayout l = screenFrame(kMarketHubScreen, "Sell and buy players");
    addPanel(l, "doors", 180, 80, 576, 280, "market_table");
    addText(l, "intro", 200, 96, 536, 60,
            "Strengthen your squad: buy one of this round's offered players, or sell a substitute from your bench.", 16,
            true);
    // Both buttons keep 40 from the panel's sides: it runs from 180 to 756, the buttons from 220
    // to 440 and from 496 to 716.
    addButton(l, "buyplayers_btn", 220, 190, 220, 90, "Buy players");
    addButton(l, "sellplayers_btn", 496, 190, 220, 90, "Sell players");
    return l;
}

// Buy players: the three offers as a table with their buy buttons.
ScreenLayout buyPlayersLayout() {
    ScreenLayout l = screenFrame(kBuyPlayersScreen, "Buy players");
    addPanel(l, "offers", 144, 46, 648, 236, "market_table");
    // The fifth column is for the Buy buttons, which is why headings and widths have only four
    // entries. The three arrays go together by index.
    const int cols[5] = {156, 216, 436, 536, 660};
    const char *heads[4] = {"Pos.", "Player", "Rating", "Price"};
    const int widths[4] = {56, 216, 96, 120};
    for (int c = 0; c < 4; ++c)
        addText(l, std::string("head") + heads[c], cols[c], 56, widths[c], 22, heads[c], 15);
    for (std::size_t k = 0; k < offerNames().size(); ++k) {
        const OfferNames &o = offerNames()[k];
        // Rows are 64 apart with panels 60 high: three offers start at 86, 150 and 214, and the
        // last ends at 274, above the table's edge at 282. A further offer would run into the
        // money row at 300.
        int y = 86 + static_cast<int>(k) * 64;
        addPanel(l, "offer" + std::to_string(k + 1), 148, y, 640, 60, "market_table_row");
        addField(l, o.player.position, cols[0], y + 16, 40, 28, 18, TextAlign::Center);
        addField(l, o.player.name, cols[1], y + 16, 216, 28, 18);
        addField(l, o.player.rating, cols[2], y + 16, 80, 28, 18, TextAlign::Right);
        addField(l, o.price, cols[3], y + 16, 100, 28, 18, TextAlign::Right);
        addButton(l, o.buy.button, cols[4], y + 6, 120, 48, "Buy", "button_small");
    }
    addMoneyRow(l, 564, 300);
    return l;
}

// Sell players: the five bench places as a table with their sell buttons.
ScreenLayout sellPlayersLayout() {
    ScreenLayout l = screenFrame(kSellPlayersScreen, "Sell players");
    addPanel(l, "bench", 144, 46, 648, 310, "market_table");
    const int cols[5] = {156, 216, 436, 536, 660};
    const char *heads[4] = {"Pos.", "Substitute", "Rating", "Price"};
    const int widths[4] = {56, 216, 96, 120};
    for (int c = 0; c < 4; ++c)
        addText(l, std::string("head") + heads[c], cols[c], 54, widths[c], 22, heads[c], 15);
    for (std::size_t p = 0; p < saleNames().size(); ++p) {
        // These are the bench fields the Team-and-tactic screens also write to. The loop counts
        // sale rows, so kBenchFields needs at least as many entries, in the same bench order.
        const EntryFields &f = kBenchFields[p];
        const SaleNames &sale = saleNames()[p];
        // Five places start at 80, 134, 188, 242 and 296; the last panel ends at 348, inside the
        // table's edge at 356 and above the money row at 362.
        int y = 80 + static_cast<int>(p) * 54;
        addPanel(l, "place" + std::to_string(p + 1), 148, y, 640, 52, "market_table_row");
        addField(l, f.position, cols[0], y + 12, 40, 28, 18, TextAlign::Center);
        addField(l, f.name, cols[1], y + 12, 216, 28, 18);
        addField(l, f.rating, cols[2], y + 12, 80, 28, 18, TextAlign::Right);
        addField(l, sale.price, cols[3], y + 12, 100, 28, 18, TextAlign::Right);
        addButton(l, sale.sell.button, cols[4], y + 4, 120, 44, "Sell", "button_small");
    }
    addMoneyRow(l, 564, 362);
    return l;
}

// Stadium: the owned arena, its picture (added at run time) and two doors.
ScreenLayout stadiumLayout() {
    ScreenLayout l = screenFrame(kStadiumScreen, "Stadium");
    addPanel(l, "arena", 144, 46, 252, 160, "market_table");
    addText(l, "owned", 156, 54, 228, 26, "Your arena", 18);
    addInfoRow(l, "name", "Arena", "stadionNameDisplay", 156, 90, 84, 144);
    addInfoRow(l, "capacity", "Seats", "stadionCapacityDisplay", 156, 124, 84, 144);
    addInfoRow(l, "rating", "Rating", "stadionRatingDisplay", 156, 158, 84, 144);
    // A border of 4 on each side: the corner moves out by 4, so width and height grow by 8.
    // enterStadium places the picture by the same rectangle, so the two move together.
    addPanel(l, "picture", kArenaPictureRect.x - 4, kArenaPictureRect.y - 4, kArenaPictureRect.w + 8,
             kArenaPictureRect.h + 8, "panel_dark");
    addButton(l, "buynewstadion_btn", 156, 230, 228, 56, "Buy a new arena");
    addButton(l, "sellstadion_btn", 156, 300, 228, 56, "Sell your arena");
    return l;
}

// Arena offer N: the arena drawn, its name, price and rating, paging and buy.
ScreenLayout arenaOfferLayout(const ArenaOfferNames &offer) {
    const ArenaInfo &a = kArenas[static_cast<std::size_t>(offer.arena)];
    const ArenaOfferButtons &b = offer.buttons;
    // The arena index doubles as the offer number because index 0 is the default arena, which is
    // not for sale: index 2 reads "Arena for sale 2 of 5".
    ScreenLayout l = screenFrame(offer.screen, "Arena for sale " + std::to_string(offer.arena) + " of 5");
    addPanel(l, "arena", 144, 46, 252, 160, "market_table");
    addInfoRow(l, "name", "Arena", offer.nameField, 156, 58, 84, 144);
    addInfoRow(l, "price", "Price", offer.priceField, 156, 96, 84, 144);
    addInfoRow(l, "rating", "Rating", offer.ratingField, 156, 134, 84, 144);
    addPanel(l, "picture", kArenaPictureRect.x - 4, kArenaPictureRect.y - 4, kArenaPictureRect.w + 8,
             kArenaPictureRect.h + 8, "panel_dark");
    // Part of the layout, because an offer screen always shows the same arena. The Stadium and
    // Sell arena screens add theirs on entry, since the owned arena can change.
    addPicture(l, "arenaPicture", kArenaPictureRect.x, kArenaPictureRect.y, kArenaPictureRect.w, kArenaPictureRect.h,
               a.picture);
    addButton(l, b.back.button, 404, 316, 120, 52, "Back", "button");
    // A null name means there is no further offer. enterArenaOffer makes the same test before it
    // binds the handler, so the button and its binding are present or absent together.
    if (b.next.button != nullptr)
        addButton(l, b.next.button, 664, 316, 120, 52, "Next", "button");
    addButton(l, b.buy.button, 156, 230, 228, 56, "Buy this arena");
    addMoneyRow(l, 156, 300);
    return l;
}

// Sell arena: the owned arena with its sale price, its picture added at run
// time, sell and back.
ScreenLayout sellArenaLayout() {
    ScreenLayout l = screenFrame(kSellArenaScreen, "Sell arena");
    addPanel(l, "arena", 144, 46, 252, 160, "market_table");
    addInfoRow(l, "name", "Arena", "stadionNamesellDisplay", 156, 58, 84, 144);
    // The longer caption takes 100 instead of 84 and the field gives up the same 16, so this row
    // still ends at 384 like its neighbours.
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
