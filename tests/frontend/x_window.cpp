// rinkside-x-window: drives the game's X window from outside, as a player
// and a window manager would, for the smoke test.
//   rinkside-x-window close TITLE      asks the window to close (WM_DELETE_WINDOW)
//   rinkside-x-window click TITLE X Y  moves the pointer there and presses the left button
//   rinkside-x-window red TITLE X Y [SECONDS]  waits until the pixel there is clearly red
//   rinkside-x-window icon TITLE       the window carries an icon (_NET_WM_ICON)
//   rinkside-x-window hover TITLE X Y  moves the pointer there and waits until the pixel there lightens
//   rinkside-x-window flood TITLE N X Y         queues N key taps and N clicks there at once
// Each waits up to five seconds for the window (and the colour, unless told
// otherwise). Exit 0 on success, 1 otherwise.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace {

void shortWait() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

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

void close(Display *d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
}

void move(Display *d, Window w, int x, int y);

void pressAndRelease(Display *d, Window w, int x, int y) {
    XEvent b{};
    b.xbutton.type = ButtonPress;
    b.xbutton.window = w;
    b.xbutton.root = DefaultRootWindow(d);
    b.xbutton.x = x;
    b.xbutton.y = y;
    b.xbutton.button = Button1;
    b.xbutton.same_screen = True;
    XSendEvent(d, w, True, ButtonPressMask, &b);
    b.xbutton.type = ButtonRelease;
    b.xbutton.state = Button1Mask;
    XSendEvent(d, w, True, ButtonReleaseMask, &b);
}

void click(Display *d, Window w, int x, int y) {
    move(d, w, x, y);
    shortWait();
    pressAndRelease(d, w, x, y);
    XFlush(d);
}

// Queues `count` key taps and `count` clicks at (x, y) in one burst, faster
// than any player could.
void flood(Display *d, Window w, int count, int x, int y) {
    KeyCode key = XKeysymToKeycode(d, XStringToKeysym("a"));
    for (int i = 0; i < count; ++i) {
        XEvent k{};
        k.xkey.type = KeyPress;
        k.xkey.window = w;
        k.xkey.root = DefaultRootWindow(d);
        k.xkey.keycode = key;
        k.xkey.same_screen = True;
        XSendEvent(d, w, True, KeyPressMask, &k);
        k.xkey.type = KeyRelease;
        XSendEvent(d, w, True, KeyReleaseMask, &k);
        pressAndRelease(d, w, x, y);
        if (i % 1000 == 999)
            XFlush(d);
    }
    XSync(d, False);
}

void move(Display *d, Window w, int x, int y) {
    XEvent m{};
    m.xmotion.type = MotionNotify;
    m.xmotion.window = w;
    m.xmotion.root = DefaultRootWindow(d);
    m.xmotion.x = x;
    m.xmotion.y = y;
    m.xmotion.same_screen = True;
    XSendEvent(d, w, True, PointerMotionMask, &m);
    XFlush(d);
}

// The pixel's red, green and blue, or -1s when it cannot be read.
void pixel(Display *d, Window w, int x, int y, int &r, int &g, int &b) {
    r = g = b = -1;
    XImage *img = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img)
        return;
    unsigned long p = XGetPixel(img, 0, 0);
    XDestroyImage(img);
    r = static_cast<int>((p >> 16) & 255), g = static_cast<int>((p >> 8) & 255), b = static_cast<int>(p & 255);
}

bool isRed(Display *d, Window w, int x, int y) {
    int r = 0, g = 0, b = 0;
    pixel(d, w, x, y, r, g, b);
    return r >= 0 && r > g + 60 && r > b + 60;
}

int brightness(Display *d, Window w, int x, int y) {
    int r = 0, g = 0, b = 0;
    pixel(d, w, x, y, r, g, b);
    return r + g + b;
}

// Whether the window carries an icon of some width and height.
bool hasIcon(Display *d, Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    Atom icon = XInternAtom(d, "_NET_WM_ICON", False);
    if (XGetWindowProperty(d, w, icon, 0, 2, False, AnyPropertyType, &type, &format, &items, &after, &data) != Success)
        return false;
    bool sized = data != nullptr && format == 32 && items == 2 && reinterpret_cast<long *>(data)[0] > 0 &&
                 reinterpret_cast<long *>(data)[1] > 0;
    if (data)
        XFree(data);
    return sized;
}

} // namespace

int main(int argc, char **argv) {
    std::string cmd = argc > 1 ? argv[1] : "";
    bool withPoint = cmd == "click" || cmd == "red" || cmd == "hover";
    if (!(((cmd == "close" || cmd == "icon") && argc == 3) || (withPoint && argc == 5) ||
          ((cmd == "red" || cmd == "flood") && argc == 6))) {
        std::cerr << "usage: rinkside-x-window close TITLE | click TITLE X Y | red TITLE X Y [SECONDS] | icon TITLE | "
                     "hover TITLE X Y | flood TITLE N X Y\n";
        return 2;
    }
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::cerr << "rinkside-x-window: no display\n";
        return 1;
    }
    Window w = 0;
    for (int i = 0; i < 50 && !w; ++i) {
        w = findWindow(d, DefaultRootWindow(d), argv[2]);
        if (!w)
            shortWait();
    }
    int status = 0;
    if (!w) {
        std::cerr << "rinkside-x-window: no window titled " << argv[2] << "\n";
        status = 1;
    } else if (cmd == "close") {
        close(d, w);
    } else if (cmd == "icon") {
        status = hasIcon(d, w) ? 0 : 1;
        if (status)
            std::cerr << "rinkside-x-window: the window carries no icon\n";
    } else if (cmd == "hover") {
        int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
        int before = brightness(d, w, x, y);
        move(d, w, x, y);
        status = 1;
        for (int i = 0; i < 50 && status; ++i) {
            if (before >= 0 && brightness(d, w, x, y) > before + 20)
                status = 0;
            else
                shortWait();
        }
        if (status)
            std::cerr << "rinkside-x-window: the pixel at " << x << "," << y << " did not lighten under the pointer\n";
    } else if (cmd == "click") {
        click(d, w, std::atoi(argv[3]), std::atoi(argv[4]));
    } else if (cmd == "flood") {
        flood(d, w, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    } else {
        status = 1;
        int tries = argc == 6 ? 10 * std::atoi(argv[5]) : 50;
        for (int i = 0; i < tries && status; ++i) {
            if (isRed(d, w, std::atoi(argv[3]), std::atoi(argv[4])))
                status = 0;
            else
                shortWait();
        }
        if (status)
            std::cerr << "rinkside-x-window: the pixel at " << argv[3] << "," << argv[4] << " did not turn red\n";
    }
    XCloseDisplay(d);
    return status;
}
