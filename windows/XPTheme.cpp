// SPDX-License-Identifier: GPL-3.0-or-later
#include "XPTheme.h"

#include "platform/Forms.h"

// Passes straight to InitCommonControls and hands no result back.
void InitializeXPTheme()
{
    InitCommonControls();
}
