// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmbeddedContent.h"
#include "platform/Jpeg.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

constexpr int PictureCount = 21;

// What a JPEG file's markers say about it, read from its bytes.
struct JpegLayout {
    bool jfif = false; // an APP0 segment named "JFIF"
    int version = 0; // major and minor in one: 0x0102 for 1.02
    int densityUnit = -1;
    int xDensity = 0;
    int yDensity = 0;
    std::vector<int> frames; // the start-of-frame markers, 0xC0 for baseline
    int precision = 0;
    int components = 0;
    int scans = 0;
    bool ended = false; // the end-of-image marker closes the file
};

int BigEndian16(std::span<const std::uint8_t> bytes)
{
    return bytes[0] << 8 | bytes[1];
}

bool IsStartOfFrame(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

JpegLayout ReadLayout(std::span<const std::uint8_t> file)
{
    JpegLayout layout;
    if (file.size() < 2 || file[0] != 0xFF || file[1] != 0xD8)
        return layout;
    std::size_t at = 2;
    while (at + 2 <= file.size() && file[at] == 0xFF) {
        const int marker = file[at + 1];
        if (marker == 0xD9) {
            layout.ended = at + 2 == file.size();
            break;
        }
        if (at + 4 > file.size())
            break;
        const auto length = static_cast<std::size_t>(BigEndian16(file.subspan(at + 2)));
        if (length < 2 || at + 2 + length > file.size())
            break;
        const std::span<const std::uint8_t> segment = file.subspan(at + 4, length - 2);
        if (marker == 0xE0 && segment.size() >= 12
            && std::ranges::equal(segment.first(5), std::string_view("JFIF\0", 5))) {
            layout.jfif = true;
            layout.version = BigEndian16(segment.subspan(5));
            layout.densityUnit = segment[7];
            layout.xDensity = BigEndian16(segment.subspan(8));
            layout.yDensity = BigEndian16(segment.subspan(10));
        } else if (IsStartOfFrame(marker) && segment.size() >= 6) {
            layout.frames.push_back(marker);
            layout.precision = segment[0];
            layout.components = segment[5];
        }
        at += 2 + length;
        if (marker == 0xDA) {
            ++layout.scans;
            // The coded data runs to the next marker: an FF that is neither a stuffed FF 00 nor
            // a restart marker FF D0..D7.
            while (at + 1 < file.size()
                && !(file[at] == 0xFF && file[at + 1] != 0x00
                    && (file[at + 1] < 0xD0 || file[at + 1] > 0xD7)))
                ++at;
        }
    }
    return layout;
}

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16
        | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

std::string PictureName(int number)
{
    return "BROZET" + IntToStr(number);
}

// The window's golden yellow, BackgroundColour, on which every basket stands.
constexpr std::uint8_t Background[3] = {239, 209, 87};

// The sizes of BROZET0 to BROZET20.
constexpr std::pair<int, int> Sizes[PictureCount]
    = {{200, 233}, {200, 193}, {200, 181}, {200, 172}, {200, 160}, {200, 121}, {200, 222},
        {200, 201}, {200, 189}, {200, 161}, {200, 209}, {200, 200}, {200, 171}, {200, 129},
        {200, 121}, {170, 217}, {200, 173}, {200, 143}, {170, 172}, {200, 143}, {200, 183}};

TJPEGImage Decoded(const std::string& name)
{
    TJPEGImage picture;
    picture.LoadFromStream(TResourceStream(name, RT_RCDATA));
    return picture;
}

class Pictures : public EmbeddedContent
{
protected:
    static void ExpectBaselineJfifOfOneScan(const std::string& name)
    {
        const JpegLayout layout = ReadLayout(Bytes(name));
        EXPECT_TRUE(layout.jfif);
        EXPECT_EQ(layout.version, 0x0102);
        EXPECT_EQ(layout.densityUnit, 0) << "no unit: the density gives only the pixels' shape";
        EXPECT_EQ(layout.xDensity, 100);
        EXPECT_EQ(layout.yDensity, 100);
        EXPECT_EQ(layout.frames, std::vector<int> {0xC0}) << "one frame, baseline";
        EXPECT_EQ(layout.precision, 8);
        EXPECT_EQ(layout.components, 3);
        EXPECT_EQ(layout.scans, 1);
        EXPECT_TRUE(layout.ended);
    }
};

TEST_F(Pictures, eachBasketPictureHasItsSizeAndIsABaselineJfifOfOneScan)
{
    for (int n = 0; n < PictureCount; ++n) {
        const std::string name = PictureName(n);
        SCOPED_TRACE(name);
        const TJPEGImage picture = Decoded(name);
        EXPECT_EQ(std::pair(picture.Width(), picture.Height()), Sizes[n]);
        ExpectBaselineJfifOfOneScan(name);
    }
}

TEST_F(Pictures, eachPictureHasARenderingAtTwiceItsSizeOfTheSameDrawing)
{
    for (int n = 0; n < PictureCount; ++n) {
        const std::string name = PictureName(n) + "@2x";
        SCOPED_TRACE(name);
        const TJPEGImage single = Decoded(PictureName(n));
        const TJPEGImage doubled = Decoded(name);
        ASSERT_EQ(std::pair(doubled.Width(), doubled.Height()),
            std::pair(2 * Sizes[n].first, 2 * Sizes[n].second));
        ExpectBaselineJfifOfOneScan(name);

        // Shrunk back to the single size, each 2 x 2 block averaged, the rendering matches the
        // picture it stands for: the same basket, neither shifted nor drawn at another scale.
        const std::vector<std::uint8_t>& small = single.Pixels();
        const std::vector<std::uint8_t>& big = doubled.Pixels();
        ASSERT_EQ(big.size(), small.size() * 4) << "an RGB triplet a pixel";
        const int width = single.Width();
        double difference = 0;
        for (int y = 0; y < single.Height(); ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const auto at = [&](int bx, int by) {
                        return big[(std::size_t(by) * 2 * width + bx) * 3 + c];
                    };
                    const double mean = (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y)
                                            + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1))
                        / 4.0;
                    difference += std::abs(mean - small[(std::size_t(y) * width + x) * 3 + c]);
                }
        EXPECT_LT(difference / double(small.size()), 8) << "mean difference per sample";
    }
}

