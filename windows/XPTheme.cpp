#include "XPTheme.h"

#include "platform/Forms.h"

void InitializeXPTheme()
{
    InitCommonControls();
}
