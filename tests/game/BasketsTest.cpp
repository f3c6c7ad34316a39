// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Baskets.h"

#include "GameFixture.h"

#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace
{

using Baskets = GameFixture;

// Slots count from 1 while the vector counts from 0, so entry 0 of the result is the left edge of
// basket 1.
std::vector<int> BasketLefts(int count)
{
    std::vector<int> lefts;
    for (int slot = 1; slot <= count; ++slot)
        lefts.push_back(Basket(*Form1, slot).Left());
    return lefts;
}

TEST_F(Baskets, fiveBasketsShareTheWidthWithEqualGapsAndStandOnTheBottom)
{
    StartGame(WordTypes);
    // total 1000 in 1018: gap 18 / 6 = 3
    EXPECT_EQ(BasketLefts(5), (std::vector<int> {3, 206, 409, 612, 815}));
    for (int slot = 1; slot <= 5; ++slot) {
        const TImage& basket = Basket(*Form1, slot);
        EXPECT_TRUE(basket.Visible());
        EXPECT_EQ(basket.Width(), 200);
        // The pictures are 100 + n pixels high and differ from basket to basket, so it is the
        // bottom edges that must agree, not the tops.
        EXPECT_EQ(basket.Top() + basket.Height(), ScreenHeight) << "basket " << slot;
    }
}

TEST_F(Baskets, captionsAreMeasuredInTheWindowFontAndStandOnTheCaptionLine)
{
    StartGame(WordTypes);
    // The window's font measures 6 pixels a character here; the caption is drawn larger.
    const std::pair<std::string, int> captions[] = {
        {"Nom", 3 + (200 - 18) / 2},
        {"Verbe", 206 + (200 - 30) / 2},
        {"Adjectif qualificatif", 409 + (200 - 126) / 2},
        {"Adverbe", 612 + (200 - 42) / 2},
        {"Conjonction", 815 + (200 - 66) / 2},
    };
    // Expected values sit one index below their slot. For slot 1, "Nom" measures 3 * 6 = 18
    // pixels, so the caption starts (200 - 18) / 2 = 91 pixels into the basket, at 94.
    for (int slot = 1; slot <= 5; ++slot) {
        const TLabel& caption = BasketCaption(*Form1, slot);
        EXPECT_EQ(caption.Caption(), captions[slot - 1].first);
        EXPECT_EQ(caption.Left(), captions[slot - 1].second) << caption.Caption();
        EXPECT_EQ(caption.Top(), ScreenHeight - 50);
        EXPECT_TRUE(caption.Visible());
    }
}

TEST_F(Baskets, aCaptionWiderThanItsBasketStartsRightOfItByHalfTheExcess)
{
    // The narrower pictures must be installed before the game starts, since starting it loads
    // them. The caption of basket 3 has 21 characters, 126 pixels against 100, so it starts 13
    // pixels right of the basket's edge; centring it would put it 13 pixels left of that edge.
    UseOwnContent(100);
    StartGame(WordTypes);
    const TImage& basket = Basket(*Form1, 3);
    EXPECT_EQ(BasketCaption(*Form1, 3).Left(), basket.Left() + (126 - 100) / 2);
}

// With 7 pixels a character every difference below is odd: half of it is truncated.
TEST_F(Baskets, anOddDifferenceOfWidthsIsHalvedTruncated)
{
    backend.textWidth
        = [](const TFont&, std::string_view line) { return 7 * static_cast<int>(line.size()); };
    struct Case {
        int pictureWidth;
        int slot;
        int offset;
    };
    const Case cases[] = {
        {200, 1, (200 - 21) / 2}, // "Nom": 89
        {200, 5, (200 - 77) / 2}, // "Conjonction": 61
        {100, 3, (147 - 100) / 2}, // "Adjectif qualificatif", wider than its basket: 23
    };
    for (const Case& c : cases) {
        UseOwnContent(c.pictureWidth);
        StartGame(WordTypes);
        EXPECT_EQ(BasketCaption(*Form1, c.slot).Left() - Basket(*Form1, c.slot).Left(), c.offset)
            << BasketCaption(*Form1, c.slot).Caption();
    }
}

TEST_F(Baskets, aWindowTooNarrowGivesANegativeGapAndOverlappingBaskets)
{
    // Starting the game lays the baskets out for the screen size of that moment. Neighbours stand
    // 200 - 66 = 134 pixels apart and so overlap by 66, and the last one ends at 670, beyond the
    // window. Rounding the gap down instead of towards zero would give -67.
    backend.screen = {600, ScreenHeight};
    StartGame(WordTypes);
    // (600 - 1000) / 6 truncates to -66
    EXPECT_EQ(BasketLefts(5), (std::vector<int> {-66, 68, 202, 336, 470}));
}

TEST_F(Baskets, aDrillWithFewerCategoriesHidesTheOtherBaskets)
{
    // The first game shows all five baskets, so the second has to hide three of them on the same
    // window, not merely leave them hidden.
    StartGame(WordTypes);
    StartGame(NounGender);
    EXPECT_EQ(Game.CategoryCount, 2);
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(Basket(*Form1, slot).Visible(), slot <= 2) << slot;
        EXPECT_EQ(BasketCaption(*Form1, slot).Visible(), slot <= 2) << slot;
    }
    EXPECT_EQ(BasketCaption(*Form1, 2).Caption(), "F\xE9minin");
    // (1018 - 400) / 3 = 206
    EXPECT_EQ(BasketLefts(2), (std::vector<int> {206, 612}));
}

