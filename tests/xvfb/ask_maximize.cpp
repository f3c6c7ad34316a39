// SPDX-License-Identifier: GPL-3.0-or-later
// ask_maximize WINDOW-ID on|off: asks the window manager to maximize a window, or to give it its
// own size back, as a task bar or the window's menu does, by the _NET_WM_STATE message of the
// EWMH. A manager that does not allow the window to be maximized leaves it as it is.
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[2], "on") != 0 && std::strcmp(argv[2], "off") != 0)) {
        std::fprintf(stderr, "usage: ask_maximize WINDOW-ID on|off\n");
        return 2;
    }
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (*argv[1] == '\0' || *end != '\0' || window == 0) {
        std::fprintf(stderr, "ask_maximize: not a window id: %s\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "ask_maximize: cannot open the display\n");
        return 1;
    }
    constexpr long remove = 0, add = 1;
    constexpr long fromTaskBar = 2; // the EWMH's source of pagers and task bars
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = std::strcmp(argv[2], "on") == 0 ? add : remove;
    event.xclient.data.l[1]
        = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2]
        = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = fromTaskBar;
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
        SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
