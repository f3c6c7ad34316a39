// SPDX-License-Identifier: GPL-3.0-or-later
// The content built into the executable: the ten word lists, the 21 basket pictures with their
// renderings at twice the size for high-resolution screens ("BROZET<n>@2x"), and the program
// icon ("MAINICON", a PNG), all of type RT_RCDATA, language French.
#pragma once

#include "platform/Resources.h"

#include <span>

std::span<const Resource> EmbeddedResources();
