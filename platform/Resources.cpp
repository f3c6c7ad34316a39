#include "Resources.h"

#include "Exceptions.h"
#include "Text.h"

#include <algorithm>

namespace
{

std::span<const Resource> installed;

} // namespace

void InstallResources(std::span<const Resource> table)
{
    installed = table;
}

std::span<const Resource> InstalledResources()
{
    return installed;
}

const Resource* FindResource(std::string_view name, int type)
{
    for (const Resource& r : installed) {
        if (r.type == type && SameText(r.name, name))
            return &r;
    }
    return nullptr;
}

TResourceStream::TResourceStream(std::string_view name, int type)
    : resource_(FindResource(name, type))
{
    if (!resource_)
        throw EResNotFound("Ressource " + std::string(name)
            + " non trouv\xE9"
              "e");
}
