/*
 * Runs a small line-based script language against the headless game. parse splits each line into
 * words and checks its shape, so that run can index and convert words without testing them again;
 * a command built by hand must keep to the same shapes. A Session holds the platform, scheduler
 * and shell that the commands of one script share, and the game starts only at the first command
 * that needs it. runScript joins the two stages, and both stop at the first line that fails.
 */
#include "scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "platform/headless.h"
#include "platform/scheduler.h"
#include "shell/game_shell.h"
#include "state_fields.h"

namespace rinkside::scenario {

namespace {

// Returns the words found, none for a blank or comment line. For example, set name "a b" # note
// gives three words, the last being the \x01 mark followed by a b.
bool splitWords(const std::string &line, std::vector<std::string> &words, std::string &error) {
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // Counting \r as a blank lets scripts with Windows line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A comment starts only where a word could start, so a#b stays a single word.
        if (c == '#')
            break;
        if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '\\') {
                    // A backslash at the end of the line leaves the text unclosed and is reported
                    // as such.
                    if (i >= line.size())
                        break;
                    char e = line[i++];
                    // Only these three escapes exist. They are the ones quote writes, so a text
                    // printed by the runner can be pasted back into a script.
                    if (e != '"' && e != '\\' && e != 'n') {
                        error = std::string("unknown escape \\") + e;
                        return false;
                    }
                    text += e == 'n' ? '\n' : e;
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    text += d;
                }
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
            // Mark quoted words so "expect field" can tell "" from nothing.
            words.push_back("\x01" + text);
            continue;
        }
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            // Control characters belong in quoted texts only (and \x01
            // marks a word as quoted).
            auto b = static_cast<unsigned char>(line[i]);
            if (b < 0x20 || b == 0x7F) {
                error = std::string("control character ") + line[i] + " outside a quoted text";
                return false;
            }
            ++i;
        }
        words.push_back(line.substr(start, i - start));
    }
    return true;
}

bool isQuoted(const std::string &w) { return !w.empty() && w[0] == '\x01'; }
std::string unquoted(const std::string &w) { return isQuoted(w) ? w.substr(1) : w; }

// The whole word has to be a decimal number: "-5" is accepted, but "12ms" and "+5" are not, as
// from_chars stops at the m and takes no plus sign. A quoted "5" is a text and is refused.
bool parseInt(const std::string &w, long long &v) {
    if (w.empty() || isQuoted(w))
        return false;
    const char *b = w.data();
    const char *e = b + w.size();
    auto [p, ec] = std::from_chars(b, e, v);
    return ec == std::errc() && p == e;
}

bool parseReal(const std::string &w, double &v) {
    if (w.empty() || isQuoted(w))
        return false;
    std::istringstream in(w);
    in >> v;
    // Reaching the end of the stream proves that the whole word was used, so "1.5x" fails.
    return !in.fail() && in.eof() && std::isfinite(v);
}

bool parseTint(const std::string &w, long long &v) {
    // from_chars takes no 0x prefix, so it is skipped by hand. 0x0000FF and 255 name the same
    // tint. A bare "0x" goes on to parseInt, which refuses it.
    if (w.size() > 2 && (w.rfind("0x", 0) == 0 || w.rfind("0X", 0) == 0)) {
        auto [p, ec] = std::from_chars(w.data() + 2, w.data() + w.size(), v, 16);
        return ec == std::errc() && p == w.data() + w.size() && v >= 0 && v <= 0xFFFFFF;
    }
    return parseInt(w, v) && v >= 0 && v <= 0xFFFFFF;
}

// Callers treat 0 as "no such screen". A word that reads as a number is never looked up as a
// label.
int screenNumber(const std::string &w) {
    long long n = 0;
    if (parseInt(w, n))
        return GameShell::isScreen(static_cast<int>(n)) ? static_cast<int>(n) : 0;
    return GameShell::numberOf(unquoted(w));
}

enum class FieldKind { None, Real, Whole, Text };

FieldKind knownField(const std::string &w) {
    // The probe is a spare state that exists only so the map can be built; its keys and pointer
    // types are used, never its values. It must be declared before the map, whose pointers lead
    // into it.
    static GameState probe;
    static const StateFields fields = stateFields(probe);
    auto it = fields.find(unquoted(w));
    if (it == fields.end())
        return FieldKind::None;
    if (std::holds_alternative<std::string *>(it->second))
        return FieldKind::Text;
    return std::holds_alternative<std::int32_t *>(it->second) ? FieldKind::Whole : FieldKind::Real;
}

