// Names where the club management screens meet the outside: the buttons,
// handlers and display fields of the Training camp, Buy players, Sell
// players and Arena offer screens, one table per family in names.cpp with
// every name spelled out. Index 0 is camp 1, offer 1, bench place 1 or
// arena offer row 1. The Navigation bars are rows of the bar table
// (shell/nav_bar.cpp); the line totals and bench fields are shared with
// other screens (shell/shared_fields.h).
#pragma once

#include <array>

#include "shell/shared_fields.h"

namespace rinkside::management {

struct ButtonName {
    const char *button;
    const char *handler;
};

// The four training camps.
struct CampNames {
    int number; // as the screen shows it, "Camp 1"
    ButtonName buy;
    const char *def;
    const char *mid;
    const char *att;
    const char *price;
    const char *picture; // shown once the camp is bought (camp 1's is named with a word)
    const char *text;    // what `whatTrainingCamp` holds once it is bought
};
const std::array<CampNames, 4> &campNames();
// The picture on show while no camp is bought.
inline constexpr const char *kDefaultCampPicture = "trainingCampDefault";

// The three transfer offers.
struct OfferNames {
    ButtonName buy;
    EntryFields player;
    const char *price;
};
const std::array<OfferNames, 3> &offerNames();

// The five bench places of the Sell players screen; their position, name
// and rating fields are kBenchFields.
struct SaleNames {
    ButtonName sell;
    const char *price;
};
const std::array<SaleNames, 5> &saleNames();

// The five Arena offer screens, a chain: back from the first leads to the
// Stadium screen, the last has no next button.
struct ArenaOfferButtons {
    ButtonName back;
    ButtonName next; // nullptr on the last screen
    ButtonName buy;
    const char *bought; // the purchase's message
};
struct ArenaOfferNames {
    int screen;
    int arena; // index into kArenas
    const char *nameField;
    const char *priceField;
    const char *ratingField;
    const ArenaOfferButtons &buttons;
};
const std::array<ArenaOfferNames, 5> &arenaOfferNames();

} // namespace rinkside::management
