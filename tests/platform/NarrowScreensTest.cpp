// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NarrowScreens.h"

#include "platform/Forms.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace
{

// `drawn` is the client area in real screen pixels. `expected` holds the size the form is laid out
// in and the factor that brings it back to the screen.
struct FitCase {
    int screenWidth;
    TSize drawn;
    ScreenFit expected;
};

TEST(NarrowScreens, fitsTheClientToTheScreen)
{
    // The screen's width decides, not the client's: 1018 on a screen of 1024 stays as it is. For
    // 794 by 560 on a screen of 800 the height is 560 * 1024 / 794 = 722.2, so 722, and the scale
    // is 794 / 1024. An empty client keeps scale 1, which avoids dividing by zero.
    const FitCase cases[] = {
        // As wide as the narrowest desktop and wider: as it is, whatever its frame leaves.
        {1024, {1024, 768}, {{1024, 768}, 1}},
        {1024, {1018, 740}, {{1018, 740}, 1}},
        {1280, {1280, 770}, {{1280, 770}, 1}},
        // Narrower: laid out 1,024 wide, as high in proportion, rounded down.
        {800, {800, 570}, {{1024, 729}, 800.0 / 1024}},
        {800, {794, 560}, {{1024, 722}, 794.0 / 1024}},
        {768, {768, 1024}, {{1024, 1365}, 0.75}},
        // Nothing to lay out yet.
        {800, {0, 0}, {{0, 0}, 1}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.screenWidth << " " << c.drawn.Width << "x" << c.drawn.Height);
        const ScreenFit fit = FitToScreen(c.screenWidth, c.drawn);
        EXPECT_EQ(fit.Client, c.expected.Client);
        EXPECT_DOUBLE_EQ(fit.Scale, c.expected.Scale);
    }
}

TEST(NarrowScreens, aPointOfTheScreenLiesInTheLaidOutPixelDrawnThere)
{
    for (const double scale : {800.0 / 1024, 794.0 / 1024, 0.75, 1.0}) {
        for (int onScreen = 0; onScreen < 800; ++onScreen) {
            const int laidOut = FromScreen(onScreen, scale);
            // Together the two checks pin the result to one value: the last laid-out pixel that is
            // not drawn beyond the point. At a scale below 1 several laid-out pixels can share a
            // screen pixel, so a result one off would fail one of the checks.
            EXPECT_LE(ToScreen(laidOut, scale), onScreen) << scale << " " << onScreen;
            EXPECT_GT(ToScreen(laidOut + 1, scale), onScreen) << scale << " " << onScreen;
        }
    }
}

TEST(NarrowScreens, onlyAMaximizedFormFillsTheScreen)
{
    headless::HeadlessBackend backend;
    TForm form {nullptr};
    // A new form is not maximized, so it does not fill the screen until its state is set.
    EXPECT_FALSE(FillsScreen(form));
    form.SetWindowState(TWindowState::wsMaximized);
    EXPECT_TRUE(FillsScreen(form));
}

} // namespace
