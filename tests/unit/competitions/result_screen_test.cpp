// The Result screen: the after-match reset, the crowd fade and the bill.
#include <gtest/gtest.h>

#include <cmath>

#include "competitions/competitions.h"
#include "platform/headless.h"
#include "scenario.h"
#include "shell/game_shell.h"
#include "state_fields.h"

namespace rinkside {
namespace {

// Tests what entering "result" sets going after a match, starting with the reset called on its own
// against a state full of markers. The other tests build a finished match, enter the screen and
// then move virtual time by hand. Steps of 100 ms drive the crowd fade, and single frames move the
// bill. Both can outlast the screen, so several tests leave it or enter it again and count the
// timers, handlers and stops that remain. The score and cup state must be set before entry,
// because they decide which screen and stage appear.
TEST(AfterMatchReset, ClearsExactlyWhatItListsAndNothingElse) {
    scenario::Session session;
    session.startIfNeeded();
    GameShell &shell = session.shell();
    // The map holds pointers into the live state, so writing through them changes the game itself,
    // and the same pointers read the values back after the reset.
    scenario::StateFields fields = scenario::stateFields(shell.state);
    for (auto &[name, ref] : fields) {
        if (auto *text = std::get_if<std::string *>(&ref))
            **text = "zz";
        else if (auto *real = std::get_if<double *>(&ref))
            **real = 7777;
        else
            *std::get<std::int32_t *>(ref) = 7777;
    }
    // Called directly and not by entering the screen, so that no other step can touch the markers.
    nulstilVariablerne(shell);

    std::map<std::string, std::string> reset; // name -> value as text
    for (int k = 1; k <= 4; ++k) {
        std::string n = std::to_string(k);
        for (const char *f : {"Def", "Mid", "Att", "Price"})
            reset["trainCamp" + n + f] = "0";
        reset["PlayDollar" + n + "TXT"] = "";
        reset["odds" + n + "TXT"] = "0";
    }
    for (const char *f : {"TrainCamplistUpdate", "trainingCampTaken", "trainingcampdefense", "trainingcampmidfield",
                          "trainingcampattack", "betMoney", "odds", "PlayDollarUpdate", "buylistUpdate"})
        reset[f] = "0";
    reset["whatTrainingCamp"] = "";
    // The buy list goes back to a fixed name and position, not to empty texts.
    for (int k = 1; k <= 3; ++k) {
        std::string n = std::to_string(k);
        reset["buyplayerName" + n] = "Quimby";
        reset["buyplayerP" + n] = "Q";
        reset["buyplayerTo" + n] = "0";
        reset["buyprice" + n] = "0";
    }
    for (int k = 1; k <= 5; ++k) {
        reset["sellPlayerUpdate" + std::to_string(k)] = "0";
        reset["sellplayerprice" + std::to_string(k)] = "0";
    }
    // The lines recomputed without bonus: every rating 7777, every
    // position wrong (25 off per slot and zone).
    for (int line = 1; line <= 4; ++line) {
        // Each rating counts as 7777 - 25 = 7752. Three of them make 23256 for defense and for
        // attack, four make 31008 for midfield, and the line comes to 77520.
        std::string L = "Line" + std::to_string(line);
        reset["defenseTotal" + L] = "23256";
        reset["neutralTotal" + L] = "31008";
        reset["attackTotal" + L] = "23256";
        reset["line" + std::to_string(line) + "Total"] = "77520";
    }

    for (auto &[name, ref] : fields) {
        SCOPED_TRACE(name);
        std::string actual;
        if (auto *text = std::get_if<std::string *>(&ref))
            actual = **text;
        else if (auto *real = std::get_if<double *>(&ref))
            actual = formatNumber(**real);
        else
            actual = std::to_string(*std::get<std::int32_t *>(ref));
        // A field outside the table must still hold its marker, so a reset that grows by one field
        // fails here until the table lists it.
        auto it = reset.find(name);
        if (it != reset.end())
            EXPECT_EQ(actual, it->second);
        else
            EXPECT_TRUE(actual == "zz" || actual == "7777") << actual;
    }
    // The loop above never looks at a table name that matches no field, so a misspelt one would go
    // unnoticed without this.
    for (const auto &[name, value] : reset)
        EXPECT_TRUE(fields.count(name)) << name;
}

// A bet match just ended, with crowd sound `which` playing at 0.5.
struct AfterMatch {
    scenario::Session session;
    GameShell &shell() { return session.shell(); }
    platform::HeadlessPlatform &platform() { return session.platform(); }
    platform::ChannelId crowd = platform::kNoChannel;

