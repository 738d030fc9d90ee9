// The fan and press comments of the Result screen: nine pools of templates,
// one per outcome, and the pick that fills one in.
//
// A template marks the values it names with a placeholder in braces:
//   {club}   the club's name            {opp}    the opponent's name
//   {keeper} the goalkeeper             {p2} {p5} {p6}  line 1, slots 2, 5, 6
//   {win}    stake times odds           {stake}  the stake
//   {score}  own goals " - " opponent goals
// Player names come from the first-line snapshot taken when the Play-dollar
// or Play-cup screen was last opened.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace rinkside {

class GameShell;
struct GameState;

enum class CommentPool {
    CupDrawEighth,  // newsOCdrawfunk
    CupDrawQuarter, // newsKCdrawfunk
    CupDrawSemi,    // newsSCdrawfunk (also a drawn Final)
    CupWonEighth,   // newsOCwonfunk
    CupWonQuarter,  // newsKCwonfunk
    CupWonSemi,     // newsSCwonfunk
    BetWon,         // betWonDisplaySidenValues
    BetDraw,        // betDrawDisplaySidenValues
    BetLost,        // betLoseDisplaySidenValues
};

inline constexpr std::array<CommentPool, 9> kAllCommentPools = {
    CommentPool::CupDrawEighth, CommentPool::CupDrawQuarter, CommentPool::CupDrawSemi,
    CommentPool::CupWonEighth,  CommentPool::CupWonQuarter,  CommentPool::CupWonSemi,
    CommentPool::BetWon,        CommentPool::BetDraw,        CommentPool::BetLost};

// The pool's routine name, as the game's code and tests call it.
const char *commentPoolName(CommentPool pool);
// The templates of a pool, numbered 1 to N in this order.
const std::vector<std::string> &commentTemplates(CommentPool pool);

// Every placeholder of a template replaced by the current value.
std::string fillComment(const std::string &text, const GameState &state);

// Template number for a draw r in [0, 1) from a pool of n: ceil(r x n), but
// never 0, so a draw of exactly 0 names the first template.
std::size_t commentNumber(double r, std::size_t n);

// One draw, one template filled in, stored in resultComment. The bet pools'
// callers also show it; the cup judgment shows it when its row says so.
void pickComment(GameShell &shell, CommentPool pool);

// The templates themselves, one list per pool.
const std::vector<std::string> &cupDrawEighthTexts();
const std::vector<std::string> &cupDrawQuarterTexts();
const std::vector<std::string> &cupDrawSemiTexts();
const std::vector<std::string> &cupWonEighthTexts();
const std::vector<std::string> &cupWonQuarterTexts();
const std::vector<std::string> &cupWonSemiTexts();
const std::vector<std::string> &betWonTexts();
const std::vector<std::string> &betDrawTexts();
const std::vector<std::string> &betLostTexts();

} // namespace rinkside
