// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StandIns.h"

#include "platform/Forms.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// Checks two lookups: font names to the faces drawn in their place, and beep codes to theme sound
// names.
TEST(StandIns, theDesignsFontsAreDrawnInTheirFreeStandIns)
{
    EXPECT_EQ(StandInFont("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(StandInFont("Comic Sans MS"), "Comic Neue");
    // Any other face is asked for under its own name.
    EXPECT_EQ(StandInFont("DejaVu Sans"), "DejaVu Sans");
    // The match is case-sensitive: a listed name in lower case passes through unchanged.
    EXPECT_EQ(StandInFont("ms sans serif"), "ms sans serif");
}

TEST(StandIns, eachBeepPlaysItsThemeSound)
{
    EXPECT_EQ(std::string(ThemeSoundFor(MB_ICONASTERISK)), "dialog-information");
    EXPECT_EQ(std::string(ThemeSoundFor(MB_ICONHAND)), "dialog-error");
    // A beep of 0 gets the plain bell.
    EXPECT_EQ(std::string(ThemeSoundFor(0)), "bell");
}

} // namespace
