// The arenas: the Stadium screen with the owned arena, the five Arena offer
// screens paged in a chain, and the Sell arena screen.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "management/arenas.h"
#include "management/layouts.h"
#include "management/management.h"
#include "shell/game_shell.h"

namespace rinkside::management {

namespace {

// The arena picture a screen adds on entry, one field per arena (the
// Stadium screen's myKettler, myArctic ... myMadison; the Sell arena
// screen's myKettler2, myArctic1 ... myMadison1). Every way off the screen
// removes it again.
struct ArenaPictures {
    std::array<platform::ObjectId, 6> field{platform::kNoObject, platform::kNoObject, platform::kNoObject,
                                            platform::kNoObject, platform::kNoObject, platform::kNoObject};

    void add(GameShell &shell, int arena) {
        remove(shell, arena);
        field[static_cast<std::size_t>(arena)] =
            shell.display.addObject(arenas()[static_cast<std::size_t>(arena)].picture, kArenaPictureRect);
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

void setOwnedArena(GameState &s, int arena) {
    const ArenaInfo &a = arenas()[static_cast<std::size_t>(arena)];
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

// The offer screens' buttons and texts, row 1 to 5 (index 0 unused).
struct OfferScreen {
    const char *back;    // handler of stadionprevious_btnN
    const char *forward; // handler of stadionnext_btnN; none on the last
    const char *success;
};
const std::array<OfferScreen, 6> kOfferScreens = {{
    {"", "", ""},
    {"arcticBack", "arcticForward", "Congratulations, you just bought Arctic arena."},
    {"halleBack", "halleForward", "Congratulations, you just bought Halle arena."},
    {"bugsvilleBack", "bugsvilleForward", "Congratulations, you just bought Bugsville arena."},
    {"polarBack", "polarForward", "Congratulations, you just bought Polar arena."},
    {"madisonBack", nullptr, "Congratulations, you just bought Madison arena"},
}};

std::string offerLabel(int row) { return row == 0 ? "stadium" : "stadium" + std::to_string(row); }

// buystadionArctic ... buystadionMadison
void buyArena(GameShell &shell, int row) {
    GameState &s = shell.state;
    const ArenaInfo &a = arenas()[static_cast<std::size_t>(row)];
    if (s.arena.stadionName != arenas()[kDefaultArena].name) {
        shell.showMessage("Sell your arena first");
    } else if (s.club.gameMoney >= a.price) {
        setOwnedArena(s, row);
        s.club.gameMoney = std::round(s.club.gameMoney - a.price);
        shell.writeNumber("gameMoneyDisplay", s.club.gameMoney);
        shell.showMessage(kOfferScreens[static_cast<std::size_t>(row)].success);
    } else {
        shell.showMessage("You can`t afford it");
    }
}

void defineStadium(GameShell &shell) {
    auto pictures = std::make_shared<ArenaPictures>();
    auto removePicture = [pictures](GameShell &s) { pictures->remove(s, arenaOrDefault(s.state.arena.stadionName)); };
    NavBar bar = stadiumBar();
    bar.beforeLeave = removePicture;
    shell.defineScreen(GameShell::numberOf("stadium"), stadiumLayout(), [bar, pictures, removePicture](GameShell &s) {
        GameState &st = s.state;
        s.display.setHandCursor(true);
        s.clearMessage();
        bindNavBar(s, bar);
        pictures->add(s, ownedArenaChecked(st));
        s.bind("buynewstadion_btn", "buynewstadion", [&s, removePicture] {
            removePicture(s);
            s.enter("stadium1");
        });
        s.bind("sellstadion_btn", "sellstadion", [&s, removePicture] {
            removePicture(s);
            s.enter("stadionSell");
        });
        s.writeField("stadionNameDisplay", st.arena.stadionName);
        s.writeNumber("stadionCapacityDisplay", st.arena.stadionCapacity);
        s.writeNumber("stadionRatingDisplay", st.arena.stadionRating);
    });
}

void defineArenaOffer(GameShell &shell, int row) {
    NavBar bar = arenaOfferBar(row);
    shell.defineScreen(GameShell::numberOf(offerLabel(row)), arenaOfferLayout(row), [bar, row](GameShell &s) {
        GameState &st = s.state;
        const ArenaInfo &a = arenas()[static_cast<std::size_t>(row)];
        const OfferScreen &screen = kOfferScreens[static_cast<std::size_t>(row)];
        std::string n = std::to_string(row);
        s.display.setHandCursor(true);
        s.clearMessage();
        bindNavBar(s, bar);
        ArenaRow &entry = st.arena.forSale[static_cast<std::size_t>(row - 1)];
        entry.name = a.name;
        entry.price = a.price;
        entry.rating = a.rating;
        s.writeField("stadionName" + n + "Display", entry.name);
        s.writeNumber("stadionPrice" + n + "Display", entry.price);
        s.writeNumber("stadionRating" + n + "Display", entry.rating);
        s.writeNumber("gameMoneyDisplay", st.club.gameMoney);
        s.bind("stadionprevious_btn" + n, screen.back, [&s, row] {
            s.clearMessage();
            s.enter(offerLabel(row - 1));
        });
        if (screen.forward != nullptr)
            s.bind("stadionnext_btn" + n, screen.forward, [&s, row] {
                s.clearMessage();
                s.enter(offerLabel(row + 1));
            });
        s.bind(std::string("buystadion") + a.name + "_btn", std::string("buystadion") + a.name,
               [&s, row] { buyArena(s, row); });
    });
}

void defineSellArena(GameShell &shell) {
    auto pictures = std::make_shared<ArenaPictures>();
    auto removePicture = [pictures](GameShell &s) {
        pictures->remove(s, arenaOrDefault(s.state.arena.stadionNamesell));
    };
    NavBar bar = sellArenaBar();
    bar.beforeLeave = removePicture;
    shell.defineScreen(
        GameShell::numberOf("stadionSell"), sellArenaLayout(), [bar, pictures, removePicture](GameShell &s) {
            GameState &st = s.state;
            s.display.setHandCursor(true);
            s.clearMessage();
            bindNavBar(s, bar);
            // An unknown owned arena becomes the default one before the
            // snapshot, so the snapshot shows what the club owns.
            int k = ownedArenaChecked(st);
            st.arena.stadionNamesell = st.arena.stadionName;
            st.arena.stadionRatingSell = st.arena.stadionRating;
            st.arena.stadionPricesell = arenas()[static_cast<std::size_t>(k)].salePrice;
            pictures->add(s, k);
            s.bind("sellstadion1_btn", "sellstadion1", [&s] {
                GameState &g = s.state;
                if (g.arena.stadionName == arenas()[kDefaultArena].name) {
                    s.showMessage("You need an arena where you can play matches, so you can`t sell Kettler arena.");
                    return;
                }
                g.club.gameMoney = std::round(g.club.gameMoney + g.arena.stadionPricesell);
                s.writeNumber("gameMoneyDisplay", g.club.gameMoney);
                s.showMessage("Congratulations, you sold " + g.arena.stadionNamesell + " arena.");
                setOwnedArena(g, kDefaultArena);
            });
            s.bind("stadionpreviousSell_btn", "stadionpreviousSell", [&s, removePicture] {
                s.clearMessage();
                removePicture(s);
                s.enter("stadium");
            });
            s.writeField("stadionNamesellDisplay", st.arena.stadionNamesell);
            s.writeNumber("stadionPricesellDisplay", st.arena.stadionPricesell);
            s.writeNumber("stadionRatingSellDisplay", st.arena.stadionRatingSell);
            s.writeNumber("gameMoneyDisplay", st.club.gameMoney);
        });
}

} // namespace

void defineArenaScreens(GameShell &shell) {
    defineStadium(shell);
    for (int row = 1; row <= 5; ++row)
        defineArenaOffer(shell, row);
    defineSellArena(shell);
}

} // namespace rinkside::management
