// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameDrills.h"

#include "content/Modes.h"

#include <string_view>

namespace
{

// Derives the drills afresh from RevisionModes() on each call, so that table stays the one source
// of labels and list names. Labels lose the trailing spaces of their menu items.
std::string drillLabel(std::string_view itemText)
{
    while (itemText.ends_with(' '))
        itemText.remove_suffix(1);
    return std::string(itemText);
}

} // namespace

// Drill i is row i of RevisionModes(). SetupReport uses a drill's number as an index into that
// table, so no row may be skipped or moved here.
std::vector<ListDrill> GameDrills()
{
    std::vector<ListDrill> drills;
    for (const RevisionModeRow& row : RevisionModes()) {
        ListDrill drill {drillLabel(row.itemText), {}};
        for (const Category& category : row.categories)
            drill.names.emplace_back(category.listName);
        drills.push_back(std::move(drill));
    }
    return drills;
}

std::vector<std::string> GameListNames()
{
    return ListNames(GameDrills());
}
