// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks of X itself when its windows are X windows (Qt's xcb plugin), on an X
// server of its own or through a Wayland compositor's XWayland: what only the window manager knows
// about a window before it is shown, and the keyboard while a window closes.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace qt
{

// The frame the window manager will draw around `window` once it is mapped, in the window's
// logical pixels: asked of the manager for the window as it stands (its kind, its title-bar
// buttons, whether it can be resized, and `maximized` or not: managers frame maximized windows
// differently), before it is shown. No frame where no window manager runs; nullopt when the
// desktop is not X, or the manager cannot tell or does not answer in time.
std::optional<QMargins> AskFrameExtents(QWidget& window, bool maximized);

// True when `window` is an X window under a manager that maximizes windows but tells beforehand
// neither the frame it draws around them nor the part of the screen its panels leave free
// (weston's, through XWayland): the size of a maximized window is known only once the manager has
// shown it.
bool XMaximizedSizeKnownOnlyOnceShown(QWidget& window);

// Asks the window manager for a title bar without a single button on `window`, as the program
// asks for it (no close box, no minimize, no maximize), when `window` is an X window. Qt leaves
// the decorations of such a window to the manager, and some draw them all: weston's a maximize box
// that would stretch a window of a fixed size. Call it after each change of the window's flags.
void XBareTitleBar(QWidget& window);

// Keeps the keyboard for `beneath`, the window that `closing` stands over, while `closing` leaves
// the screen, until one of the program's windows has the keyboard again, or for a few seconds at
// most. Through XWayland, a closed window's surface stays on the screen for a second, weston then
// fades it out for another, and all that time weston's window manager sends the keys to no X window
// at all: the first keys meant for the window beneath would be lost. A keyboard grab on that window
// takes them there instead. Call it just before `closing` is hidden; it does nothing when the
// windows are not X windows.
void XKeepKeyboardBeneath(const QWidget& closing, const QWidget& beneath);

} // namespace qt
