#include "platform/sdl/window_game.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "platform/sdl/pointer_marks.h"
#include "platform/sdl/snapshot.h"
#include "platform/sdl/startup_stats.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/x11_keys.h"

namespace rinkside::sdl {

namespace {

volatile std::sig_atomic_t quitSignal = 0;

// Should the game not have ended a second after the signal, the signal
// ends it as it would have without a handler.
void onQuitTimeout(int) {
    signal(quitSignal, SIG_DFL);
    raise(quitSignal);
}

void onQuitSignal(int number) {
    if (quitSignal == 0) {
        quitSignal = number;
        signal(SIGALRM, onQuitTimeout);
        alarm(1);
    }
}

} // namespace

void installQuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool quitSignalled() { return quitSignal != 0; }

bool startSdl() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A windowed game: let the desktop compositor and screen saver be, let
    // the first click into the window count, and take a click without
    // capturing the mouse (the game acts on the press alone, and on X11
    // each capture costs two round trips to the server).
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Rinkside");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return false;
    SDL_StopTextInput();
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP, SDL_TEXTEDITING, SDL_TEXTEDITING_EXT, SDL_TEXTINPUT, SDL_KEYMAPCHANGED,
                        SDL_MOUSEWHEEL, SDL_FINGERMOTION, SDL_MULTIGESTURE, SDL_DOLLARGESTURE})
        SDL_EventState(type, SDL_IGNORE);
    return true;
}

GameWindow::GameWindow() {
    window = SDL_CreateWindow("Rinkside", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 768,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, 400, 240);
    if (std::string error; !setWindowIcon(window, error))
        std::cerr << "rinkside: the window keeps the desktop's icon: " << error << "\n";
    refuseKeyEvents(window);
}

void GameWindow::createRenderer(GlProbe &probe) {
    renderer = createWindowRenderer(window, probe);
    if (renderer == nullptr)
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
}

GameWindow::~GameWindow() {
    if (renderer)
        SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

WindowGame::WindowGame(SDL_Window *window, Fonts &fonts)
    : window_(window), fonts_(fonts), shell_(platform_, scheduler_) {
    handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrowCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (const char *path = std::getenv("RINKSIDE_SAVE_FIRST_FRAME"))
        firstFramePath_ = path;
}

void WindowGame::start() {
    if (started_)
        return;
    started_ = true;
    start_ = SDL_GetTicks64();
    shell_.start();
}

void WindowGame::prepareFirstFrame() {
    start();
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    SDL_Surface *surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer *offscreen = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (offscreen) {
        Renderer draw(offscreen, fonts_);
        draw.keepSurfacesIn(&firstFrame_);
        draw.draw(shell_.display, WindowMarks{platform_.advertVisible(SDL_GetTicks64())});
    }
    if (offscreen)
        SDL_DestroyRenderer(offscreen);
    SDL_FreeSurface(surface);
}

void WindowGame::attach(SDL_Renderer *renderer) {
    renderer_ = renderer;
    draw_ = std::make_unique<Renderer>(renderer, fonts_);
    draw_->takeSurfacesFrom(&firstFrame_);
}

WindowGame::~WindowGame() {
    SDL_SetCursor(nullptr);
    if (handCursor_)
        SDL_FreeCursor(handCursor_);
    if (arrowCursor_)
        SDL_FreeCursor(arrowCursor_);
}

int WindowGame::run() {
    runUntil([] { return false; }, -1);
    platform_.stopAllSounds();
    return 0;
}

bool WindowGame::runUntil(const std::function<bool()> &done, std::int64_t limitMs) {
    start();
    std::uint64_t until = limitMs < 0 ? std::numeric_limits<std::uint64_t>::max()
                                      : SDL_GetTicks64() + static_cast<std::uint64_t>(limitMs);
    while (running_ && !quitSignalled()) {
        catchUp();
        if (done())
            return true;
        updatePointerLooks();
        present();
        updateCursor();
        if (SDL_GetTicks64() >= until)
            return false;
        // Time to spare before the next frame: get a clip's artwork ready.
        int timeout = waitTimeout(until);
        if (timeout >= kPrepareAheadMs && draw_->prepareAhead())
            timeout = waitTimeout(until);
        handleEvents(timeout);
    }
    return false;
}

std::int64_t WindowGame::now() const { return static_cast<std::int64_t>(SDL_GetTicks64() - start_); }

void WindowGame::catchUp() {
    scheduler_.advanceTo(std::max(scheduler_.time(), now()));
    platform_.deliverSounds(); // the worker wakes the loop when one is made
    platform_.forgetEndedSounds();
}

bool WindowGame::animating() const {
    return scheduler_.frameHandlerCount() > 0 || shell_.display.playingClipCount() > 0;
}

// Milliseconds to sleep: until the next frame tick when something animates,
// the next timer, the advert banner going, or `until`, whichever is first.
int WindowGame::waitTimeout(std::uint64_t until) const {
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    if (animating())
        next = scheduler_.nextFrameDue();
    std::int64_t due = 0;
    if (scheduler_.nextTimerDue(due))
        next = std::min(next, due);
    if (platform_.advertVisible(SDL_GetTicks64()))
        next = std::min(next, static_cast<std::int64_t>(platform_.advertHiddenAt() - start_));
    if (until != std::numeric_limits<std::uint64_t>::max())
        next = std::min(next, static_cast<std::int64_t>(until - start_));
    if (next == std::numeric_limits<std::int64_t>::max())
        return kLongestWaitMs;
    return static_cast<int>(std::clamp<std::int64_t>(next - now(), 0, kLongestWaitMs));
}

void WindowGame::present() {
    WindowMarks marks{platform_.advertVisible(SDL_GetTicks64())};
    if (mustDraw_)
        draw_->draw(shell_.display, marks);
    else if (!draw_->drawIfChanged(shell_.display, marks))
        return;
    mustDraw_ = false;
    if (!firstFramePath_.empty()) {
        if (!saveRendererPng(renderer_, firstFramePath_))
            std::cerr << "rinkside: cannot save the first frame to " << firstFramePath_ << "\n";
        firstFramePath_.clear();
    }
    SDL_RenderPresent(renderer_);
    if (framesPresented_++ == 0) {
        draw_->takeSurfacesFrom(nullptr);
        firstFrame_.clear();
        if (startupStatsWanted())
            printStartupStats("rinkside", renderer_);
    }
}

// Output pixels per window point (high-DPI screens have more than one).
void WindowGame::windowToPixels(double wx, double wy, double &px, double &py) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    px = wx * ow / std::max(1, ww);
    py = wy * oh / std::max(1, wh);
}

