// The league clubs as the bet offers and the cup rounds draw them.
#pragma once

#include <array>
#include <string>

namespace rinkside {

// Entry n (1 to 20) of the club list of bet offer k (1 to 4). Names that
// stand on several entries are drawn that much more often.
const std::string &betClubEntry(int offer, int entry);

// The cup rounds in order of play.
inline constexpr std::array<const char *, 4> kCupRounds = {"1/8 Final", "1/4 Final", "1/2 Final", "Final"};
// 1 to 4 for a round's text, 0 for anything else.
int cupRoundNumber(const std::string &round);

// Entry i (1 to 20) of round r's list (1 to 4): its clubs in turn, so the
// first ones come up more often.
const std::string &cupClubEntry(int round, int entry);

} // namespace rinkside