// Every button some screen's layout places.
bool knownButton(const std::string &name) {
    // Built once, on first use, from a throwaway shell that is never started; the names are
    // copied, so the shell can go. A button of any screen passes here, whichever screen will be on
    // show when the press runs.
    static const std::set<std::string> buttons = [] {
        platform::HeadlessPlatform platform;
        platform::Scheduler scheduler;
        GameShell shell(platform, scheduler);
        std::set<std::string> names;
        for (const ScreenInfo &info : screenTable())
            for (const platform::ControlSpec &c : shell.layoutOf(info.number).controls)
                if (c.kind == platform::ControlKind::Button)
                    names.insert(c.name);
        return names;
    }();
    return buttons.count(name) != 0;
}

// Guards the later cast to 32 bits, which is undefined for a double out of range. 2.5 and
// 2147483648 are both refused.
bool wholeInt32(double v) { return v == std::floor(v) && v >= INT32_MIN && v <= INT32_MAX; }

// Empty when `w` is a time `what` takes; otherwise why not.
std::string timeProblem(const std::string &w, const std::string &what) {
    long long ms = 0;
    // Both ends are allowed, so "advance 0" is a valid command.
    if (parseInt(w, ms) && ms >= 0 && ms <= kMaxStepMs)
        return "";
    return what + " takes milliseconds from 0 to " + std::to_string(kMaxStepMs);
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // The builtin reports overflow instead of wrapping. Only two numbers of the same sign can
    // overflow, so the sign of b tells which end to return: the maximum plus 100 stays the
    // maximum.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

// Checks one command's shape; returns an empty text when it is fine.
std::string check(const std::vector<std::string> &w) {
    // There is always a first word, because parse skips lines without any.
    const std::string &cmd = w[0];
    // The count includes the command itself, so "press NAME" is count(2).
    auto count = [&](std::size_t n) { return w.size() == n; };
    long long i = 0;
    double r = 0;
    if (cmd == "random") {
        if (w.size() < 2)
            return "random needs values or 'const V'";
        std::size_t from = 1;
        if (w[1] == "const") {
            if (!count(3))
                return "random const takes one value";
            from = 2;
        }
        // Zero is allowed and 1 is not, matching what a random draw may return. With "const" the
        // single value starts at word 2, otherwise the list starts at word 1.
        for (std::size_t k = from; k < w.size(); ++k)
            if (!parseReal(w[k], r) || r < 0 || r >= 1)
                return "random value '" + unquoted(w[k]) + "' is not in [0, 1)";
        return "";
    }
    if (cmd == "clock")
        return count(2) && parseInt(w[1], i) && i >= INT32_MIN && i <= INT32_MAX ? "" : "clock takes a 32-bit reading";
    if (cmd == "press") {
        // Button names are written bare; a quoted one would carry the \x01 mark into the lookup.
        if (!count(2) || isQuoted(w[1]))
            return "press takes a button name";
        return knownButton(w[1]) ? "" : "no screen has a button '" + w[1] + "'";
    }
    if (cmd == "advance")
        return count(2) ? timeProblem(w[1], "advance") : "advance takes milliseconds";
    if (cmd == "until") {
        if (!count(3))
            return "until takes a screen and milliseconds";
        if (screenNumber(w[1]) == 0)
            return "no screen '" + unquoted(w[1]) + "'";
        return timeProblem(w[2], "until");
    }
    if (cmd == "set") {
        if (!count(3))
            return "set takes a field and a value";
        // The field's type decides the value's form: a text must be quoted, a whole number must
        // fit 32 bits, and a real may be any finite number.
        FieldKind kind = knownField(w[1]);
        if (kind == FieldKind::None)
            return "no state field '" + unquoted(w[1]) + "'";
        if (kind == FieldKind::Text)
            return isQuoted(w[2]) ? "" : "set " + w[1] + " takes a quoted text";
        if (!parseReal(w[2], r))
            return "set " + w[1] + " takes a number";
        if (kind == FieldKind::Whole && !wholeInt32(r))
            return "set " + w[1] + " takes a whole number from " + std::to_string(INT32_MIN) + " to " +
                   std::to_string(INT32_MAX);
        return "";
    }
    if (cmd == "enter")
        return count(2) && screenNumber(w[1]) != 0 ? "" : "enter takes a screen label or number";
    if (cmd == "print") {
        if (count(2) && (w[1] == "screen" || w[1] == "fields" || w[1] == "bindings"))
            return "";
        if (count(3) && w[1] == "field")
            return "";
        return "print takes 'screen', 'fields', 'bindings' or 'field NAME'";
    }
    if (cmd == "expect") {
        if (w.size() < 2)
            return "expect what?";
        const std::string &what = w[1];
        if (what == "screen")
            return count(3) && screenNumber(w[2]) != 0 ? "" : "expect screen takes a screen";
        // The name is not checked here, because which fields exist depends on the screen on show
        // when the line runs.
        if (what == "field")
            return count(4) && isQuoted(w[3]) ? "" : "expect field takes a name and a quoted text";
        if (what == "value") {
            if (!count(4))
                return "expect value takes a field and a value";
            FieldKind kind = knownField(w[2]);
            if (kind == FieldKind::None)
                return "no state field '" + unquoted(w[2]) + "'";
            if (kind == FieldKind::Text)
                return isQuoted(w[3]) ? "" : "expect value " + w[2] + " takes a quoted text";
            // Whole fields accept a fraction here as well; expecting 2.5 of one is a readable
            // script whose expectation then fails.
            return parseReal(w[3], r) ? "" : "expect value " + w[2] + " takes a number";
        }
        if (what == "alpha")
            return count(4) && parseReal(w[3], r) ? "" : "expect alpha takes a name and a value";
        if (what == "look")
            return count(5) && (w[4] == "0" || w[4] == "1") ? "" : "expect look takes a name, a state and 1 or 0";
        if (what == "tint")
            return count(4) && parseTint(w[3], i) ? "" : "expect tint takes a name and 0xRRGGBB";
        // The count is an exact one, not a minimum, so 0 asserts that something did not happen.
        if (what == "sound" || what == "objects")
            return count(4) && parseInt(w[3], i) && i >= 0 ? "" : "expect " + what + " takes a name and a count";
        if (what == "draws" || what == "adverts" || what == "browser" || what == "timers" || what == "framehandlers")
            return count(3) && parseInt(w[2], i) && i >= 0 ? "" : "expect " + what + " takes a count";
        return "unknown expectation '" + what + "'";
    }
    return "unknown command '" + cmd + "'";
}

// The buttons of the screen on show in layout order, each with the names of
// its handlers in binding order; a button no routine bound stands alone.
void printBindings(const GameShell &shell, std::ostream &out) {
    for (const auto &ctl : shell.display.controls()) {
        if (ctl.design.kind != platform::ControlKind::Button)
            continue;
        out << ctl.design.name;
        for (const std::string &handler : shell.handlersOf(ctl.design.name))
            out << " " << handler;
        out << "\n";
    }
}

std::string numberText(double v) {
    // The stream's default of six significant digits is for messages only; the expectations
    // compare the doubles themselves. 1234567 reads as 1.23457e+06.
    std::ostringstream o;
    o << v;
    return o.str();
}

} // namespace

