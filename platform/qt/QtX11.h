// What the program does itself when its windows are X windows (Qt's xcb plugin), on an X server of
// its own or through a Wayland compositor's XWayland.
#pragma once

class QWidget;

// Keeps the keyboard for the window beneath `closing` (the one it stands over) while `closing`
// leaves the screen, until one of the program's windows has the keyboard again, or for a few
// seconds at most. Through XWayland, a closed window's surface stays on the screen for a second,
// weston then fades it out for another, and all that time weston's window manager sends the keys
// to no X window at all: the first keys meant for the window beneath would be lost. A keyboard
// grab on that window takes them there instead. Call it just before `closing` is hidden; it does
// nothing when the windows are not X windows.
void XKeepKeyboardBeneath(const QWidget& closing);
