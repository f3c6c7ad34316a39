// SPDX-License-Identifier: GPL-3.0-or-later
// The mode table as SetUpMode copies it into the game's slots. The articles of the wrong-answer
// message are checked with that message, in the game's tests.
#include "content/Modes.h"

#include "game/GameState.h"

#include <gtest/gtest.h>

namespace
{

using Texts = std::vector<std::string>;

// Slots 1 to `last` of one of the game's slot arrays.
Texts Slots(const std::array<std::string, MaxCategories + 1>& slots, int last = MaxCategories)
{
    // Slot 0 is skipped, as categories count from 1: with `last` 2 the copy holds slots 1 and 2.
    // `last` may not exceed MaxCategories, the arrays' highest index.
    return Texts(slots.begin() + 1, slots.begin() + 1 + last);
}

TEST(Modes, eachModeFillsItsCountItsLabelsAndItsListsByteForByte)
{
    struct Case {
        int mode;
        int count;
        Texts labels;
        Texts lists;
    };
    // The accented letters are single bytes, \xE9 and \xE8, not UTF-8 pairs. A hex escape takes in
    // every hex digit after it, so a letter from a to f right behind one would need the string
    // split.
    const Case cases[] = {
        {WordTypes, 5, {"Nom", "Verbe", "Adjectif qualificatif", "Adverbe", "Conjonction"},
            {"NOMS", "VERBES", "QUAL", "ADVERBES", "CONJ"}},
        {NounGender, 2, {"Masculin", "F\xE9minin"}, {"MASCULIN", "FEMININ"}},
        {VerbGroups, 3, {"1er groupe", "2\xE8me groupe", "3\xE8me groupe"},
            {"GROUP1", "GROUP2", "GROUP3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new state for each case, because SetUpMode leaves slots above the mode's count alone
        // and an earlier case's texts would linger.
        GameState game;
        SetUpMode(game, c.mode);
        EXPECT_EQ(game.CategoryCount, c.count);
        EXPECT_EQ(Slots(game.CategoryLabels, c.count), c.labels);
        EXPECT_EQ(Slots(game.ListNames, c.count), c.lists);
    }
}

TEST(Modes, aModeOfFewerCategoriesLeavesTheSlotsAboveAsTheEarlierGameLeftThem)
{
    GameState game;
    SetUpMode(game, WordTypes);
    SetUpMode(game, NounGender);
    EXPECT_EQ(game.CategoryCount, 2);
    // Slots 1 and 2 are overwritten and 3 to 5 still hold the word types, so a reader of the slots
    // has to stop at CategoryCount.
    EXPECT_EQ(Slots(game.CategoryLabels),
        (Texts {"Masculin", "F\xE9minin", "Adjectif qualificatif", "Adverbe", "Conjonction"}));
    EXPECT_EQ(Slots(game.ListNames), (Texts {"MASCULIN", "FEMININ", "QUAL", "ADVERBES", "CONJ"}));
}

TEST(Modes, aValueThatIsNoModeChangesNothing)
{
    for (int value : {-1, 3, 100}) {
        SCOPED_TRACE(value);
        GameState game;
        // A valid mode goes first so that there is something to lose: its count, 3, differs from
        // the other modes' 5 and 2.
        SetUpMode(game, VerbGroups);
        SetUpMode(game, value);
        EXPECT_EQ(game.CategoryCount, 3);
        EXPECT_EQ(game.Mode, VerbGroups);
        EXPECT_EQ(Slots(game.CategoryLabels, 3),
            (Texts {"1er groupe", "2\xE8me groupe", "3\xE8me groupe"}));
        EXPECT_EQ(Slots(game.ListNames, 3), (Texts {"GROUP1", "GROUP2", "GROUP3"}));
    }
}

TEST(Modes, theStartWindowListsTheModesInTheOrderOfTheirValues)
{
    Texts items;
    std::vector<int> values;
    // Rows are taken in table order, so swapping two of them fails both comparisons even if each
    // text keeps its mode.
    for (const RevisionModeRow& row : RevisionModes()) {
        items.emplace_back(row.itemText);
        values.push_back(row.mode);
    }
    // "Genre des noms " keeps its trailing space.
    EXPECT_EQ(items, (Texts {"Types de mots", "Genre des noms ", "Groupe des verbes"}));
    EXPECT_EQ(values, (std::vector<int> {WordTypes, NounGender, VerbGroups}));
}

} // namespace
