/*
 * Plays the headless game at random and records each run as a script that can repeat it. play
 * drives one Session: a step presses a button of the screen on show or advances the clock, is
 * logged together with the random values it drew, and is then checked by checkInvariants. A Watch
 * carries what one check must remember for the next, so the same one has to go through a whole
 * run. Reading the command line and writing the replay file share no state with a run.
 */
#include "random_play.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <vector>

#include "platform/headless.h"
#include "platform/unit_draw.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace rinkside::randomplay {

namespace {

// Bounds on what may pile up over a long game.
constexpr std::size_t kMaxTimers = 6;
constexpr std::size_t kMaxFrameHandlers = 8;
constexpr std::size_t kMaxObjects = 12;
// A match lasts 15 s plus the chance under way: a wait of at most 5 s and
// one clip of at most 110 frames.
constexpr std::int64_t kMaxMatchMs = 30000;

// Both ends belong to the range. checkInvariants times a match by it and play counts matches by
// it.
bool isMatchScreen(int n) { return n >= 195 && n <= 265; }

// How many players the club has, wherever they are.
long playerCount(const GameState &s) {
    // An empty name or "-" marks a slot with nobody in it. Because every place is summed, moving a
    // player from the bench to a line leaves the count unchanged; only a gain or a loss shows.
    long count = 0;
    auto add = [&](const PlayerEntry &e) { count += !e.name.empty() && e.name != "-"; };
    add(s.goalKeeper);
    for (const auto &l : s.lines)
        for (const auto &e : l.slots)
            add(e);
    for (const auto &e : s.bench)
        add(e);
    add(s.inField);
    add(s.outField);
    return count;
}

// A shown number must be a plain whole decimal: no fraction, no exponent,
// no nan or inf.
bool badNumberText(const std::string &t) {
    // Both helpers answer false past the end of the text, so the look-ahead below needs no bounds
    // checks of its own.
    auto digit = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    auto letter = [&](std::size_t i) {
        return i < t.size() && ((t[i] >= 'a' && t[i] <= 'z') || (t[i] >= 'A' && t[i] <= 'Z'));
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!digit(i)) {
            if (t[i] != 'n' && t[i] != 'i' && t[i] != 'N' && t[i] != 'I')
                continue; // no word below starts here
            // The word must stand alone: "nan" and "-inf" are caught, while "info" passes because
            // a letter follows and "finance" because letters surround the match.
            for (const char *word : {"nan", "inf", "NaN", "Inf"}) {
                std::size_t n = std::char_traits<char>::length(word);
                if (t.compare(i, n, word) == 0 && (i == 0 || !letter(i - 1)) && !letter(i + n))
                    return true;
            }
            continue;
        }
        // At the last character the index falls back to the digit itself, which is never a dot.
        // "3.5" is caught at the 3, but "Won 3." passes because no digit follows the dot.
        if (t[i + 1 < t.size() ? i + 1 : i] == '.' && digit(i + 2))
            return true;
        // An exponent needs a digit after the optional sign: "1e+20" is caught at the 1, while "2
        // each" and "3em" pass.
        if (i + 1 < t.size() && (t[i + 1] == 'e' || t[i + 1] == 'E')) {
            std::size_t j = i + 2;
            if (j < t.size() && (t[j] == '+' || t[j] == '-'))
                ++j;
            if (digit(j))
                return true;
        }
    }
    return false;
}

// A plain decimal from `low` to `high`: no sign, no spaces, no fraction.
bool wholeIn(const std::string &text, std::uint64_t low, std::uint64_t high, std::uint64_t &v) {
    // Requiring a leading digit rules out signs and spaces; the end check below rules out trailing
    // text such as "12x". A number too large for 64 bits fails through ec.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() && v >= low && v <= high;
}

// As "%.17g" prints it.
std::string fmt(double v) {
    // Seventeen significant digits are enough to read back exactly the same double, which the
    // replay's random values depend on. The longest such text has 24 characters, so the buffer is
    // large enough.
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
    return std::string(buf, ec == std::errc() ? end : buf);
}

} // namespace

