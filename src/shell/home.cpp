// The Home screen: the club summary, the manager's mood and the money pile.
#include "shell/home.h"

#include "shell/game_shell.h"
#include "shell/layout_kit.h"
#include "shell/nav_bar.h"
#include "shell/screen_numbers.h"
#include "shell/shared_fields.h"

namespace rinkside {

namespace {

// Each string is both the item's name and its picture in homeLayout, and must equal what
// moodPicture returns; with no match, homeEntry would leave all seven hidden.
const std::array<const char *, 7> kMoodPictures = {"M1_mc", "M2_mc", "M3_mc", "M4_mc", "M5_mc", "M6_mc", "M7_mc"};
// The same rule ties these names to moneyPicture.
const std::array<const char *, 7> kMoneyPictures = {"M11_mc", "M22_mc", "M33_mc", "M44_mc",
                                                    "M55_mc", "M66_mc", "M77_mc"};

const char *const kIntroSound = "GrollersIntro";
const char *const kFirstTimeHint = "If this is your first time playing, I recommend you read the 'Instructions'. "
                                   "The button leading to 'instructions' is on your left.";

// Built once, when the screen is defined. It holds only the fixed texts and places; homeEntry
// fills the empty fields on every visit.
platform::ScreenLayout homeLayout() {
    using namespace layout;
    platform::ScreenLayout l = frame(kHomeScreen, "Zd. Grollers - club office", "bg_home");

    addPanel(l, "club", 144, 44, 460, 360);
    addField(l, "clubNameDisplay", 156, 50, 436, 32, 22);
    const char *headings[5] = {"Line", "Defense", "Midfield", "Attack", "Total"};
    const int columns[5] = {156, 250, 336, 422, 508};
    for (int c = 0; c < 5; ++c)
        addText(l, std::string("heading") + headings[c], columns[c], 90, 84, 24, headings[c], 15);
    for (int line = 1; line <= 4; ++line) {
        int y = 118 + (line - 1) * 32;
        std::string n = std::to_string(line);
        // The table counts from 0 while lines count from 1.
        const ZoneFields &f = kLineTotalFields[static_cast<std::size_t>(line - 1)];
        addText(l, "line" + n, columns[0], y, 84, 26, "Line " + n, 16);
        addField(l, f.defense, columns[1], y, 80, 26, 16, platform::TextAlign::Right);
        addField(l, f.midfield, columns[2], y, 80, 26, 16, platform::TextAlign::Right);
        addField(l, f.attack, columns[3], y, 80, 26, 16, platform::TextAlign::Right);
        addField(l, f.total, columns[4], y, 84, 26, 16, platform::TextAlign::Right);
    }
    addText(l, "arena", 156, 264, 84, 26, "Arena", 16);
    addField(l, "stadionNameDisplay", 250, 264, 168, 26, 16);
    addText(l, "rating", 422, 264, 80, 26, "Rating", 16);
    addField(l, "stadionRatingDisplay", 508, 264, 84, 26, 16, platform::TextAlign::Right);
    addText(l, "money", 156, 300, 84, 26, "$$$", 16);
    addField(l, "gameMoneyDisplay", 250, 300, 168, 26, 18);

    addPanel(l, "mood", 612, 44, 180, 170);
    addText(l, "moodTitle", 620, 50, 164, 22, "Manager's mood", 14);
    // All seven faces are stacked on one spot and start invisible; homeEntry then shows just one.
    for (const char *name : kMoodPictures)
        addPicture(l, name, 652, 76, 100, 100, name, 0.0);
    addPanel(l, "moneyPile", 612, 220, 180, 112);
    addText(l, "moneyTitle", 620, 224, 164, 22, "Club funds", 14);
    for (const char *name : kMoneyPictures)
        addPicture(l, name, 662, 246, 80, 80, name, 0.0);

    addButton(l, "importantInstructions_btn", 612, 340, 180, 64, "Important instructions!", "clip_important").wrap =
        true;
    addMessageLine(l);
    return l;
}

// Runs on every visit, after the layout is on show, and copies the current state into it, so
// changes made on other screens appear here on return.
void homeEntry(GameShell &shell) {
    GameState &s = shell.state;
    shell.platform.advertShow();
    shell.display.setHandCursor(true);
    shell.clearMessage();
    // The intro plays only when the value is 1. Moving it to 2 keeps later visits silent.
    if (s.club.musicIntro == 1) {
        shell.platform.playSound(kIntroSound);
        s.club.musicIntro = 2;
    }
    // Repeating the bindings on each visit is harmless, since bind ignores a handler already
    // there.
    bindNavBar(shell, kHomeScreen);
    shell.bind("importantInstructions_btn", "importantInstructions",
               [&shell] { shell.enter(kImportantInstructionsScreen); });

    const char *mood = moodPicture(s.club.performanceMood);
    // The std::string makes this compare characters; two const char pointers would compare
    // addresses. Every picture is set, so the one from the last visit goes dark.
    for (const char *name : kMoodPictures)
        shell.display.setAlpha(name, name == std::string(mood) ? 1.0 : 0.0);
    const char *money = moneyPicture(s.club.gameMoney);
    for (const char *name : kMoneyPictures)
        shell.display.setAlpha(name, name == std::string(money) ? 1.0 : 0.0);

    // The hint is for the first visit only: startMessage goes from 0 to 1 here, and later visits
    // start with an empty message line.
    if (s.club.startMessage == 0) {
        shell.showMessage(kFirstTimeHint);
        s.club.startMessage = 1;
    } else {
        shell.clearMessage();
    }

    shell.writeField("clubNameDisplay", s.club.clubName);
    writeAllLineTotals(shell);
    shell.writeField("stadionNameDisplay", s.arena.stadionName);
    shell.writeNumber("stadionRatingDisplay", s.arena.stadionRating);
    shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
    shell.writeField("dyntxterrorDisplay", s.club.dyntxterror);
}

} // namespace

// Tested from the highest bound down, so the first that holds decides. Mood 4 fails 5 but passes 3
// and gives M2_mc; -2 still gives M5_mc, while -2.5 gives M6_mc.
const char *moodPicture(double mood) {
    // Beyond the seven pictures the best and the worst face stay on show.
    if (mood >= 5)
        return "M1_mc";
    if (mood >= 3)
        return "M2_mc";
    if (mood >= 1)
        return "M3_mc";
    if (mood >= 0)
        return "M4_mc";
    if (mood >= -2)
        return "M5_mc";
    if (mood >= -4)
        return "M6_mc";
    return "M7_mc";
}

// Tested from the lowest bound up, each bound belonging to the richer picture. 5000 passes the
// first three tests, is below 6000 and gives M44_mc; exactly 2000 gives M66_mc, and a negative
// amount M77_mc.
const char *moneyPicture(double money) {
    if (money < 2000)
        return "M77_mc";
    if (money < 3000)
        return "M66_mc";
    if (money < 4000)
        return "M55_mc";
    if (money < 6000)
        return "M44_mc";
    if (money < 8000)
        return "M33_mc";
    if (money < 10000)
        return "M22_mc";
    return "M11_mc";
}

// The layout is made now, but homeEntry is only stored, to run at each entry.
void defineHomeScreen(GameShell &shell) { shell.defineScreen(kHomeScreen, homeLayout(), homeEntry); }

} // namespace rinkside
