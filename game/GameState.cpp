// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameState.h"

#include "WindowControls.h"
#include "content/Modes.h"
#include "platform/Exceptions.h"
#include "platform/Random.h"

#include <algorithm>

void SetUpMode(GameState& game, int revisionMode)
{
    const RevisionModeRow* row = FindRevisionMode(revisionMode);
    if (!row)
        return;
    game.Mode = row->mode;
    const bool narrowed = game.Settings.CategoriesMode == row->mode;
    const auto& asked = game.Settings.CategoryLists;
    int slot = 0;
    for (std::size_t i = 0; i < row->categories.size() && slot < MaxCategories; ++i) {
        const Category& category = row->categories[i];
        if (narrowed && std::find(asked.begin(), asked.end(), category.listName) == asked.end())
            continue;
        ++slot;
        game.CategoryLabels[slot] = category.label;
        game.ListNames[slot] = category.listName;
        game.DrillSlots[slot] = static_cast<int>(i) + 1;
    }
    game.CategoryCount = slot;
}

void ResetCounters(GameState& game)
{
    game.QuestionNumber = 0;
    game.Score = 0;
    game.Mistakes.clear();
}

std::string ColumnText(const std::string& word)
{
    std::string column;
    column.reserve(word.size() * 2);
    for (char c : word) {
        column += c;
        column += '\r';
    }
    return column;
}

namespace
{

// Loads the list of the drawn category. When it cannot be loaded, the word comes from the list
// already held, and is judged against that list's own category; the slot of that category, or
// 0 when the list held is none of this game's.
int LoadWordList(GameState& game)
{
    const std::string& name = game.ListNames[game.AnswerIndex];
    try {
        game.WordList.LoadFromStream(TResourceStream(name, RT_RCDATA));
        game.HeldList = name;
        return game.AnswerIndex;
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
    for (int slot = 1; slot <= game.CategoryCount; ++slot) {
        if (!game.HeldList.empty() && game.ListNames[slot] == game.HeldList)
            return slot;
    }
    return 0;
}

// Sets the current word falling from the top middle of the window.
void StartWord(GameState& game, TForm& window)
{
    ControlNamed<TLabel>(window, "Label9").SetCaption(game.CurrentWord);
    TLabel& word = FallingWord(window);
    word.SetCaption(ColumnText(game.CurrentWord));
    word.SetTop(0);
    word.SetLeft(window.ClientWidth() / 2);
    game.TicksSinceFall = 0;
    GameTimer(window).SetEnabled(true);
}

} // namespace

void NextQuestion(GameState& game, TForm& window)
{
    const int questions
        = game.Replay.empty() ? game.Settings.Questions : static_cast<int>(game.Replay.size());
    const std::string outOf = IntToStr(questions);
    if (game.QuestionNumber >= questions) {
        ShowMessage("Fini !\nScore final : " + IntToStr(game.Score) + "/" + outOf);
        window.SetModalResult(mrOk);
        return;
    }
    ++game.QuestionNumber;
    ControlNamed<TLabel>(window, "Label7")
        .SetCaption("Question n\xB0" + IntToStr(game.QuestionNumber));
    ControlNamed<TLabel>(window, "Label8")
        .SetCaption("Score : " + IntToStr(game.Score) + " /" + outOf);

    if (!game.Replay.empty()) {
        const Mistake& again = game.Replay[static_cast<std::size_t>(game.QuestionNumber - 1)];
        game.AnswerIndex = again.Answer;
        game.CurrentWord = again.Word;
        StartWord(game, window);
        return;
    }
    game.AnswerIndex = Random(game.CategoryCount) + 1;
    game.AnswerIndex = LoadWordList(game);
    if (game.AnswerIndex != 0 && game.WordList.Count() == 0)
        ShowMessage("La liste de mots " + game.HeldList + " est vide.");
    if (game.AnswerIndex == 0 || game.WordList.Count() == 0) {
        // No word can be asked: the game ends here, back to the start window. The timer is
        // already stopped, by the last outcome or since the window was shown.
        window.SetModalResult(mrCancel);
        return;
    }
    game.CurrentWord = game.WordList[Random(game.WordList.Count())];
    StartWord(game, window);
}
