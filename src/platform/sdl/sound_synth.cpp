// The game's sounds, balanced by loudness: each is scaled to a loudness of
// its own, chosen for how the game plays it (a crowd bed at half volume
// under a goal at full volume), not to its peak.
#include "platform/sdl/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sdl/biquad.h"
#include "platform/sdl/loudness.h"
#include "platform/sdl/peak_limit.h"
#include "platform/sdl/sound_parts.h"

namespace rinkside::sdl {

namespace {

struct Recipe {
    const char *name;
    std::vector<double> (*make)(int rate);
    double lufs;    // integrated loudness of the buffer
    double ceiling; // its highest peak
};

// In the order they are first needed. A bed plays at half volume (-6 dB):
// a goal is 11.5 LU and an "ooh" 8 LU over it. The ceilings leave room for
// a goal over a bed and over the last goal's fading roar.
const std::array<Recipe, 6> kRecipes{{
    {"GrollersIntro", introFanfare, -16.0, 0.9},
    {"tilskuer1mainlyd", [](int rate) { return crowdBed(1, rate); }, -23.0, 0.6},
    {"tilskuer2mainlyd", [](int rate) { return crowdBed(2, rate); }, -23.0, 0.6},
    {"tilskuer3mainlyd", [](int rate) { return crowdBed(3, rate); }, -23.0, 0.6},
    {"tilskuergoalsound", goalRoar, -17.5, 0.5},
    {"almostgoalsound", nearMissOoh, -21.0, 0.5},
}};

std::vector<std::int16_t> toPcm(const std::vector<double> &s) {
    std::vector<std::int16_t> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i], -1.0, 32767.0 / 32768.0) * 32768.0));
    return out;
}

} // namespace

const std::vector<std::string> &soundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Recipe &r : kRecipes)
            n.emplace_back(r.name);
        return n;
    }();
    return names;
}

std::vector<std::int16_t> synthesizeSound(const std::string &name, int rate) {
    for (const Recipe &r : kRecipes) {
        if (name != r.name)
            continue;
        std::vector<double> s = r.make(rate);
        // Below hearing, nothing is kept: a lasting offset (a driven horn
        // leans to one side) only costs headroom and thumps small speakers.
        Filter subsonic(Biquad::highPass(20.0, 0.7071, rate));
        for (double &v : s)
            v = subsonic(v);
        double gain = std::pow(10.0, (r.lufs - integratedLoudness(s, rate)) / 20.0);
        for (double &v : s)
            v *= gain;
        limitPeaks(s, rate, r.ceiling);
        return toPcm(s);
    }
    return {};
}

} // namespace rinkside::sdl
