// rinkside: the game in a window. One thread runs everything: input events,
// the core's timers and its 30 frame ticks a second, driven from the real
// clock. When nothing animates, the loop sleeps until the next timer or
// input.
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>

#include "advert_key.h"
#include "platform/scheduler.h"
#include "platform/sdl/art_check.h"
#include "platform/sdl/data_paths.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/pointer_marks.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/snapshot.h"
#include "platform/sdl/window_icon.h"
#include "shell/game_shell.h"

namespace {

// With RINKSIDE_STARTUP_STATS set: the time from process start to the first
// presented frame and the peak resident memory so far.
void printStartupStats() {
    double startedSec = -1;
    if (std::FILE *f = std::fopen("/proc/self/stat", "r")) {
        char buf[1024] = {};
        std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        // Field 22, the start time in clock ticks since boot, counts from
        // the end of the command name in parentheses (field 2).
        const char *at = n > 0 ? std::strrchr(buf, ')') : nullptr;
        for (int field = 2; field < 22 && at != nullptr; ++field)
            at = std::strchr(at + 1, ' ');
        unsigned long long ticks = 0;
        if (at != nullptr && std::sscanf(at, " %llu", &ticks) == 1)
            startedSec = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    double nowSec = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) / 1e9;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (startedSec >= 0)
        std::fprintf(stderr, "rinkside: first frame %.0f ms after process start\n", (nowSec - startedSec) * 1000.0);
    std::fprintf(stderr, "rinkside: peak resident memory %ld KiB\n", usage.ru_maxrss);
}

using namespace rinkside;

struct Window {
    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
    ~Window() {
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
    }
};

class Game {
  public:
    Game(SDL_Window *window, SDL_Renderer *renderer, sdl::Fonts &fonts)
        : window_(window), renderer_(renderer), shell_(platform_, scheduler_), draw_(renderer, fonts) {
        handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        arrowCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        if (const char *path = std::getenv("RINKSIDE_SAVE_FIRST_FRAME"))
            firstFramePath_ = path;
    }
    ~Game() {
        SDL_SetCursor(nullptr);
        if (handCursor_)
            SDL_FreeCursor(handCursor_);
        if (arrowCursor_)
            SDL_FreeCursor(arrowCursor_);
    }

    GameShell &shell() { return shell_; }

    int run() {
        start_ = SDL_GetTicks64();
        shell_.start();
        while (running_) {
            // Draw only what may have changed: after input, a timer tick, a
            // frame that animated, the advert banner coming or going, or a
            // button's hover or pressed look.
            std::int64_t due = 0;
            bool ticked = animating() || (scheduler_.nextTimerDue(due) && due <= now());
            catchUp();
            bool advert = platform_.advertVisible(SDL_GetTicks64());
            bool pointerLooks = updatePointerLooks();
            if (ticked || animating() || advert != advertShown_ || dirty_ || pointerLooks) {
                advertShown_ = advert;
                dirty_ = false;
                drawFrame();
            }
            updateCursor();
            SDL_Event e;
            int timeout = waitTimeout();
            bool got = timeout < 0 ? SDL_WaitEvent(&e) != 0 : SDL_WaitEventTimeout(&e, timeout) != 0;
            if (got) {
                handle(e);
                while (running_ && SDL_PollEvent(&e))
                    handle(e);
            }
        }
        platform_.stopAllSounds();
        return 0;
    }

  private:
    std::int64_t now() const { return static_cast<std::int64_t>(SDL_GetTicks64() - start_); }

    void catchUp() {
        scheduler_.advanceTo(std::max(scheduler_.time(), now()));
        platform_.deliverSounds(); // the worker wakes the loop when one is made
        platform_.forgetEndedSounds();
    }

    bool animating() const { return scheduler_.frameHandlerCount() > 0 || shell_.display.playingClipCount() > 0; }

    // Milliseconds to sleep; -1 for "until the next input".
    int waitTimeout() const {
        std::int64_t next = std::numeric_limits<std::int64_t>::max();
        if (animating())
            next = scheduler_.nextFrameDue();
        std::int64_t due = 0;
        if (scheduler_.nextTimerDue(due))
            next = std::min(next, due);
        if (platform_.advertVisible(SDL_GetTicks64()))
            next = std::min(next, static_cast<std::int64_t>(platform_.advertHiddenAt() - start_));
        if (next == std::numeric_limits<std::int64_t>::max())
            return -1;
        return static_cast<int>(std::clamp<std::int64_t>(next - now(), 0, 60000));
    }

    void drawFrame() {
        draw_.draw(shell_.display, platform_.advertVisible(SDL_GetTicks64()));
        if (!firstFramePath_.empty()) {
            if (!sdl::saveRendererPng(renderer_, firstFramePath_))
                std::cerr << "rinkside: cannot save the first frame to " << firstFramePath_ << "\n";
            firstFramePath_.clear();
        }
        SDL_RenderPresent(renderer_);
        if (!firstPresented_) {
            firstPresented_ = true;
            if (std::getenv("RINKSIDE_STARTUP_STATS"))
                printStartupStats();
        }
    }

    // Output pixels per window point (high-DPI screens have more than one).
    void windowToPixels(double wx, double wy, double &px, double &py) const {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        px = wx * ow / std::max(1, ww);
        py = wy * oh / std::max(1, wh);
    }

