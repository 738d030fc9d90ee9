// What the fans and the papers say after a drawn or won cup round.
#include "competitions/comment_pools.h"

namespace rinkside {

// Six templates for a drawn 1/8 Final, five of them naming the opponent. Each covers a sixth of
// the draw range: 0.4 gives ceil(2.4) = 3, the line that starts with {opp} being tougher than
// expected.
const std::vector<std::string> &cupDrawEighthTexts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls. Neighbouring literals join into one string and only the comma ends a
    // template; dropping one would merge two templates and renumber those after it.
    static const std::vector<std::string> texts = {
        "\"{opp} held us to a draw, but we will be back for the rematch. Next time we take them!\", said a fan "
        "outside the arena.",
        "\"A draw against {opp} is no disaster. The rematch is where the playoff really starts,\" wrote the Evening "
        "Puck.",
        "\"{opp} were tougher than we thought. Manager, get the boys ready for the rematch!\", shouted a fan on his "
        "way home.",
        "\"Nobody blinked tonight. {opp} and our lads will have to settle this in a rematch,\" said the commentator.",
        "\"We sang until our voices gave out. {opp} will hear us even louder in the rematch,\" said the fans` "
        "spokesperson.",
        "The fans stayed in their seats long after the final horn, already planning the trip to the rematch.",
    };
    return texts;
}

// For a drawn 1/4 Final. Two lines name a round, the 1/4 Final just played or the 1/2 Final that
// lies ahead, so the list does not suit another round.
const std::vector<std::string> &cupDrawQuarterTexts() {
    // The fourth and sixth templates have no placeholder; fillComment finds no brace in them and
    // returns them unchanged.
    static const std::vector<std::string> texts = {
        "\"Level again! We need one more shot at {opp} to reach the 1/2 Final,\" said a nervous fan.",
        "\"{club} and their opponents could not be split. The rematch decides who goes on,\" wrote the Morning Rink.",
        "\"{opp} defended like their lives depended on it. The rematch will be a battle,\" said a hockey expert.",
        "\"A draw in the 1/4 Final keeps our dream alive. Manager, one more push!\", said the fans` spokesperson.",
        "\"We came for a win and got a rematch. Fine by us: more hockey against {opp}!\", laughed a fan in the "
        "stands.",
        "\"Neither side deserved to lose tonight. Bring on the rematch,\" said the commentator.",
    };
    return texts;
}

// Also the pool of a drawn Final.
const std::vector<std::string> &cupDrawSemiTexts() {
    // The wording names no round and speaks of the rematch, the trophy or the big games, which
    // lets the 1/2 Final and the Final share the list. A line added here has to read right after
    // either.
    static const std::vector<std::string> texts = {
        "\"So close to glory and still level. We will beat {opp} in the rematch, no doubt about it,\" said a fan.",
        "\"{club} stay in the hunt for the trophy. The rematch will be the hottest ticket in town,\" wrote the Daily "
        "Blade.",
        "\"My heart cannot take much more of this. One more match, one more chance!\", sighed a lifelong fan.",
        "\"{opp} matched us stride for stride. The rematch will come down to nerves,\" said a hockey expert.",
        "\"The big games are never won easily. A rematch is what this playoff deserves,\" said the commentator.",
        "The fans refused to go home and sang about the rematch until the lights went out.",
    };
    return texts;
}

// For a won 1/8 Final. wonRound picks from it while {opp} is still the beaten club. The line with
// three rounds to go relies on kCupRounds having four entries.
const std::vector<std::string> &cupWonEighthTexts() {
    // The placeholder numbers count from 1 and the player array from 0, so {p2} reads entry 1 and
    // {p6} entry 5.
    static const std::vector<std::string> texts = {
        "\"We knocked out {opp} and we are in the 1/4 Final! What a night!\", cheered a fan.",
        "\"{p6} was everywhere tonight. That is how you reach the 1/4 Final,\" said a hockey expert.",
        "\"{opp} never found an answer to our pace. On to the next round,\" wrote the Evening Puck.",
        "The fans chanted the name of {p2} all the way to the team bus as the club marched into the 1/4 Final.",
        "\"{opp} are out and we are through. The manager got it just right,\" said the fans` spokesperson.",
        "\"One round down, three to go. The 1/4 Final is waiting,\" said the commentator.",
    };
    return texts;
}

