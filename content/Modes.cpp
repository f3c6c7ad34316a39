// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modes.h"

namespace
{

// Counts from 1, like every slot, and must stay in step with the place of "Conjonction" in the
// first row below.
constexpr int ConjunctionSlot = 5;

} // namespace

const std::array<RevisionModeRow, 3>& RevisionModes()
{
    // Built on the first call and kept until the program ends, so the row pointers
    // FindRevisionMode hands out stay valid.
    static const std::array<RevisionModeRow, 3> rows = {{
        {WordTypes, "Types de mots",
            {
                {"Nom", "NOMS"},
                {"Verbe", "VERBES"},
                {"Adjectif qualificatif", "QUAL"},
                {"Adverbe", "ADVERBES"},
                {"Conjonction", "CONJ"},
            }},
        {NounGender, "Genre des noms ",
            {
                {"Masculin", "MASCULIN"},
                {"F\xE9minin", "FEMININ"},
            }},
        {VerbGroups, "Groupe des verbes",
            {
                {"1er groupe", "GROUP1"},
                {"2\xE8me groupe", "GROUP2"},
                {"3\xE8me groupe", "GROUP3"},
            }},
    }};
    return rows;
}

const RevisionModeRow* FindRevisionMode(int mode)
{
    for (const auto& row : RevisionModes()) {
        if (row.mode == mode)
            return &row;
    }
    return nullptr;
}

// Takes the number in the drill's own table, not the game's slot: when "Conjonction" is the one
// category asked, its slot is 1, yet 5 must come in here to give "une".
std::string_view Article(int mode, int answerIndex)
{
    switch (mode) {
    case WordTypes:
        return answerIndex == ConjunctionSlot ? "une" : "un";
    case VerbGroups:
        return "du";
    default:
        return "";
    }
}