// Reverses the unescaping in splitWords: a newline becomes \n, and quotes and backslashes gain a
// backslash, so each text stays on one output line.
std::string quote(const std::string &text) {
    std::string q = "\"";
    for (char c : text) {
        if (c == '\n') {
            q += "\\n";
            continue;
        }
        if (c == '"' || c == '\\')
            q += '\\';
        q += c;
    }
    return q + "\"";
}

// Makes text from a script or an exception fit for one line of a terminal: control characters and
// malformed UTF-8 become \xNN, so the byte 0x1B comes out as \x1b, while readable characters of
// other scripts are kept.
std::string printable(const std::string &text) {
    static const char *hex = "0123456789abcdef";
    std::string out;
    auto escape = [&](unsigned char b) {
        out += "\\x";
        out += hex[b >> 4];
        out += hex[b & 15];
    };
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 && b < 0x7F) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // A whole UTF-8 sequence of a printable character stays as it is.
        std::size_t n = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        // The mask keeps the payload bits of the lead byte. For C3 A9 that is 3, and the loop adds
        // six bits from A9: 3 * 64 + 0x29 = 0xE9, which is kept as it is.
        char32_t cp = n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        // A sequence cut off by the end of the text is not whole. Testing this first keeps the
        // loop from reading past the end.
        bool whole = n != 0 && i + n <= text.size();
        for (std::size_t k = 1; whole && k < n; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            whole = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // An overlong form is refused: E0 80 AF decodes to 0x2F, which needs no three bytes.
        // Two-byte sequences need no test, since lead bytes start at C2.
        bool shortest = (n == 3 && cp >= 0x800) || (n == 4 && cp >= 0x10000) || n == 2;
        // Starting at 0xA0 leaves out the control characters from 0x80 to 0x9F. Surrogates and
        // values above 0x10FFFF are not characters.
        bool printableCp = cp >= 0xA0 && !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF;
        if (whole && shortest && printableCp) {
            out.append(text, i, n);
            i += n;
        } else {
            // Only one byte is consumed, so decoding resumes at the very next one and a good
            // character after a stray lead byte survives.
            escape(b);
            ++i;
        }
    }
    return out;
}

