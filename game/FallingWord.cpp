// SPDX-License-Identifier: GPL-3.0-or-later
#include "FallingWord.h"

#include "WindowControls.h"
#include "content/Modes.h"

namespace
{

// `basket` is the slot of the basket the word went into, 0 when it fell past them all.
void CarryOut(GameState& game, TForm& window, Outcome outcome, int basket = 0)
{
    if (outcome != Outcome::Right)
        game.Mistakes.push_back({game.AnswerIndex, basket, game.CurrentWord});
    switch (outcome) {
    case Outcome::Right:
        MessageBeep(MB_ICONASTERISK);
        ShowMessage("Juste !");
        ++game.Score;
        break;
    case Outcome::Wrong:
        MessageBeep(MB_ICONHAND);
        ShowMessage(WrongAnswerMessage(game));
        break;
    case Outcome::Missed:
        MessageBeep(MB_ICONHAND);
        ShowMessage("Rat\xE9 !");
        break;
    }
    NextQuestion(game, window);
}

// A category as its drill's table numbers it, which the article goes by.
int DrillSlot(const GameState& game, int slot)
{
    const int inDrill = game.DrillSlots[static_cast<std::size_t>(slot)];
    return inDrill > 0 ? inDrill : slot;
}

} // namespace

std::string WrongAnswerMessage(const GameState& game)
{
    return "Faux !\n\n \" " + game.CurrentWord + " \" est "
        + std::string(Article(game.Mode, DrillSlot(game, game.AnswerIndex))) + " "
        + AnsiLowerCase(game.CategoryLabels[game.AnswerIndex]) + " !";
}

std::string MistakeText(const GameState& game, const Mistake& mistake)
{
    const std::string given = mistake.Given > 0
        ? "tu as r\xE9pondu " + game.CategoryLabels[mistake.Given]
        : std::string("tu l'as laiss\xE9 tomber");
    std::string article(Article(game.Mode, DrillSlot(game, mistake.Answer)));
    if (!article.empty())
        article += ' ';
    return "\xAB " + mistake.Word + " \xBB : " + given + " ; c'est " + article
        + AnsiLowerCase(game.CategoryLabels[mistake.Answer]) + ".";
}

void FallTick(GameState& game, TForm& window)
{
    TLabel& word = FallingWord(window);
    // A slower pace keeps the grid of ticks and the tests of every tick: the word only moves
    // down on fewer of them.
    if (++game.TicksSinceFall >= game.Settings.TicksPerPixel) {
        game.TicksSinceFall = 0;
        word.SetTop(word.Top() + 1);
    }
    const int centre = word.Left() + word.Width() / 2;
    const int clientHeight = window.ClientHeight();
    for (int slot = 1; slot <= game.CategoryCount; ++slot) {
        const TImage& basket = Basket(window, slot);
        if (basket.Left() < centre && centre < basket.Left() + basket.Width()
            && word.Top() > CatchLine(clientHeight)) {
            GameTimer(window).SetEnabled(false);
            CarryOut(
                game, window, slot == game.AnswerIndex ? Outcome::Right : Outcome::Wrong, slot);
            return;
        }
        // Inside the loop on purpose: below the bottom, a word over basket 2 or later is missed
        // before that basket is looked at.
        if (word.Top() > clientHeight) {
            GameTimer(window).SetEnabled(false);
            CarryOut(game, window, Outcome::Missed);
            return;
        }
    }
}

void SteerWord(TForm& window, Word key)
{
    TLabel& word = FallingWord(window);
    switch (key) {
    case VK_LEFT:
        word.SetLeft(word.Left() - SteerStep);
        break;
    case VK_RIGHT:
        word.SetLeft(word.Left() + SteerStep);
        break;
    case VK_DOWN:
        word.SetTop(word.Top() + SteerStep);
        break;
    default:
        break;
    }
}
