// The match screen read at the sizes the window draws it, with the widest
// texts a match can show: tired lines below 0, cup lines to 1699, the
// longest club names. Zone values fit their columns as they are; a name
// may shrink to fit, but no text is drawn below 11 canvas units.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "competitions/club_lists.h"
#include "match/names.h"
#include "platform/headless.h"
#include "platform/sdl/data_paths.h"
#include "platform/sdl/fonts.h"
#include "scenario.h"
#include "shell/game_shell.h"
#include "shell/shared_fields.h"

namespace {

using namespace rinkside;

// Pixels per canvas unit. Font sizes are whole pixels, so a text that fits at one scale need not
// fit at another, and each is measured on its own.
constexpr double kScales[] = {1.0, 1.6, 2.4};
constexpr double kSmallestText = 11;

// Longest by std::string size over both lists; on a tie the first one found stays, as only a
// strictly longer name replaces it.
std::string longestClubName() {
    std::string longest;
    for (int entry = 1; entry <= 20; ++entry) {
        for (int k = 1; k <= 4; ++k) {
            for (const std::string *name : {&betClubEntry(k, entry), &cupClubEntry(k, entry)})
                if (name->size() > longest.size())
                    longest = *name;
        }
    }
    return longest;
}

void checkWidestTexts(sdl::Fonts &fonts) {
    scenario::Session session;
    // A fixed random value keeps the session, and so the texts on the screen, the same from run to
    // run.
    session.platform().setRandomConstant(0.5);
    session.startIfNeeded();
    GameShell &shell = session.shell();
    shell.enter(195);
    platform::Display &d = shell.display;
    const std::string name = longestClubName();
    d.setText("clubNameoppDisplay", name);
    d.setText("informationADisplay", name + " Misses.");
    d.setText("timeDisplay", "59");
    d.setText("scorecounterAdisplay", "88");
    d.setText("scorecounterBdisplay", "88");
    std::vector<std::string> zones;
    for (const auto &side : {kLineTotalFields, match::kOppLineFields})
        for (const ZoneFields &f : side)
            for (const char *zone : {f.defense, f.midfield, f.attack})
                zones.emplace_back(zone);
    // Both are four characters, but the minus sign and the digits differ in width by font, so each
    // is tried in every zone.
    for (const char *widest : {"-999", "1699"}) {
        for (const std::string &zone : zones)
            d.setText(zone, widest);
        for (const platform::Control &c : d.controls()) {
            // An empty text has no width to divide by below, and a wrapped one is not held to a
            // single line's width.
            if (c.text.empty() || c.design.kind == platform::ControlKind::Panel || c.design.wrap)
                continue;
            const platform::Rect &r = c.rect;
            platform::ControlSpec area = sdl::textArea(c.design, r.x, r.y, r.w, r.h);
            for (double scale : kScales) {
                int px = sdl::fontPixels(area.fontSize, scale);
                sdl::TextSize size = fonts.measure(c.text, px, 0);
                // Example: an area 100 units wide at scale 1.6 has 160 pixels. A text 200 pixels
                // wide shrinks by 0.8, so a 24 pixel font ends at 24 * 0.8 / 1.6 = 12 units and
                // passes.
                double shrink = std::min(1.0, area.w * scale / size.w);
                std::string where = c.design.name + " \"" + c.text + "\" at scale " + std::to_string(scale);
                EXPECT_GE(px * shrink / scale, kSmallestText) << where;
                bool isZone = std::find(zones.begin(), zones.end(), c.design.name) != zones.end();
                if (isZone) {
                    // Zones must fit without the shrink; the extra 1 allows a pixel of rounding.
                    EXPECT_LE(size.w, area.w * scale + 1) << where << ": the value does not fit its column";
                }
            }
        }
    }
}

TEST(FrontendMatchView, TheWidestTextsOfAMatchReadAtElevenUnitsOrMore) {
    {
        sdl::Fonts fonts(sdl::fontFile());
        checkWidestTexts(fonts);
    }
    // The inner scope has closed the fonts by now; SDL_ttf wants them closed before it quits.
    TTF_Quit();
}

} // namespace
