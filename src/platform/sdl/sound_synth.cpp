// Sound synthesis: oscillators, noise and a few resonant filters.
//  - GrollersIntro: a short brass-like fanfare over a bass line and drums;
//  - tilskuer1mainlyd..tilskuer3mainlyd: arena crowds (murmur, swells,
//    clapping or chanting), 32 s each;
//  - tilskuergoalsound: the goal horn, then the crowd's cheer;
//  - almostgoalsound: a crowd's falling "ooh".
#include "platform/sdl/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rinkside::sdl {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Deterministic noise: the same sounds on every run.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double next() { // uniform in [-1, 1)
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
    }
    double uniform() { return 0.5 * (next() + 1.0); }

  private:
    std::uint32_t state_;
};

// Resonant band-pass (constant peak gain) after the usual biquad recipe.
class BandPass {
  public:
    BandPass(double freq, double q, int rate) { set(freq, q, rate); }
    void set(double freq, double q, int rate) {
        double w = kTwoPi * freq / rate;
        double alpha = std::sin(w) / (2.0 * q);
        double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double operator()(double x) {
        double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole low-pass.
class LowPass {
  public:
    LowPass(double freq, int rate) : k_(1.0 - std::exp(-kTwoPi * freq / rate)) {}
    double operator()(double x) { return y_ += k_ * (x - y_); }

  private:
    double k_;
    double y_ = 0;
};

// A slowly wandering level in [0, 1]: smoothed random steps.
class Drift {
  public:
    Drift(std::uint32_t seed, double stepSeconds, int rate)
        : noise_(seed), step_(static_cast<int>(stepSeconds * rate)), smooth_(1.0 / stepSeconds, rate) {}
    double operator()() {
        if (count_-- <= 0) {
            count_ = step_;
            target_ = noise_.uniform();
        }
        return smooth_(target_);
    }

  private:
    Noise noise_;
    int step_;
    int count_ = 0;
    double target_ = 0.5;
    LowPass smooth_;
};

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Brass-like tone: a band-limited sawtooth made of its first harmonics.
double brass(double phase, int harmonics) {
    double v = 0;
    for (int k = 1; k <= harmonics; ++k)
        v += std::sin(phase * k) / k;
    return v * 0.6;
}

std::vector<std::int16_t> toPcm(const std::vector<double> &s) {
    double peak = 1e-9;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    double gain = 0.85 / peak;
    std::vector<std::int16_t> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i] * gain, -1.0, 1.0) * 32000.0));
    return out;
}

void fadeEdges(std::vector<double> &s, int rate, double in, double out) {
    std::size_t nIn = static_cast<std::size_t>(in * rate);
    std::size_t nOut = static_cast<std::size_t>(out * rate);
    for (std::size_t i = 0; i < nIn && i < s.size(); ++i)
        s[i] *= static_cast<double>(i) / static_cast<double>(nIn);
    for (std::size_t i = 0; i < nOut && i < s.size(); ++i)
        s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(nOut);
}

std::vector<double> intro(int rate) {
    struct Note {
        double start, length;
        int pitch;
    };
    const double e = 0.19; // an eighth note
    const Note lead[] = {{0 * e, e, 67},  {1 * e, e, 72},      {2 * e, e, 76},  {3 * e, 2 * e, 79},
                         {5 * e, e, 76},  {6 * e, 2 * e, 79},  {8 * e, e, 77},  {9 * e, e, 81},
                         {10 * e, e, 84}, {11 * e, 2 * e, 83}, {13 * e, e, 79}, {14 * e, 6 * e, 84}};
    const Note bass[] = {
        {0, 4 * e, 48}, {4 * e, 4 * e, 43}, {8 * e, 3 * e, 41}, {11 * e, 3 * e, 43}, {14 * e, 6 * e, 36}};
    double total = 20 * e + 0.6;
    std::vector<double> s(static_cast<std::size_t>(total * rate), 0.0);
    auto play = [&](const Note &n, double level, int harmonics, double vibrato) {
        std::size_t a = static_cast<std::size_t>(n.start * rate);
        std::size_t len = static_cast<std::size_t>((n.length + 0.25) * rate);
        double hz = midiHz(n.pitch);
        double phase = 0;
        for (std::size_t i = 0; i < len && a + i < s.size(); ++i) {
            double t = static_cast<double>(i) / rate;
            double env = std::min(1.0, t / 0.02) *
                         (t < n.length ? 1.0 - 0.25 * t / n.length : 0.75 * std::exp(-(t - n.length) * 14));
            phase += kTwoPi * hz * (1.0 + vibrato * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3)) / rate;
            s[a + i] += level * env * brass(phase, harmonics);
        }
    };
    for (const Note &n : lead) {
        play(n, 0.55, 7, 0.004);
        play({n.start, n.length, n.pitch - 12}, 0.2, 5, 0.0); // octave below, a second horn
    }
    for (const Note &n : bass)
        play(n, 0.45, 3, 0.0);
    // Drums: a kick on each beat, a snare on the off-beats, a roll at the end.
    Noise noise(7);
    for (int beat = 0; beat < 10; ++beat) {
        std::size_t a = static_cast<std::size_t>(beat * 2 * e * rate);
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.18 * rate) && a + i < s.size(); ++i) {
            double t = static_cast<double>(i) / rate;
            s[a + i] += 0.7 * std::exp(-t * 25) * std::sin(kTwoPi * (55 + 90 * std::exp(-t * 40)) * t);
        }
        std::size_t b = a + static_cast<std::size_t>(e * rate);
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.12 * rate) && b + i < s.size(); ++i) {
            double t = static_cast<double>(i) / rate;
            s[b + i] += 0.25 * std::exp(-t * 35) * noise.next();
        }
    }
    fadeEdges(s, rate, 0.005, 0.3);
    return s;
}

