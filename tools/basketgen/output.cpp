// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.hpp"

#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace basketgen
{

// Saves finished Cairo image surfaces to disk. The JPEG path feeds libjpeg one row at a time from
// the surface's own pixel memory, reading each pixel as a 32-bit word, so it needs an RGB24 or
// ARGB32 surface; the PNG path leaves the encoding to Cairo. Neither destroys the surface, which
// stays the caller's, and a file that cannot be opened is reported as a std::runtime_error naming
// its path.
void writeJpeg(cairo_surface_t* image, const std::filesystem::path& file, int quality)
{
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);

    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out)
        throw std::runtime_error("cannot write " + file.string());

    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Sets the sampling factors too, halving the colour planes for YCbCr, so the loop below has to
    // come after it to have any effect.
    jpeg_set_colorspace(&info, JCS_YCbCr);
    jpeg_set_quality(&info, quality, TRUE);
    // full-resolution colour: the strands are thin and the edges coloured
    for (int c = 0; c < 3; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.optimize_coding = FALSE;
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 2;
    info.density_unit = 0;
    info.X_density = 100;
    info.Y_density = 100;
    info.write_Adobe_marker = FALSE;
    jpeg_start_compress(&info, TRUE);

    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        // Rows start `stride` bytes apart, which may be more than width * 4. The word holds red,
        // green and blue from bit 16 down, whatever the machine's byte order: 0x00EFD157 gives
        // 239, 209, 87.
        const auto* pixels
            = reinterpret_cast<const std::uint32_t*>(data + info.next_scanline * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[x];
            row[x * 3 + 0] = static_cast<JSAMPLE>((p >> 16) & 0xFF);
            row[x * 3 + 1] = static_cast<JSAMPLE>((p >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<JSAMPLE>(p & 0xFF);
        }
        JSAMPROW rows[1] = {row.data()};
        // Advances next_scanline, which is what ends the loop.
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes the last data through `out`, so it must come before fclose.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    if (std::fclose(out) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

void writePng(cairo_surface_t* image, const std::filesystem::path& file)
{
    if (cairo_surface_write_to_png(image, file.string().c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace basketgen
