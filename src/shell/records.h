// Every record of the game state. All of it lives on the one GameShell.
//
// A member's default here is its start value, and the only place of it:
// New game (new_game.cpp) resets each record it starts to its defaults and
// then sets only what follows from other tables or the rules (the start
// roster, the zone totals the line-strength rules give it, line 1 on the
// ice). A default of 0 or empty that a comment marks as set elsewhere is a
// value nothing reads before that happens.
//
// Game values are doubles holding whole numbers, as the rules are written in
// whole game dollars and rating points; the clock values are 32-bit ints.
// Where a field repeats per line, slot, offer or place it is one record in an
// array; index 0 is line 1, slot 2, offer 1 and so on, as each comment says.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "platform/scheduler.h"
#include "shell/arenas.h"

namespace rinkside {

// One player wherever the club or the market holds one.
struct PlayerEntry {
    std::string position; // "G", "D", "L", "R", "C", or an empty marker
    std::string name;     // "X. Surname", or an empty marker
    double rating = 0;

    bool operator==(const PlayerEntry &) const = default;
};

// The position letter each slot of a line expects, slot 1 (the goalkeeper)
// to slot 6; a player with another letter costs his line strength there.
inline constexpr std::array<const char *, 6> kExpectedPositions{"G", "D", "D", "L", "R", "C"};

// The Line-up editor's empty place: ("-", "-", 0). The editor tests the
// name; the Buy players screen frees the first bench place whose position
// holds the marker.
inline constexpr const char *kEmptyMarker = "-";
inline PlayerEntry editorEmpty() { return {kEmptyMarker, kEmptyMarker, 0}; }
inline bool isEditorEmpty(const PlayerEntry &e) { return e.name == kEmptyMarker; }
// The market's empty place, and an empty In-field or Out-field:
// (empty, empty, 0). The market tests the name.
inline PlayerEntry marketEmpty() { return {"", "", 0}; }
inline bool isMarketEmpty(const PlayerEntry &e) { return e.name.empty(); }

// The strength of one line. For the club's lines `midfield` is the field
// called neutral (neutralTotalLineN); `total` is lineNTotal or
// teamTotaloppLineN.
struct ZoneTotals {
    double defense = 0;
    double midfield = 0;
    double attack = 0;
    double total = 0;
};

// Running sums of one line's fatigue draws in the current match
// (defenseMinusLineN, neutralMinusLineN, attackMinusLineN and the opponent's
// ...MinusOppLineN).
struct LineFatigue {
    double defense = 0;
    double midfield = 0;
    double attack = 0;
};

struct ClubState {
    std::string clubName = "Zd. Grollers";
    double gameMoney = 5000;
    double performanceMood = 0;
    double musicIntro = 1;
    double startMessage = 0;
    std::string dyntxterror = "Hej Quimby"; // the message line
};

// Out-of-position charges of one line's six slots (goalkeeperLineNTem,
// defender1LineNTem, defender2LineNTem, leftwingLineNTem,
// rightwingLineNTem, centerLineNTem), 0 or 25 each.
using SlotCharges = std::array<double, 6>;

// A line as the match plays it, the same for both sides: its zone totals,
// whether it is on the ice, and its fatigue.
struct MatchLine {
    ZoneTotals totals;
    double farve = 0; // 1 = this line is on the ice (the opponent's farveLineoppN)
    LineFatigue minus;
};

// One of the club's four lines. Slot 1 is the shared goalkeeper, so only
// slots 2 to 6 live here: slots[0] is slot 2 (pNLine, spillerNLine, toNLine).
// New game gives `totals` by the line-strength rules.
struct OwnLine : MatchLine {
    std::array<PlayerEntry, 5> slots;
    SlotCharges tem{};
};

// Own side's on-ice totals: copies of the zone values of the line playing,
// line 1's from New game on (takeFirstLine).
struct OnIceTotals {
    double defenseTotal = 0;
    double midfieldTotal = 0;
    double attackTotal = 0;
};

// The opponent's lines: totals defenseTotalLineNOpp, neutralTotalLineNOpp,
// attackTotalLineNOpp, teamTotaloppLineN; farveLineoppN; the fatigue sums
// defenseMinusOppLineN ...
using OpponentLine = MatchLine;

struct Opponent {
    std::string clubNameopp;
    double defenseTotalopp = 863;
    double midfieldTotalopp = 714;
    double attackTotalopp = 325;
    std::array<OpponentLine, 4> lines;
};

// Inclusive bounds within 1 to 230 that a possession or shot draw must hit.
struct DrawBand {
    double low = 1;
    double high = 1;
};

struct MatchState {
    // Not set by New game: Match start writes them before anything reads
    // them. They start defined all the same.
    double scorecounterA = 0;
    double scorecounterB = 0;
    std::int32_t score = 0;
    std::int32_t startTimes = 0;
    std::string informationA;
    double dieSound = 0;
    double dieAscorer = 0;
    double dieAmisses = 0;
    double randomInterval = 0;
    // Set by New game.
    DrawBand playerAM; // playerAM1, playerAM2
    DrawBand playerBM;
    DrawBand playerAA;
    DrawBand playerAF;
};

struct GameTimers {
    platform::TimerId countdownTimer = platform::kNoTimer;
    std::int32_t startTime = 0;
    platform::TimerId soundFadeOutTimer = platform::kNoTimer;
    platform::TimerId phaseTimer = platform::kNoTimer; // myTimer1 ... myTimer5
    platform::FrameHandlerId showClock = platform::kNoFrameHandler;
};

// The crowd sound of the current or last match. Index 0 is crowd sound 1.
struct SoundChannels {
    std::array<platform::ChannelId, 3> channel{platform::kNoChannel, platform::kNoChannel,
                                               platform::kNoChannel}; // tilskuerNmainlyd_sound
    std::array<double, 3> myTransform{0, 0, 0};                       // volume of that channel
};

struct PlayDollarOffer {
    std::string PlayDollarTXT;       // PlayDollarKTXT: the offered club
    double oddsTXT = 0;              // oddsKTXT
    std::array<ZoneTotals, 4> lines; // LineNdefenseTotalClubKTXT ... LineNTotalClubKTXT
};

struct Bet {
    double betMoney = 0;
    double odds = 0;
    double wonBet = 0;
};

struct CupState {
    double CupEriGang = 0;
    std::string whatCupFinal;
    double playCupUpdate = 0;
    // randomLineNdefenseTotalCupClub, randomLineNNeutralTotalCupClub,
    // randomLineNattackTotalCupClub; `total` is unused here.
    std::array<ZoneTotals, 4> lines;
};

struct ResultRecords {
    std::string resultComment;
    double stopBill = 0; // not set by New game
};

struct TrainingCampOffer {
    double def = 0;   // trainCampKDef
    double mid = 0;   // trainCampKMid
    double att = 0;   // trainCampKAtt
    double price = 0; // trainCampKPrice
};

struct TrainingCamps {
    std::array<TrainingCampOffer, 4> offers;
    double TrainCamplistUpdate = 0;
    double trainingCampTaken = 0;
    std::string whatTrainingCamp;
};

struct CampBonus {
    double trainingcampdefense = 0;
    double trainingcampmidfield = 0;
    double trainingcampattack = 0;
};

// The placeholder of an offer not yet drawn.
inline PlayerEntry offerPlaceholder() { return {"Q", "Quimby", 0}; }

struct TransferOffer {
    PlayerEntry player = offerPlaceholder(); // buyplayerPK, buyplayerNameK, buyplayerToK
    double buyprice = 0;                     // buypriceK
};

struct TransferMarket {
    std::array<TransferOffer, 3> offers;
    double buylistUpdate = 0;
};

struct SaleList {
    std::array<double, 5> sellplayerprice{}; // sellplayerprice1 ... 5
    std::array<double, 5> sellPlayerUpdate{};
};

struct ArenaRow {
    std::string name;
    double capacity = 0;
    double price = 0;
    double rating = 0;
};

// Rows 1 to 5 of the arena table, as the arenas for sale start.
inline std::array<ArenaRow, 5> arenasForSale() {
    std::array<ArenaRow, 5> rows;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const ArenaInfo &a = kArenas[k + 1];
        rows[k] = {a.name, a.capacity, a.price, a.rating};
    }
    return rows;
}