// The button at an output pixel, or "".
std::string WindowGame::buttonAtPixels(double px, double py) const {
    double cx = 0, cy = 0;
    return draw_->view().toCanvas(px, py, cx, cy) ? buttonAt(shell_.display, cx, cy) : std::string();
}

void WindowGame::pressAtPixels(double px, double py, bool byTouch) {
    std::string button = buttonAtPixels(px, py);
    if (button.empty())
        return;
    if (shell_.isBound(button)) { // held down until the release
        held_ = button;
        heldByTouch_ = byTouch;
    }
    catchUp(); // the press comes after everything due before it
    shell_.press(button);
}

// The hover look on the button under the mouse and the pressed look on the
// one held down (while the mouse stays on it), for buttons that take a
// press. They are states of the display model: a moved mark is a changed
// frame, a resting pointer changes nothing.
void WindowGame::updatePointerLooks() {
    std::string under = hasPointer_ ? buttonAtPixels(pointerX_, pointerY_) : std::string();
    if (!under.empty() && !shell_.isBound(under))
        under.clear();
    bool down = !held_.empty() && (heldByTouch_ || held_ == under);
    std::string pressed = down ? held_ : std::string();
    markPointer(shell_.display, under == pressed ? std::string() : under, pressed);
}

void WindowGame::updateCursor() {
    double cx = 0, cy = 0;
    bool overButton = hasPointer_ && draw_->view().toCanvas(pointerX_, pointerY_, cx, cy) &&
                      !buttonAt(shell_.display, cx, cy).empty();
    SDL_Cursor *want = shell_.display.handCursor() && overButton ? handCursor_ : arrowCursor_;
    if (want && want != SDL_GetCursor())
        SDL_SetCursor(want);
}

// Waits up to timeoutMs for input, then handles what is queued, up to
// kEventsPerFrame events; the rest waits for the next round.
void WindowGame::handleEvents(int timeoutMs) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeoutMs) == 0)
        return;
    handle(e);
    for (int n = 1; n < kEventsPerFrame && running_ && !quitSignalled() && SDL_PollEvent(&e); ++n)
        handle(e);
}

void WindowGame::handle(const SDL_Event &e) {
    switch (e.type) {
    case SDL_QUIT:
        running_ = false;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            running_ = false;
        if (e.window.event == SDL_WINDOWEVENT_LEAVE)
            hasPointer_ = false;
        mustDraw_ = true; // shown, exposed, resized, moved to another screen
        break;
    case SDL_RENDER_TARGETS_RESET:
        draw_->targetsLost();
        mustDraw_ = true;
        break;
    case SDL_RENDER_DEVICE_RESET:
        draw_->deviceLost();
        mustDraw_ = true;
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

} // namespace rinkside::sdl
