// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's entry needs of the desktop it runs on. Each desktop backend's library (Qt,
// Win32, the browser) defines these; the entry itself is the same for all of them.
#pragma once

#include "Backend.h"

#include <memory>
#include <string>
#include <vector>

namespace Desktop
{

// The program's arguments as the command line gave them, in Windows-1252, its name first. The
// standard streams are ready for them once this returns (a Windows program started from a
// console attaches to it here).
std::vector<std::string> Arguments(int argc, char** argv);

// Installs the desktop's backend, which stays in use while the result lives. When no window can
// be opened at all (no display), says so on standard error and ends the program with `failure`.
std::unique_ptr<Backend> Open(const std::string& programName, int failure);

} // namespace Desktop