// Decoded pixels of a picture, with an accessor by position.
struct Decoding {
    explicit Decoding(const std::string& name)
        : picture(Decoded(name))
    {
    }
    const std::uint8_t* At(int x, int y) const
    {
        return picture.Pixels().data() + (std::size_t(y) * picture.Width() + x) * 3;
    }
    bool Whole() const
    {
        return picture.Pixels().size() == std::size_t(picture.Width()) * picture.Height() * 3;
    }
    TJPEGImage picture;
};

// The names of every picture at both sizes.
std::vector<std::string> AllRenderings()
{
    std::vector<std::string> names;
    for (int n = 0; n < PictureCount; ++n) {
        names.push_back(PictureName(n));
        names.push_back(PictureName(n) + "@2x");
    }
    return names;
}

TEST_F(Pictures, everyCornerOfEveryPictureIsExactlyTheBackgroundColour)
{
    // The game window's own yellow surrounds each picture: a corner of another shade shows where
    // the picture ends.
    for (const std::string& name : AllRenderings()) {
        SCOPED_TRACE(name);
        const Decoding decoding(name);
        ASSERT_TRUE(decoding.Whole());
        const int right = decoding.picture.Width() - 1, bottom = decoding.picture.Height() - 1;
        for (const auto& [x, y] : {std::pair(0, 0), std::pair(right, 0), std::pair(0, bottom),
                 std::pair(right, bottom)}) {
            const std::uint8_t* pixel = decoding.At(x, y);
            EXPECT_TRUE(std::equal(Background, Background + 3, pixel))
                << "corner " << x << "," << y << " is " << int(pixel[0]) << "," << int(pixel[1])
                << "," << int(pixel[2]);
        }
    }
}

TEST_F(Pictures, nothingIsCutByTheTopOrTheSidesOfItsPicture)
{
    // A basket stands on the bottom edge; everything else, handles and contents included, keeps
    // clear of the other three, which show only the background, give or take the compression.
    constexpr int Tolerance = 10;
    for (const std::string& name : AllRenderings()) {
        SCOPED_TRACE(name);
        const Decoding decoding(name);
        ASSERT_TRUE(decoding.Whole());
        const int width = decoding.picture.Width(), height = decoding.picture.Height();
        std::vector<std::pair<int, int>> edge;
        for (int x = 0; x < width; ++x)
            edge.emplace_back(x, 0);
        for (int y = 1; y < height; ++y) {
            edge.emplace_back(0, y);
            edge.emplace_back(width - 1, y);
        }
        int drawn = 0;
        std::pair<int, int> first {-1, -1};
        for (const auto& [x, y] : edge) {
            const std::uint8_t* pixel = decoding.At(x, y);
            for (int c = 0; c < 3; ++c)
                if (std::abs(pixel[c] - Background[c]) > Tolerance) {
                    if (drawn++ == 0)
                        first = {x, y};
                    break;
                }
        }
        EXPECT_EQ(drawn, 0) << "pixels off the background on the edges, the first at "
                            << first.first << "," << first.second;
    }
}

TEST_F(Pictures, theIconIsA48By43RgbPng)
{
    const std::span<const std::uint8_t> icon = Bytes("MAINICON");
    ASSERT_GE(icon.size(), 33u);
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::ranges::equal(icon.first(8), signature));
    // The first chunk is the header: length 13, "IHDR", width, height, bit depth, colour type.
    EXPECT_EQ(BigEndian32(icon.subspan(8)), 13u);
    EXPECT_TRUE(std::ranges::equal(icon.subspan(12, 4), std::string_view("IHDR")));
    EXPECT_EQ(BigEndian32(icon.subspan(16)), 48u);
    EXPECT_EQ(BigEndian32(icon.subspan(20)), 43u);
    EXPECT_EQ(icon[24], 8) << "bits per sample";
    EXPECT_EQ(icon[25], 2) << "colour type 2: RGB without alpha, 24 bits a pixel";
}

} // namespace
