/*
 * Builds a table from names to pointers into one GameState, so that a caller can read or change a
 * field by its name. Nothing is copied: a write through the table changes the state passed in, and
 * the table must not be used after that state is gone. Numbered names are put together in loops,
 * which subtract the first number to index arrays that count from 0. Storing a name twice would
 * silently replace the earlier pointer, so a new name must differ from those already here.
 */
#include "state_fields.h"

#include "shell/records.h"

namespace rinkside::scenario {

namespace {

// The three names are for position, name and rating, in that order. They are all plain strings, so
// swapped arguments would compile and bind the wrong fields.
void addEntry(StateFields &f, PlayerEntry &e, const std::string &p, const std::string &n, const std::string &r) {
    f[p] = &e.position;
    f[n] = &e.name;
    f[r] = &e.rating;
}

void addZones(StateFields &f, ZoneTotals &z, const std::string &d, const std::string &m, const std::string &a,
              const std::string &t) {
    f[d] = &z.defense;
    f[m] = &z.midfield;
    f[a] = &z.attack;
    // An empty name leaves the total out of the table; the cup lines use this.
    if (!t.empty())
        f[t] = &z.total;
}

} // namespace

StateFields stateFields(GameState &s) {
    StateFields f;
    // The type of the pointer selects the variant's alternative (double, string or 32-bit
    // integer), so a field of another type does not compile here until FieldRef gains it.
    f["clubName"] = &s.club.clubName;
    f["gameMoney"] = &s.club.gameMoney;
    f["performanceMood"] = &s.club.performanceMood;
    f["musicIntro"] = &s.club.musicIntro;
    f["startMessage"] = &s.club.startMessage;
    f["dyntxterror"] = &s.club.dyntxterror;

    addEntry(f, s.goalKeeper, "goalKeeperP", "goalKeeper", "goalKeeperTo");
    // Line numbers run from 1 to 4 in the names and from 0 to 3 in the arrays.
    for (int line = 1; line <= 4; ++line) {
        OwnLine &l = s.lines[static_cast<std::size_t>(line - 1)];
        std::string L = "Line" + std::to_string(line);
        for (int slot = 2; slot <= 6; ++slot) {
            std::string k = std::to_string(slot);
            addEntry(f, l.slots[static_cast<std::size_t>(slot - 2)], "p" + k + L, "spiller" + k + L, "to" + k + L);
        }
        addZones(f, l.totals, "defenseTotal" + L, "neutralTotal" + L, "attackTotal" + L,
                 "line" + std::to_string(line) + "Total");
        f["farve" + L] = &l.farve;
        f["defenseMinus" + L] = &l.minus.defense;
        f["neutralMinus" + L] = &l.minus.midfield;
        f["attackMinus" + L] = &l.minus.attack;

        OpponentLine &o = s.opponent.lines[static_cast<std::size_t>(line - 1)];
        std::string n = std::to_string(line);
        // Opp ends the zone names here (defenseTotalLine1Opp), but the total is teamTotaloppLine1.
        // The minus names below put Opp before the line instead: defenseMinusOppLine1. Scripts
        // must spell each form exactly, since lookup in the map is case-sensitive.
        addZones(f, o.totals, "defenseTotal" + L + "Opp", "neutralTotal" + L + "Opp", "attackTotal" + L + "Opp",
                 "teamTotalopp" + L);
        f["farveLineopp" + n] = &o.farve;
        f["defenseMinusOpp" + L] = &o.minus.defense;
        f["neutralMinusOpp" + L] = &o.minus.midfield;
        f["attackMinusOpp" + L] = &o.minus.attack;

        ZoneTotals &cup = s.cup.lines[static_cast<std::size_t>(line - 1)];
        // Only the middle name has a capital after the line number: randomLine1NeutralTotalCupClub
        // beside randomLine1defenseTotalCupClub. No name is given for the total.
        addZones(f, cup, "random" + L + "defenseTotalCupClub", "random" + L + "NeutralTotalCupClub",
                 "random" + L + "attackTotalCupClub", "");
    }
    f["defenseTotal"] = &s.onIce.defenseTotal;
    f["midfieldTotal"] = &s.onIce.midfieldTotal;
    f["attackTotal"] = &s.onIce.attackTotal;
    // These spiller1 to spiller6 entries are separate from the spiller2Line1 kind above, which
    // ends in a line.
    for (int k = 1; k <= 6; ++k) {
        f["spiller" + std::to_string(k)] = &s.spiller[static_cast<std::size_t>(k - 1)];
        f["ud_btn" + std::to_string(k) + "txt"] = &s.slotSelection[static_cast<std::size_t>(k - 1)];
    }
    // Bench and sale arrays share the number: psub1, sellplayerprice1 and sellPlayerUpdate1 all
    // use index 0.
    for (int k = 1; k <= 5; ++k) {
        std::string n = std::to_string(k);
        addEntry(f, s.bench[static_cast<std::size_t>(k - 1)], "psub" + n, "subName" + n, "tosub" + n);
        f["sellplayerprice" + n] = &s.sale.sellplayerprice[static_cast<std::size_t>(k - 1)];
        f["sellPlayerUpdate" + n] = &s.sale.sellPlayerUpdate[static_cast<std::size_t>(k - 1)];
    }
    addEntry(f, s.inField, "indp", "indname", "indto");
    addEntry(f, s.outField, "udp", "udname", "udto");
    f["trainingcampdefense"] = &s.campBonus.trainingcampdefense;
    f["trainingcampmidfield"] = &s.campBonus.trainingcampmidfield;
    f["trainingcampattack"] = &s.campBonus.trainingcampattack;

    f["stadionName"] = &s.arena.stadionName;
    f["stadionCapacity"] = &s.arena.stadionCapacity;
    f["stadionRating"] = &s.arena.stadionRating;
    f["stadionNamesell"] = &s.arena.stadionNamesell;
    f["stadionRatingSell"] = &s.arena.stadionRatingSell;
    f["stadionPricesell"] = &s.arena.stadionPricesell;

    f["clubNameopp"] = &s.opponent.clubNameopp;
    f["defenseTotalopp"] = &s.opponent.defenseTotalopp;
    f["midfieldTotalopp"] = &s.opponent.midfieldTotalopp;
    f["attackTotalopp"] = &s.opponent.attackTotalopp;

    f["scorecounterA"] = &s.match.scorecounterA;
    f["scorecounterB"] = &s.match.scorecounterB;
    f["score"] = &s.match.score;
    f["startTimes"] = &s.match.startTimes;
    f["informationA"] = &s.match.informationA;
    f["dieSound"] = &s.match.dieSound;
    f["dieAscorer"] = &s.match.dieAscorer;
    f["dieAmisses"] = &s.match.dieAmisses;
    f["randomInterval"] = &s.match.randomInterval;
    f["startTime"] = &s.timers.startTime;

    for (int k = 1; k <= 4; ++k) {
        PlayDollarOffer &o = s.playDollar[static_cast<std::size_t>(k - 1)];
        std::string n = std::to_string(k);
        f["PlayDollar" + n + "TXT"] = &o.PlayDollarTXT;
        f["odds" + n + "TXT"] = &o.oddsTXT;
        for (int line = 1; line <= 4; ++line) {
            std::string L = "Line" + std::to_string(line);
            addZones(f, o.lines[static_cast<std::size_t>(line - 1)], L + "defenseTotalClub" + n + "TXT",
                     L + "neutralTotalClub" + n + "TXT", L + "attackTotalClub" + n + "TXT",
                     L + "TotalClub" + n + "TXT");
        }
        TrainingCampOffer &c = s.camps.offers[static_cast<std::size_t>(k - 1)];
        f["trainCamp" + n + "Def"] = &c.def;
        f["trainCamp" + n + "Mid"] = &c.mid;
        f["trainCamp" + n + "Att"] = &c.att;
        f["trainCamp" + n + "Price"] = &c.price;
    }
    f["PlayDollarUpdate"] = &s.PlayDollarUpdate;
    f["betMoney"] = &s.bet.betMoney;
    f["odds"] = &s.bet.odds;
    f["wonBet"] = &s.bet.wonBet;
    f["CupEriGang"] = &s.cup.CupEriGang;
    f["whatCupFinal"] = &s.cup.whatCupFinal;
    f["playCupUpdate"] = &s.cup.playCupUpdate;
    f["resultComment"] = &s.result.resultComment;
    f["stopBill"] = &s.result.stopBill;
    f["TrainCamplistUpdate"] = &s.camps.TrainCamplistUpdate;
    f["trainingCampTaken"] = &s.camps.trainingCampTaken;
    f["whatTrainingCamp"] = &s.camps.whatTrainingCamp;
    for (int k = 1; k <= 3; ++k) {
        TransferOffer &o = s.market.offers[static_cast<std::size_t>(k - 1)];
        std::string n = std::to_string(k);
        addEntry(f, o.player, "buyplayerP" + n, "buyplayerName" + n, "buyplayerTo" + n);
        f["buyprice" + n] = &o.buyprice;
    }
    f["buylistUpdate"] = &s.market.buylistUpdate;
    // The number keeps these rows apart from the unnumbered entries above: stadionName is
    // s.arena.stadionName, while stadionName1 is the name in forSale[0].
    for (int k = 1; k <= 5; ++k) {
        ArenaRow &r = s.arena.forSale[static_cast<std::size_t>(k - 1)];
        std::string n = std::to_string(k);
        f["stadionName" + n] = &r.name;
        f["stadionCapacity" + n] = &r.capacity;
        f["stadionPrice" + n] = &r.price;
        f["stadionRating" + n] = &r.rating;
    }
    // Walking the map gives the names in sorted order, not in the order they were added.
    return f;
}

} // namespace rinkside::scenario
