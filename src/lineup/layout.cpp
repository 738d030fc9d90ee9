// The line-up card of a Team-and-tactic screen. Left: tabs for the four
// lines (the line on show highlighted, the other three are the line
// switches), the six slots as rows (a slot's row is its button: while
// selected it shows at half opacity with a glowing outline), the line's
// four totals. A row names its slot's role once, as a badge; the player's
// own letter shows beside it only when it is another one, as a warning
// chip. Right, in one panel under its header: the bench of five, each row
// its bench button, and the In-field and Out-field boxes with their replace
// buttons.
#include "lineup/editor.h"
#include "lineup/names.h"
#include "shell/layout_kit.h"

namespace rinkside::lineup {

namespace {

using platform::TextAlign;

constexpr int kRowHeight = 44;
constexpr int kRowsTop = 96;
constexpr int kCardLeft = 144;
constexpr int kCardWidth = 340;
constexpr int kRightLeft = 492;
constexpr int kRightWidth = 300;
constexpr int kRightTop = 48;
constexpr int kBenchTop = 80;
constexpr unsigned int kDim = 0xB8C7D9;

// What each slot expects, as a badge at the start of its row.
const char *const kSlotTags[6] = {"GK", "D", "D", "LW", "RW", "C"};
const char *const kTotalCaptions[4] = {"Defense", "Midfield", "Attack", "Total"};

void addPlayerFields(platform::ScreenLayout &l, const EntryFields &f, int x, int y, int nameWidth, int fontSize) {
    layout::addField(l, f.position, x, y, 26, 24, fontSize, TextAlign::Center);
    layout::addField(l, f.name, x + 30, y, nameWidth, 24, fontSize);
    layout::addField(l, f.rating, x + 34 + nameWidth, y, 50, 24, fontSize, TextAlign::Right);
}

// A slot's row: its role badge, the warning chip with the player's letter
// (shown only while he plays out of position), his name and rating.
void addSlotFields(platform::ScreenLayout &l, const EntryFields &f, int x, int y) {
    platform::ControlSpec &chip = layout::addField(l, f.position, x, y, 34, 24, 15, TextAlign::Right);
    chip.art = "lineup_off_position";
    chip.color = 0x2B1400;
    chip.onlyIn = kOffPositionLook;
    layout::addField(l, f.name, x + 38, y, 196, 24, 17);
    layout::addField(l, f.rating, x + 236, y, 46, 24, 17, TextAlign::Right);
}

void addTabs(platform::ScreenLayout &l, const ScreenNames &names) {
    std::size_t sw = 0;
    for (int line = 1; line <= 4; ++line) {
        int x = kCardLeft + (line - 1) * 86;
        std::string caption = "Line " + std::to_string(line);
        if (line == names.line) {
            layout::addPicture(l, "lineupTabCurrent", x, 46, 82, 44, "lineup_tab_current");
            layout::addText(l, "lineOnShow" + std::to_string(line), x, 56, 82, 24, caption, 18).align =
                TextAlign::Center;
        } else {
            const LineSwitch &s = names.switches.at(sw++);
            layout::addButton(l, s.button, x, 46, 82, 44, caption, "button_small").fontSize = 17;
        }
    }
}

void addSlots(platform::ScreenLayout &l, const ScreenNames &names) {
    layout::addPanel(l, "lineupCard", kCardLeft, 94, kCardWidth, 314, "lineup_card");
    for (int slot = 1; slot <= 6; ++slot) {
        int y = kRowsTop + (slot - 1) * kRowHeight;
        platform::ControlSpec &row =
            layout::addButton(l, names.slots[static_cast<std::size_t>(slot - 1)].button, kCardLeft + 2, y,
                              kCardWidth - 4, kRowHeight, "", "lineup_slot_row");
        row.looks.push_back({.state = kSelectedLook, .art = "lineup_slot_selected"});
        platform::ControlSpec &tag = layout::addText(l, "slotTag" + std::to_string(slot), kCardLeft + 8, y + 12, 32, 20,
                                                     kSlotTags[slot - 1], 13);
        tag.color = kDim;
        tag.align = TextAlign::Center;
        addSlotFields(l, names.slotFields[static_cast<std::size_t>(slot - 1)], kCardLeft + 44, y + 10);
    }
    const ZoneFields &f = kLineTotalFields[static_cast<std::size_t>(names.line - 1)];
    const char *const totals[4] = {f.defense, f.midfield, f.attack, f.total};
    for (int i = 0; i < 4; ++i) {
        int x = kCardLeft + 4 + i * 83;
        platform::ControlSpec &c =
            layout::addText(l, std::string("totalCaption") + kTotalCaptions[i], x, 362, 82, 16, kTotalCaptions[i], 12);
        c.align = TextAlign::Center;
        c.color = kDim;
        layout::addField(l, totals[i], x, 378, 82, 28, 20, TextAlign::Center);
    }
}

void addBench(platform::ScreenLayout &l, const ScreenNames &names) {
    layout::addPanel(l, "bench", kRightLeft, kRightTop, kRightWidth, layout::kContentBottom - kRightTop, "panel_dark");
    layout::addText(l, "benchCaption", kRightLeft + 10, kRightTop + 4, 200, 26, "Bench", 18);
    for (int place = 1; place <= 5; ++place) {
        int y = kBenchTop + (place - 1) * kRowHeight;
        layout::addButton(l, names.bench[static_cast<std::size_t>(place - 1)].button, kRightLeft + 2, y,
                          kRightWidth - 4, kRowHeight, "", "lineup_bench_row");
        platform::ControlSpec &tag = layout::addText(l, "benchPlace" + std::to_string(place), kRightLeft + 8, y + 12,
                                                     16, 20, std::to_string(place), 13);
        tag.color = kDim;
        addPlayerFields(l, kBenchFields[static_cast<std::size_t>(place - 1)], kRightLeft + 26, y + 10, 180, 17);
    }
}

void addHolding(platform::ScreenLayout &l, const ScreenNames &names) {
    struct Box {
        const char *caption;
        const EntryFields &fields;
        const char *button;
        const char *label;
    };
    const Box boxes[2] = {
        {"In-field", kInFieldFields, names.replace.in.button, "Put in"},
        {"Out-field", kOutFieldFields, names.replace.out.button, "Bench"},
    };
    for (int i = 0; i < 2; ++i) {
        const Box &b = boxes[i];
        int y = kBenchTop + 5 * kRowHeight + 6 + i * 48;
        layout::addPanel(l, b.caption, kRightLeft + 2, y, 222, 44, "lineup_holding");
        platform::ControlSpec &cap =
            layout::addText(l, std::string("holding") + b.caption, kRightLeft + 8, y + 1, 100, 15, b.caption, 11);
        cap.color = kDim;
        layout::addField(l, b.fields.position, kRightLeft + 6, y + 17, 24, 24, 14, TextAlign::Center);
        layout::addField(l, b.fields.name, kRightLeft + 32, y + 17, 148, 24, 14);
        layout::addField(l, b.fields.rating, kRightLeft + 180, y + 17, 38, 24, 14, TextAlign::Right);
        layout::addButton(l, b.button, kRightLeft + 228, y, 70, 44, b.label, "button_small").fontSize = 14;
    }
}

} // namespace

platform::ScreenLayout lineupLayout(int line) {
    const ScreenNames &names = namesOfLine(line);
    platform::ScreenLayout l = layout::frame(names.number, "Team and tactic - line " + std::to_string(line), "bg_rink");
    addTabs(l, names);
    addSlots(l, names);
    addBench(l, names);
    addHolding(l, names);
    layout::addMessageLine(l);
    return l;
}

} // namespace rinkside::lineup