// For a won 1/4 Final, hence two wins away from the trophy: the 1/2 Final and the Final. Among the
// cup pools this one alone uses {keeper} and {p5}.
const std::vector<std::string> &cupWonQuarterTexts() {
    // {keeper} stands twice in the second template, and fillComment replaces each occurrence as it
    // scans, so both show the same name. A draw of 0.25 gives ceil(1.5) = 2 and lands on it.
    static const std::vector<std::string> texts = {
        "\"We are in the 1/2 Final! {opp} had no chance against us tonight,\" said a delighted fan.",
        "\"{keeper} stopped everything {opp} threw at him. Nobody gets past {keeper} in this form,\" said a hockey "
        "expert.",
        "\"{p6} set up the winner against {opp}. What a player!\", cheered the fans` spokesperson.",
        "The fans sang \"{p6}, give us one more!\" as the club marched into the 1/2 Final.",
        "\"I told you {p5} would make the difference,\" said a proud fan. \"Now bring on the 1/2 Final.\"",
        "\"{opp} are out of the playoff. Our boys are two wins away from the trophy,\" wrote the Morning Rink.",
    };
    return texts;
}

// For a won 1/2 Final. No list follows for a won Final, because that leads to the Cup trophy
// screen with its fixed message.
const std::vector<std::string> &cupWonSemiTexts() {
    // Twenty-three templates, with {club} and {opp} as the only placeholders. pickComment takes
    // the count from the list itself, so lines can be added without changing a number elsewhere. A
    // draw of 0.5 gives ceil(11.5) = 12, the line about the class of a champion.
    static const std::vector<std::string> texts = {
        "\"{club} are in the Final! We have waited years for this night,\" cried a fan.",
        "\"We beat {opp} and now the trophy is one match away,\" said the fans` spokesperson.",
        "\"The Final! The Final! The Final!\", sang the fans all the way home.",
        "\"{club} have earned their place in the Final. Nobody can say it was luck,\" wrote the Daily Blade.",
        "\"Manager, you did it. Now win us that trophy!\", shouted a fan from the stands.",
        "\"{club} played the perfect match. Their opponents in the Final should be worried,\" said a hockey expert.",
        "\"{opp} came with a plan, but our boys tore it up,\" said the commentator. \"We are going to the Final.\"",
        "\"I have followed {club} since I was six. Tonight I cried like a baby,\" said an old fan.",
        "The whole town is painted in the club colours as the fans celebrate the road to the Final.",
        "\"{club} against the best in the Final. Bring it on!\", said the fans` spokesperson.",
        "\"This team has heart. The Final will be ours,\" said a fan with a painted face.",
        "\"{club} showed the class of a champion tonight,\" wrote the Evening Puck.",
        "\"Sorry, {opp}, but the Final belongs to us,\" laughed a fan on the way out.",
        "\"Nobody believed in {club} before the playoff. Look at {club} now!\", said a hockey expert.",
        "\"We are one win away from the trophy. I will not sleep for a week,\" said a young fan.",
        "\"A brilliant semi-final. {club} were faster, stronger and hungrier,\" said the commentator.",
        "The fans danced on the seats as the final horn sent the club into the playoff Final.",
        "\"{opp} will be watching the Final on television. We will be playing in it!\", said the fans` "
        "spokesperson.",
        "\"{club} are the team of the season,\" wrote the Morning Rink. \"Only one match left to prove it.\"",
        "\"The manager deserves a statue if we win the Final,\" joked a fan.",
        "\"Tickets for the Final? I would sell my car for one,\" said a fan outside the arena.",
        "\"{club} have the momentum now. I expect them to lift the trophy,\" said a hockey expert.",
        "\"What a team, what a night! {club} are in the Final!\", sang the fans.",
    };
    return texts;
}

} // namespace rinkside
