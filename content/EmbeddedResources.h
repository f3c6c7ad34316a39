// The content built into the executable: the ten word lists, the 21 basket pictures and the
// program icon ("MAINICON", a PNG), all of type RT_RCDATA, language French.
#pragma once

#include "platform/Resources.h"

#include <span>

std::span<const Resource> EmbeddedResources();
