// The game's sounds, each as a signal of full scale 1.0 before the
// loudness balance of sound_synth.cpp.
#pragma once

#include <vector>

namespace rinkside::sdl {

// The Home screen's fanfare, ending with a drum roll and a final hit.
std::vector<double> introFanfare(int rate);
// Arena crowd 1, 2 or 3, 32 s: a murmur of voices with clapping, a
// louder crowd chanting, a restless crowd with a drum.
std::vector<double> crowdBed(int variant, int rate);
// The goal horn with its echo, then the crowd's roar.
std::vector<double> goalRoar(int rate);
// The crowd's "ooh" at a near miss.
std::vector<double> nearMissOoh(int rate);

} // namespace rinkside::sdl