// Nothing runs here. On an error the commands read so far stay in the result, so ok has to be
// tested before they are used.
ParseResult parse(const std::string &text) {
    ParseResult result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        Command c;
        // Blank and comment lines count too, so the number matches what an editor shows.
        c.line = number;
        std::string error;
        if (!splitWords(line, c.words, error)) {
            result.ok = false;
            result.errorLine = number;
            result.error = error;
            return result;
        }
        if (c.words.empty())
            continue;
        error = check(c.words);
        if (!error.empty()) {
            result.ok = false;
            result.errorLine = number;
            result.error = error;
            return result;
        }
        result.commands.push_back(std::move(c));
    }
    return result;
}

// The shell is built on the other two objects, so both must exist before it; members are
// initialized in the order the class declares them, not the order written here.
Session::Session()
    : platform_(std::make_unique<platform::HeadlessPlatform>()), scheduler_(std::make_unique<platform::Scheduler>()),
      shell_(std::make_unique<GameShell>(*platform_, *scheduler_)) {}

// unique_ptr needs the complete types to delete its objects, and this file includes them.
Session::~Session() = default;

GameShell &Session::shell() { return *shell_; }

// Repeated calls do nothing. The flag is set before the start, so a start that throws is not tried
// a second time.
void Session::startIfNeeded() {
    if (started_)
        return;
    started_ = true;
    shell_->start();
}

