// SPDX-License-Identifier: GPL-3.0-or-later
// The program's content as the executable's own resources: the word lists, the pictures and
// the icon are RT_RCDATA resources of language French (1036), compiled by windres and found with
// FindResource, which the platform's resource table then points into; and the program's icon.
#pragma once

#include "Win32Headers.h"

#include <span>

namespace win32
{

// Every RT_RCDATA resource of language French in the executable, by name. The names are as
// windres stores them, in capitals; the platform compares names ignoring case.
std::span<const Resource> ExecutableResources();

HICON ProgramIcon(bool small);

} // namespace win32
