#include "lineup/names.h"

namespace rinkside::lineup {

const std::array<ScreenNames, 4> &screenNames() {
    static const std::array<ScreenNames, 4> names = {{
        {15,
         "teamandtactic",
         1,
         "1",
         true,
         "",
         {{{"tacticsLine2_btn", "tacticsLine2Button", "L2"},
           {"tacticsLine3_btn", "tacticsLine3Button", "L3"},
           {"tacticsLine4_btn", "tacticsLine4Button", "L4"}}}},
        {17,
         "L2",
         2,
         "1Line2",
         false,
         "Line2",
         {{{"tacticLine1_btn", "tacticLine1Button", "teamandtactic"},
           {"tacticLine3_btn", "tacticLine3Button", "L3"},
           {"tacticLine4_btn", "tacticLine4Button", "L4"}}}},
        {20,
         "L3",
         3,
         "1Line3",
         false,
         "Line3",
         {{{"tacticLine1s_btn", "tacticLine1Buttons", "teamandtactic"},
           {"tacticLine2s_btn", "tacticLine2Buttons", "L2"},
           {"tacticLine4s_btn", "tacticLine4Buttons", "L4"}}}},
        {23,
         "L4",
         4,
         "1Line4",
         false,
         "Line4",
         {{{"tacticLine1ss_btn", "tacticLine1Buttonss", "teamandtactic"},
           {"tacticLine2ss_btn", "tacticLine2Buttonss", "L2"},
           {"tacticLine3ss_btn", "tacticLine3Buttonss", "L3"}}}},
    }};
    return names;
}

const ScreenNames &namesOfLine(int line) { return screenNames().at(static_cast<std::size_t>(line - 1)); }

const ScreenNames *namesOfScreen(int number) {
    for (const auto &s : screenNames())
        if (s.number == number)
            return &s;
    return nullptr;
}

std::string slotButton(const ScreenNames &s, int slot) { return "ud_btn" + std::to_string(slot) + s.suffix; }
std::string slotHandler(const ScreenNames &s, int slot) { return "as3udbtn" + std::to_string(slot) + s.suffix; }
std::string benchButton(const ScreenNames &s, int place) { return "ind_btn" + std::to_string(11 + place) + s.suffix; }
std::string benchHandler(const ScreenNames &s, int place) {
    return "as3indbtn" + std::to_string(11 + place) + s.suffix;
}
std::string replaceInButton(const ScreenNames &s) { return std::string("replacein_btn") + s.suffix; }
std::string replaceInHandler(const ScreenNames &s) { return std::string("as3replaceinbtn") + s.suffix; }
std::string replaceOutButton(const ScreenNames &s) { return std::string("replaceout_btn") + s.suffix; }
std::string replaceOutHandler(const ScreenNames &s) { return std::string("as3replaceoutbtn") + s.suffix; }

namespace {

std::string slotField(int line, int slot, const char *value, const char *keeper) {
    if (slot == 1)
        return keeper;
    return value + std::to_string(slot) + "Line" + std::to_string(line) + "Display";
}

} // namespace

std::string slotPositionField(int line, int slot) { return slotField(line, slot, "p", "goalKeeperPDisplay"); }
std::string slotNameField(int line, int slot) { return slotField(line, slot, "spiller", "goalKeeperDisplay"); }
std::string slotRatingField(int line, int slot) { return slotField(line, slot, "to", "goalKeeperToDisplay"); }
std::string benchPositionField(int place) { return "psub" + std::to_string(place) + "Display"; }
std::string benchNameField(int place) { return "subName" + std::to_string(place) + "Display"; }
std::string benchRatingField(int place) { return "tosub" + std::to_string(place) + "Display"; }

std::array<std::string, 4> totalFields(int line) {
    std::string n = std::to_string(line);
    return {"defenseTotalLine" + n + "Display", "neutralTotalLine" + n + "Display", "attackTotalLine" + n + "Display",
            "line" + n + "TotalDisplay"};
}

} // namespace rinkside::lineup