// An arena crowd. The three variants differ in mood: a steady murmur with
// clapping, a louder crowd chanting, and a restless crowd with a drum.
std::vector<double> crowd(int variant, int rate, double seconds) {
    std::vector<double> s(static_cast<std::size_t>(seconds * rate), 0.0);
    Noise noise(static_cast<std::uint32_t>(100 + variant));
    BandPass voicesLow(420, 0.7, rate), voicesMid(1100, 0.9, rate), voicesHigh(2600, 1.2, rate);
    LowPass rumble(180, rate);
    Drift level(static_cast<std::uint32_t>(10 + variant), 0.7, rate);
    Drift colour(static_cast<std::uint32_t>(20 + variant), 1.3, rate);
    // Swells: moments where the crowd rises (a near chance, a hit).
    Noise swellNoise(static_cast<std::uint32_t>(30 + variant));
    std::vector<double> swellAt;
    for (double t = 2.0; t < seconds - 3; t += 4.0 + 5.0 * swellNoise.uniform())
        swellAt.push_back(t);
    const double base = variant == 2 ? 0.9 : 0.7;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double n = noise.next();
        double swell = 0;
        for (double at : swellAt) {
            double d = t - at;
            if (d > -0.4 && d < 2.5)
                swell = std::max(swell, d < 0 ? (d + 0.4) / 0.4 : std::exp(-d * 1.4));
        }
        double c = colour();
        double v = voicesLow(n) * (1.0 - 0.4 * c) + voicesMid(n) * (0.7 + 0.3 * c) + 0.4 * voicesHigh(n) * swell;
        s[i] = v * (base + 0.35 * level() + 0.8 * swell) + 1.2 * rumble(n) * 0.5;
    }
    // Rhythm on top of the murmur.
    Noise hands(static_cast<std::uint32_t>(40 + variant));
    const double beat = variant == 1 ? 0.5 : (variant == 2 ? 0.42 : 0.6);
    for (double start = 3.0; start < seconds - 6; start += 9.0 + 4.0 * hands.uniform()) {
        int beats = 10 + static_cast<int>(6 * hands.uniform());
        for (int k = 0; k < beats; ++k) {
            double at = start + k * beat;
            std::size_t a = static_cast<std::size_t>(at * rate);
            if (variant == 1) {
                // Many hands clapping: a burst of short noise clicks.
                for (int h = 0; h < 24; ++h) {
                    std::size_t o = a + static_cast<std::size_t>(0.03 * rate * hands.uniform());
                    BandPass clap(1500 + 1500 * hands.uniform(), 2.0, rate);
                    for (std::size_t i = 0; i < static_cast<std::size_t>(0.04 * rate) && o + i < s.size(); ++i)
                        s[o + i] += 0.35 * std::exp(-static_cast<double>(i) / rate * 120) * clap(hands.next());
                }
            } else if (variant == 2) {
                // A chanted "hey!": voiced bursts on two notes.
                double hz = (k % 4 == 3) ? 196 : 165;
                BandPass f1(700, 4, rate), f2(1800, 5, rate);
                for (std::size_t i = 0; i < static_cast<std::size_t>(0.25 * rate) && a + i < s.size(); ++i) {
                    double t = static_cast<double>(i) / rate;
                    double voice = 0;
                    for (int v = 0; v < 4; ++v)
                        voice += brass(kTwoPi * hz * (1 + 0.02 * (v - 1.5)) * t + v, 7);
                    double env = std::min(1.0, t / 0.02) * std::exp(-t * 7);
                    s[a + i] += 0.5 * env * (f1(voice) + 0.6 * f2(voice) + 0.2 * hands.next());
                }
            } else {
                // A big drum, the crowd answering on every second beat.
                for (std::size_t i = 0; i < static_cast<std::size_t>(0.35 * rate) && a + i < s.size(); ++i) {
                    double t = static_cast<double>(i) / rate;
                    s[a + i] += 0.9 * std::exp(-t * 9) * std::sin(kTwoPi * (50 + 40 * std::exp(-t * 30)) * t);
                }
            }
        }
    }
    fadeEdges(s, rate, 0.6, 1.5);
    return s;
}