struct Arena {
    // The owned arena: the default one of the arena table.
    std::string stadionName = kArenas[kDefaultArena].name;
    double stadionCapacity = kArenas[kDefaultArena].capacity;
    double stadionRating = kArenas[kDefaultArena].rating;
    // Arenas for sale, rows 1 to 5 (stadionNameK, stadionCapacityK, ...).
    std::array<ArenaRow, 5> forSale = arenasForSale();
    // The Sell arena screen's snapshot.
    std::string stadionNamesell = "Quimby";
    double stadionRatingSell = 0;
    double stadionPricesell = 0;
};

// The whole game state, grouped as the records are named.
struct GameState {
    ClubState club;
    PlayerEntry goalKeeper; // goalKeeperP, goalKeeper, goalKeeperTo
    std::array<OwnLine, 4> lines;
    OnIceTotals onIce;
    std::array<std::string, 6> spiller;       // FirstLineSnapshot: spiller1 ... spiller6
    std::array<PlayerEntry, 5> bench;         // psubK, subNameK, tosubK
    PlayerEntry inField;                      // indp, indname, indto
    PlayerEntry outField;                     // udp, udname, udto
    std::array<std::string, 6> slotSelection; // ud_btn1txt ... ud_btn6txt
    CampBonus campBonus;
    Arena arena;

    Opponent opponent;
    MatchState match;
    GameTimers timers;
    SoundChannels crowd;

    std::array<PlayDollarOffer, 4> playDollar;
    double PlayDollarUpdate = 0;
    Bet bet;
    CupState cup;
    ResultRecords result;
    TrainingCamps camps;
    TransferMarket market;
    SaleList sale;
};

} // namespace rinkside
