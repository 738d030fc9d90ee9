/*
 * Takes key presses and releases out of the events the X server sends for the game's window, and
 * leaves the window as it was when a step fails.
 */
#include "platform/sdl/x11_keys.h"

#include <SDL_syswm.h>

namespace rinkside::sdl {

void refuseKeyEvents(SDL_Window *window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL fills info only when the caller has set the version first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    // The X library SDL itself loaded; the game does not link it.
    void *xlib = SDL_LoadObject("libX11.so.6");
    if (xlib == nullptr)
        return;
    using GetAttributes = Status (*)(Display *, Window, XWindowAttributes *);
    using SelectInput = int (*)(Display *, Window, long);
    auto getAttributes = reinterpret_cast<GetAttributes>(SDL_LoadFunction(xlib, "XGetWindowAttributes"));
    auto selectInput = reinterpret_cast<SelectInput>(SDL_LoadFunction(xlib, "XSelectInput"));
    XWindowAttributes attributes{};
    // XSelectInput replaces this client's whole mask, so the current one is read first and only
    // the key bits are cleared.
    if (getAttributes && selectInput && getAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        selectInput(info.info.x11.display, info.info.x11.window,
                    attributes.your_event_mask & ~(KeyPressMask | KeyReleaseMask));
    SDL_UnloadObject(xlib);
#else
    (void)window;
#endif
}

} // namespace rinkside::sdl