// Returns at the first rule that fails, so the Watch fields further down are updated only when the
// earlier rules held. Call it once after each step, in order, with the flag describing that same
// step.
std::string checkInvariants(scenario::Session &session, Watch &watch, bool pressedMarketButton) {
    GameShell &shell = session.shell();
    const GameState &s = shell.state;
    platform::Scheduler &sched = session.scheduler();
    if (!GameShell::isScreen(shell.screen()))
        return "screen " + std::to_string(shell.screen()) + " is on no place";

    // Written as a negated comparison so that NaN, which compares false with everything, is
    // reported as well.
    double money = s.club.gameMoney;
    if (!(money >= 0) || money != std::floor(money))
        return "money is " + fmt(money);

    for (const auto &c : shell.display.controls()) {
        if (c.design.kind != platform::ControlKind::Text)
            continue;
        if (badNumberText(c.text))
            return "field " + c.design.name + " shows \"" + c.text + "\"";
    }

    // Each flag must be exactly 0 or 1, so the sum is the number of lines on the ice, and that
    // must be one.
    int onIce = 0;
    for (const auto &l : s.lines) {
        if (l.farve != 0 && l.farve != 1)
            return "an on-ice flag is " + fmt(l.farve);
        onIce += static_cast<int>(l.farve);
    }
    if (onIce != 1)
        return std::to_string(onIce) + " own lines on the ice";

    // New game brings the start roster back.
    if (s.timers.countdownTimer != watch.playClock) {
        watch.playClock = s.timers.countdownTimer;
        // Forgetting the old count makes this check only record the new roster instead of
        // comparing it with the previous game's.
        watch.players = -1;
    }
    long count = playerCount(s);
    // Only a step that pressed a market button may change the count, and by one at most: 15 to 16
    // passes after such a press, 15 to 17 fails, and 15 to 16 fails after any other step.
    if (watch.players >= 0 && count != watch.players) {
        bool oneMore = count == watch.players + 1 || count == watch.players - 1;
        if (!(pressedMarketButton && oneMore))
            return "players went from " + std::to_string(watch.players) + " to " + std::to_string(count) +
                   " after pressing " + watch.lastPress;
    }
    watch.players = count;

    bool clockRuns = sched.timerRunning(s.timers.countdownTimer);
    if ((shell.screen() == 165 || shell.screen() == 167) && clockRuns)
        return "the Play clock runs after the trophy";
    if (sched.timerCount() > kMaxTimers)
        return std::to_string(sched.timerCount()) + " timers exist";
    if (sched.frameHandlerCount() > kMaxFrameHandlers)
        return std::to_string(sched.frameHandlerCount()) + " frame handlers are registered";
    if (shell.display.objects().size() > kMaxObjects)
        return std::to_string(shell.display.objects().size()) + " run-time objects are on show";

    // The start is the time of the first check that saw a match screen. Moving between match
    // screens keeps it; leaving the range clears it, so the next match is timed afresh.
    if (isMatchScreen(shell.screen())) {
        if (watch.matchStartedAt < 0)
            watch.matchStartedAt = sched.time();
        if (sched.time() - watch.matchStartedAt > kMaxMatchMs)
            return "a match has run " + std::to_string(sched.time() - watch.matchStartedAt) + " ms";
    } else {
        watch.matchStartedAt = -1;
    }
    return {};
}

