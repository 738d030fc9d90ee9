/*
 * Holds the fixed club tables for bet offers and cup rounds and looks clubs up by numbers that
 * count from 1. For the cup, cupRoundNumber turns a round's name into the number cupClubEntry
 * takes. Its answer for an unknown name is 0, which cupClubEntry rejects with an exception, so
 * callers check for it first. Both club lookups return references into the tables, which live as
 * long as the program.
 */
#include "competitions/club_lists.h"

#include <vector>

namespace rinkside {

namespace {

using List = std::array<std::string, 20>;

// Clubs repeat within a list, and the repeats weight an even draw over the 20 places: Tampa Bay
// Lightning stands at 1, 7, 13 and 19 of the fourth list, Philadelphia Flyers only at 8 and 17.
// The length is part of the type, so dropping a name still compiles and leaves an empty string at
// the end.
const std::array<List, 4> kBetLists = {{
    {"Pittsburgh Penguins", "NY. Rangers",         "NY. Islanders",   "New Jersey Devils",   "Montreal Canadiens",
     "Boston Bruins",       "Toronto Maple Leafs", "Ottawa Senators", "Pittsburgh Penguins", "NY. Rangers",
     "NY. Islanders",       "New Jersey Devils",   "Boston Bruins",   "Montreal Canadiens",  "Toronto Maple Leafs",
     "Ottawa Senators",     "Montreal Canadiens",  "NY. Rangers",     "Toronto Maple Leafs", "Ottawa Senators"},
    {"Minnesota Wild",     "Edmonton Oilers", "Calgary Flames",     "Colorado Avalanche", "Anaheim Ducks",
     "Los Angeles Kings",  "San Jose Sharks", "Minnesota Wild",     "Edmonton Oilers",    "Calgary Flames",
     "Colorado Avalanche", "Anaheim Ducks",   "Los Angeles Kings",  "San Jose Sharks",    "Minnesota Wild",
     "Edmonton Oilers",    "Calgary Flames",  "Colorado Avalanche", "Anaheim Ducks",      "Los Angeles Kings"},
    {"Chicago Blackhawks",  "St.Louis Blues",      "Detroit Red Wings",     "Columbus Blue Jackets",
     "Nashville Predators", "Vancouver Canucks",   "Buffalo Sabres",        "Chicago Blackhawks",
     "St.Louis Blues",      "Detroit Red Wings",   "Columbus Blue Jackets", "Nashville Predators",
     "Vancouver Canucks",   "Buffalo Sabres",      "Chicago Blackhawks",    "St.Louis Blues",
     "Detroit Red Wings",   "Nashville Predators", "Vancouver Canucks",     "Buffalo Sabres"},
    {"Tampa Bay Lightning", "Dallas Stars",        "Phoenix Coyotes",     "Washington Capitals", "Winnipeg Jets",
     "Carolina Hurricanes", "Tampa Bay Lightning", "Philadelphia Flyers", "Phoenix Coyotes",     "Washington Capitals",
     "Winnipeg Jets",       "Carolina Hurricanes", "Tampa Bay Lightning", "Dallas Stars",        "Phoenix Coyotes",
     "Washington Capitals", "Philadelphia Flyers", "Carolina Hurricanes", "Tampa Bay Lightning", "Dallas Stars"},
}};

// The lengths differ, seven clubs in the first three rounds and eight in the fourth, hence vectors
// here. No club stands in two rounds, so these lists cannot give the same opponent twice across a
// cup run.
const std::array<std::vector<std::string>, 4> kCupLists = {{
    {"Pittsburgh Penguins", "Montreal Canadiens", "Washington Capitals", "Tampa Bay Lightning", "Vancouver Canucks",
     "Minnesota Wild", "Dallas Stars"},
    {"NY. Rangers", "Boston Bruins", "Winnipeg Jets", "Carolina Hurricanes", "Columbus Blue Jackets", "Edmonton Oilers",
     "Calgary Flames"},
    {"NY. Islanders", "Buffalo Sabres", "Toronto Maple Leafs", "Chicago Blackhawks", "St.Louis Blues",
     "Colorado Avalanche", "Anaheim Ducks"},
    {"New Jersey Devils", "Ottawa Senators", "Philadelphia Flyers", "Detroit Red Wings", "Nashville Predators",
     "Los Angeles Kings", "San Jose Sharks", "Phoenix Coyotes"},
}};

} // namespace

// Offer runs from 1 to 4 and entry from 1 to 20: offer 2, entry 3 is Calgary Flames. Anything
// outside throws std::out_of_range, 0 included, since 0 - 1 becomes a huge unsigned index.
const std::string &betClubEntry(int offer, int entry) {
    return kBetLists.at(static_cast<std::size_t>(offer - 1)).at(static_cast<std::size_t>(entry - 1));
}

// The match is exact, and the number is the name's place in kCupRounds plus one, so the order of
// kCupRounds must agree with that of kCupLists.
int cupRoundNumber(const std::string &round) {
    for (std::size_t r = 0; r < kCupRounds.size(); ++r)
        if (round == kCupRounds[r])
            return static_cast<int>(r) + 1;
    return 0;
}

const std::string &cupClubEntry(int round, int entry) {
    const auto &list = kCupLists.at(static_cast<std::size_t>(round - 1));
    // Entries past the end wrap round: entry 8 gives index 7 % 7 = 0, Pittsburgh Penguins, in
    // round 1, but 7 % 8 = 7, Phoenix Coyotes, in round 4. Only a bad round throws; an entry below
    // 1 still lands on some club.
    return list.at(static_cast<std::size_t>(entry - 1) % list.size());
}

} // namespace rinkside
