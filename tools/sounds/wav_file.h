// Mono 16-bit PCM WAV files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rinkside::sounds {

// The bytes of a WAV file holding `samples` at `sampleRate`.
std::vector<std::uint8_t> wavBytes(std::span<const std::int16_t> samples, int sampleRate);

// Writes them to `path`; false, with `error` set, when it cannot.
bool writeWav(const std::string &path, std::span<const std::int16_t> samples, int sampleRate, std::string &error);

} // namespace rinkside::sounds
