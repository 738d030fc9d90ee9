// The game's sounds, made from scratch at start-up: no sample files. Each
// is mono 16-bit PCM at the given rate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rinkside::sdl {

// The library sounds the game plays by name.
const std::vector<std::string> &soundNames();

// Synthesizes one sound; an unknown name gives an empty buffer.
std::vector<std::int16_t> synthesizeSound(const std::string &name, int sampleRate);

} // namespace rinkside::sdl
