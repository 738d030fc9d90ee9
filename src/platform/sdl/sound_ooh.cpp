// A near miss: the stands draw breath together, "oooh", rising a little
// and falling away. Raised voices keep it bright enough for small
// speakers.
#include <array>
#include <cmath>

#include "platform/sdl/sound_parts.h"
#include "platform/sdl/synth_kit.h"
#include "platform/sdl/voice_choir.h"

namespace rinkside::sdl {

std::vector<double> nearMissOoh(int rate) {
    using namespace synth;
    const double seconds = 2.4;
    VoiceChoir choir(rate, seconds, seedOf(30, 1), 0.8);
    Random r(seedOf(30, 2));
    for (int v = 0; v < 36; ++v) {
        Syllable s;
        s.start = r.between(0.0, 0.15);
        s.length = r.between(1.3, 2.0);
        s.vowel = r.chance(0.75) ? Vowel::O : Vowel::U;
        s.pitchHz = voicePitch(r, 5.0) * std::exp2(1.0 / 12.0);
        s.glide = std::exp2(r.between(-6.0, -3.0) / 12.0);
        s.level = r.between(0.5, 1.0);
        s.attack = r.between(0.1, 0.2);
        s.release = r.between(0.6, 1.0);
        s.breath = 0.25;
        choir.sing(s);
    }
    std::vector<double> out = choir.render();
    addHall(out, rate, 1.8, 2500, 0.3);
    fadeEdges(out, rate, 0.01, 0.3);
    return out;
}

} // namespace rinkside::sdl
