// Long random press sequences over the four Team-and-tactic screens, with
// visits to other screens in between. Whatever is pressed, no player is
// created or lost, nobody is held while another screen shows, an edit
// recomputes exactly the line on show, and the page shows the state.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lineup/editor.h"
#include "lineup/names.h"
#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"
#include "shell/nav_bar.h"
#include "shell/shared_fields.h"

namespace rinkside::lineup {
namespace {

std::vector<const PlayerEntry *> everyPlace(const GameState &s) {
    std::vector<const PlayerEntry *> all{&s.goalKeeper, &s.inField, &s.outField};
    for (const OwnLine &l : s.lines)
        for (const PlayerEntry &e : l.slots)
            all.push_back(&e);
    for (const PlayerEntry &e : s.bench)
        all.push_back(&e);
    return all;
}

std::vector<std::string> players(const GameState &s) {
    std::vector<std::string> out;
    for (const PlayerEntry *e : everyPlace(s))
        if (e->name != "-" && !e->name.empty())
            out.push_back(e->position + "|" + e->name + "|" + formatNumber(e->rating));
    std::sort(out.begin(), out.end());
    return out;
}

bool sameTotals(const ZoneTotals &a, const ZoneTotals &b) {
    return a.defense == b.defense && a.midfield == b.midfield && a.attack == b.attack && a.total == b.total;
}

// The line's totals as its Line-strength rules would give them now; the
// line itself is left as it was.
ZoneTotals freshTotals(GameShell &shell, int line) {
    OwnLine &l = shell.state.lines.at(static_cast<std::size_t>(line - 1));
    OwnLine kept = l;
    shell.alletaktikker(line);
    ZoneTotals fresh = l.totals;
    l = kept;
    return fresh;
}

struct Snapshot {
    std::array<PlayerEntry, 6> slots; // of the line on show, slot 1 = goalkeeper
    std::array<ZoneTotals, 4> totals;
    std::string messageField;
};

Snapshot snapshot(GameShell &shell, int line) {
    Snapshot s;
    for (int slot = 1; slot <= 6; ++slot)
        s.slots.at(static_cast<std::size_t>(slot - 1)) = slotOf(shell.state, line, slot);
    for (std::size_t i = 0; i < 4; ++i)
        s.totals.at(i) = shell.state.lines.at(i).totals;
    s.messageField = shell.display.text("dyntxterrorDisplay");
    return s;
}

enum class Kind { Edit, Switch, NavBar };

struct Press {
    std::string button;
    Kind kind;
    int slot = 0; // slot buttons only
};

Press pickPress(std::mt19937 &rng, const ScreenNames &names) {
    std::uniform_int_distribution<int> roll(0, 99);
    int r = roll(rng);
    if (r < 35)
        return {names.slots.at(static_cast<std::size_t>(r % 6)).button, Kind::Edit, 1 + r % 6};
    if (r < 55)
        return {names.bench.at(static_cast<std::size_t>(r % 5)).button, Kind::Edit};
    if (r < 75)
        return {r % 2 == 0 ? names.replace.in.button : names.replace.out.button, Kind::Edit};
    if (r < 85)
        return {names.switches.at(static_cast<std::size_t>(r % 3)).button, Kind::Switch};
    const int targets[3] = {kNavHome, kNavInstructions, kNavTeamandtactic};
    return {navBarOf(names.number)->buttons.at(static_cast<std::size_t>(targets[r % 3])), Kind::NavBar};
}

struct Counts {
    int substitutions = 0; // replace-ins that put a bench player into a line
    int visits = 0;        // times another screen was shown
};

void runSequence(unsigned seed, int presses, Counts &counts) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    scenario::Session session;
    session.platform().setRandomConstant(0.5);
    session.startIfNeeded();
    GameShell &shell = session.shell();
    shell.press("teamandtactic_btn");
    ASSERT_EQ(shell.screen(), 15);
    const std::vector<std::string> roster = players(shell.state);
    std::mt19937 rng(seed);

