// SPDX-License-Identifier: GPL-3.0-or-later
#include "Baskets.h"

#include "WindowControls.h"
#include "platform/Exceptions.h"
#include "platform/Random.h"

#include <cstdlib>

// Lays out the row in two passes, because the gap depends on the total width, which is known once
// every picture is in place. SetUpMode must have filled the slots first.
void PlaceBaskets(GameState& game, TForm& window)
{
    for (int slot = 1; slot <= MaxCategories; ++slot) {
        Basket(window, slot).Hide();
        BasketCaption(window, slot).Hide();
    }

    const int clientWidth = window.ClientWidth();
    const int clientHeight = window.ClientHeight();
    TJPEGImage picture;
    int total = 0;
    for (int slot = 1; slot <= game.CategoryCount; ++slot) {
        TImage& basket = Basket(window, slot);
        const int number = Random(BasketPictureCount);
        try {
            picture.LoadFromStream(TResourceStream("BROZET" + IntToStr(number), RT_RCDATA));
            // An auto-sized image takes its picture's size here, so width and height are read
            // after this step.
            basket.Picture()->Assign(picture);
        } catch (const Exception& e) {
            ShowMessage(e.Message());
        }
        total += basket.Width();
        basket.SetTop(clientHeight - basket.Height());
    }

    // In a client area 800 wide, three baskets of 100 give (800 - 300) / 4 = 125 and stand at 125,
    // 350 and 575. Pixels lost to the division widen the right margin.
    const int gap = (clientWidth - total) / (game.CategoryCount + 1);
    int x = 0;
    for (int slot = 1; slot <= game.CategoryCount; ++slot) {
        TImage& basket = Basket(window, slot);
        x += gap;
        basket.SetLeft(x);
        x += basket.Width();
        basket.Show();

        TLabel& caption = BasketCaption(window, slot);
        caption.SetCaption(game.CategoryLabels[slot]);
        // A caption 60 wide on a basket 100 wide starts 40 / 2 = 20 pixels in.
        const int w
            = std::abs(basket.Width() - window.Canvas()->TextWidth(game.CategoryLabels[slot]));
        caption.SetLeft(basket.Left() + w / 2);
        caption.SetTop(CaptionLine(clientHeight));
        caption.Show();
    }
}
