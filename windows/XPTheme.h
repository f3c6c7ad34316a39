// SPDX-License-Identifier: GPL-3.0-or-later
// Gives the program's controls the desktop's own visual style, before any window is made.
#pragma once

void InitializeXPTheme();