// Carries out the commands in order and returns kPassed, or kFailed at the first expectation that
// does not hold or the first exception. The session keeps its state afterwards, so a caller can go
// on with it.
int run(const std::vector<Command> &commands, Session &session, std::ostream &out, std::ostream &err) {
    for (const Command &c : commands) {
        const auto &w = c.words;
        // Writes the message and returns kFailed, so a caller can report and set its result in one
        // expression. printable is applied to the whole message because names and texts come from
        // the script or the game.
        auto fail = [&](const std::string &expected, const std::string &actual) {
            err << "line " << c.line << ": " << printable("expected " + expected + ", got " + actual) << "\n";
            return kFailed;
        };
        // The try block is inside the loop so that an exception is reported with the line of the
        // command that raised it.
        try {
            const std::string &cmd = w[0];
            // Handled ahead of startIfNeeded, so values at the top of a script are in place for
            // draws made while the game starts.
            if (cmd == "random") {
                if (w[1] == "const") {
                    double v = 0;
                    // The result is ignored because check has already accepted this word; the same
                    // holds for the conversions below.
                    parseReal(w[2], v);
                    session.platform().setRandomConstant(v);
                } else {
                    for (std::size_t k = 1; k < w.size(); ++k) {
                        double v = 0;
                        parseReal(w[k], v);
                        session.platform().queueRandom(v);
                    }
                }
                continue;
            }
            // Also handled before the start, so a script can choose the clock reading the game
            // starts with.
            if (cmd == "clock") {
                long long v = 0;
                parseInt(w[1], v);
                session.scheduler().setClockReading(static_cast<std::int32_t>(v));
                continue;
            }
            // Every command from here on needs a running game, even a plain print.
            session.startIfNeeded();
            GameShell &shell = session.shell();
            platform::Scheduler &sched = session.scheduler();
            if (cmd == "press") {
                shell.press(w[1]);
            } else if (cmd == "advance") {
                long long ms = 0;
                parseInt(w[1], ms);
                // The sum cannot overflow, and the session's time limit caps it, so a long advance
                // stops there without an error.
                sched.advanceTo(std::min(saturatingAdd(sched.time(), ms), session.timeLimit()));
            } else if (cmd == "until") {
                int target = screenNumber(w[1]);
                long long ms = 0;
                parseInt(w[2], ms);
                // The deadline is fixed once from the current time, so the wait covers the whole
                // loop and not each turn of it.
                std::int64_t limit = std::min(saturatingAdd(sched.time(), ms), session.timeLimit());
                // The screen is tested between single turns of the scheduler, so the wait ends as
                // soon as the target appears and later work stays pending. If it is already on
                // show, no turn is run.
                while (shell.screen() != target && sched.runNext(limit)) {
                }
                if (shell.screen() != target)
                    return fail("screen " + unquoted(w[1]) + " within " + w[2] + " ms",
                                "screen " + std::to_string(shell.screen()));
            } else if (cmd == "set") {
                // The map holds pointers into the live state, so the assignments below change the
                // running game directly. Nothing here redraws the screen.
                StateFields fields = stateFields(shell.state);
                FieldRef ref = fields.at(w[1]);
                if (auto *text = std::get_if<std::string *>(&ref)) {
                    **text = unquoted(w[2]);
                } else {
                    // The value is read as a double for both number types. For a whole field check
                    // has proved that it is integral and in range, so the cast is exact.
                    double v = 0;
                    parseReal(w[2], v);
                    if (auto *real = std::get_if<double *>(&ref))
                        **real = v;
                    else
                        *std::get<std::int32_t *>(ref) = static_cast<std::int32_t>(v);
                }
            } else if (cmd == "enter") {
                shell.enter(screenNumber(w[1]));
            } else if (cmd == "print") {
                if (w[1] == "screen") {
                    // A screen without a label is printed as its number alone.
                    std::string label = GameShell::labelOf(shell.screen());
                    out << "screen " << shell.screen() << (label.empty() ? "" : " " + label) << "\n";
                } else if (w[1] == "field") {
                    out << w[2] << "=" << quote(shell.display.text(w[2])) << "\n";
                } else if (w[1] == "bindings") {
                    printBindings(shell, out);
                } else {
                    // Sorting makes the output independent of the layout order, so two printouts
                    // can be compared. Text controls whose names begin with text_ are left out.
                    std::vector<std::string> lines;
                    for (const auto &ctl : shell.display.controls())
                        if (ctl.design.kind == platform::ControlKind::Text && ctl.design.name.rfind("text_", 0) != 0)
                            lines.push_back(ctl.design.name + "=" + quote(ctl.text));
                    std::sort(lines.begin(), lines.end());
                    for (const auto &l : lines)
                        out << l << "\n";
                }
            } else if (cmd == "expect") {
                const std::string &what = w[1];
                auto &p = session.platform();
                // The wanted count is always the last word, which lets the forms with a name and
                // those without one share this check.
                auto countCheck = [&](long long actual) {
                    long long want = 0;
                    parseInt(w.back(), want);
                    return want == actual ? kPassed : fail(what + " " + std::to_string(want), std::to_string(actual));
                };
                int r = kPassed;
                if (what == "screen") {
                    int want = screenNumber(w[2]);
                    if (shell.screen() != want)
                        r = fail("screen " + std::to_string(want), "screen " + std::to_string(shell.screen()));
                } else if (what == "field") {
                    const auto *ctl = shell.display.find(w[2]);
                    std::string want = unquoted(w[3]);
                    // A field missing from the screen is told apart from one that shows the wrong
                    // text, since even an empty expected text needs the field to exist.
                    if (ctl == nullptr)
                        r = fail("field " + w[2] + " " + quote(want),
                                 "no such field on screen " + std::to_string(shell.screen()));
                    else if (ctl->text != want)
                        r = fail("field " + w[2] + " " + quote(want), quote(ctl->text));
                } else if (what == "value") {
                    StateFields fields = stateFields(shell.state);
                    FieldRef ref = fields.at(w[2]);
                    if (auto *text = std::get_if<std::string *>(&ref)) {
                        std::string want = unquoted(w[3]);
                        if (**text != want)
                            r = fail("value " + w[2] + " " + quote(want), quote(**text));
                    } else {
                        double want = 0;
                        parseReal(w[3], want);
                        double actual = 0;
                        if (auto *real = std::get_if<double *>(&ref))
                            actual = **real;
                        else
                            actual = *std::get<std::int32_t *>(ref);
                        // The match is exact, with no tolerance as for alpha; a 32-bit whole
                        // number converts to a double without loss. The message repeats the wanted
                        // value as the script spells it.
                        if (actual != want)
                            r = fail("value " + w[2] + " " + w[3], numberText(actual));
                    }
                } else if (what == "look") {
                    const auto *ctl = shell.display.find(w[2]);
                    // The last word is 1 when the named state must be set and 0 when it must not
                    // be; a control that does not exist fails either way.
                    bool want = w[4] == "1";
                    if (ctl == nullptr)
                        r = fail("look " + w[2] + " " + w[3] + " " + w[4], "no such control");
                    else if (ctl->hasState(w[3]) != want)
                        r = fail("look " + w[2] + " " + w[3] + " " + w[4], want ? "not set" : "set");
                } else if (what == "alpha") {
                    const auto *ctl = shell.display.find(w[2]);
                    double want = 0;
                    parseReal(w[3], want);
                    // The tolerance absorbs rounding from a computed alpha: 0.1 + 0.2 differs from
                    // 0.3 in its last bits and still matches.
                    if (ctl == nullptr)
                        r = fail("alpha " + w[2] + " " + w[3], "no such control");
                    else if (std::fabs(ctl->alpha - want) > 1e-9)
                        r = fail("alpha " + w[2] + " " + w[3], numberText(ctl->alpha));
                } else if (what == "tint") {
                    const auto *ctl = shell.display.find(w[2]);
                    long long want = 0;
                    parseTint(w[3], want);
                    auto hex = [](long long v) {
                        char buf[16];
                        // Pads to six digits so the text has the 0xRRGGBB form the script uses:
                        // 255 becomes 0x0000FF.
                        std::snprintf(buf, sizeof buf, "0x%06llX", v);
                        return std::string(buf);
                    };
                    // Three cases are kept apart: no control, a control without a tint, and a
                    // wrong colour. A control without a tint therefore does not match 0x000000.
                    if (ctl == nullptr)
                        r = fail("tint " + w[2] + " " + hex(want), "no such control");
                    else if (!ctl->tint)
                        r = fail("tint " + w[2] + " " + hex(want), "no tint");
                    else if (static_cast<long long>(*ctl->tint) != want)
                        r = fail("tint " + w[2] + " " + hex(want), hex(*ctl->tint));
                } else if (what == "sound") {
                    r = countCheck(p.timesPlayed(w[2]));
                } else if (what == "objects") {
                    long long n = 0;
                    // Counts objects by exact class name, so a class with none on show gives 0 and
                    // can be expected as such.
                    for (const auto &o : shell.display.objects())
                        if (o.className == w[2])
                            ++n;
                    r = countCheck(n);
                } else if (what == "draws") {
                    r = countCheck(static_cast<long long>(p.draws()));
                } else if (what == "adverts") {
                    r = countCheck(p.advertShows());
                } else if (what == "browser") {
                    r = countCheck(static_cast<long long>(p.urlsOpened().total()));
                } else if (what == "timers") {
                    // Counts running timers only; a timer that exists but is stopped does not add
                    // to it.
                    r = countCheck(static_cast<long long>(sched.runningTimerCount()));
                } else if (what == "framehandlers") {
                    r = countCheck(static_cast<long long>(sched.frameHandlerCount()));
                }
                // The first failed expectation ends the script, so later commands do not run on a
                // state that is already wrong.
                if (r != kPassed)
                    return r;
            }
        } catch (const platform::RandomExhausted &) {
            // Caught ahead of the general handler so that a missing draw gets a hint on how to
            // supply one.
            err << "line " << c.line << ": a random draw found no scripted value (queue one with 'random')\n";
            return kFailed;
        } catch (const std::exception &e) {
            // Any other exception a command raises also counts as a failed script, not an
            // unreadable one.
            err << "line " << c.line << ": " << printable(e.what()) << "\n";
            return kFailed;
        }
    }
    return kPassed;
}

// The whole script is parsed before a Session exists, so a mistake on the last line is reported
// without running any of the lines above it.
int runScript(const std::string &text, std::ostream &out, std::ostream &err) {
    ParseResult parsed = parse(text);
    if (!parsed.ok) {
        err << "line " << parsed.errorLine << ": " << printable(parsed.error) << "\n";
        return kBadScript;
    }
    // A fresh session for each call keeps one script's state from reaching the next.
    Session session;
    return run(parsed.commands, session, out, err);
}

} // namespace rinkside::scenario
