// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes on the screen when it is centred: the rule every backend places its
// windows by, in whatever pixels the backend counts (all the sizes given in the same ones).
#pragma once

namespace Placement
{

struct Area {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const Area&) const = default;
};

struct Corner {
    int Left = 0;
    int Top = 0;
    bool operator==(const Corner&) const = default;
};

// The top-left corner of a window of that outer size (its frame included) centred on `screen`,
// then moved as little as it takes to lie inside `work` (the screen less its task bars). A window
// wider or taller than the work area starts at its left or top edge: its title bar and its
// top-left part stay reachable.
Corner Centred(int outerWidth, int outerHeight, const Area& screen, const Area& work);

// Whether a window of that outer size fits in the work area at all.
bool Fits(int outerWidth, int outerHeight, const Area& work);

} // namespace Placement
