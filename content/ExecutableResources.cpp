// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the content travels as the executable's own resources (EmbeddedResources.rc, made
// by this folder's CMakeLists.txt), and is read from there.
#include "EmbeddedResources.h"
#include "platform/win32/Win32Resources.h"

std::span<const Resource> EmbeddedResources()
{
    return win32::ExecutableResources();
}
