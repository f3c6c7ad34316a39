// SPDX-License-Identifier: GPL-3.0-or-later
// What only the X window manager knows about a window before it is shown.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

// The frame the window manager will draw around `window` once it is mapped, in the window's
// logical pixels: asked of the manager for the window as it stands (its kind, its title-bar
// buttons, whether it can be resized, and `maximized` or not: managers frame maximized windows
// differently), before it is shown. No frame where no window manager runs; nullopt when the
// desktop is not X, or the manager cannot tell or does not answer in time.
std::optional<QMargins> AskFrameExtents(QWidget& window, bool maximized);
