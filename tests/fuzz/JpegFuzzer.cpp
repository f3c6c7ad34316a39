// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the JPEG reader: any bytes either load, giving a picture of positive size whose pixels
// decode to exactly its size, or fail with EJPEG "Erreur JPEG #N" and leave the picture as it was.
#include "platform/Exceptions.h"
#include "platform/Jpeg.h"
#include "support/TestContent.h"

#include <cstdlib>
#include <regex>

namespace
{

// Pictures above this many pixels are only loaded: decoding them would ask for more memory than
// the fuzzer allows, and says nothing that smaller ones do not.
constexpr std::uint64_t MaxDecodedPixels = 1u << 20;

void check(bool rule)
{
    if (!rule)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::uint8_t> earlier = EncodeJpeg(3, 2, 10, 200, 30);
    static const std::regex jpegError("Erreur JPEG #[1-9][0-9]*");

    TJPEGImage picture;
    picture.LoadFromStream(TMemoryStream(earlier));
    const std::vector<std::uint8_t> earlierPixels = picture.Pixels();
    try {
        picture.LoadFromStream(TMemoryStream(std::span(data, size)));
    } catch (const EJPEG& e) {
        check(std::regex_match(e.Message(), jpegError));
        check(picture.Width() == 3 && picture.Height() == 2);
        check(picture.Pixels() == earlierPixels);
        return 0;
    }
    check(picture.Width() > 0 && picture.Height() > 0 && !picture.Empty());
    const auto pixels = static_cast<std::uint64_t>(picture.Width())
        * static_cast<std::uint64_t>(picture.Height());
    if (pixels <= MaxDecodedPixels)
        check(picture.Pixels().size() == pixels * 3);
    return 0;
}
