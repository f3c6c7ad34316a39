// SPDX-License-Identifier: GPL-3.0-or-later
// The message box the game shows its verdicts and its errors in: modal, titled with the
// application's title, its text on lines as given and wrapped where too wide, one "OK" button that
// Enter and Escape press too, centred on the screen.
#pragma once

#include <QMargins>
#include <string>

namespace qt
{

// Shows `text` and returns once the box is dismissed. Lines wider than `wrapWidth` wrap; the box
// is centred by `frame`, the frame the desktop puts around the program's windows.
void ShowMessageBox(const std::string& text, int wrapWidth, QMargins frame);

} // namespace qt
