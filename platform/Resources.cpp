#include "Resources.h"

#include "Exceptions.h"

#include <algorithm>

namespace
{

std::span<const Resource> installed;

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 0x20 : c; };
    return std::ranges::equal(a, b, [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
    });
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

const Resource* FindResource(std::string_view name, int type)
{
    for (const Resource& r : installed) {
        if (r.type == type && equalIgnoringCase(r.name, name))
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
