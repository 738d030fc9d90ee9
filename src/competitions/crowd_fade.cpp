// The crowd fade-out after a match: one tick every 100 ms, fifty in all.
#include <algorithm>

#include "competitions/competitions.h"
#include "shell/game_shell.h"

namespace rinkside {

// Lowers the crowd sound of the latest match by 1/90 while its volume is
// above 0, then stops every sound. The volume is kept here, in the core,
// so the step count does not depend on what the sound card reports.
void soundFadeOut(GameShell &shell) {
    GameState &s = shell.state;
    double which = s.match.dieSound;
    if (which != 1 && which != 2 && which != 3)
        return;
    auto k = static_cast<std::size_t>(which) - 1;
    double &volume = s.crowd.myTransform[k];
    if (volume > 0) {
        volume -= 1.0 / 90;
        // The last step lands a hair below zero; a channel takes no less
        // than silence.
        shell.platform.setVolume(s.crowd.channel[k], std::max(0.0, volume));
    } else {
        shell.platform.stopAllSounds();
    }
}

} // namespace rinkside
