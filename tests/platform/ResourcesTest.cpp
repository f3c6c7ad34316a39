// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Resources.h"

#include "platform/Exceptions.h"
#include "platform/Jpeg.h"
#include "support/TestContent.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <jerror.h>
#include <jpeglib.h>

namespace
{

// Checks lookup in an installed resource table and the JPEG loading fed from it. Before each test
// the fixture encodes a 30 by 20 picture and installs five entries: a word list, a good picture
// and three that must fail to load as pictures. Afterwards it installs an empty table, so nothing
// carries over to the next test. The entries hold spans over bytes owned elsewhere, by string
// literals or by the fixture's picture, and bytesOf makes such a span without copying.
std::span<const std::uint8_t> bytesOf(std::string_view s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

class Resources : public testing::Test
{
protected:
    void SetUp() override
    {
        // The picture has to be encoded before the table is built, since BROZET7 and TRUNCATED are
        // views into its buffer.
        picture = EncodeJpeg(30, 20, 239, 209, 87);
        table = {
            {"CONJ", RT_RCDATA, LANG_FRENCH_FRANCE, bytesOf("car\r\nmais\r\n")},
            {"BROZET7", RT_RCDATA, LANG_FRENCH_FRANCE, picture},
            {"GARBAGE", RT_RCDATA, LANG_FRENCH_FRANCE, bytesOf("not a picture at all")},
            {"TRUNCATED", RT_RCDATA, LANG_FRENCH_FRANCE, std::span(picture).first(20)},
            {"EMPTY", RT_RCDATA, LANG_FRENCH_FRANCE, {}},
        };
        InstallResources(table);
    }
    void TearDown() override { InstallResources({}); }

    // Gives the message of the EJPEG that loading the named resource raises, or "loaded" when
    // nothing is thrown. Any other exception passes through to the calling test.
    std::string loadFailure(std::string_view name)
    {
        TJPEGImage image;
        try {
            image.LoadFromStream(TResourceStream(name, RT_RCDATA));
        } catch (const EJPEG& e) {
            return e.Message();
        }
        return "loaded";
    }

    std::vector<std::uint8_t> picture;
    std::vector<Resource> table;
};

TEST_F(Resources, namesAreFoundIgnoringCase)
{
    // CONJ holds "car" and "mais", each with its CR LF: 5 + 6 = 11 bytes.
    EXPECT_EQ(TResourceStream("conj", RT_RCDATA).Size(), 11u);
    EXPECT_EQ(TResourceStream("Brozet7", RT_RCDATA).Size(), picture.size());
}

TEST_F(Resources, overridesHideTheResourcesOfTheSameNameUntilTakenAway)
{
    const std::vector<Resource> overrides = {
        {"conj", RT_RCDATA, LANG_FRENCH_FRANCE, bytesOf("donc\r\n")},
        {"NOMS", RT_RCDATA, LANG_FRENCH_FRANCE, bytesOf("chat\r\n")},
    };
    InstallResourceOverrides(overrides);
    const auto size = [](std::string_view name) { return TResourceStream(name, RT_RCDATA).Size(); };
    // The sizes are read while the overrides are in place and compared only once they are
    // withdrawn, which happens before their local vector ends.
    const std::size_t overridden = size("CONJ"), added = size("NOMS"), kept = size("BROZET7");
    InstallResourceOverrides({});
    EXPECT_EQ(overridden, 6u);
    EXPECT_EQ(added, 6u);
    EXPECT_EQ(kept, picture.size());
    EXPECT_EQ(size("CONJ"), 11u);
    EXPECT_EQ(FindResource("NOMS", RT_RCDATA), nullptr);
}

TEST_F(Resources, aMissingResourceIsNamedInTheFailure)
{
    try {
        TResourceStream stream("GROUP4", RT_RCDATA);
        FAIL() << "no failure";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(),
            "Ressource GROUP4 non trouv\xE9"
            "e");
    }
    // The name exists, but as RT_RCDATA: the type has to match as well.
    EXPECT_THROW(TResourceStream("CONJ", 2), EResNotFound) << "wrong type";
}

TEST_F(Resources, jpegLoadReadsTheHeaderSize)
{
    TJPEGImage image;
    image.LoadFromStream(TResourceStream("BROZET7", RT_RCDATA));
    EXPECT_EQ(image.Width(), 30);
    EXPECT_EQ(image.Height(), 20);
}

TEST_F(Resources, jpegDecodesTo24BitColourOnDemand)
{
    TJPEGImage image;
    image.LoadFromStream(TResourceStream("BROZET7", RT_RCDATA));
    const auto& pixels = image.Pixels();
    ASSERT_EQ(pixels.size(), 30u * 20u * 3u);
    // Row 10, column 15 of a picture 30 wide, three bytes a pixel: (300 + 15) * 3 = 945. The
    // tolerance of 3 allows for JPEG's lossy coding.
    const std::size_t middle = (10 * 30 + 15) * 3;
    EXPECT_NEAR(pixels[middle], 239, 3);
    EXPECT_NEAR(pixels[middle + 1], 209, 3);
    EXPECT_NEAR(pixels[middle + 2], 87, 3);
}

// A greyscale picture has one component a pixel: it is widened to three, grey, not left black.
TEST_F(Resources, jpegDecodesColourAndGreyToTheirOwnColours)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int r, g, b;
    };
    const Case cases[] = {
        {"colour", EncodeJpeg(30, 20, 239, 209, 87), 239, 209, 87},
        {"grey", EncodeGreyJpeg(30, 20, 128), 128, 128, 128},
        {"light grey", EncodeGreyJpeg(30, 20, 230), 230, 230, 230},
    };
    for (const Case& c : cases) {
        TJPEGImage image;
        image.LoadFromStream(TMemoryStream(std::span<const std::uint8_t>(c.bytes)));
        const auto& pixels = image.Pixels();
        ASSERT_EQ(pixels.size(), 30u * 20u * 3u) << c.what;
        for (const std::size_t at : {std::size_t {0}, (10 * 30 + 15) * std::size_t {3}}) {
            EXPECT_NEAR(pixels[at], c.r, 3) << c.what;
            EXPECT_NEAR(pixels[at + 1], c.g, 3) << c.what;
            EXPECT_NEAR(pixels[at + 2], c.b, 3) << c.what;
        }
    }
}

TEST_F(Resources, anUnreadableHeaderFailsWithTheLibrarysMessageNumber)
{
    EXPECT_EQ(loadFailure("GARBAGE"), "Erreur JPEG #" + std::to_string(JERR_NO_SOI));
    EXPECT_EQ(loadFailure("EMPTY"), "Erreur JPEG #" + std::to_string(JERR_INPUT_EMPTY));
    // Only the prefix is compared, so which libjpeg error a picture cut after 20 bytes raises is
    // left open.
    const std::string truncated = loadFailure("TRUNCATED");
    EXPECT_TRUE(truncated.starts_with("Erreur JPEG #")) << truncated;
}

TEST_F(Resources, aFailedLoadLeavesThePictureAsItWas)
{
    TJPEGImage image;
    image.LoadFromStream(TResourceStream("BROZET7", RT_RCDATA));
    // The second load throws after the first succeeded; the size must still be the first
    // picture's.
    EXPECT_THROW(image.LoadFromStream(TResourceStream("GARBAGE", RT_RCDATA)), EJPEG);
    EXPECT_EQ(image.Width(), 30);
    EXPECT_EQ(image.Height(), 20);
    EXPECT_FALSE(image.Empty());
}

} // namespace
