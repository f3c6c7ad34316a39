// SPDX-License-Identifier: GPL-3.0-or-later
// The message box: centred on the screen, titled with the application's title, no icon, the text
// with its line feeds, long lines wrapped at half the screen's width, and one "OK" that Enter and
// Escape press too. The system's MessageBox places itself and wraps at a width of its own
// choosing, so the box is a window of ours, run by a modal loop of our own.
#pragma once

#include <string>

namespace win32
{

class Win32Backend;

namespace Win32Dialogs
{

void ShowMessage(Win32Backend& backend, const std::string& title, const std::string& text);

} // namespace Win32Dialogs

} // namespace win32