    explicit AfterMatch(int which, double a = 3, double b = 1) {
        platform().setRandomConstant(0.5);
        session.startIfNeeded();
        GameState &s = shell().state;
        s.match.dieSound = which;
        // Any number outside 1 to 3 leaves the match without a crowd sound, and crowd stays at
        // kNoChannel.
        if (which >= 1 && which <= 3) {
            // Sounds are numbered from 1 and the arrays from 0, so sound 2 sits at index 1.
            auto k = static_cast<std::size_t>(which - 1);
            crowd = platform().playSound("tilskuer" + std::to_string(which) + "mainlyd");
            s.crowd.channel[k] = crowd;
            // The stored level and the channel's real volume have to start equal, because the fade
            // test follows both.
            s.crowd.myTransform[k] = 0.5;
            platform().setVolume(crowd, 0.5);
        }
        s.match.scorecounterA = a;
        s.match.scorecounterB = b;
        s.bet.betMoney = 100;
        s.bet.wonBet = 400;
    }
    void tick() { session.scheduler().advanceTo(session.scheduler().time() + 100); }
    void frame() {
        auto &sched = session.scheduler();
        // The scheduler may have timers due before the next frame, so single steps are run until
        // the frame count has risen by one.
        std::int64_t target = sched.framesRun() + 1;
        while (sched.framesRun() < target)
            sched.runNext(sched.time() + 1000);
    }
    // The bill is created at run time and has no layout name, so it is found by class. The result
    // is null when no bill is shown.
    platform::RuntimeObject *bill() {
        for (const auto &o : shell().display.objects())
            if (o.className == "dollarBill_mc")
                return shell().display.object(o.id);
        return nullptr;
    }
};

// The fade takes 1/90 off per tick, so 45 ticks bring 0.5 to zero; after tick 9 the volume is 0.4.
// Ticks 46 to 50 then stop all sounds once each, and the timer ends.
TEST(CrowdFade, LowersTheVolume45TimesThenStopsAllSoundsFiveTimes) {
    for (bool leaveAtOnce : {false, true}) {
        SCOPED_TRACE(leaveAtOnce ? "player leaves at once" : "player stays");
        AfterMatch m(2);
        // A second sound that the fade must leave playing until the first stop of all sounds.
        platform::ChannelId goal = m.platform().playSound("tilskuergoalsound");
        m.shell().enter("result");
        // Leaving by the Navigation bar must not cut the fade short: the same ticks are expected
        // from screen 5.
        if (leaveAtOnce) {
            m.shell().press("home_btn13");
            ASSERT_EQ(m.shell().screen(), 5);
        }
        for (int t = 1; t <= 45; ++t) {
            m.tick();
            ASSERT_TRUE(m.platform().volumeOf(m.crowd).has_value()) << "tick " << t;
            EXPECT_NEAR(*m.platform().volumeOf(m.crowd), std::max(0.0, 0.5 - t / 90.0), 1e-12) << "tick " << t;
            EXPECT_GE(*m.platform().volumeOf(m.crowd), 0.0);
            EXPECT_EQ(m.platform().stopAllCount(), 0) << "tick " << t;
        }
        // Repeated subtraction may leave the stored level slightly under zero, which is allowed
        // here, whereas the channel's volume may not go below it.
        EXPECT_LE(m.shell().state.crowd.myTransform[1], 0.0);
        EXPECT_TRUE(m.platform().channelPlaying(goal));
        for (int t = 46; t <= 50; ++t) {
            m.tick();
            EXPECT_EQ(m.platform().stopAllCount(), t - 45);
        }
        EXPECT_FALSE(m.platform().channelPlaying(goal));
        // Two ticks more show that the count stays at five.
        m.tick();
        m.tick();
        EXPECT_EQ(m.platform().stopAllCount(), 5);
        EXPECT_FALSE(m.session.scheduler().timerRunning(m.shell().state.timers.soundFadeOutTimer));
    }
}

// The loop runs past the 50 ticks of a full fade, so a late stop would show as well.
TEST(CrowdFade, WithoutACrowdSoundTheTicksDoNothing) {
    AfterMatch m(0);
    m.shell().enter("result");
    for (int t = 1; t <= 55; ++t)
        m.tick();
    EXPECT_EQ(m.platform().stopAllCount(), 0);
}

TEST(ResultScreen, StopsTheMatchClock) {
    AfterMatch m(1);
    GameTimers &t = m.shell().state.timers;
    // An empty handler stands in for the running clock. Entry has to take it off the scheduler and
    // also clear the stored id.
    t.showClock = m.session.scheduler().addFrameHandler([] {});
    m.shell().enter("result");
    EXPECT_EQ(t.showClock, platform::kNoFrameHandler);
    EXPECT_EQ(m.session.scheduler().frameHandlerCount(), 2u); // the bill's two steps
}

// A win sends the bill left by one per frame, a loss sends it right. The manager that shows has to
// match the direction.
TEST(DollarBill, FliesToTheManagerOrIntoTheFireAndStopsAtTheFirstTouch) {
    struct Case {
        double a, b;
        int step;
        const char *stop;
        const char *manager;
    } cases[] = {{3, 1, -1, "stopBill1", "managerWin_mc"}, {0, 2, +1, "stopBill2", "managerLost_mc"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stop);
        AfterMatch m(1, c.a, c.b);
        m.shell().enter("result");
        // Entering again binds nothing twice: one unit per frame.
        m.shell().enter("result");
        ASSERT_NE(m.bill(), nullptr);
        EXPECT_EQ(m.bill()->rect.x, 386);
        EXPECT_EQ(m.bill()->rect.y, 341);
        // A copy of the box, so later frames are compared with where the stop clip stood at the
        // start.
        const platform::Rect stop = m.shell().display.find(c.stop)->rect;
        int frames = 0;
        // The limit of 400 frames ends the loop if the bill never reaches its stop; the overlap
        // check after it then fails.
        while (m.shell().state.result.stopBill == 1 && frames < 400) {
            // Tested before every frame, so the bill can't have touched the stop any earlier than
            // the frame that ends its flight.
            EXPECT_FALSE(platform::overlaps(m.bill()->rect, stop));
            m.frame();
            ++frames;
            EXPECT_EQ(m.bill()->rect.x, 386 + c.step * frames);
        }
        EXPECT_TRUE(platform::overlaps(m.bill()->rect, stop));
        EXPECT_GT(frames, 20); // it visibly travels
        int x = m.bill()->rect.x;
        // Its handlers are still called in these frames, yet the bill must not move again.
        for (int k = 0; k < 30; ++k)
            m.frame();
        EXPECT_EQ(m.bill()->rect.x, x);
        EXPECT_EQ(m.shell().display.find(c.manager)->alpha, 1.0);
    }
}

TEST(DollarBill, StaysPutOnADrawAndIsNotShownAfterACupMatch) {
    AfterMatch draw(1, 2, 2);
    draw.shell().enter("result");
    // On a draw nothing is reached, so stopBill keeps its starting 1 while the bill stands still.
    for (int k = 0; k < 90; ++k)
        draw.frame();
    EXPECT_EQ(draw.bill()->rect.x, 386);
    EXPECT_EQ(draw.shell().state.result.stopBill, 1);
    EXPECT_EQ(draw.shell().display.find("managerDraw_mc")->alpha, 1.0);
    EXPECT_EQ(draw.shell().display.find("managerDraw_mc")->rect.x, 196);

    AfterMatch cup(1, 1, 1);
    // The score of 1 - 1 matters: a drawn cup match stays on this screen, while a lost one would
    // go on to GameOver.
    cup.shell().state.cup = {1, "1/4 Final", 1, {}};
    cup.shell().enter("result");
    cup.frame();
    EXPECT_EQ(cup.bill(), nullptr);
    for (const char *m : {"managerWin_mc", "managerDraw_mc", "managerLost_mc"})
        EXPECT_EQ(cup.shell().display.find(m)->alpha, 0.0);
    // The fixture also sets a stake of 100 and a win of 400, and a cup match must not pay them
    // out.
    EXPECT_EQ(cup.shell().state.club.gameMoney, 5000);
}

// After a cup match there is no bill, so nothing of its stage shows: the
// cup's stage stands in its place. The stop clips keep their boxes, which
// the bill's overlap test reads, either way.
TEST(ResultScreen, ShowsTheBillsStageOnlyAfterABet) {
    for (bool cupMatch : {false, true}) {
        SCOPED_TRACE(cupMatch ? "cup match" : "bet match");
        // A draw keeps both variants on the result screen, so they differ only in the cup state.
        AfterMatch m(1, 1, 1);
        if (cupMatch)
            m.shell().state.cup = {1, "1/4 Final", 1, {}};
        m.shell().enter("result");
        // One frame lets the bill's two steps run before visibility is read.
        m.frame();
        ASSERT_EQ(m.shell().screen(), GameShell::numberOf("result"));
        const platform::Display &d = m.shell().display;
        for (const char *name : {"panel_stage", "stopBill1", "stopBill2"}) {
            EXPECT_EQ(d.drawn(*d.find(name)), !cupMatch) << name;
        }
        EXPECT_EQ(d.drawn(*d.find("panel_cup_stage")), cupMatch);
        // Hiding must not work by moving, shrinking or fading the clip, or the bill would have
        // nothing to meet.
        for (const char *stop : {"stopBill1", "stopBill2"}) {
            const platform::Control &c = *d.find(stop);
            EXPECT_EQ(c.rect.x, c.design.x) << stop;
            EXPECT_EQ(c.rect.w, c.design.w) << stop;
            EXPECT_GT(c.alpha, 0.0) << stop;
        }
    }
}

TEST(DollarBill, HandlersOutliveACupGameOverAndTheNextBillMovesOneUnitPerFrame) {
    AfterMatch m(1, 0, 2);
    m.shell().state.cup = {1, "1/4 Final", 1, {}};
    m.shell().enter("result");
    ASSERT_EQ(m.shell().screen(), GameShell::numberOf("GameOver"));
    // No Navigation bar press took them off.
    EXPECT_EQ(m.session.scheduler().frameHandlerCount(), 2u);
    // The handlers run here with no bill on the screen and have to cope with that.
    m.frame();
    m.shell().press("playcup_btn12");
    ASSERT_EQ(m.shell().screen(), 5);
    EXPECT_EQ(m.session.scheduler().frameHandlerCount(), 2u);

    GameState &s = m.shell().state;
    // The earlier reset cleared the stake, so the bet is set up again with a win. The cup state is
    // not touched here, so the bill appearing below also shows that the cup run is over.
    s.match.scorecounterA = 3;
    s.match.scorecounterB = 1;
    s.bet.betMoney = 100;
    s.bet.wonBet = 400;
    m.shell().enter("result");
    EXPECT_EQ(m.session.scheduler().frameHandlerCount(), 2u);
    ASSERT_NE(m.bill(), nullptr);
    // Had the second entry added its own handlers, the bill would move two units a frame. After
    // ten frames it has to be at 376.
    for (int f = 1; f <= 10; ++f) {
        m.frame();
        EXPECT_EQ(m.bill()->rect.x, 386 - f);
    }
    EXPECT_EQ(m.shell().display.find("managerWin_mc")->alpha, 1.0);
}

} // namespace
} // namespace rinkside
