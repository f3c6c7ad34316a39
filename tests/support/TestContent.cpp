// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestContent.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace
{

// One flat colour of `components` samples a pixel, in that colour space.
std::vector<std::uint8_t> EncodeFlat(
    int width, int height, J_COLOR_SPACE space, std::vector<std::uint8_t> pixel)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    // The standard handler's fatal-error routine exits the process, so a failed encoding ends the
    // test program instead of returning. It is set before jpeg_create_compress, which can already
    // report errors.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Null and zero make jpeg_mem_dest allocate the buffer itself and enlarge it as needed; it is
    // then ours to free.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    const auto components = pixel.size();
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = static_cast<int>(components);
    info.in_color_space = space;
    // The defaults depend on in_color_space, so that is set first; they also reset the quality, so
    // that is set after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row serves for the whole picture: at width 2, {r, g, b} becomes r g b r g b.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * components);
    for (std::size_t x = 0; x < row.size(); ++x)
        row[x] = pixel[x % components];
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Flushes the last bytes and sets out and size to their final values, so the copy must come
    // later.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(out, out + size);
    // jpeg_destroy_compress does not release the memory destination's buffer.
    std::free(out);
    return bytes;
}

} // namespace

std::vector<std::uint8_t> EncodeJpeg(
    int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return EncodeFlat(width, height, JCS_RGB, {r, g, b});
}

std::vector<std::uint8_t> EncodeGreyJpeg(int width, int height, std::uint8_t level)
{
    return EncodeFlat(width, height, JCS_GRAYSCALE, {level});
}

void TestResources::Add(const std::string& name, std::vector<std::uint8_t> bytes)
{
    // Replaces a blob of the same name; the installed table sees the change only at the next
    // Install().
    blobs_[name] = std::move(bytes);
}

void TestResources::AddText(const std::string& name, const std::string& text)
{
    Add(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void TestResources::Remove(const std::string& name)
{
    blobs_.erase(name);
}

void TestResources::Install()
{
    // Rebuilt from the blobs each time, so that installing again after Add or Remove leaves no
    // doubled or removed names.
    table_.clear();
    for (const auto& [name, bytes] : blobs_)
        table_.push_back({name, RT_RCDATA, LANG_FRENCH_FRANCE, bytes});
    InstallResources(table_);
}
