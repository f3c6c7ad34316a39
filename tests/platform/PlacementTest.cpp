// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Placement.h"

#include <gtest/gtest.h>

namespace
{

using Placement::Area;
using Placement::Corner;

// `width` and `height` are those of the window to place. `what` is printed when the case fails.
struct Case {
    const char* what;
    int width;
    int height;
    Area screen;
    Area work;
    Corner expected;
};

// An area is given as left, top, width and height, not as two corners: the one right of the bar
// starts at 60 and is 1220 wide, which ends at 1280.
const Area Screen {0, 0, 1280, 800};
const Area BelowBar {0, 0, 1280, 760}; // a task bar along the bottom
const Area AboveBar {0, 40, 1280, 760}; // along the top
const Area RightOfBar {60, 0, 1220, 800}; // along the left

// The window is centred on the screen first: 700 by 480 gives (1280 - 700) / 2 = 290 and (800 -
// 480) / 2 = 160. Then it is moved into the work area: a height of 750 gives a top of 25 and a
// bottom of 775, past 760, so the top becomes 10. If it is too large to fit, the top left edge
// wins. Screens may start at negative coordinates: -1280 + 290 = -990.
const Case Cases[] = {
    {"a window that fits is centred on the screen", 700, 480, Screen, BelowBar, {290, 160}},
    {"centred on the screen, not on the work area", 700, 480, Screen, AboveBar, {290, 160}},
    {"its bottom kept off the task bar", 700, 750, Screen, BelowBar, {290, 10}},
    {"its top kept off the task bar", 700, 750, Screen, AboveBar, {290, 40}},
    {"its left kept off the task bar", 1200, 480, Screen, RightOfBar, {60, 160}},
    {"exactly the work area", 1280, 760, Screen, BelowBar, {0, 0}},
    {"wider and taller than the work area: at its top left", 1400, 900, Screen, BelowBar, {0, 0}},
    {"taller than the work area under a bar at the top", 700, 900, Screen, AboveBar, {290, 40}},
    {"wider than the work area right of a bar", 1250, 480, Screen, RightOfBar, {60, 160}},
    {"on a screen left of the primary one", 700, 480, {-1280, 0, 1280, 1024}, {-1280, 0, 1280, 984},
        {-990, 272}},
};

TEST(Placement, aCentredWindowStaysInsideTheWorkArea)
{
    for (const Case& c : Cases) {
        const Corner corner = Placement::Centred(c.width, c.height, c.screen, c.work);
        EXPECT_EQ(corner.Left, c.expected.Left) << c.what;
        EXPECT_EQ(corner.Top, c.expected.Top) << c.what;
    }
}

TEST(Placement, aWindowFitsOnlyWhenNeitherSideIsLargerThanTheWorkArea)
{
    // A window of exactly the work area's size still fits; one pixel more on either side does not.
    EXPECT_TRUE(Placement::Fits(1280, 760, BelowBar));
    EXPECT_FALSE(Placement::Fits(1281, 760, BelowBar));
    EXPECT_FALSE(Placement::Fits(1280, 761, BelowBar));
    EXPECT_TRUE(Placement::Fits(0, 0, BelowBar));
}

} // namespace
