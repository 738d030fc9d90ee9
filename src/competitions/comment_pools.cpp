/*
 * Turns a match outcome into one finished sentence for the Result screen. A caller names a pool,
 * pickComment makes one random draw, commentNumber maps it to a template number, and fillComment
 * puts the current names and figures in place of the braces. The finished text is stored in the
 * game state, so the values it needs must still be there at the moment of the pick; later changes
 * to them do not alter it.
 */
#include "competitions/comment_pools.h"

#include <cmath>

#include "shell/game_shell.h"

namespace rinkside {

const char *commentPoolName(CommentPool pool) {
    switch (pool) {
    case CommentPool::CupDrawEighth:
        return "newsOCdrawfunk";
    case CommentPool::CupDrawQuarter:
        return "newsKCdrawfunk";
    case CommentPool::CupDrawSemi:
        return "newsSCdrawfunk";
    case CommentPool::CupWonEighth:
        return "newsOCwonfunk";
    case CommentPool::CupWonQuarter:
        return "newsKCwonfunk";
    case CommentPool::CupWonSemi:
        return "newsSCwonfunk";
    case CommentPool::BetWon:
        return "betWonDisplaySidenValues";
    case CommentPool::BetDraw:
        return "betDrawDisplaySidenValues";
    case CommentPool::BetLost:
        return "betLoseDisplaySidenValues";
    }
    return "";
}

// The lost-bet list is returned after the switch, so a value outside the enum gets that list too.
const std::vector<std::string> &commentTemplates(CommentPool pool) {
    switch (pool) {
    case CommentPool::CupDrawEighth:
        return cupDrawEighthTexts();
    case CommentPool::CupDrawQuarter:
        return cupDrawQuarterTexts();
    case CommentPool::CupDrawSemi:
        return cupDrawSemiTexts();
    case CommentPool::CupWonEighth:
        return cupWonEighthTexts();
    case CommentPool::CupWonQuarter:
        return cupWonQuarterTexts();
    case CommentPool::CupWonSemi:
        return cupWonSemiTexts();
    case CommentPool::BetWon:
        return betWonTexts();
    case CommentPool::BetDraw:
        return betDrawTexts();
    case CommentPool::BetLost:
        break;
    }
    return betLostTexts();
}

std::string fillComment(const std::string &text, const GameState &s) {
    // Takes a key without its braces; known separates a value that happens to be empty from a key
    // that does not exist.
    auto value = [&s](const std::string &key, bool &known) -> std::string {
        known = true;
        if (key == "club")
            return s.club.clubName;
        if (key == "opp")
            return s.opponent.clubNameopp;
        if (key == "keeper")
            return s.spiller[0];
        if (key == "p2")
            return s.spiller[1];
        if (key == "p5")
            return s.spiller[4];
        if (key == "p6")
            return s.spiller[5];
        if (key == "win")
            return formatNumber(s.bet.wonBet);
        if (key == "stake")
            return formatNumber(s.bet.betMoney);
        if (key == "score")
            return formatNumber(s.match.scorecounterA) + " - " + formatNumber(s.match.scorecounterB);
        known = false;
        return {};
    };
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t open = text.find('{', at);
        std::size_t close = open == std::string::npos ? open : text.find('}', open);
        // Covers both no brace left and an opening brace that is never closed: the rest is copied
        // as it stands.
        if (close == std::string::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        bool known = false;
        std::string v = value(text.substr(open + 1, close - open - 1), known);
        // An unknown key keeps its braces and so stays visible in the text.
        out += known ? v : text.substr(open, close - open + 1);
        // Scanning resumes behind the closing brace, so braces inside an inserted name are not
        // expanded.
        at = close + 1;
    }
    return out;
}

// With 6 templates a draw of 0.5 gives 3 and 0.51 gives ceil(3.06) = 4. For n = 0 the result is
// still 1, so a pool must hold at least one template.
std::size_t commentNumber(double r, std::size_t n) {
    double k = std::ceil(r * static_cast<double>(n));
    if (k < 1)
        return 1;
    if (k > static_cast<double>(n))
        return n;
    return static_cast<std::size_t>(k);
}

void pickComment(GameShell &shell, CommentPool pool) {
    const auto &texts = commentTemplates(pool);
    std::size_t k = commentNumber(shell.random(), texts.size());
    shell.state.result.resultComment = fillComment(texts[k - 1], shell.state);
}

} // namespace rinkside
