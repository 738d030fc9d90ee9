// The Home screen's fanfare: brass over a bass line and drums, a drum roll
// under the last long note and a final hit of the whole band.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/sdl/biquad.h"
#include "platform/sdl/sound_parts.h"
#include "platform/sdl/synth_kit.h"

namespace rinkside::sdl {

namespace {

using namespace synth;

// A quarter lasts 0.38 s, about 158 beats a minute, so the final hit at eighth 20 falls at 3.8 s.
// Decays given in seconds do not follow a change here.
constexpr double kEighth = 0.19;

struct Note {
    double start, length; // in eighths
    int pitch;            // MIDI note
};

double midiHz(int note) { return 440.0 * std::exp2((note - 69) / 12.0); }

// Band-limited sawtooths, one table per harmonic count.
class Saws {
  public:
    explicit Saws(int rate) : rate_(rate) {}
    const Wavetable &forHz(double hz) {
        // The highest harmonic stays under 0.45 of the rate, below the half where it would fold
        // back as a false tone. At a rate of 44100, 441 Hz gets 19845 / 441 = 45 harmonics. At
        // least one is kept, so the table is never silent.
        int harmonics = std::max(1, static_cast<int>(0.45 * rate_ / hz));
        auto it = tables_.find(harmonics);
        if (it == tables_.end()) {
            std::vector<double> amps(static_cast<std::size_t>(harmonics));
            for (int k = 1; k <= harmonics; ++k)
                amps[static_cast<std::size_t>(k - 1)] = 1.0 / k;
            it = tables_.emplace(harmonics, Wavetable(amps)).first;
        }
        // Map nodes stay put when others are inserted, so a returned reference remains valid as
        // long as this Saws lives.
        return it->second;
    }

