// SPDX-License-Identifier: GPL-3.0-or-later
#include "Resources.h"

#include "Exceptions.h"
#include "Text.h"

#include <algorithm>

namespace
{

// Finds resources by searching two borrowed tables, the overrides before the installed ones, so
// replacing a table changes what later lookups return but not what an open stream points to.
std::span<const Resource> installed;
std::span<const Resource> overrides;

const Resource* findIn(std::span<const Resource> table, std::string_view name, int type)
{
    // The first match wins where a table repeats a name and type; the pointer leads into the
    // table's own storage.
    for (const Resource& r : table) {
        if (r.type == type && SameText(r.name, name))
            return &r;
    }
    return nullptr;
}

} // namespace

void InstallResources(std::span<const Resource> table)
{
    installed = table;
}

std::span<const Resource> InstalledResources()
{
    return installed;
}

void InstallResourceOverrides(std::span<const Resource> table)
{
    overrides = table;
}

std::span<const Resource> InstalledResourceOverrides()
{
    return overrides;
}

const Resource* FindResource(std::string_view name, int type)
{
    if (const Resource* r = findIn(overrides, name, type))
        return r;
    return findIn(installed, name, type);
}

TResourceStream::TResourceStream(std::string_view name, int type)
    : resource_(FindResource(name, type))
{
    // Once past this check resource_ is never null, which Bytes and Name rely on.
    if (!resource_)
        throw EResNotFound("Ressource " + std::string(name)
            + " non trouv\xE9"
              "e");
}
