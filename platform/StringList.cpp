// SPDX-License-Identifier: GPL-3.0-or-later
#include "StringList.h"

void TStringList::LoadFromStream(const TStream& stream)
{
    const auto bytes = stream.Bytes();
    std::vector<std::string> lines;
    std::string line;
    // Set only by characters after the last break, so "a\r\n\r\n" gives "a" and an empty entry but
    // no third one, while a last line without a break is still kept by the test after the loop.
    bool pending = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = static_cast<char>(bytes[i]);
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            pending = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending)
        lines.push_back(std::move(line));
    strings_ = std::move(lines);
}
