// The arenas: the Stadium screen with the owned arena, the five Arena offer
// screens paged in a chain, and the Sell arena screen.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "management/layouts.h"
#include "management/management.h"
#include "management/names.h"
#include "shell/arenas.h"
#include "shell/game_shell.h"
#include "shell/nav_bar.h"
#include "shell/screen_numbers.h"

namespace rinkside::management {

namespace {

// The arena picture a screen adds on entry, one field per arena (the
// Stadium screen's myKettler, myArctic ... myMadison; the Sell arena
// screen's myKettler2, myArctic1 ... myMadison1). Every way off the screen
// removes it again.
struct ArenaPictures {
    std::array<platform::ObjectId, kArenas.size()> field{platform::kNoObject, platform::kNoObject, platform::kNoObject,
                                                         platform::kNoObject, platform::kNoObject, platform::kNoObject};

    void add(GameShell &shell, int arena) {
        remove(shell, arena);
        field[static_cast<std::size_t>(arena)] =
            shell.display.addObject(kArenas[static_cast<std::size_t>(arena)].picture, kArenaPictureRect);
    }
    void remove(GameShell &shell, int arena) {
        platform::ObjectId &id = field[static_cast<std::size_t>(arena)];
        if (id != platform::kNoObject)
            shell.display.removeObject(id);
        id = platform::kNoObject;
    }
};

// An arena name outside the six counts as the default arena.
int arenaOrDefault(const std::string &name) {
    int k = arenaIndex(name);
    return k < 0 ? kDefaultArena : k;
}

bool ownsDefaultArena(const GameState &s) { return s.arena.stadionName == kArenas[kDefaultArena].name; }

void setOwnedArena(GameState &s, int arena) {
    const ArenaInfo &a = kArenas[static_cast<std::size_t>(arena)];
    s.arena.stadionName = a.name;
    s.arena.stadionCapacity = a.capacity;
    s.arena.stadionRating = a.rating;
}

// An owned arena whose name is none of the six becomes the whole default
// arena, so capacity and rating keep belonging to the name.
int ownedArenaChecked(GameState &s) {
    int k = arenaIndex(s.arena.stadionName);
    if (k >= 0)
        return k;
    setOwnedArena(s, kDefaultArena);
    return kDefaultArena;
}

// Stadium screen: the owned arena's picture while it is on show.
void enterStadium(GameShell &shell, ArenaPictures &pictures) {
    GameState &s = shell.state;
    auto removePicture = [&pictures](GameShell &g) { pictures.remove(g, arenaOrDefault(g.state.arena.stadionName)); };
    shell.display.setHandCursor(true);
    shell.clearMessage();
    bindNavBar(shell, kStadiumScreen, {.beforeLeave = removePicture});
    pictures.add(shell, ownedArenaChecked(s));
    shell.bind("buynewstadion_btn", "buynewstadion", [&shell, removePicture] {
        removePicture(shell);
        shell.enter(arenaOfferNames().front().screen);
    });
    shell.bind("sellstadion_btn", "sellstadion", [&shell, removePicture] {
        removePicture(shell);
        shell.enter(kSellArenaScreen);
    });
    shell.writeField("stadionNameDisplay", s.arena.stadionName);
    shell.writeNumber("stadionCapacityDisplay", s.arena.stadionCapacity);
    shell.writeNumber("stadionRatingDisplay", s.arena.stadionRating);
}

// buystadionArctic ... buystadionMadison
void buyArena(GameShell &shell, const ArenaOfferNames &offer) {
    GameState &s = shell.state;
    const ArenaInfo &a = kArenas[static_cast<std::size_t>(offer.arena)];
    if (!ownsDefaultArena(s)) {
        shell.showMessage("Sell your arena first");
    } else if (s.club.gameMoney >= a.price) {
        setOwnedArena(s, offer.arena);
        s.club.gameMoney = std::round(s.club.gameMoney - a.price);
        shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
        shell.showMessage(offer.buttons.bought);
    } else {
        shell.showMessage("You can`t afford it");
    }
}

// Arena offer row k (0 to 4) of the chain; back from the first leads to the
// Stadium screen.
void enterArenaOffer(GameShell &shell, std::size_t k) {
    GameState &s = shell.state;
    const ArenaOfferNames &offer = arenaOfferNames()[k];
    const ArenaOfferButtons &b = offer.buttons;
    const ArenaInfo &a = kArenas[static_cast<std::size_t>(offer.arena)];
    shell.display.setHandCursor(true);
    shell.clearMessage();
    bindNavBar(shell, offer.screen);
    ArenaRow &entry = s.arena.forSale[static_cast<std::size_t>(offer.arena - 1)];
    entry.name = a.name;
    entry.price = a.price;
    entry.rating = a.rating;
    shell.writeField(offer.nameField, entry.name);
    shell.writeNumber(offer.priceField, entry.price);
    shell.writeNumber(offer.ratingField, entry.rating);
    shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
    int back = k == 0 ? kStadiumScreen : arenaOfferNames()[k - 1].screen;
    shell.bind(b.back.button, b.back.handler, [&shell, back] {
        shell.clearMessage();
        shell.enter(back);
    });
    if (b.next.button != nullptr) {
        int next = arenaOfferNames()[k + 1].screen;
        shell.bind(b.next.button, b.next.handler, [&shell, next] {
            shell.clearMessage();
            shell.enter(next);
        });
    }
    shell.bind(b.buy.button, b.buy.handler, [&shell, &offer] { buyArena(shell, offer); });
}

// sellstadion1
void sellArena(GameShell &shell) {
    GameState &s = shell.state;
    if (ownsDefaultArena(s)) {
        shell.showMessage("You need an arena where you can play matches, so you can`t sell Kettler arena.");
        return;
    }
    s.club.gameMoney = std::round(s.club.gameMoney + s.arena.stadionPricesell);
    shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
    shell.showMessage("Congratulations, you sold " + s.arena.stadionNamesell + " arena.");
    setOwnedArena(s, kDefaultArena);
}

// Sell arena screen: the picture of the arena in the snapshot while it is
// on show.
void enterSellArena(GameShell &shell, ArenaPictures &pictures) {
    GameState &s = shell.state;
    auto removePicture = [&pictures](GameShell &g) {
        pictures.remove(g, arenaOrDefault(g.state.arena.stadionNamesell));
    };
    shell.display.setHandCursor(true);
    shell.clearMessage();
    bindNavBar(shell, kSellArenaScreen, {.beforeLeave = removePicture});
    // An unknown owned arena becomes the default one before the snapshot,
    // so the snapshot shows what the club owns.
    int k = ownedArenaChecked(s);
    s.arena.stadionNamesell = s.arena.stadionName;
    s.arena.stadionRatingSell = s.arena.stadionRating;
    s.arena.stadionPricesell = kArenas[static_cast<std::size_t>(k)].salePrice;
    pictures.add(shell, k);
    shell.bind("sellstadion1_btn", "sellstadion1", [&shell] { sellArena(shell); });
    shell.bind("stadionpreviousSell_btn", "stadionpreviousSell", [&shell, removePicture] {
        shell.clearMessage();
        removePicture(shell);
        shell.enter(kStadiumScreen);
    });
    shell.writeField("stadionNamesellDisplay", s.arena.stadionNamesell);
    shell.writeNumber("stadionPricesellDisplay", s.arena.stadionPricesell);
    shell.writeNumber("stadionRatingSellDisplay", s.arena.stadionRatingSell);
    shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
}

} // namespace

void defineArenaScreens(GameShell &shell) {
    auto stadiumPictures = std::make_shared<ArenaPictures>();
    shell.defineScreen(kStadiumScreen, stadiumLayout(),
                       [stadiumPictures](GameShell &s) { enterStadium(s, *stadiumPictures); });
    for (std::size_t k = 0; k < arenaOfferNames().size(); ++k)
        shell.defineScreen(arenaOfferNames()[k].screen, arenaOfferLayout(arenaOfferNames()[k]),
                           [k](GameShell &s) { enterArenaOffer(s, k); });
    auto sellPictures = std::make_shared<ArenaPictures>();
    shell.defineScreen(kSellArenaScreen, sellArenaLayout(),
                       [sellPictures](GameShell &s) { enterSellArena(s, *sellPictures); });
}

} // namespace rinkside::management
