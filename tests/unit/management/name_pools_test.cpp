// The three transfer name pools against every rule their names must keep.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "management/name_pools.h"
#include "shell/start_roster.h"

namespace {

using rinkside::management::kPoolSize;
using rinkside::management::kSharedNames;
using rinkside::management::namePool;

// Decodes UTF-8 into code points. The text must be well formed, because the lead byte alone
// decides how many bytes are read after it.
std::vector<char32_t> codePoints(const std::string &s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of bytes that follow, and the mask keeps its payload
        // bits. C3 96: one more byte, C3 & 1F is 3, then 3 << 6 joined with 16 hex gives D6.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Accepts ASCII, Latin-1 and Latin Extended-A letters. D7 and F7 lie among the Latin-1 letters but
// are the multiplication and division signs.
bool isLatinLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    if (c >= 0xC0 && c <= 0xFF)
        return c != 0xD7 && c != 0xF7;
    return c >= 0x100 && c <= 0x17F;
}

// Beyond Latin-1, capitals and small letters alternate, but which of them is even changes from
// block to block. 160 hex is a capital on an even number, 141 hex and 17D hex are capitals on odd
// ones.
bool isCapital(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return true;
    if (c >= 0xC0 && c <= 0xDE)
        return c != 0xD7;
    if (c == 0x130)
        return true;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c % 2 == 0;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return c % 2 == 1;
    return false;
}

// Read wellFormed first: parse can leave the other fields partly filled for a name it rejects. The
// initial stays 0 when the opening capital and full stop are not found.
struct Parsed {
    bool wellFormed = false;
    bool blank = false;
    bool nonAscii = false;
    char initial = 0;
};

// "X. Surname" or "X.Surname": one capital A to Z, a full stop, maybe a
// blank, then one word of letters beginning with a capital.
Parsed parse(const std::string &name) {
    Parsed p;
    std::vector<char32_t> cp = codePoints(name);
    // The length is tested first, so that places 0 to 2 can be read safely here and below.
    if (cp.size() < 3 || cp[0] < 'A' || cp[0] > 'Z' || cp[1] != '.')
        return p;
    p.initial = static_cast<char>(cp[0]);
    std::size_t start = 2;
    if (cp[2] == ' ') {
        p.blank = true;
        start = 3;
    }
    // A name that ends after the blank, such as "A. ", has start equal to its size and is turned
    // down before anything is read there.
    if (start >= cp.size() || !isCapital(cp[start]))
        return p;
    // One pass over the surname: a hyphen, an apostrophe or a second blank is no letter and ends
    // it as not well formed.
    for (std::size_t i = start; i < cp.size(); ++i) {
        if (!isLatinLetter(cp[i]))
            return p;
        if (cp[i] > 0x7F)
            p.nonAscii = true;
    }
    p.wellFormed = true;
    return p;
}

TEST(NamePools, EveryNameHasTheFormAndLength) {
    for (int pool = 1; pool <= 3; ++pool) {
        for (int i = 0; i < kPoolSize; ++i) {
            std::string name = namePool(pool)[static_cast<std::size_t>(i)];
            EXPECT_TRUE(parse(name).wellFormed) << "pool " << pool << " #" << i << " " << name;
            // Length is in characters and includes the initial, the full stop and the blank: "A.
            // Kessler" is 10. The upper limit of 14 is also what the layout tests allow for a
            // player's name.
            std::size_t length = codePoints(name).size();
            EXPECT_GE(length, 6u) << name;
            EXPECT_LE(length, 14u) << name;
            EXPECT_NE(name, "-");
            EXPECT_NE(name, "");
            // The reset puts this name in buyplayerName1, so a drawn offer must be distinguishable
            // from it.
            EXPECT_NE(name, "Quimby");
            EXPECT_FALSE(rinkside::isStartRosterName(name)) << name;
        }
    }
}

// Compares positions, not names: the two places found in pool 1 become the measure for pools 2 and
// 3, so pool 1 has to come first.
TEST(NamePools, TwoNamesWithoutBlankAtTheSamePlaces) {
    std::vector<int> first;
    for (int pool = 1; pool <= 3; ++pool) {
        std::vector<int> places;
        for (int i = 0; i < kPoolSize; ++i)
            if (!parse(namePool(pool)[static_cast<std::size_t>(i)]).blank)
                places.push_back(i);
        EXPECT_EQ(places.size(), 2u) << "pool " << pool;
        if (pool == 1)
            first = places;
        else
            EXPECT_EQ(places, first) << "pool " << pool;
    }
}

// The parser takes initials from A to Z, so 26 different ones mean that each letter of the
// alphabet occurs.
TEST(NamePools, SeventySevenNonAsciiSurnamesAndEveryInitial) {
    for (int pool = 1; pool <= 3; ++pool) {
        int nonAscii = 0;
        std::set<char> initials;
        for (const char *name : namePool(pool)) {
            Parsed p = parse(name);
            nonAscii += p.nonAscii ? 1 : 0;
            initials.insert(p.initial);
        }
        EXPECT_EQ(nonAscii, 77) << "pool " << pool;
        EXPECT_EQ(initials.size(), 26u) << "pool " << pool;
    }
}

// The first kSharedNames entries are equal in the three pools. After them a name may not turn up
// anywhere in another pool, with one exception.
TEST(NamePools, SharedHeadAndTailsOfTheirOwn) {
    for (int i = 0; i < kSharedNames; ++i) {
        std::string a = namePool(1)[static_cast<std::size_t>(i)];
        EXPECT_EQ(a, namePool(2)[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(a, namePool(3)[static_cast<std::size_t>(i)]) << i;
    }
    // One set per pool, pool 1 at index 0. The sets hold whole pools, so a tail name that repeats
    // one from the shared head is caught too.
    std::vector<std::set<std::string>> all(3);
    for (int pool = 1; pool <= 3; ++pool)
        for (const char *name : namePool(pool))
            all[static_cast<std::size_t>(pool - 1)].insert(name);
    int sharedTailNames = 0;
    for (int pool = 1; pool <= 3; ++pool) {
        for (int i = kSharedNames; i < kPoolSize; ++i) {
            std::string name = namePool(pool)[static_cast<std::size_t>(i)];
            for (int other = 1; other <= 3; ++other) {
                if (other == pool || !all[static_cast<std::size_t>(other - 1)].count(name))
                    continue;
                // The one exception: a name pools 1 and 3 share at the same place.
                bool oneAndThree = (pool == 1 && other == 3) || (pool == 3 && other == 1);
                // Being in pools 1 and 3 is not enough; the name must also stand at the same index
                // in both.
                bool allowed = oneAndThree && namePool(other)[static_cast<std::size_t>(i)] == name;
                EXPECT_TRUE(allowed) << name << " of pool " << pool << " is also in pool " << other;
                // The shared name is met twice, from pool 1 and from pool 3. Counting it from pool
                // 1 alone keeps the total at 1.
                if (allowed && pool == 1)
                    ++sharedTailNames;
            }
        }
    }
    EXPECT_EQ(sharedTailNames, 1);
}

// Counting in pool 1 is enough for the head, since the test above holds the three heads equal.
TEST(NamePools, FourNamesTwiceInTheSharedHead) {
    std::map<std::string, int> counts;
    for (int i = 0; i < kSharedNames; ++i)
        ++counts[namePool(1)[static_cast<std::size_t>(i)]];
    int twice = 0;
    for (const auto &[name, n] : counts) {
        EXPECT_LE(n, 2) << name;
        twice += n == 2 ? 1 : 0;
    }
    EXPECT_EQ(twice, 4);
    for (int pool = 1; pool <= 3; ++pool) {
        // A set drops repeats, so a further double within a pool would bring its size below 501.
        std::set<std::string> distinct(namePool(pool).begin(), namePool(pool).end());
        EXPECT_EQ(distinct.size(), 501u) << "pool " << pool;
    }
}

} // namespace
