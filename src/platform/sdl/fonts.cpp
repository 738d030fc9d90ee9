/*
 * Draws and measures text with one font file, opened at each pixel size as it is asked for.
 * render() and measure() both get their font from at(), which keeps opened sizes in a map. Wrapped
 * text is measured by actually rendering it, so its size agrees with what is drawn. The free
 * functions prepare sizes, characters and boxes for text.
 */
#include "platform/sdl/fonts.h"

#include <cmath>
#include <stdexcept>

#include "platform/sdl/data_paths.h"

namespace rinkside::sdl {

Fonts::Fonts(std::string path) : path_(std::move(path)) {
    if (!fileExists(path_))
        throw std::runtime_error("missing font file " + path_ + " (install fonts-dejavu-core)");
    // SDL_ttf counts its initialisations, so it is started only if nobody has done so yet.
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

Fonts::~Fonts() { closeAll(); }

// Fonts must be closed while SDL_ttf is still running. Pointers handed out by at() die here;
// clearing the map makes the next call open the file again.
void Fonts::closeAll() {
    for (auto &[size, font] : fonts_)
        TTF_CloseFont(font);
    fonts_.clear();
}

TTF_Font *Fonts::at(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end())
        return it->second;
    TTF_Font *font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (font == nullptr)
        throw std::runtime_error("cannot read font file " + path_ + ": " + TTF_GetError());
    // Stored only after a successful open, so a failed size is tried afresh next time.
    fonts_[pixelSize] = font;
    return font;
}

// The caller owns the returned surface and must free it. Null means empty text or a failure in
// SDL_ttf.
SDL_Surface *Fonts::render(const std::string &text, int pixelSize, SDL_Color color, int wrapWidth,
                           platform::TextAlign align) {
    // Fetched before the empty-text test, so an unreadable font throws even when there is nothing
    // to draw.
    TTF_Font *font = at(pixelSize);
    if (text.empty())
        return nullptr;
    bool multiline = wrapWidth > 0 || text.find('\n') != std::string::npos;
    if (!multiline)
        return TTF_RenderUTF8_Blended(font, text.c_str(), color);
    int a = align == platform::TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
            : align == platform::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_LEFT;
    // Alignment is a setting of the shared cached font, so it is set before each wrapped drawing
    // rather than inherited from the last one.
    TTF_SetFontWrappedAlign(font, a);
    // A width of 0 breaks at newlines only. Negative widths are raised to 0, as the unsigned cast
    // would turn them into huge ones.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(std::max(0, wrapWidth)));
}

TextSize Fonts::measure(const std::string &text, int pixelSize, int wrapWidth) {
    if (text.empty())
        return {};
    // A single line needs no surface; SDL_ttf can work out its size directly.
    if (wrapWidth <= 0 && text.find('\n') == std::string::npos) {
        int w = 0, h = 0;
        TTF_SizeUTF8(at(pixelSize), text.c_str(), &w, &h);
        return {w, h};
    }
    SDL_Surface *s = render(text, pixelSize, SDL_Color{255, 255, 255, 255}, wrapWidth, platform::TextAlign::Left);
    if (s == nullptr)
        return {};
    // The wrapped surface is as wide as the wrap width; measure its lines.
    TextSize size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
}

int fontPixels(int fontSize, double scale) { return std::max(6, static_cast<int>(std::lround(fontSize * scale))); }

std::string shownText(const std::string &text) {
    std::string shown;
    shown.reserve(text.size() + 8);
    // Going byte by byte is sound in UTF-8, where a backquote never occurs inside a longer
    // character. Each replacement adds two bytes, so the reserve covers four of them.
    for (char c : text) {
        if (c == '`')
            shown += "\u2019";
        else
            shown += c;
    }
    return shown;
}

double shrinkToFit(double textWidth, double boxWidth) {
    // Only ever shrinks: text 200 wide in a box of 150 gives 0.75, and text that fits gives 1.
    return textWidth > boxWidth && textWidth > 0 ? boxWidth / textWidth : 1.0;
}

platform::ControlSpec textArea(const platform::ControlSpec &design, int x, int y, int w, int h) {
    platform::ControlSpec a = design;
    a.x = x;
    a.y = y;
    a.w = w;
    a.h = h;
    if (design.kind == platform::ControlKind::Button || !design.art.empty()) {
        // Buttons keep a wider margin from their frame than text bars.
        bool button = design.kind == platform::ControlKind::Button;
        // Capping each margin at an eighth leaves small boxes at least three quarters of their
        // size. An 80 x 24 button gets margins of 8 and 3, leaving 64 x 18.
        int mx = std::min(8, w / 8), my = std::min(button ? 4 : 2, h / 8);
        a.x += mx;
        a.w -= 2 * mx;
        a.y += my;
        a.h -= 2 * my;
    }
    return a;
}

} // namespace rinkside::sdl
