/*
 * Holds constant tables that tie a row number to the button, handler and display field names of
 * that row, and hands them out by const reference. Screen code walks its game records and these
 * rows with the same index, so row order carries meaning. The arena offer rows refer to a second
 * table for their buttons. Compile-time checks tie the table lengths to the records they stand
 * for, so a row missing on either side stops the build.
 */
#include "management/names.h"

#include <tuple>

#include "management/offer_draws.h"
#include "shell/arenas.h"
#include "shell/screen_numbers.h"

namespace rinkside::management {

namespace {

// clang-format off
const std::array<CampNames, 4> kCamps{{
    {1, {"trainingCamp1_btn", "trainingCamp1BuyFunk"}, "trainCamp1DefDisplay", "trainCamp1MidDisplay",
     "trainCamp1AttDisplay", "trainCamp1PriceDisplay", "trainingCampOne", "trainingCamp1"},
    {2, {"trainingCamp2_btn", "trainingCamp2BuyFunk"}, "trainCamp2DefDisplay", "trainCamp2MidDisplay",
     "trainCamp2AttDisplay", "trainCamp2PriceDisplay", "trainingCamp2", "trainingCamp2"},
    {3, {"trainingCamp3_btn", "trainingCamp3BuyFunk"}, "trainCamp3DefDisplay", "trainCamp3MidDisplay",
     "trainCamp3AttDisplay", "trainCamp3PriceDisplay", "trainingCamp3", "trainingCamp3"},
    {4, {"trainingCamp4_btn", "trainingCamp4BuyFunk"}, "trainCamp4DefDisplay", "trainCamp4MidDisplay",
     "trainCamp4AttDisplay", "trainCamp4PriceDisplay", "trainingCamp4", "trainingCamp4"},
}};

// The order inside the middle braces is position, name, rating, the order of the EntryFields
// members the draws write to.
const std::array<OfferNames, 3> kTransferOffers{{
    {{"buyplayer1_btn", "buyplayerFunk1"},
     {"buyplayerP1Display", "buyplayerName1Display", "buyplayerTo1Display"}, "buyprice1Display"},
    {{"buyplayer2_btn", "buyplayerFunk2"},
     {"buyplayerP2Display", "buyplayerName2Display", "buyplayerTo2Display"}, "buyprice2Display"},
    {{"buyplayer3_btn", "buyplayerFunk3"},
     {"buyplayerP3Display", "buyplayerName3Display", "buyplayerTo3Display"}, "buyprice3Display"},
}};

// Row p serves bench[p] and sellplayerprice[p], so these rows cannot be reordered on their own.
const std::array<SaleNames, 5> kSales{{
    {{"sell_btn1", "sellPlayer1"}, "sellplayerprice1Display"},
    {{"sell_btn2", "sellPlayer2"}, "sellplayerprice2Display"},
    {{"sell_btn3", "sellPlayer3"}, "sellplayerprice3Display"},
    {{"sell_btn4", "sellPlayer4"}, "sellplayerprice4Display"},
    {{"sell_btn5", "sellPlayer5"}, "sellplayerprice5Display"},
}};

// Must stay above kArenaOffers, whose rows bind references to these elements. The last row's next
// pair is null, so code using it has to test for nullptr before binding.
const std::array<ArenaOfferButtons, 5> kArenaButtons{{
    {{"stadionprevious_btn1", "arcticBack"}, {"stadionnext_btn1", "arcticForward"},
     {"buystadionArctic_btn", "buystadionArctic"}, "Congratulations, you just bought Arctic arena."},
    {{"stadionprevious_btn2", "halleBack"}, {"stadionnext_btn2", "halleForward"},
     {"buystadionHalle_btn", "buystadionHalle"}, "Congratulations, you just bought Halle arena."},
    {{"stadionprevious_btn3", "bugsvilleBack"}, {"stadionnext_btn3", "bugsvilleForward"},
     {"buystadionBugsville_btn", "buystadionBugsville"}, "Congratulations, you just bought Bugsville arena."},
    {{"stadionprevious_btn4", "polarBack"}, {"stadionnext_btn4", "polarForward"},
     {"buystadionPolar_btn", "buystadionPolar"}, "Congratulations, you just bought Polar arena."},
    {{"stadionprevious_btn5", "madisonBack"}, {nullptr, nullptr},
     {"buystadionMadison_btn", "buystadionMadison"}, "Congratulations, you just bought Madison arena"},
}};

// The second value is an index into kArenas and starts at 1, so row 0 offers arena 1 and entry 0
// of kArenas has no offer row.
const std::array<ArenaOfferNames, 5> kArenaOffers{{
    {kArenaOffer1Screen, 1, "stadionName1Display", "stadionPrice1Display", "stadionRating1Display", kArenaButtons[0]},
    {kArenaOffer2Screen, 2, "stadionName2Display", "stadionPrice2Display", "stadionRating2Display", kArenaButtons[1]},
    {kArenaOffer3Screen, 3, "stadionName3Display", "stadionPrice3Display", "stadionRating3Display", kArenaButtons[2]},
    {kArenaOffer4Screen, 4, "stadionName4Display", "stadionPrice4Display", "stadionRating4Display", kArenaButtons[3]},
    {kArenaOffer5Screen, 5, "stadionName5Display", "stadionPrice5Display", "stadionRating5Display", kArenaButtons[4]},
}};
// clang-format on

// One row per record the rows show.
static_assert(kCamps.size() == std::tuple_size_v<decltype(TrainingCamps::offers)>);
// tuple_size_v reads the array length from the member's type, so no game state object is needed.
static_assert(kTransferOffers.size() == std::tuple_size_v<decltype(TransferMarket::offers)>);
// kOffers is an int; the cast keeps the comparison with size() unsigned on both sides.
static_assert(kTransferOffers.size() == static_cast<std::size_t>(management::kOffers));
// Sale code runs p over the bench and indexes this table with it.
static_assert(kSales.size() == std::tuple_size_v<decltype(GameState::bench)>);
static_assert(kSales.size() == std::tuple_size_v<decltype(SaleList::sellplayerprice)>);
// Offer row i belongs to forSale[i], one lower than its kArenas index.
static_assert(kArenaOffers.size() == std::tuple_size_v<decltype(Arena::forSale)>);
// The extra one is entry 0 of kArenas, so five offers need exactly six arenas.
static_assert(kArenaOffers.size() + 1 == kArenas.size());

} // namespace

const std::array<CampNames, 4> &campNames() { return kCamps; }
const std::array<OfferNames, 3> &offerNames() { return kTransferOffers; }
const std::array<SaleNames, 5> &saleNames() { return kSales; }
const std::array<ArenaOfferNames, 5> &arenaOfferNames() { return kArenaOffers; }

} // namespace rinkside::management
