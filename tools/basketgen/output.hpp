// SPDX-License-Identifier: GPL-3.0-or-later
// Writing rendered surfaces to the files the game embeds.
#pragma once

#include <cairo.h>
#include <filesystem>

namespace basketgen
{

// Baseline JFIF 1.02 JPEG, YCbCr, density 100 x 100 with no unit.
void writeJpeg(cairo_surface_t* image, const std::filesystem::path& file, int quality);

// PNG through Cairo: an RGB24 surface gives a PNG without alpha, ARGB32 one with it.
void writePng(cairo_surface_t* image, const std::filesystem::path& file);

} // namespace basketgen
