// SPDX-License-Identifier: GPL-3.0-or-later
// A JPEG picture held in memory: loading reads only the header (its size); the pixels are
// decoded to 24-bit colour the first time they are asked for, when the picture is drawn.
#pragma once

#include "Resources.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TJPEGImage
{
public:
    // Takes a copy of the stream's bytes and reads their header; throws EJPEG with
    // "Erreur JPEG #N", N being the JPEG library's message number, when the header is unreadable.
    // A failed load leaves the picture as it was.
    void LoadFromStream(const TStream& stream);

    bool Empty() const { return !data_; }
    // The name of the resource the picture was read from, empty for other streams: the desktop
    // may draw a sharper rendering of the same picture where it has one.
    const std::string& ResourceName() const { return resourceName_; }
    // The JPEG file itself, for a desktop that decodes pictures on its own.
    std::span<const std::uint8_t> Bytes() const
    {
        return data_ ? std::span<const std::uint8_t>(*data_) : std::span<const std::uint8_t>();
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Rows of Width() RGB triplets, top row first. Decoded once, then kept; a picture whose data
    // turns out to be damaged past its header yields what could be decoded, the rest black.
    const std::vector<std::uint8_t>& Pixels() const;

private:
    std::shared_ptr<const std::vector<std::uint8_t>> data_;
    int width_ = 0;
    int height_ = 0;
    std::string resourceName_;
    mutable std::shared_ptr<const std::vector<std::uint8_t>> pixels_;
};
