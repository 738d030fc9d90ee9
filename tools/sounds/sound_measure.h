// What the sound checks measure on a mono signal (full scale = 1.0):
// octave band levels, how much of the envelope's movement lies at syllable
// rate, clicks, and a small speaker's view of a sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace rinkside::sounds {

// 16-bit samples as a signal of full scale 1.0.
std::vector<double> toSignal(std::span<const std::int16_t> pcm);

// Power within the octave around each centre (edges at centre / sqrt 2 and
// centre * sqrt 2), in dB of a full-scale mean square.
std::vector<double> octaveLevels(std::span<const double> signal, int sampleRate, std::span<const double> centresHz);

// The envelope: RMS over 5 ms windows, one every 2.5 ms (400 a second).
std::vector<double> envelope(std::span<const double> signal, int sampleRate);
inline constexpr double kEnvelopeRate = 400.0;

// The share of the envelope's movement (its power without the mean, up to
// 200 Hz) that lies between loHz and hiHz. Steady noise has about 7 % of
// its movement at 2-8 Hz, the flicker of noise being spread thin; talk and
// chanting, gated syllable by syllable, have far more.
double envelopeShare(std::span<const double> signal, int sampleRate, double loHz, double hiHz);

// Where a sample jumps out of its surroundings: a second difference of at
// least 2 % of full scale and four times any other in the 10 ms before
// and after it (the buffer is silent beyond its ends). A fade, a buzz
// or a noise burst that goes on is no click.
std::vector<std::size_t> clicks(std::span<const double> signal, int sampleRate);

// The signal as a phone or laptop speaker gives it: fourth-order
// high-pass at 300 Hz.
std::vector<double> smallSpeaker(std::span<const double> signal, int sampleRate);

// Largest absolute sample.
double peak(std::span<const double> signal);

} // namespace rinkside::sounds
