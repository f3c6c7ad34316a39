// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32Resources.h"

#include "Win32Convert.h"

#include <deque>
#include <string>
#include <vector>

namespace win32
{

namespace
{

// Gathers the names of the module's RT_RCDATA resources, then looks each up in French and keeps
// its name beside a view of its bytes. The table is built once, at the first request, while the
// icon is loaded anew at each call.
struct Table {
    // A deque, since adding to its end leaves the earlier strings where they are; a growing vector
    // would move them from under the entries.
    std::deque<std::string> names; // the entries' names point into these
    std::vector<Resource> entries;
};

Table Read()
{
    Table table;
    const HMODULE module = GetModuleHandleW(nullptr);
    std::vector<std::wstring> names;
    EnumResourceNamesW(
        module, MAKEINTRESOURCEW(RT_RCDATA),
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
            // Numbered resources are none of the program's.
            if (!IS_INTRESOURCE(name))
                reinterpret_cast<std::vector<std::wstring>*>(found)->emplace_back(name);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&names));
    for (const std::wstring& name : names) {
        const HRSRC found = FindResourceExW(module, MAKEINTRESOURCEW(RT_RCDATA), name.c_str(),
            MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH));
        if (!found)
            continue;
        const HGLOBAL loaded = LoadResource(module, found);
        const void* bytes = loaded ? LockResource(loaded) : nullptr;
        if (!bytes)
            continue;
        const std::string& kept = table.names.emplace_back(FromWide(name));
        // The bytes are not copied: the span views the loaded module's own memory, which needs no
        // freeing.
        table.entries.push_back(Resource {kept, RT_RCDATA, LANG_FRENCH_FRANCE,
            std::span<const std::uint8_t>(
                static_cast<const std::uint8_t*>(bytes), SizeofResource(module, found))});
    }
    return table;
}

} // namespace

std::span<const Resource> ExecutableResources()
{
    static const Table table = Read();
    return table.entries;
}

HICON ProgramIcon(bool small)
{
    const int size = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
    // Without LR_SHARED each call makes an icon of its own, the caller's to destroy, or null on
    // failure.
    return static_cast<HICON>(LoadImageW(
        GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

} // namespace win32