  private:
    int rate_;
    std::map<int, Wavetable> tables_;
};

// A brass note: the sawtooth's brightness opens with the breath and
// settles, a touch of vibrato once the note is held.
void brass(std::vector<double> &s, Saws &saws, const Note &n, double level, double bright, int rate) {
    const double tail = 0.22;
    std::size_t at = samplesOf(n.start * kEighth, rate), len = samplesOf(n.length * kEighth + tail, rate);
    double hz = midiHz(n.pitch), held = n.length * kEighth;
    // The 1% margin covers the vibrato, which raises the pitch by at most 0.4%, so the top
    // harmonic keeps within the limit even then.
    const Wavetable &saw = saws.forHz(hz * 1.01);
    const Wavetable &sine = Wavetable::sine();
    Phase phase, vibrato;
    Filter tone;
    const std::size_t attack = samplesOf(0.02, rate), heldN = samplesOf(held, rate);
    const double fall = std::exp(-14.0 / rate);
    // The held part sinks from 1.0 to 0.8, so the release starts there and the level does not
    // jump. Over the 0.22 s tail it falls to about 5% of that.
    double release = 0.8;
    for (std::size_t i = 0; i < len && at + i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // Coefficients are renewed every 32 samples to save work; i = 0 qualifies, so the filter
        // is set before the first sample passes. With bright at 1 the cutoff peaks at 10.5 times
        // the pitch after 40 ms and settles to 7.35 times, unless 0.45 of the rate caps it.
        if (i % 32 == 0) {
            double open = smooth(t / 0.04) * (1.0 - 0.35 * smooth((t - 0.04) / 0.25));
            double cutoff = std::min(0.45 * rate, hz * (1.5 + bright * 9.0 * open));
            tone.set(Biquad::lowPass(cutoff, 0.9, rate));
        }
        double env = i < heldN ? 1.0 - 0.2 * t / held : (release *= fall);
        if (i < attack)
            env *= smooth(static_cast<double>(i) / static_cast<double>(attack));
        double wobble = 1.0 + 0.004 * smooth(t / 0.3) * sine.at(vibrato.advance(5.5 / rate));
        s[at + i] += level * env * tone(saw.at(phase.advance(hz * wobble / rate)));
    }
}

void kick(std::vector<double> &s, double at, double level, int rate) {
    std::size_t from = samplesOf(at, rate), n = samplesOf(0.25, rate);
    const Wavetable &sine = Wavetable::sine();
    Phase phase;
    for (std::size_t i = 0; i < n && from + i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // The pitch drops from 165 Hz to about 58 Hz within 0.1 s. The phase adds up the changing
        // steps, so the wave stays continuous through the sweep.
        double hz = 55.0 + 110.0 * std::exp(-t * 35.0);
        s[from + i] += level * std::exp(-t * 18.0) * std::min(1.0, t / 0.002) * sine.at(phase.advance(hz / rate));
    }
}

// A snare stroke: the wires' noise over the shell's tone.
void snare(std::vector<double> &s, Random &r, double at, double level, int rate) {
    std::size_t from = samplesOf(at, rate), n = samplesOf(0.14, rate);
    Filter wires(Biquad::bandPass(3000, 0.8, rate));
    const Wavetable &sine = Wavetable::sine();
    Phase shell;
    for (std::size_t i = 0; i < n && from + i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double onset = std::min(1.0, t / 0.001);
        s[from + i] += level * onset *
                       (0.8 * std::exp(-t * 30.0) * wires(r.bipolar()) +
                        0.5 * std::exp(-t * 45.0) * sine.at(shell.advance(190.0 / rate)));
    }
}

// The crash cymbal of the final hit: bright noise ringing out.
void crash(std::vector<double> &s, Random &r, double at, double level, int rate) {
    std::size_t from = samplesOf(at, rate), n = samplesOf(1.6, rate);
    Filter high(Biquad::highPass(3500, 0.7, rate)), shimmer(Biquad::bandPass(6000, 1.5, rate));
    for (std::size_t i = 0; i < n && from + i < s.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double x = r.bipolar();
        s[from + i] += level * std::min(1.0, t / 0.001) * std::exp(-t * 2.6) * (high(x) + 0.5 * shimmer(x));
    }
}

} // namespace

std::vector<double> introFanfare(int rate) {
    const std::array<Note, 12> lead{{{0, 1, 67},
                                     {1, 1, 72},
                                     {2, 1, 76},
                                     {3, 2, 79},
                                     {5, 1, 76},
                                     {6, 2, 79},
                                     {8, 1, 77},
                                     {9, 1, 81},
                                     {10, 1, 84},
                                     {11, 2, 83},
                                     {13, 1, 79},
                                     {14, 5.5, 84}}};
    const std::array<Note, 5> bass{{{0, 4, 48}, {4, 4, 43}, {8, 3, 41}, {11, 3, 43}, {14, 5.5, 36}}};
    const double hit = 20.0; // the final hit, in eighths
    const std::array<int, 5> chord{48, 60, 64, 67, 72};
    // The 1.7 s past the hit leave room for the 1.6 s crash; anything that ran longer would be cut
    // at the buffer's end.
    std::vector<double> s(samplesOf(hit * kEighth + 1.7, rate), 0.0);
    Saws saws(rate);
    for (const Note &n : lead) {
        brass(s, saws, n, 0.5, 1.0, rate);
        brass(s, saws, {n.start, n.length, n.pitch - 12}, 0.22, 0.6, rate); // a second horn an octave down
    }
    for (const Note &n : bass)
        brass(s, saws, n, 0.45, 0.3, rate);
    for (int p : chord)
        brass(s, saws, {hit, 1.6, p}, 0.3, 1.2, rate);
    brass(s, saws, {hit, 1.6, 36}, 0.45, 0.3, rate);

    // One stream feeds the snare strokes and the crash in turn, so adding, dropping or reordering
    // a stroke changes the noise of everything after it.
    Random r(seedOf(10, 1));
    // Kicks fall on eighths 0 to 12 and snares on 1 to 13, leaving off before the last long note
    // starts at 14.
    for (int beat = 0; beat < 7; ++beat) {
        kick(s, beat * 2 * kEighth, 0.7, rate);
        snare(s, r, (beat * 2 + 1) * kEighth, 0.3, rate);
    }
    // The roll: strokes on every 32nd, the two hands a little uneven,
    // swelling into the hit.
    const double rollFrom = 15.0;
    // Twenty strokes, at 15 to 19.75; the hit has its own snare below. At 15.25, 61 mod 2 is 1, so
    // the weaker hand plays. The last stroke has swell 0.95 and level 0.9675 * 0.85, about 0.82.
    for (double at = rollFrom; at < hit - 0.01; at += 0.25) {
        double swell = (at - rollFrom) / (hit - rollFrom);
        double hand = std::fmod(at * 4.0, 2.0) < 1.0 ? 1.0 : 0.85;
        snare(s, r, at * kEighth + 0.004 * r.bipolar(), (0.35 + 0.65 * swell) * hand, rate);
    }
    kick(s, hit * kEighth, 1.0, rate);
    snare(s, r, hit * kEighth, 0.5, rate);
    crash(s, r, hit * kEighth, 0.5, rate);
    fadeEdges(s, rate, 0.005, 0.4);
    return s;
}

} // namespace rinkside::sdl
