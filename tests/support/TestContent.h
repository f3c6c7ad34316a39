// SPDX-License-Identifier: GPL-3.0-or-later
// Content made by the tests themselves: JPEG pictures of a chosen size, and resource tables that
// stand in for the program's embedded content.
#pragma once

#include "platform/Resources.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A w x h baseline JPEG of one flat colour.
std::vector<std::uint8_t> EncodeJpeg(
    int width, int height, std::uint8_t r = 239, std::uint8_t g = 209, std::uint8_t b = 87);

// A w x h baseline greyscale JPEG (one component) of one flat grey level.
std::vector<std::uint8_t> EncodeGreyJpeg(int width, int height, std::uint8_t level);

// A resource table built from named blobs; install it for the length of a test.
class TestResources
{
public:
    void Add(const std::string& name, std::vector<std::uint8_t> bytes);
    void AddText(const std::string& name, const std::string& text);
    void Remove(const std::string& name);
    void Install();

private:
    std::map<std::string, std::vector<std::uint8_t>> blobs_;
    std::vector<Resource> table_;
};