    for (int step = 0; step < presses; ++step) {
        const ScreenNames *names = namesOfScreen(shell.screen());
        if (names == nullptr) {
            // Away from the editor: nobody may be held. Come back by the bar.
            ASSERT_TRUE(shell.state.inField.name.empty()) << "step " << step;
            ASSERT_TRUE(shell.state.outField.name.empty()) << "step " << step;
            ++counts.visits;
            shell.press(shell.screen() == 5 ? "teamandtactic_btn" : "teamandtactic_btn10");
            ASSERT_EQ(shell.screen(), 15) << "step " << step;
            continue;
        }
        const int line = names->line;
        const Press press = pickPress(rng, *names);
        const bool inFieldHeld = !shell.state.inField.name.empty();
        const bool held = !shell.state.inField.name.empty() || !shell.state.outField.name.empty();
        const Snapshot before = snapshot(shell, line);
        // A slot press with another slot selected exchanges the two and
        // recomputes the line, even when both slots are empty.
        const auto &flags = shell.state.slotSelection;
        const bool exchange = press.slot != 0 && std::count(flags.begin(), flags.end(), "alpha50") == 1 &&
                              flags.at(static_cast<std::size_t>(press.slot - 1)) != "alpha50";
        const int screenBefore = shell.screen();

        shell.press(press.button);
        SCOPED_TRACE("step " + std::to_string(step) + " " + press.button);
        const GameState &s = shell.state;

        ASSERT_EQ(players(s), roster);
        for (const PlayerEntry *e : everyPlace(s)) {
            if (e->name == "-") {
                ASSERT_EQ(*e, editorEmpty());
            }
            if (e->name.empty()) {
                ASSERT_EQ(*e, marketEmpty());
            }
        }
        ASSERT_LE(std::count(s.slotSelection.begin(), s.slotSelection.end(), "alpha50"), 1);
        if (held) {
            ASSERT_EQ(shell.screen(), screenBefore) << "left with a player held";
        }
        if (press.kind != Kind::Edit)
            continue;

        // An edit stays on its screen and recomputes its own line only.
        ASSERT_EQ(shell.screen(), screenBefore);
        for (int other = 1; other <= 4; ++other)
            if (other != line) {
                ASSERT_TRUE(sameTotals(s.lines.at(static_cast<std::size_t>(other - 1)).totals,
                                       before.totals.at(static_cast<std::size_t>(other - 1))))
                    << "line " << other << " touched";
            }
        bool slotsChanged = false;
        for (int slot = 1; slot <= 6; ++slot)
            slotsChanged |= !(slotOf(s, line, slot) == before.slots.at(static_cast<std::size_t>(slot - 1)));
        const ZoneTotals &shown = s.lines.at(static_cast<std::size_t>(line - 1)).totals;
        if (inFieldHeld && s.inField.name.empty())
            ++counts.substitutions;
        if (slotsChanged || exchange)
            ASSERT_TRUE(sameTotals(shown, freshTotals(shell, line))) << "line " << line << " not recomputed";
        else
            ASSERT_TRUE(sameTotals(shown, before.totals.at(static_cast<std::size_t>(line - 1))));

        // The message text is emptied; only a refusal writes the field.
        if (s.club.dyntxterror.empty())
            ASSERT_EQ(shell.display.text("dyntxterrorDisplay"), before.messageField);
        else
            ASSERT_EQ(shell.display.text("dyntxterrorDisplay"), s.club.dyntxterror);

        // The page shows what the state holds.
        for (int slot = 1; slot <= 6; ++slot)
            ASSERT_EQ(shell.display.text(names->slotFields.at(static_cast<std::size_t>(slot - 1)).name),
                      slotOf(s, line, slot).name);
        for (std::size_t place = 0; place < s.bench.size(); ++place)
            ASSERT_EQ(shell.display.text(kBenchFields.at(place).name), s.bench.at(place).name);
        ASSERT_EQ(shell.display.text("indnameDisplay"), s.inField.name);
        ASSERT_EQ(shell.display.text("udnameDisplay"), s.outField.name);
        ASSERT_EQ(shell.display.text(kLineTotalFields.at(static_cast<std::size_t>(line - 1)).total),
                  formatNumber(shown.total));
        for (int slot = 1; slot <= 6; ++slot)
            if (shell.display.find(names->slots.at(static_cast<std::size_t>(slot - 1)).button)->alpha != 1.0) {
                ASSERT_EQ(s.slotSelection.at(static_cast<std::size_t>(slot - 1)), "alpha50");
            }
    }
}

TEST(LineupProperty, RandomPressesKeepEveryPlayerAndTheLineTotals) {
    Counts counts;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        runSequence(seed, 1000, counts);
        if (testing::Test::HasFatalFailure())
            return;
    }
    // The walk reaches deep: many whole substitutions and many visits away.
    EXPECT_GT(counts.substitutions, 50);
    EXPECT_GT(counts.visits, 15);
}

} // namespace
} // namespace rinkside::lineup
