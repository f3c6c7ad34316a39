// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the word-list loader: any bytes, read through a resource of a table of our own and
// through a memory stream, give entries with no line break in them that, joined again with the
// breaks of the input, make the input back.
#include "platform/Resources.h"
#include "platform/StringList.h"

#include <cstdlib>
#include <string_view>

namespace
{

bool isBreak(char c)
{
    return c == '\r' || c == '\n';
}

// Walks the input entry by entry: each entry stands there as it is, followed by CR LF, a lone CR
// or a lone LF; only the last may go without one; nothing is left over.
bool rebuildsInput(const TStringList& list, std::string_view input)
{
    std::size_t at = 0;
    for (int i = 0; i < list.Count(); ++i) {
        const std::string& entry = list[i];
        for (char c : entry) {
            if (isBreak(c))
                return false;
        }
        if (input.substr(at, entry.size()) != entry)
            return false;
        at += entry.size();
        if (at == input.size())
            return i == list.Count() - 1 && !entry.empty();
        if (input.compare(at, 2, "\r\n") == 0)
            at += 2;
        else if (isBreak(input[at]))
            at += 1;
        else
            return false;
    }
    return at == input.size();
}

void check(bool rule)
{
    if (!rule)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const Resource table[] = {{"MOTS", RT_RCDATA, LANG_FRENCH_FRANCE, bytes}};
    InstallResources(table);
    TStringList fromResource;
    fromResource.Add("left over from an earlier load");
    fromResource.LoadFromStream(TResourceStream("mots", RT_RCDATA));
    InstallResources({});
    check(rebuildsInput(fromResource, input));

    TStringList fromMemory;
    fromMemory.LoadFromStream(TMemoryStream(bytes));
    check(fromMemory.Strings() == fromResource.Strings());
    return 0;
}
