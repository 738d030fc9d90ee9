// The renderer keeps a composed layer from frame to frame and composes
// again only where controls changed. What it shows after such a partial
// composition must be the very frame a fresh renderer draws whole, and a
// frame in which nothing changed is not drawn at all.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <optional>

#include "platform/headless.h"
#include "platform/sdl/data_paths.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/texture_cache.h"
#include "scenario.h"
#include "shell/game_shell.h"

namespace {

using namespace rinkside;
using platform::ControlKind;

// A software renderer drawing into a surface of its own.
struct Canvas {
    Canvas(sdl::Fonts &fonts, int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        draw = std::make_unique<sdl::Renderer>(renderer, fonts);
    }
    ~Canvas() {
        draw.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Output pixels that differ from another canvas's.
    long differingPixels(const Canvas &other) const {
        long n = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto *a = static_cast<const Uint32 *>(surface->pixels) + y * surface->pitch / 4;
            const auto *b = static_cast<const Uint32 *>(other.surface->pixels) + y * other.surface->pitch / 4;
            for (int x = 0; x < surface->w; ++x)
                n += a[x] != b[x];
        }
        return n;
    }
    SDL_Surface *surface = nullptr;
    SDL_Renderer *renderer = nullptr;
    std::unique_ptr<sdl::Renderer> draw;
};

// The game's font, for each of the suite's tests.
class RetainedLayer : public ::testing::Test {
  protected:
    void TearDown() override {
        font_.reset();
        TTF_Quit();
    }
    std::optional<sdl::Fonts> font_{std::in_place, sdl::fontFile()};
    sdl::Fonts &fonts_ = *font_;
};

// Changes a few controls of the screen on show the way routines and the
// window do: a new text, a fade, a move across its neighbours, a tint, one
// hidden, the pointer's hover and pressed looks.
void changeSomeControls(platform::Display &d) {
    bool text = false, faded = false, moved = false, tinted = false, hidden = false, hovered = false, pressed = false;
    for (const platform::Control &c : std::vector<platform::Control>(d.controls())) {
        const std::string &name = c.design.name;
        if (!text && c.design.kind == ControlKind::Text && !c.text.empty()) {
            d.setText(name, c.text + " 12345");
            text = true;
        } else if (!faded && c.design.kind == ControlKind::Button) {
            d.setAlpha(name, 0.4);
            faded = true;
        } else if (!moved && c.design.kind == ControlKind::Picture) {
            d.setPosition(name, c.rect.x + 37, c.rect.y + 11);
            moved = true;
        } else if (!tinted && c.design.kind == ControlKind::Button) {
            d.setTint(name, 0x30C060);
            tinted = true;
        } else if (!hidden && c.design.kind == ControlKind::Text) {
            d.setAlpha(name, 0.0);
            hidden = true;
        } else if (!hovered && c.design.kind == ControlKind::Button) {
            d.setState(name, platform::kHoverState, true);
            hovered = true;
        } else if (!pressed && c.design.kind == ControlKind::Button) {
            d.setState(name, platform::kPressedState, true);
            pressed = true;
        }
    }
}

TEST_F(RetainedLayer, APartlyComposedFrameIsTheWholeFrame) {
    struct Size {
        int w, h;
    };
    // The first window size, one where canvas units fall between pixels,
    // and a wide one with bars at the sides.
    const Size sizes[] = {{1280, 768}, {1001, 601}, {1920, 1000}};
    for (const ScreenInfo &info : screenTable()) {
        for (const Size &size : sizes) {
            if (size.w != 1001 && info.number != 5 && info.number != 145 && info.number != 215)
                continue; // every screen at the odd size, a few at the others
            SCOPED_TRACE("screen " + std::to_string(info.number) + " at " + std::to_string(size.w) + "x" +
                         std::to_string(size.h));
            scenario::Session session;
            session.platform().setRandomConstant(0.5);
            session.startIfNeeded();
            session.shell().enter(info.number);
            platform::Display &d = session.shell().display;

            Canvas kept(fonts_, size.w, size.h);
            kept.draw->draw(d);
            changeSomeControls(d);
            kept.draw->draw(d);
            SDL_RenderFlush(kept.renderer);
            EXPECT_GT(kept.draw->composedPixels(), 0);
            EXPECT_LT(kept.draw->composedPixels(), static_cast<long long>(size.w) * size.h);

            Canvas whole(fonts_, size.w, size.h);
            whole.draw->draw(d);
            SDL_RenderFlush(whole.renderer);
            EXPECT_EQ(kept.differingPixels(whole), 0);
        }
    }
}

TEST_F(RetainedLayer, ThePartOfAnotherScreenThatDiffersIsComposedToTheWholeFrame) {
    // Each screen after the one before it on the strip: the match phases
    // share most of their controls, other neighbours share a backdrop.
    const std::vector<ScreenInfo> &screens = screenTable();
    int partly = 0;
    for (std::size_t i = 1; i < screens.size(); ++i) {
        SCOPED_TRACE("screen " + std::to_string(screens[i - 1].number) + " then " + std::to_string(screens[i].number));
        scenario::Session session;
        session.platform().setRandomConstant(0.5);
        session.startIfNeeded();
        session.shell().enter(screens[i - 1].number);
        Canvas kept(fonts_, 1001, 601);
        kept.draw->draw(session.shell().display);
        session.shell().enter(screens[i].number);
        kept.draw->draw(session.shell().display);
        SDL_RenderFlush(kept.renderer);
        partly += kept.draw->composedPixels() < 1001 * 601;

        Canvas whole(fonts_, 1001, 601);
        whole.draw->draw(session.shell().display);
        SDL_RenderFlush(whole.renderer);
        EXPECT_EQ(kept.differingPixels(whole), 0);
    }
    EXPECT_GE(partly, 10); // the match phases at least
}

TEST_F(RetainedLayer, AFrameIsDrawnOnlyWhenWhatItShowsChanged) {
    scenario::Session session;
    session.platform().setRandomConstant(0.5);
    session.startIfNeeded();
    platform::Display &d = session.shell().display;
    const platform::Control *field = nullptr;
    for (const platform::Control &c : d.controls())
        if (c.design.kind == ControlKind::Text && !c.text.empty())
            field = &c;
    ASSERT_NE(field, nullptr);
    std::string name = field->design.name, text = field->text;

    Canvas canvas(fonts_, 1280, 768);
    EXPECT_TRUE(canvas.draw->drawIfChanged(d));
    EXPECT_FALSE(canvas.draw->drawIfChanged(d));
    // Writing what is already there changes nothing.
    d.setText(name, text);
    d.setAlpha(name, field->alpha);
    d.setPosition(name, field->rect.x, field->rect.y);
    EXPECT_FALSE(canvas.draw->drawIfChanged(d));
    d.setText(name, text + "!");
    EXPECT_TRUE(canvas.draw->drawIfChanged(d));
    EXPECT_FALSE(canvas.draw->drawIfChanged(d));
    // The window's own marks count as well.
    EXPECT_TRUE(canvas.draw->drawIfChanged(d, sdl::WindowMarks{true}));
    EXPECT_FALSE(canvas.draw->drawIfChanged(d, sdl::WindowMarks{true}));
    // A clip that moves is a change; one that is hidden is drawn no more.
    platform::ObjectId clip = d.addObject("dollarBill_mc", {300, 300, 80, 40}, 24);
    EXPECT_TRUE(canvas.draw->drawIfChanged(d, sdl::WindowMarks{true}));
    d.setObjectPosition(clip, 300, 300);
    EXPECT_FALSE(canvas.draw->drawIfChanged(d, sdl::WindowMarks{true}));
    d.setObjectPosition(clip, 301, 300);
    EXPECT_TRUE(canvas.draw->drawIfChanged(d, sdl::WindowMarks{true}));
    d.object(clip)->alpha = 0.0;
    EXPECT_TRUE(canvas.draw->drawIfChanged(d, sdl::WindowMarks{true}));
    d.object(clip)->frame = 7; // a hidden clip that plays on shows nothing new
    EXPECT_FALSE(canvas.draw->drawIfChanged(d, sdl::WindowMarks{true}));
}

TEST(TextureCache, KeepsWhatTheFrameUsesDropsTheLeastRecentlyUsedAndEveryOtherScale) {
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer *renderer = SDL_CreateSoftwareRenderer(surface);
    auto texture = [&] {
        return sdl::TextureCache::Entry{
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 32, 32), 32, 32};
    };
    const std::size_t each = 32 * 32 * 4;
    {
        sdl::TextureCache cache(3 * each);
        cache.beginFrame(1.0);
        for (const char *key : {"a", "b", "c", "d"})
            cache.put(key, texture());
        cache.trim(); // over budget, but the frame uses all four
        EXPECT_EQ(cache.size(), 4u);
        cache.beginFrame(1.0);
        ASSERT_NE(cache.find("a"), nullptr); // used again, so "b" is now the oldest
        cache.put("e", texture());
        cache.trim();
        EXPECT_EQ(cache.bytes(), 3 * each);
        EXPECT_NE(cache.find("a"), nullptr);
        EXPECT_EQ(cache.find("b"), nullptr);
        EXPECT_EQ(cache.find("c"), nullptr);
        EXPECT_NE(cache.find("e"), nullptr);
        // A failure is remembered and takes nothing of the budget.
        cache.put("missing", {});
        EXPECT_NE(cache.find("missing"), nullptr);
        EXPECT_EQ(cache.bytes(), 3 * each);
        // Another scale: nothing made for the old one stays.
        EXPECT_TRUE(cache.beginFrame(1.6));
        EXPECT_EQ(cache.size(), 0u);
        EXPECT_EQ(cache.bytes(), 0u);
        EXPECT_FALSE(cache.beginFrame(1.6));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(RendererChoice, SoftwareRasterizersAreKnownByName) {
    struct Case {
        const char *glRenderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sdl::isSoftwareRasterizer(c.glRenderer), c.software) << c.glRenderer;
}

} // namespace
