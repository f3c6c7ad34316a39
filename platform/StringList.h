// SPDX-License-Identifier: GPL-3.0-or-later
// A list of Windows-1252 strings, filled from a stream of text lines.
#pragma once

#include "Resources.h"

#include <string>
#include <vector>

class TStringList
{
public:
    int Count() const { return static_cast<int>(strings_.size()); }
    const std::string& operator[](int index) const
    {
        return strings_.at(static_cast<std::size_t>(index));
    }
    const std::vector<std::string>& Strings() const { return strings_; }
    void Add(std::string s) { strings_.push_back(std::move(s)); }
    void Clear() { strings_.clear(); }

    // Replaces the contents with the stream's lines. A line ends at CR LF, a lone CR or a lone
    // LF; the last line break makes no empty entry; lines are kept exactly as they are.
    void LoadFromStream(const TStream& stream);

private:
    std::vector<std::string> strings_;
};
