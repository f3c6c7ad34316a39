// SPDX-License-Identifier: GPL-3.0-or-later
// The program's embedded resources: a table of named blobs compiled into the executable, looked
// up by name (ignoring case) and type, and read through a stream. A second table, installed over
// the first, stands in for some of them (a teacher's own word lists).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

constexpr int RT_RCDATA = 10;
constexpr int LANG_FRENCH_FRANCE = 1036;

struct Resource {
    std::string_view name;
    int type;
    int language;
    std::span<const std::uint8_t> data;
};

// Makes `table` the program's resources; the table must outlive its use. Tests install their own.
void InstallResources(std::span<const Resource> table);
std::span<const Resource> InstalledResources();

// Makes `table` take precedence over the installed resources: a name found in it hides the
// resource of the same name and type there. Empty by default; the table must outlive its use.
void InstallResourceOverrides(std::span<const Resource> table);
std::span<const Resource> InstalledResourceOverrides();

// The resource called `name` (any case) of `type`, from the overrides first, or nullptr.
const Resource* FindResource(std::string_view name, int type);

class TStream
{
public:
    virtual ~TStream() = default;
    virtual std::span<const std::uint8_t> Bytes() const = 0;
    std::size_t Size() const { return Bytes().size(); }
};

// A read-only view of bytes held elsewhere.
class TMemoryStream : public TStream
{
public:
    explicit TMemoryStream(std::span<const std::uint8_t> bytes)
        : bytes_(bytes)
    {
    }
    explicit TMemoryStream(std::string_view bytes)
        : bytes_(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())
    {
    }
    std::span<const std::uint8_t> Bytes() const override { return bytes_; }

private:
    std::span<const std::uint8_t> bytes_;
};

// Opens an embedded resource; throws EResNotFound with "Ressource NAME non trouvée" when it is
// not there.
class TResourceStream : public TStream
{
public:
    TResourceStream(std::string_view name, int type);
    std::span<const std::uint8_t> Bytes() const override { return resource_->data; }
    std::string_view Name() const { return resource_->name; }

private:
    const Resource* resource_;
};
