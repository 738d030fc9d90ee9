// Every record of the game state. All of it lives on the one GameShell; New
// game (new_game.cpp) gives every field its start value.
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

namespace rinkside {

// One player wherever the club or the market holds one.
struct PlayerEntry {
    std::string position; // "G", "D", "L", "R", "C", or an empty marker
    std::string name;     // "X. Surname", or an empty marker
    double rating = 0;

    bool operator==(const PlayerEntry &) const = default;
};

// The Line-up editor's empty place: ("-", "-", 0).
inline PlayerEntry editorEmpty() { return {"-", "-", 0}; }
// The market's empty place: (empty, empty, 0).
inline PlayerEntry marketEmpty() { return {"", "", 0}; }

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

// One of the club's four lines. Slot 1 is the shared goalkeeper, so only
// slots 2 to 6 live here: slots[0] is slot 2 (pNLine, spillerNLine, toNLine).
struct OwnLine {
    std::array<PlayerEntry, 5> slots;
    ZoneTotals totals;
    double farve = 0; // 1 = this line is on the ice
    LineFatigue minus;
    SlotCharges tem{};
};

// Own side's on-ice totals: copies of the zone values of the line playing.
struct OnIceTotals {
    double defenseTotal = 635;
    double midfieldTotal = 878;
    double attackTotal = 683;
};

struct OpponentLine {
    ZoneTotals totals; // defenseTotalLineNOpp, neutralTotalLineNOpp,
                       // attackTotalLineNOpp, teamTotaloppLineN
    double farve = 0;  // farveLineoppN
    LineFatigue minus; // defenseMinusOppLineN ...
};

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

struct Arena {
    // The owned arena.
    std::string stadionName = "Kettler";
    double stadionCapacity = 2000;
    double stadionRating = 0;
    // Arenas for sale, rows 1 to 5 (stadionNameK, stadionCapacityK, ...).
    std::array<ArenaRow, 5> forSale;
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
