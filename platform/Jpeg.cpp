// SPDX-License-Identifier: GPL-3.0-or-later
#include "Jpeg.h"

#include "Exceptions.h"
#include "Text.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace
{

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

void leave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

void stayQuiet(j_common_ptr, int) { }

// Sets the library up to read `data`, its errors jumping back to the caller's setjmp, and reads
// the header. The steps between setjmp and a longjmp hold no C++ object with a destructor, so the
// jump skips nothing.
void start(
    jpeg_decompress_struct& info, ErrorManager& errors, const std::vector<std::uint8_t>& data)
{
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leave;
    errors.base.emit_message = stayQuiet;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
}

// The library's message number on failure, which the caller turns into an exception once the
// library is released.
int readHeader(const std::vector<std::uint8_t>& data, int& width, int& height)
{
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    if (setjmp(errors.escape)) {
        const int code = errors.base.msg_code;
        jpeg_destroy_decompress(&info);
        return code == 0 ? -1 : code;
    }
    start(info, errors, data);
    width = static_cast<int>(info.image_width);
    height = static_cast<int>(info.image_height);
    jpeg_destroy_decompress(&info);
    return 0;
}

void decode(
    const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& rgb, int width, int height)
{
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return;
    }
    start(info, errors, data);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    const auto decodedBytes = static_cast<std::size_t>(info.output_width) * info.output_components;
    // The row lives in the library's own pool, which jpeg_destroy_decompress frees on every path.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
        static_cast<JDIMENSION>(decodedBytes), 1);
    while (info.output_scanline < info.output_height) {
        const auto y = info.output_scanline;
        jpeg_read_scanlines(&info, row, 1);
        if (y < static_cast<unsigned>(height) && info.output_components == 3)
            std::copy_n(row[0], std::min(rowBytes, decodedBytes), rgb.data() + y * rowBytes);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

} // namespace

void TJPEGImage::LoadFromStream(const TStream& stream)
{
    const auto bytes = stream.Bytes();
    auto data = std::make_shared<std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    int width = 0;
    int height = 0;
    if (const int code = readHeader(*data, width, height))
        throw EJPEG("Erreur JPEG #" + IntToStr(code));
    data_ = std::move(data);
    width_ = width;
    height_ = height;
    const auto* resource = dynamic_cast<const TResourceStream*>(&stream);
    resourceName_ = resource ? std::string(resource->Name()) : std::string();
    pixels_.reset();
}

const std::vector<std::uint8_t>& TJPEGImage::Pixels() const
{
    if (!pixels_) {
        auto rgb = std::make_shared<std::vector<std::uint8_t>>(
            static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3, 0);
        if (data_)
            decode(*data_, *rgb, width_, height_);
        pixels_ = std::move(rgb);
    }
    return *pixels_;
}