TEST_F(Baskets, aPictureThatCannotBeLoadedIsReportedAndTheBasketKeepsItsOwn)
{
    StartGame(NounGender); // baskets 1 and 2 get pictures; 3 to 5 never do
    // These sizes belong to pictures that did load; the failed loads further down must leave them
    // as they are.
    const TSize before[] = {{Basket(*Form1, 1).Width(), Basket(*Form1, 1).Height()},
        {Basket(*Form1, 2).Width(), Basket(*Form1, 2).Height()}};
    // Odd numbers get two bytes that do not start a JPEG and even ones get no bytes at all, so
    // that, with number 6 removed, one game meets three different failures.
    for (int n = 0; n < 21; ++n)
        resources.Add("BROZET" + IntToStr(n),
            n % 2 ? std::vector<std::uint8_t> {'x', 'y'} : std::vector<std::uint8_t> {});
    resources.Remove("BROZET6");
    resources.Install();
    backend.ClearEvents();

    StartGame(WordTypes);
    // Seed 1234 draws pictures 15, 17, 6, 0 and 6.
    const std::string garbage = "Erreur JPEG #" + IntToStr(JERR_NO_SOI);
    // The literal is split because a hex escape takes in all hex digits that follow, and the final
    // "e" is one.
    const std::string missing = "Ressource BROZET6 non trouv\xE9"
                                "e";
    const std::string empty = "Erreur JPEG #" + IntToStr(JERR_INPUT_EMPTY);
    // One message for each basket, in slot order: 15 and 17 are odd, 6 is missing, 0 is empty, 6
    // is missing again.
    EXPECT_EQ(
        backend.Messages(), (std::vector<std::string> {garbage, garbage, missing, empty, missing}));
    for (int slot = 1; slot <= 2; ++slot) {
        EXPECT_EQ(Basket(*Form1, slot).Width(), before[slot - 1].Width);
        EXPECT_EQ(Basket(*Form1, slot).Height(), before[slot - 1].Height);
    }
    for (int slot = 3; slot <= 5; ++slot) {
        EXPECT_EQ(Basket(*Form1, slot).Width(), 105) << "design size";
        EXPECT_EQ(Basket(*Form1, slot).Height(), 105);
        // A basket still at its design size is nevertheless placed on the bottom edge, here at 700
        // - 105 = 595.
        EXPECT_EQ(Basket(*Form1, slot).Top(), ScreenHeight - 105);
    }
    EXPECT_TRUE(Form1->Timer1->Enabled()) << "the game goes on";
}

} // namespace