    // The button at an output pixel, or "".
    std::string buttonAtPixels(double px, double py) const {
        double cx = 0, cy = 0;
        return draw_.view().toCanvas(px, py, cx, cy) ? sdl::buttonAt(shell_.display, cx, cy) : std::string();
    }

    void pressAtPixels(double px, double py, bool byTouch) {
        std::string button = buttonAtPixels(px, py);
        if (button.empty())
            return;
        if (shell_.isBound(button)) { // held down until the release
            held_ = button;
            heldByTouch_ = byTouch;
        }
        catchUp(); // the press comes after everything due before it
        shell_.press(button);
        dirty_ = true;
    }

    // The hover look on the button under the mouse and the pressed look on
    // the one held down (while the mouse stays on it), for buttons that take
    // a press. True when a look changed: the frame must be drawn again.
    bool updatePointerLooks() {
        std::string under = hasPointer_ ? buttonAtPixels(pointerX_, pointerY_) : std::string();
        if (!under.empty() && !shell_.isBound(under))
            under.clear();
        bool down = !held_.empty() && (heldByTouch_ || held_ == under);
        std::string pressed = down ? held_ : std::string();
        return sdl::markPointer(shell_.display, under == pressed ? std::string() : under, pressed);
    }

    void updateCursor() {
        double cx = 0, cy = 0;
        bool overButton = hasPointer_ && draw_.view().toCanvas(pointerX_, pointerY_, cx, cy) &&
                          !sdl::buttonAt(shell_.display, cx, cy).empty();
        SDL_Cursor *want = shell_.display.handCursor() && overButton ? handCursor_ : arrowCursor_;
        if (want && want != SDL_GetCursor())
            SDL_SetCursor(want);
    }

    void handle(const SDL_Event &e) {
        switch (e.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                running_ = false;
            if (e.window.event == SDL_WINDOWEVENT_LEAVE)
                hasPointer_ = false;
            dirty_ = true; // shown, exposed, resized, moved to another screen
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            dirty_ = true;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                break; // a finger hovers over nothing
            windowToPixels(e.motion.x, e.motion.y, pointerX_, pointerY_);
            hasPointer_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                break; // touches arrive as finger events
            double px = 0, py = 0;
            windowToPixels(e.button.x, e.button.y, px, py);
            pressAtPixels(px, py, false);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !heldByTouch_)
                held_.clear();
            break;
        case SDL_FINGERUP:
            if (heldByTouch_)
                held_.clear();
            break;
        case SDL_FINGERDOWN: {
            int ow = 1, oh = 1;
            SDL_GetRendererOutputSize(renderer_, &ow, &oh);
            pressAtPixels(e.tfinger.x * ow, e.tfinger.y * oh, true);
            break;
        }
        default:
            break;
        }
    }

    SDL_Window *window_;
    SDL_Renderer *renderer_;
    sdl::SdlPlatform platform_;
    platform::Scheduler scheduler_;
    GameShell shell_;
    sdl::Renderer draw_;
    SDL_Cursor *handCursor_ = nullptr;
    SDL_Cursor *arrowCursor_ = nullptr;
    std::uint64_t start_ = 0;
    bool running_ = true;
    bool dirty_ = true;
    bool advertShown_ = false;
    bool hasPointer_ = false;
    double pointerX_ = 0, pointerY_ = 0;
    std::string held_; // the button pressed down and not yet released
    bool heldByTouch_ = false;
    std::string firstFramePath_;
    bool firstPresented_ = false;
};

// SDL falls back to an invisible off-screen display when there is none;
// the game then says so instead of running unseen.
bool displayMissing() {
    bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
    if (!chosen && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        return true;
#endif
    return false;
}

} // namespace

int main(int, char **) {
    // The data folder and every artwork file first: a missing or broken
    // one is a line saying which, not a crash later.
    if (std::string problem = sdl::dataProblem(); !problem.empty()) {
        std::cerr << "rinkside: " << problem << "\n";
        return 1;
    }
    if (displayMissing()) {
        std::cerr << "rinkside: no display found (DISPLAY and WAYLAND_DISPLAY are not set)\n";
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A windowed game: let the desktop compositor and screen saver be, and
    // let the first click into the window count.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Rinkside");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "rinkside: cannot open a display: " << SDL_GetError() << "\n";
        return 1;
    }
    if (const char *driver = SDL_GetCurrentVideoDriver();
        std::getenv("SDL_VIDEODRIVER") == nullptr && driver != nullptr &&
        (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
        std::cerr << "rinkside: no display found\n";
        SDL_Quit();
        return 1;
    }
    int status = 0;
    try {
        sdl::Fonts fonts(sdl::fontFile());
        Window w;
        w.window = SDL_CreateWindow("Rinkside", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 768,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (w.window == nullptr)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(w.window, 400, 240);
        if (std::string error; !sdl::setWindowIcon(w.window, error))
            std::cerr << "rinkside: the window keeps the desktop's icon: " << error << "\n";
        w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
        if (w.renderer == nullptr)
            w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
        if (w.renderer == nullptr)
            throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
        auto game = std::make_unique<Game>(w.window, w.renderer, fonts);
        game->shell().advertPublisherKey = kAdvertPublisherKey;
        status = game->run();
    } catch (const std::exception &e) {
        std::cerr << "rinkside: " << e.what() << "\n";
        status = 1;
    }
    TTF_Quit();
    SDL_Quit();
    return status;
}
