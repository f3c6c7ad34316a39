// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

#include <algorithm>

namespace Placement
{
namespace
{

// One axis: centred on the screen's span, then kept inside the work area's, its start first.
int Place(int size, int screenStart, int screenSize, int workStart, int workSize)
{
    const int centred = screenStart + (screenSize - size) / 2;
    const int end = workStart + workSize - size;
    return std::max(workStart, std::min(centred, end));
}

} // namespace

Corner Centred(int outerWidth, int outerHeight, const Area& screen, const Area& work)
{
    return {Place(outerWidth, screen.Left, screen.Width, work.Left, work.Width),
        Place(outerHeight, screen.Top, screen.Height, work.Top, work.Height)};
}

bool Fits(int outerWidth, int outerHeight, const Area& work)
{
    return outerWidth <= work.Width && outerHeight <= work.Height;
}

} // namespace Placement