// The run depends on the options alone: both generators are seeded from options.seed, so the same
// seed and step count make the same choices and feed the game the same values.
Result play(const Options &options) {
    Result result;
    std::mt19937_64 rng(options.seed);

    scenario::Session session;
    platform::HeadlessPlatform &p = session.platform();
    // The game draws from its own generator, so the number of values it takes does not shift the
    // sequence that picks buttons and waiting times.
    std::mt19937_64 gameRng(options.seed * 7919 + 17);
    p.setRandomFallback([&gameRng] { return platform::unitDraw(gameRng); });

    std::ostringstream script;
    script << "# random play, seed " << options.seed << "\n";
    // A step's draws are queued in the script before the step, so the
    // replay hands the game the same values.
    std::size_t drawsBefore = 0;
    // Returns false when the step drew more values than the platform keeps.
    auto writeStep = [&](const std::string &step) {
        const auto &log = p.drawLog();
        // The log has already dropped draws that were never written, so the script could no longer
        // hand them out in the right order.
        if (drawsBefore < log.firstKept())
            return false;
        if (log.total() > drawsBefore) {
            script << "random";
            for (std::size_t i = drawsBefore; i < log.total(); ++i)
                script << " " << fmt(log.at(i));
            script << "\n";
            drawsBefore = log.total();
        }
        script << step;
        return true;
    };

    session.startIfNeeded();
    // The draws made while starting go out as a random line with no step after it. The script
    // runner queues random values before it starts the game, so the replay's start finds them.
    writeStep("");
    Watch watch;
    std::string problem = checkInvariants(session, watch, false);
    int lastScreen = session.shell().screen();

    std::vector<const std::string *> buttons; // names in the layouts, which the game keeps
    for (long step = 1; step <= options.steps && problem.empty(); ++step) {
        GameShell &shell = session.shell();
        std::string line;
        bool market = false;
        double r = platform::unitDraw(rng);
        // The list is rebuilt each step because the last one may have changed the screen.
        buttons.clear();
        for (const auto &c : shell.display.controls())
            if (c.design.kind == platform::ControlKind::Button)
                buttons.push_back(&c.design.name);
        // Six steps in ten press a button. A screen without buttons falls through to the clock, so
        // the run cannot get stuck there.
        if (r < 0.6 && !buttons.empty()) {
            // The draw is scaled to an index: 0.5 with 4 buttons picks index 2.
            const std::string &b =
                *buttons[static_cast<std::size_t>(platform::unitDraw(rng) * static_cast<double>(buttons.size()))];
            line = "press " + b + "\n";
            std::string lower = b;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char ch) { return std::tolower(ch); });
            // A name containing "buy" or "sell" in any letter case allows the player count to move
            // by one in the check below.
            market = lower.find("buy") != std::string::npos || lower.find("sell") != std::string::npos;
            watch.lastPress = b;
            ++result.presses;
            try {
                shell.press(b);
            } catch (const std::exception &e) {
                problem = std::string("pressing ") + b + " threw: " + e.what();
            }
        } else {
            // Waits of up to 1500 ms are the usual case; a draw of 0.9 or more waits up to 20000
            // ms, enough to run past several events at once. A second draw of 0.5 gives 751 or
            // 10001 ms.
            long ms = r < 0.9 ? 1 + static_cast<long>(platform::unitDraw(rng) * 1500)
                              : 1 + static_cast<long>(platform::unitDraw(rng) * 20000);
            line = "advance " + std::to_string(ms) + "\n";
            try {
                session.scheduler().advanceTo(session.scheduler().time() + ms);
            } catch (const std::exception &e) {
                problem = std::string("advancing threw: ") + e.what();
            }
        }
        // The step is logged even when it threw, so the replay ends with the step that failed. An
        // exception's message takes precedence over this one.
        if (!writeStep(line) && problem.empty())
            problem = "the step drew more than " + std::to_string(platform::HeadlessPlatform::DrawLog::kKeep) +
                      " values, too many to replay";
        if (problem.empty())
            problem = checkInvariants(session, watch, market);
        int screen = session.shell().screen();
        // Only the screens at the ends of steps are compared, so a screen that came and went
        // within one long advance is not counted.
        if (screen != lastScreen) {
            if (isMatchScreen(screen) && !isMatchScreen(lastScreen))
                ++result.matches;
            if (screen == 175)
                ++result.gameOvers;
            if (screen == 5 && (lastScreen == 165 || lastScreen == 167 || lastScreen == 175 || lastScreen == 2))
                ++result.newGames;
            lastScreen = screen;
        }
        if (!problem.empty()) {
            result.ok = false;
            result.step = step;
            result.message = problem;
        }
    }
    result.finalScreen = session.shell().screen();
    // The closing expectation makes the replay confirm that it ended on the same screen as this
    // run.
    script << "# end of run\nexpect screen " << result.finalScreen << "\n";
    result.script = script.str();
    return result;
}

// Options may come in any order, and a repeated one overrides the earlier value. On an error `a`
// may already hold the options read before it.
std::string parseArguments(const std::vector<std::string> &args, Arguments &a) {
    const std::string usage = "usage: rinkside-random-play [--seed S] [--seeds N] [--steps N] [--out DIR]";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &name = args[i];
        if (name != "--seed" && name != "--seeds" && name != "--steps" && name != "--out")
            return usage;
        if (i + 1 >= args.size())
            return name + " needs a value";
        const std::string &value = args[++i];
        std::uint64_t v = 0;
        if (name == "--seed") {
            if (!wholeIn(value, 0, UINT64_MAX, v))
                return "--seed takes a whole number from 0 to " + std::to_string(UINT64_MAX);
            a.seed = v;
        } else if (name == "--seeds") {
            if (!wholeIn(value, 1, kMaxSeeds, v))
                return "--seeds takes a whole number from 1 to " + std::to_string(kMaxSeeds);
            a.seeds = v;
        } else if (name == "--steps") {
            if (!wholeIn(value, 1, static_cast<std::uint64_t>(kMaxSteps), v))
                return "--steps takes a whole number from 1 to " + std::to_string(kMaxSteps);
            a.steps = static_cast<long>(v);
        } else {
            a.out = value;
        }
    }
    // Compares without adding, since seed + seeds could wrap around. With a seed one below the
    // maximum and 4 seeds, 3 > 1 is refused and the message gives room for 2. seeds is at least 1,
    // so the subtraction cannot wrap.
    if (a.seeds - 1 > UINT64_MAX - a.seed)
        return "--seed " + std::to_string(a.seed) + " leaves room for " + std::to_string(UINT64_MAX - a.seed + 1) +
               " seeds, not " + std::to_string(a.seeds);
    // The error_code form reports a missing folder as false instead of throwing. Checking here
    // spares a long run that could not save its replay.
    std::error_code ec;
    if (!std::filesystem::is_directory(a.out, ec))
        return "--out " + a.out + " is not a folder";
    return {};
}

bool writeReplay(const std::string &path, const std::string &script, std::string &error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file << script;
    // Closing flushes the buffered text, so a full disk may show only now; the stream has to be
    // tested after it, not just after the write.
    if (file)
        file.close();
    if (!file) {
        // EIO stands in when the library left no reason in errno.
        error = std::strerror(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

} // namespace rinkside::randomplay
