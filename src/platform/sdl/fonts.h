// The game's font at every pixel size it is drawn at, and text measuring
// that the renderer and the layout checks share.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

#include "platform/layout.h"

namespace rinkside::sdl {

struct TextSize {
    int w = 0;
    int h = 0;
};

class Fonts {
  public:
    // Throws std::runtime_error naming the file when the font is missing.
    explicit Fonts(std::string path);
    ~Fonts();
    Fonts(const Fonts &) = delete;
    Fonts &operator=(const Fonts &) = delete;

    TTF_Font *at(int pixelSize);
    // Closes the font at every size (each keeps its glyphs); the sizes in
    // use open again when next drawn.
    void closeAll();
    // Renders a text: wrapped inside wrapWidth pixels when wrapWidth > 0
    // (line breaks always break). The caller owns the surface.
    SDL_Surface *render(const std::string &text, int pixelSize, SDL_Color color, int wrapWidth,
                        platform::TextAlign align);
    // The size render() gives.
    TextSize measure(const std::string &text, int pixelSize, int wrapWidth);

  private:
    std::string path_;
    std::map<int, TTF_Font *> fonts_;
};

// The pixel size of a control's font at a canvas scale.
int fontPixels(int fontSize, double scale);

// A text as the window draws it: the backtick the game's texts write for an
// apostrophe ("don`t") becomes a typographic one.
std::string shownText(const std::string &text);

// How much a text that does not wrap shrinks to fit its box: 1 when it fits.
double shrinkToFit(double textWidth, double boxWidth);

// Where a control's text goes inside its box: buttons and texts drawn over
// artwork keep a margin from the frame.
platform::ControlSpec textArea(const platform::ControlSpec &design, int x, int y, int w, int h);

} // namespace rinkside::sdl
