// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does itself when its windows are a Wayland compositor's surfaces (Qt's wayland
// plugin): there, only the compositor knows the size of a maximized window, and the compositor
// alone moves the keyboard from one window to another.
#pragma once

#include "platform/Backend.h"

#include <optional>

class QWidget;

namespace qt
{

// True when the windows are native Wayland surfaces, false on X (XWayland included).
bool IsWaylandClient();

// The client size that the compositor gives `window` once shown maximized, asked of it through a
// stand-in window with the same title-bar hints that is never drawn, so never seen. Nothing when
// the compositor does not answer within a second.
std::optional<TSize> WaylandMaximizedClientSize(const QWidget& window);

// Takes a window off the screen before Qt hides it. Qt destroys a hidden window's surface at once,
// and a compositor that fades closed windows out (weston does, for about a second) keeps the
// keyboard on the fading surface all that time, so that the keys meant for the window beneath are
// lost. A surface that was taken off the screen first is not faded: the keyboard goes back to the
// window beneath as soon as the surface is gone.
void WaylandUnmap(QWidget& window);

} // namespace qt
