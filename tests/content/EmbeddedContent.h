// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the content as the program itself holds it: the resources built into the executable,
// read through the platform's resource stream, string list and JPEG picture.
#pragma once

#include "content/EmbeddedResources.h"
#include "platform/StringList.h"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

class EmbeddedContent : public testing::Test
{
protected:
    void SetUp() override { InstallResources(EmbeddedResources()); }
    void TearDown() override { InstallResources({}); }

    static std::span<const std::uint8_t> Bytes(const std::string& name)
    {
        return TResourceStream(name, RT_RCDATA).Bytes();
    }

    static std::vector<std::string> Entries(const std::string& name)
    {
        TStringList list;
        list.LoadFromStream(TResourceStream(name, RT_RCDATA));
        return list.Strings();
    }
};
