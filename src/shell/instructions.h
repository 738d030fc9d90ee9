// The instruction screens: Important instructions, the questions and their
// answer pages.
#pragma once

#include <array>

namespace rinkside {

class GameShell;

struct FaqEntry {
    const char *handler; // the question button is handler + "_btn"
    const char *question;
    const char *answer;
};

const std::array<FaqEntry, 9> &faqEntries();
const char *importantInstructionsText();

void defineInstructionScreens(GameShell &shell);

} // namespace rinkside