std::vector<double> goal(int rate) {
    const double hornEnd = 2.2, total = 6.0;
    std::vector<double> s(static_cast<std::size_t>(total * rate), 0.0);
    // The goal horn: a loud, slightly detuned low chord.
    const double chord[] = {98.0, 123.5, 146.8, 196.0};
    double phase[4] = {0, 0, 0, 0};
    LowPass hornTone(1400, rate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(hornEnd * rate); ++i) {
        double t = static_cast<double>(i) / rate;
        double env = std::min(1.0, t / 0.06) * (t > hornEnd - 0.3 ? (hornEnd - t) / 0.3 : 1.0);
        double v = 0;
        for (int k = 0; k < 4; ++k) {
            phase[k] += kTwoPi * chord[k] * (1.0 + 0.003 * k) / rate;
            v += brass(phase[k], 14);
        }
        s[i] += 0.6 * env * hornTone(v);
    }
    // The cheer: a roar of voices rising under the horn and dying away.
    Noise noise(55);
    BandPass low(500, 0.6, rate), mid(1300, 0.8, rate), high(3000, 1.0, rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double env = t < 0.6 ? t / 0.6 : (t < 3.5 ? 1.0 - 0.1 * (t - 0.6) / 2.9 : 0.9 * std::exp(-(t - 3.5) * 1.3));
        double n = noise.next();
        double wobble = 1.0 + 0.15 * std::sin(kTwoPi * 3.1 * t) * std::sin(kTwoPi * 0.7 * t);
        s[i] += 0.9 * env * wobble * (low(n) + 1.1 * mid(n) + 0.6 * high(n));
    }
    // Whistles from the stands.
    for (double at : {1.0, 1.7, 2.9}) {
        std::size_t a = static_cast<std::size_t>(at * rate);
        double p = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.5 * rate) && a + i < s.size(); ++i) {
            double t = static_cast<double>(i) / rate;
            p += kTwoPi * (2300 + 500 * std::sin(kTwoPi * 2 * t)) / rate;
            s[a + i] += 0.12 * std::sin(kTwoPi * t / 1.0) * std::sin(p);
        }
    }
    fadeEdges(s, rate, 0.003, 0.5);
    return s;
}

std::vector<double> ooh(int rate) {
    const double total = 2.2;
    std::vector<double> s(static_cast<std::size_t>(total * rate), 0.0);
    Noise noise(77);
    // Two dozen voices singing "oo", each at its own pitch, all sliding down.
    for (int v = 0; v < 24; ++v) {
        double hz = 120 + 150 * noise.uniform();
        double delay = 0.12 * noise.uniform();
        double phase = 0;
        BandPass f1(320 + 40 * noise.next(), 5, rate), f2(800 + 80 * noise.next(), 6, rate);
        std::size_t a = static_cast<std::size_t>(delay * rate);
        for (std::size_t i = 0; a + i < s.size(); ++i) {
            double t = static_cast<double>(i) / rate;
            double env = t < 0.35 ? t / 0.35 : std::exp(-(t - 0.35) * 1.8);
            double glide = 1.0 + 0.18 * std::exp(-t * 2.0) - 0.1 * t / total;
            phase += kTwoPi * hz * glide / rate;
            double source = brass(phase, 6);
            s[a + i] += 0.25 * env * (f1(source) + 0.35 * f2(source));
        }
    }
    BandPass breath(600, 0.7, rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double env = t < 0.3 ? t / 0.3 : std::exp(-(t - 0.3) * 1.6);
        s[i] += 0.4 * env * breath(noise.next());
    }
    fadeEdges(s, rate, 0.01, 0.4);
    return s;
}

} // namespace

const std::vector<std::string> &soundNames() {
    static const std::vector<std::string> names = {"GrollersIntro",    "tilskuer1mainlyd",  "tilskuer2mainlyd",
                                                   "tilskuer3mainlyd", "tilskuergoalsound", "almostgoalsound"};
    return names;
}

std::vector<std::int16_t> synthesizeSound(const std::string &name, int rate) {
    if (name == "GrollersIntro")
        return toPcm(intro(rate));
    if (name == "tilskuer1mainlyd")
        return toPcm(crowd(1, rate, 32));
    if (name == "tilskuer2mainlyd")
        return toPcm(crowd(2, rate, 32));
    if (name == "tilskuer3mainlyd")
        return toPcm(crowd(3, rate, 32));
    if (name == "tilskuergoalsound")
        return toPcm(goal(rate));
    if (name == "almostgoalsound")
        return toPcm(ooh(rate));
    return {};
}

} // namespace rinkside::sdl
