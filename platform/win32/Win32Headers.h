// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows headers beside the platform's own. A few names are both: Windows defines RT_RCDATA,
// FindResource, the VK_ and MB_ constants as macros, and declares MessageBeep and
// InitCommonControls as functions of its own. Here the macros give way to the platform's
// constants of the same values, and the platform's two free functions, which the backend never
// calls, are declared out of the way, so that MessageBeep and InitCommonControls name Windows'.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// Needs the types of windows.h before it.
#include <commctrl.h>

#undef RT_RCDATA
#undef FindResource
#undef VK_TAB
#undef VK_RETURN
#undef VK_ESCAPE
#undef VK_SPACE
#undef VK_LEFT
#undef VK_UP
#undef VK_RIGHT
#undef VK_DOWN
#undef VK_F1
#undef MB_ICONHAND
#undef MB_ICONASTERISK

#include "platform/Backend.h"
#include "platform/Controls.h"
#define MessageBeep PlatformMessageBeep
#define InitCommonControls PlatformInitCommonControls
#include "platform/Forms.h"
#undef MessageBeep
#undef InitCommonControls
