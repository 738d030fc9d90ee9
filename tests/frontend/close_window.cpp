// rinkside-close-window TITLE: asks the X window of that title to close,
// the way a window manager's close button does (WM_DELETE_WINDOW). Waits up
// to five seconds for the window to appear. Exit 0 when the request went
// out.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstring>
#include <iostream>
#include <thread>

namespace {

Window findWindow(Display *d, Window w, const char *title) {
    char *name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match)
            return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i)
            found = findWindow(d, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: rinkside-close-window TITLE\n";
        return 2;
    }
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::cerr << "rinkside-close-window: no display\n";
        return 1;
    }
    Window w = 0;
    for (int i = 0; i < 50 && !w; ++i) {
        w = findWindow(d, DefaultRootWindow(d), argv[1]);
        if (!w)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!w) {
        std::cerr << "rinkside-close-window: no window titled " << argv[1] << "\n";
        XCloseDisplay(d);
        return 1;
    }
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    XCloseDisplay(d);
    return 0;
}
