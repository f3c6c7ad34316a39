// SPDX-License-Identifier: GPL-3.0-or-later
// The program from start to end, on whatever backend is installed: sets up, makes the three
// windows, runs until the start window is closed, then frees everything.
#pragma once

int RunProgram();
