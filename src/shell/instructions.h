// The instruction screens: Important instructions, the questions and their
// answer pages.
#pragma once

#include <array>

namespace rinkside {

class GameShell;

// One question: its button on the Instructions screen, the button's
// handler, and the answer page it opens.
struct FaqEntry {
    const char *button;
    const char *handler;
    int screen;
    const char *question;
    const char *answer;
};

const std::array<FaqEntry, 9> &faqEntries();
const char *importantInstructionsText();

void defineInstructionScreens(GameShell &shell);

} // namespace rinkside
