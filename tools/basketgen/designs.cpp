#include "designs.hpp"

namespace basketgen
{
namespace
{

// Wicker colours.
constexpr Rgb kStraw = rgb(0xE6C67E);
constexpr Rgb kStrawDark = rgb(0xC29A52);
constexpr Rgb kHoney = rgb(0xD3913E);
constexpr Rgb kHoneyDark = rgb(0xA86C26);
constexpr Rgb kChestnut = rgb(0x98592E);
constexpr Rgb kChestnutDark = rgb(0x6E3C1C);
constexpr Rgb kWillow = rgb(0xA9553A);
constexpr Rgb kWillowDark = rgb(0x7C3624);
constexpr Rgb kGreyWillow = rgb(0xCDB98C);
constexpr Rgb kGreyWillowDark = rgb(0x857652);
constexpr Rgb kStained = rgb(0x7B4A2A);
constexpr Rgb kStainedDark = rgb(0x54301A);
constexpr Rgb kSeagrass = rgb(0xC9B06A);
constexpr Rgb kWhitePaint = rgb(0xF4F0E6);
constexpr Rgb kBluePaint = rgb(0x4C7DC4);
constexpr Rgb kGreenPaint = rgb(0x5FA04C);
constexpr Rgb kRedPaint = rgb(0xCC4336);
constexpr Rgb kPinkPaint = rgb(0xE98AA6);
constexpr Rgb kInside = rgb(0x3C2614);

Basket start(int width, int height)
{
    Basket b;
    b.width = width;
    b.height = height;
    b.cx = width / 2.0;
    b.inside = kInside;
    return b;
}

Band band(
    double v0, double v1, Weave weave, int rows, Rgb colour, Rgb accent = {}, int accentEvery = 0)
{
    return {v0, v1, weave, rows, colour, accent, accentEvery};
}

Rim rim(RimStyle style, double thickness, Rgb colour)
{
    return {style, thickness, colour};
}

Handle arch(double top, double width, Rgb colour, double span = 0.96)
{
    Handle h;
    h.kind = HandleKind::Arch;
    h.top = top;
    h.width = width;
    h.colour = colour;
    h.span = span;
    return h;
}

Handle ears(double size, double width, Rgb colour)
{
    Handle h;
    h.kind = HandleKind::Ears;
    h.earSize = size;
    h.width = width;
    h.colour = colour;
    return h;
}

Lid lid(double height, double dome, Rgb colour, Weave weave, int rings)
{
    Lid l;
    l.present = true;
    l.height = height;
    l.dome = dome;
    l.colour = colour;
    l.weave = weave;
    l.rings = rings;
    return l;
}

} // namespace

std::vector<Basket> pictures()
{
    std::vector<Basket> all;

    { // 0: tall round basket with a high handle, full of apples
        Basket b = start(200, 233);
        b.rimY = 120;
        b.halfWidths = {86, 85, 80, 71, 60};
        b.stakes = 14;
        b.stakeColour = kHoneyDark;
        b.bands
            = {band(0, 0.84, Weave::Plain, 9, kHoney), band(0.84, 1, Weave::Rope, 2, kHoneyDark)};
        b.rim = rim(RimStyle::Braid, 10, kHoney);
        b.handle = arch(6, 11, kHoney);
        b.contents.kind = Filling::Apples;
        all.push_back(b);
    }
    { // 1: flared straw bucket with two side loops
        Basket b = start(200, 193);
        b.rimY = 36;
        b.halfWidths = {80, 75, 69, 63};
        b.perspective = 0.24;
        b.stakes = 13;
        b.stakeColour = kStrawDark;
        b.bands = {band(0, 0.1, Weave::Rope, 2, kStrawDark),
            band(0.1, 0.86, Weave::Twill, 11, kStraw), band(0.86, 1, Weave::Rope, 2, kStrawDark)};
        b.rim = rim(RimStyle::Roll, 9, kStraw);
        b.handle = ears(15, 8, kStrawDark);
        all.push_back(b);
    }
    { // 2: the picnic basket: round belly, handle, checked napkin
        Basket b = start(200, 181);
        b.rimY = 92;
        b.halfWidths = {84, 87, 83, 73, 60};
        b.stakes = 14;
        b.stakeColour = rgb(0x9A5E2A);
        b.bands = {band(0, 0.08, Weave::Rope, 1, rgb(0xA8682E)),
            band(0.08, 0.85, Weave::Plain, 7, rgb(0xC98238)),
            band(0.85, 1, Weave::Rope, 2, rgb(0xA8682E))};
        b.rim = rim(RimStyle::Braid, 11, rgb(0xC98238));
        b.handle = arch(4, 11, rgb(0xC07A34));
        b.contents = {Filling::Napkin, rgb(0xD3302A)};
        all.push_back(b);
    }
    { // 3: chestnut picnic hamper with a lid and a carrying loop
        Basket b = start(200, 172);
        b.rimY = 66;
        b.halfWidths = {88, 87, 85};
        b.squareness = 5;
        b.perspective = 0.22;
        b.perspectiveGrowth = 0.02;
        b.stakes = 12;
        b.stakeColour = kChestnutDark;
        b.bands = {band(0, 1, Weave::Plait, 7, kChestnut, rgb(0xB06C3A))};
        b.rim = rim(RimStyle::Wrap, 8, kChestnutDark);
        b.lid = lid(12, 0, kChestnut, Weave::Plait, 5);
        b.lid.loop = true;
        b.lid.knobColour = kChestnutDark;
        b.handle.width = 9;
        all.push_back(b);
    }
    { // 4: low reddish willow bowl with side loops
        Basket b = start(200, 160);
        b.rimY = 70;
        b.halfWidths = {82, 80, 72, 58, 42};
        b.perspective = 0.3;
        b.stakes = 14;
        b.stakeColour = kWillowDark;
        b.bands = {band(0, 1, Weave::Plain, 7, kWillow)};
        b.rim = rim(RimStyle::Braid, 11, kWillow);
        b.handle = ears(14, 8, kWillowDark);
        all.push_back(b);
    }
    { // 5: coiled straw bread tray with rolls
        Basket b = start(200, 121);
        b.rimY = 64;
        b.halfWidths = {93, 89, 80};
        b.perspective = 0.3;
        b.stakes = 16;
        b.stakeColour = kStrawDark;
        b.bands = {band(0, 1, Weave::Coil, 4, kStraw, rgb(0x9C6B2E))};
        b.rim = rim(RimStyle::Roll, 9, kStraw);
        b.contents.kind = Filling::Bread;
        all.push_back(b);
    }
    { // 6: tall painted laundry basket, white with blue rows
        Basket b = start(200, 222);
        b.rimY = 32;
        b.halfWidths = {78, 76, 74, 71};
        b.perspective = 0.24;
        b.stakes = 14;
        b.stakeColour = rgb(0xC9C2B2);
        b.bands = {band(0, 0.9, Weave::Plain, 14, kWhitePaint, kBluePaint, 3),
            band(0.9, 1, Weave::Rope, 2, kBluePaint)};
        b.rim = rim(RimStyle::Roll, 10, kBluePaint);
        b.handle = ears(11, 7, kBluePaint);
        all.push_back(b);
    }
    { // 7: oval honey market basket with a handle
        Basket b = start(200, 201);
        b.rimY = 104;
        b.halfWidths = {90, 87, 80, 70};
        b.squareness = 2.4;
        b.perspective = 0.3;
        b.stakes = 15;
        b.stakeColour = kHoneyDark;
        b.bands = {band(0, 0.88, Weave::Twill, 9, rgb(0xDDA04A)),
            band(0.88, 1, Weave::Rope, 1, kHoneyDark)};
        b.rim = rim(RimStyle::Wrap, 10, kHoneyDark);
        b.handle = arch(8, 12, kHoneyDark, 0.9);
        all.push_back(b);
    }
    { // 8: white flower basket, flared, with a slender handle
        Basket b = start(200, 189);
        b.rimY = 104;
        b.halfWidths = {90, 77, 63, 52};
        b.perspective = 0.28;
        b.stakes = 14;
        b.stakeColour = rgb(0xE2DCCD);
        b.bands = {band(0, 1, Weave::Herring, 8, rgb(0xFFFDF8))};
        b.rim = rim(RimStyle::Braid, 9, kWhitePaint);
        b.handle = arch(6, 8, kWhitePaint);
        b.contents = {Filling::Flowers, rgb(0xA25BD6)};
        all.push_back(b);
    }
    { // 9: square splint basket with a checkerboard plait
        Basket b = start(200, 161);
        b.rimY = 40;
        b.halfWidths = {88, 86, 84};
        b.squareness = 6;
        b.perspective = 0.2;
        b.perspectiveGrowth = 0.02;
        b.stakes = 10;
        b.stakeColour = kStrawDark;
        b.bands = {band(0, 1, Weave::Plait, 8, kStraw, rgb(0xD8A85A))};
        b.rim = rim(RimStyle::Wrap, 9, rgb(0x8E5A2C));
        b.handle = ears(12, 7, rgb(0x8E5A2C));
        all.push_back(b);
    }
    { // 10: pot-bellied coiled seagrass basket with dark stripes
        Basket b = start(200, 209);
        b.rimY = 40;
        b.halfWidths = {58, 70, 84, 86, 76, 60};
        b.perspective = 0.26;
        b.stakes = 15;
        b.stakeColour = kSeagrass;
        b.bands = {band(0, 1, Weave::Coil, 13, kSeagrass, rgb(0x6E2A18), 4)};
        b.rim = rim(RimStyle::Roll, 9, rgb(0x6E2A18));
        all.push_back(b);
    }
    { // 11: round willow hamper with a domed lid and a knob
        Basket b = start(200, 200);
        b.rimY = 80;
        b.halfWidths = {80, 86, 88, 83, 70};
        b.perspective = 0.26;
        b.stakes = 14;
        b.stakeColour = kWillowDark;
        b.bands = {band(0, 0.9, Weave::Plain, 9, rgb(0xB86446)),
            band(0.9, 1, Weave::Rope, 1, kWillowDark)};
        b.rim = rim(RimStyle::Braid, 9, rgb(0xB86446));
        b.lid = lid(10, 22, rgb(0xB86446), Weave::Plain, 5);
        b.lid.knob = true;
        b.lid.knobColour = kWillowDark;
        all.push_back(b);
    }
    { // 12: red painted bucket with a swing handle
        Basket b = start(200, 171);
        b.rimY = 60;
        b.halfWidths = {74, 71, 66, 61};
        b.perspective = 0.25;
        b.stakes = 13;
        b.stakeColour = rgb(0x9A2E24);
        b.bands = {band(0, 0.12, Weave::Rope, 2, kWhitePaint),
            band(0.12, 0.86, Weave::Plain, 7, kRedPaint),
            band(0.86, 1, Weave::Rope, 2, kWhitePaint)};
        b.rim = rim(RimStyle::Roll, 9, kRedPaint);
        Handle h;
        h.kind = HandleKind::Bail;
        h.top = 6;
        h.width = 6;
        h.earSize = 9;
        h.colour = rgb(0x8A2A20);
        b.handle = h;
        all.push_back(b);
    }
    { // 13: low oval chestnut basket, herringbone, side loops
        Basket b = start(200, 129);
        b.rimY = 56;
        b.halfWidths = {82, 80, 74, 64};
        b.squareness = 2.3;
        b.perspective = 0.32;
        b.stakes = 15;
        b.stakeColour = kChestnutDark;
        b.bands = {band(0, 1, Weave::Herring, 5, kChestnut)};
        b.rim = rim(RimStyle::Braid, 10, kChestnut);
        b.handle = ears(13, 8, kChestnutDark);
        all.push_back(b);
    }
    { // 14: coiled tray in natural and green, full of eggs
        Basket b = start(200, 121);
        b.rimY = 66;
        b.halfWidths = {90, 86, 76};
        b.perspective = 0.32;
        b.stakes = 14;
        b.stakeColour = kSeagrass;
        b.bands = {band(0, 1, Weave::Coil, 4, rgb(0xD9C38A), kGreenPaint, 2)};
        b.rim = rim(RimStyle::Wrap, 9, kGreenPaint);
        b.contents.kind = Filling::Eggs;
        all.push_back(b);
    }
    { // 15: narrow, tall dark basket with a high handle
        Basket b = start(170, 217);
        b.rimY = 104;
        b.halfWidths = {68, 66, 61, 55};
        b.perspective = 0.28;
        b.stakes = 12;
        b.stakeColour = kStainedDark;
        b.bands
            = {band(0, 0.12, Weave::Rope, 2, kStained), band(0.12, 0.5, Weave::Plain, 4, kStained),
                band(0.5, 0.62, Weave::Rope, 2, rgb(0xA06A3A)),
                band(0.62, 1, Weave::Plain, 4, kStained)};
        b.rim = rim(RimStyle::Wrap, 10, kStained);
        b.handle = arch(4, 10, kStained);
        all.push_back(b);
    }
    { // 16: honey box hamper with a lid under a big handle
        Basket b = start(200, 173);
        b.rimY = 92;
        b.halfWidths = {86, 86, 84};
        b.squareness = 4.5;
        b.perspective = 0.22;
        b.perspectiveGrowth = 0.02;
        b.stakes = 14;
        b.stakeColour = kHoneyDark;
        b.bands = {band(0, 1, Weave::Twill, 7, kHoney)};
        b.rim = rim(RimStyle::Roll, 8, kHoneyDark);
        b.lid = lid(12, 0, kHoney, Weave::Plain, 5);
        b.handle = arch(8, 11, kHoneyDark);
        all.push_back(b);
    }
    { // 17: wide buff willow basket with chestnut rows and a low handle
        Basket b = start(200, 143);
        b.rimY = 76;
        b.halfWidths = {90, 88, 80, 68};
        b.perspective = 0.25;
        b.stakes = 16;
        b.stakeColour = kChestnutDark;
        b.bands = {band(0, 0.8, Weave::Twill, 6, kGreyWillow, kChestnut, 3),
            band(0.8, 1, Weave::Rope, 1, kChestnutDark)};
        b.rim = rim(RimStyle::Braid, 10, kChestnut);
        b.handle = arch(6, 10, kChestnut);
        all.push_back(b);
    }
    { // 18: small green painted pot with a lid and side loops
        Basket b = start(170, 172);
        b.rimY = 70;
        b.halfWidths = {62, 70, 72, 64};
        b.perspective = 0.27;
        b.stakes = 12;
        b.stakeColour = rgb(0x3E7430);
        b.bands = {band(0, 1, Weave::Plain, 8, kGreenPaint, rgb(0xF2E6A0), 4)};
        b.rim = rim(RimStyle::Roll, 8, rgb(0x3E7430));
        b.lid = lid(9, 14, kGreenPaint, Weave::Plain, 4);
        b.lid.knob = true;
        b.lid.knobColour = rgb(0xF2C84A);
        b.handle = ears(11, 7, rgb(0x3E7430));
        all.push_back(b);
    }
    { // 19: low oval white basket with a twill weave and braided rim
        Basket b = start(200, 143);
        b.rimY = 46;
        b.halfWidths = {88, 86, 80, 70};
        b.squareness = 2.3;
        b.perspective = 0.3;
        b.stakes = 16;
        b.stakeColour = rgb(0xC4BBA8);
        b.bands = {band(0, 1, Weave::Twill, 7, kWhitePaint)};
        b.rim = rim(RimStyle::Braid, 12, rgb(0xE9DCC0));
        all.push_back(b);
    }
    { // 20: pink and natural flared basket with a handle
        Basket b = start(200, 183);
        b.rimY = 82;
        b.halfWidths = {86, 76, 66, 58};
        b.perspective = 0.27;
        b.stakes = 14;
        b.stakeColour = kStrawDark;
        b.bands = {band(0, 1, Weave::Plain, 8, kStraw, kPinkPaint, 2)};
        b.rim = rim(RimStyle::Wrap, 10, kPinkPaint);
        b.handle = arch(6, 10, kPinkPaint);
        all.push_back(b);
    }
    return all;
}

Basket iconBasket(double width, double height, double detail)
{
    // Drawn on a canvas of the given size; the basket with its handle fills it.
    Basket b = start(static_cast<int>(width), static_cast<int>(height));
    const double s = width / 200;
    b.rimY = height * 0.5;
    b.halfWidths = {84 * s, 87 * s, 83 * s, 73 * s, 60 * s};
    b.perspective = 0.26;
    b.stakes = detail < 0.5 ? 6 : (detail < 0.8 ? 9 : 14);
    b.stakeColour = rgb(0x9A5E2A);
    const int rows = detail < 0.5 ? 3 : (detail < 0.8 ? 5 : 7);
    b.bands = {band(0, 1, Weave::Plain, rows, rgb(0xC98238))};
    // small icons get thicker canes so that the shape still reads
    const double bold = 1 + 0.7 * (1 - detail);
    b.rim = rim(detail < 0.5 ? RimStyle::Roll : RimStyle::Braid, 11 * s * bold, rgb(0xC98238));
    b.handle = arch(height * 0.04, 11 * s * bold, rgb(0xC07A34));
    b.contents = {Filling::Napkin, rgb(0xD3302A)};
    b.inside = rgb(0x5A3A1E);
    b.bottomMargin = height * 0.02;
    b.detail = detail;
    return b;
}

} // namespace basketgen
