// SPDX-License-Identifier: GPL-3.0-or-later
#include "designs.hpp"

#include <algorithm>

namespace basketgen
{
namespace
{

// Natural wicker.
constexpr Rgb kStraw = rgb(0xE6C67E);
constexpr Rgb kStrawDark = rgb(0xC29A52);
constexpr Rgb kHoneyDark = rgb(0xA86C26);
constexpr Rgb kChestnut = rgb(0x98592E);
constexpr Rgb kChestnutDark = rgb(0x6E3C1C);
constexpr Rgb kWhitePaint = rgb(0xF4F0E6);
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

// A box's walls: nearly straight sides with rounded corners, and its ellipses hardly deeper at the
// base than at the rim.
void squareOff(Basket& b, double squareness, double perspective)
{
    b.squareness = squareness;
    b.perspective = perspective;
    b.perspectiveGrowth = 0.02;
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

Lid lid(double height, Rgb colour, Rgb lining)
{
    Lid l;
    l.present = true;
    l.height = height;
    l.colour = colour;
    l.lining = lining;
    return l;
}

} // namespace

std::vector<Basket> pictures()
{
    std::vector<Basket> all;

    { // 0: green apple basket, deep and round, with a high handle
        Basket b = start(200, 233);
        b.rimY = 120;
        b.halfWidths = {82, 82, 77, 68, 57};
        b.stakes = 14;
        b.stakeColour = rgb(0x236A2E);
        b.bands = {band(0, 0.84, Weave::Plain, 9, rgb(0x3E9A4A)),
            band(0.84, 1, Weave::Rope, 2, rgb(0x2C7A36))};
        b.rim = rim(RimStyle::Braid, 10, rgb(0x3E9A4A));
        b.handle = arch(10, 11, rgb(0x2C7A36));
        b.contents.kind = Filling::Apples;
        all.push_back(b);
    }
    { // 1: navy waste-paper basket, flared, full of crumpled paper
        Basket b = start(200, 193);
        b.rimY = 82;
        b.halfWidths = {82, 76, 69, 62, 56};
        b.perspective = 0.24;
        b.stakes = 14;
        b.stakeColour = rgb(0x1C2E62);
        b.bands = {band(0, 0.1, Weave::Rope, 1, rgb(0x6F8FD8)),
            band(0.1, 0.88, Weave::Plain, 8, rgb(0x2D4C9A), rgb(0x6F8FD8), 4),
            band(0.88, 1, Weave::Rope, 1, rgb(0x6F8FD8))};
        b.rim = rim(RimStyle::Roll, 9, rgb(0x24407E));
        b.contents.kind = Filling::Paper;
        all.push_back(b);
    }
    { // 2: the picnic basket: honey wicker, round belly, handle, checked napkin
        Basket b = start(200, 181);
        b.rimY = 92;
        b.halfWidths = {82, 85, 81, 71, 58};
        b.stakes = 14;
        b.stakeColour = rgb(0x9A5E2A);
        b.bands = {band(0, 0.08, Weave::Rope, 1, rgb(0xA8682E)),
            band(0.08, 0.85, Weave::Plain, 7, rgb(0xC98238)),
            band(0.85, 1, Weave::Rope, 2, rgb(0xA8682E))};
        b.rim = rim(RimStyle::Braid, 11, rgb(0xC98238));
        b.handle = arch(9, 11, rgb(0xC07A34));
        b.contents = {Filling::Napkin, rgb(0xD3302A)};
        all.push_back(b);
    }
    { // 3: red picnic hamper, its lid raised on its hinges to show the checked lining
        Basket b = start(200, 172);
        b.rimY = 84;
        b.halfWidths = {83, 83, 81};
        squareOff(b, 5, 0.22);
        b.stakes = 12;
        b.stakeColour = rgb(0x7A1E16);
        b.bands = {band(0, 1, Weave::Plait, 6, rgb(0xC0392B), rgb(0xE0604C))};
        b.rim = rim(RimStyle::Wrap, 8, rgb(0x7A1E16));
        b.lid = lid(56, rgb(0xC0392B), rgb(0x2A6AC8));
        b.lid.overhang = 1;
        all.push_back(b);
    }
    { // 4: lilac knitting basket, a low bowl of balls of wool
        Basket b = start(200, 160);
        b.rimY = 94;
        b.halfWidths = {80, 78, 70, 57, 43};
        b.perspective = 0.3;
        b.stakes = 14;
        b.stakeColour = rgb(0x6E4E96);
        b.bands = {band(0, 1, Weave::Plain, 6, rgb(0xB79AD6))};
        b.rim = rim(RimStyle::Braid, 10, rgb(0x9474BE));
        b.contents.kind = Filling::Wool;
        all.push_back(b);
    }
    { // 5: long rectangular bread tray of toffee wicker, with rolls
        Basket b = start(200, 121);
        b.rimY = 58;
        b.halfWidths = {82, 80, 76};
        squareOff(b, 5, 0.26);
        b.stakes = 12;
        b.stakeColour = rgb(0x5A3414);
        b.bands = {band(0, 1, Weave::Plait, 3, rgb(0x9C5E28), rgb(0xB87436))};
        b.rim = rim(RimStyle::Wrap, 9, rgb(0x6E3E18));
        b.contents.kind = Filling::Bread;
        all.push_back(b);
    }
    { // 6: tall chestnut vegetable basket with side loops, carrots and leeks
        Basket b = start(200, 222);
        b.rimY = 108;
        b.halfWidths = {78, 76, 72, 66};
        b.perspective = 0.26;
        b.stakes = 14;
        b.stakeColour = kChestnutDark;
        b.bands = {band(0, 0.12, Weave::Rope, 2, rgb(0x7A4422)),
            band(0.12, 0.88, Weave::Twill, 8, kChestnut),
            band(0.88, 1, Weave::Rope, 2, rgb(0x7A4422))};
        b.rim = rim(RimStyle::Wrap, 10, kChestnutDark);
        b.handle = ears(9, 8, kChestnutDark);
        b.contents.kind = Filling::Vegetables;
        all.push_back(b);
    }
    { // 7: pink Easter basket with a high handle, painted eggs on grass
        Basket b = start(200, 201);
        b.rimY = 112;
        b.halfWidths = {82, 81, 75, 65, 54};
        b.stakes = 14;
        b.stakeColour = rgb(0xA83A6A);
        b.bands = {band(0, 1, Weave::Plain, 7, rgb(0xEE7AA6), kWhitePaint, 3)};
        b.rim = rim(RimStyle::Braid, 10, rgb(0xD85A8E));
        b.handle = arch(10, 10, rgb(0xD85A8E));
        b.contents.kind = Filling::PaintedEggs;
        all.push_back(b);
    }
    { // 8: purple flower basket, flared, with a slender handle
        Basket b = start(200, 189);
        b.rimY = 106;
        b.halfWidths = {84, 74, 61, 50};
        b.perspective = 0.28;
        b.stakes = 14;
        b.stakeColour = rgb(0x46266E);
        b.bands = {band(0, 1, Weave::Herring, 7, rgb(0x7D4FB5))};
        b.rim = rim(RimStyle::Braid, 9, rgb(0x6A3EA0));
        b.handle = arch(10, 8, rgb(0x6A3EA0));
        b.contents = {Filling::Flowers, rgb(0xE0302A)};
        all.push_back(b);
    }
    { // 9: white square punnet heaped with strawberries
        Basket b = start(200, 161);
        b.rimY = 72;
        b.halfWidths = {80, 79, 77};
        squareOff(b, 6, 0.22);
        b.stakes = 10;
        b.stakeColour = rgb(0xB8B0A0);
        b.bands = {band(0, 1, Weave::Plait, 6, kWhitePaint, rgb(0xE2DCCD))};
        b.rim = rim(RimStyle::Wrap, 9, rgb(0xC8302A));
        b.contents.kind = Filling::Strawberries;
        all.push_back(b);
    }
    { // 10: sky-blue fruit basket with side loops, full of oranges
        Basket b = start(200, 209);
        b.rimY = 112;
        b.halfWidths = {78, 80, 76, 66, 55};
        b.stakes = 14;
        b.stakeColour = rgb(0x1F5E9A);
        b.bands = {band(0, 1, Weave::Twill, 7, rgb(0x4AA3E6))};
        b.rim = rim(RimStyle::Roll, 10, rgb(0x2F7CC4));
        b.handle = ears(8, 8, rgb(0x2F7CC4));
        b.contents = {Filling::Oranges, rgb(0xF28A1C)};
        all.push_back(b);
    }
    { // 11: round burgundy belly basket, wide open, with rope-woven bands
        Basket b = start(200, 200);
        b.rimY = 62;
        b.halfWidths = {82, 86, 88, 83, 70};
        b.perspective = 0.32;
        b.stakes = 14;
        b.stakeColour = rgb(0x4E0E20);
        b.bands = {band(0, 0.16, Weave::Rope, 2, rgb(0x6A1830)),
            band(0.16, 0.84, Weave::Plain, 7, rgb(0x9A2A4A)),
            band(0.84, 1, Weave::Rope, 2, rgb(0x6A1830))};
        b.rim = rim(RimStyle::Braid, 10, rgb(0x9A2A4A));
        all.push_back(b);
    }
    { // 12: black and white checked shopping basket, square, with a handle
        Basket b = start(200, 171);
        b.rimY = 92;
        b.halfWidths = {84, 84, 82};
        squareOff(b, 5, 0.24);
        b.stakes = 10;
        b.stakeColour = rgb(0x202024);
        b.bands = {band(0, 1, Weave::Plait, 6, rgb(0x2E2E34), rgb(0xF2F0EA))};
        b.rim = rim(RimStyle::Wrap, 9, rgb(0x2A2A2E));
        b.handle = arch(9, 10, rgb(0x2A2A2E), 0.9);
        all.push_back(b);
    }
    { // 13: low oval lime-green basket of cherries
        Basket b = start(200, 129);
        b.rimY = 70;
        b.halfWidths = {82, 79, 72, 62};
        b.squareness = 2.3;
        b.perspective = 0.3;
        b.stakes = 15;
        b.stakeColour = rgb(0x4E7A1A);
        b.bands = {band(0, 1, Weave::Herring, 5, rgb(0x9CCB3E))};
        b.rim = rim(RimStyle::Braid, 10, rgb(0x7CAF2A));
        b.contents.kind = Filling::Cherries;
        all.push_back(b);
    }
    { // 14: flat coiled orange tray of eggs
        Basket b = start(200, 121);
        b.rimY = 60;
        b.halfWidths = {84, 80, 70};
        b.perspective = 0.24;
        b.stakes = 14;
        b.stakeColour = rgb(0xA8480C);
        b.bands = {band(0, 1, Weave::Coil, 4, rgb(0xEE8A2E), rgb(0xFFF1D6), 0)};
        b.rim = rim(RimStyle::Wrap, 9, rgb(0xC8601A));
        b.contents.kind = Filling::Eggs;
        all.push_back(b);
    }
    { // 15: tall narrow magenta bread basket with baguettes standing up
        Basket b = start(170, 217);
        b.rimY = 118;
        b.halfWidths = {60, 60, 58, 55};
        b.perspective = 0.3;
        b.stakes = 11;
        b.stakeColour = rgb(0x6E1448);
        b.bands = {band(0, 0.12, Weave::Rope, 2, rgb(0x8E1E5E)),
            band(0.12, 0.88, Weave::Plain, 6, rgb(0xC43A8C)),
            band(0.88, 1, Weave::Rope, 2, rgb(0x8E1E5E))};
        b.rim = rim(RimStyle::Wrap, 9, rgb(0x8E1E5E));
        b.contents.kind = Filling::Baguettes;
        all.push_back(b);
    }
    { // 16: rainbow-striped oval basket with a handle
        Basket b = start(200, 173);
        b.rimY = 84;
        b.halfWidths = {83, 81, 74, 63};
        b.squareness = 2.4;
        b.perspective = 0.28;
        b.stakes = 15;
        b.stakeColour = rgb(0x8A6A3A);
        const Rgb stripes[] = {rgb(0xE0342C), rgb(0xF28A1C), rgb(0xF2D03A), rgb(0x3EA44A),
            rgb(0x2F7CD0), rgb(0x7D4FB5)};
        for (int k = 0; k < 6; ++k)
            b.bands.push_back(band(k / 6.0, (k + 1) / 6.0, Weave::Plain, 1, stripes[k]));
        b.rim = rim(RimStyle::Braid, 10, kStraw);
        b.handle = arch(10, 10, kStrawDark, 0.92);
        all.push_back(b);
    }
    { // 17: wide, low slate-blue mushroom basket with a high handle, full of ceps
        Basket b = start(200, 143);
        b.rimY = 64;
        b.halfWidths = {80, 78, 71, 60};
        b.squareness = 2.3;
        b.perspective = 0.3;
        b.stakes = 16;
        b.stakeColour = rgb(0x34404E);
        b.bands = {band(0, 1, Weave::Twill, 6, rgb(0x6A7F96))};
        b.rim = rim(RimStyle::Braid, 10, rgb(0x54687E));
        b.handle = arch(9, 9, rgb(0x3E4C5E), 0.84);
        b.contents.kind = Filling::Mushrooms;
        all.push_back(b);
    }
    { // 18: small coral pail, straight-sided, chevron weave, with a swing handle
        Basket b = start(170, 172);
        b.rimY = 82;
        b.halfWidths = {62, 61, 59, 57};
        b.perspective = 0.26;
        b.stakes = 12;
        b.stakeColour = rgb(0x9A3A2A);
        b.bands = {band(0, 0.14, Weave::Rope, 2, rgb(0xD85A44)),
            band(0.14, 0.86, Weave::Herring, 5, rgb(0xF27B62)),
            band(0.86, 1, Weave::Rope, 2, rgb(0xD85A44))};
        b.rim = rim(RimStyle::Wrap, 9, rgb(0xC84C36));
        Handle h;
        h.kind = HandleKind::Bail;
        h.top = 10;
        h.width = 6;
        h.earSize = 7;
        h.colour = rgb(0xB8442E);
        b.handle = h;
        all.push_back(b);
    }
    { // 19: long olive-green garden trug, flared and open, with a high handle
        Basket b = start(200, 143);
        b.rimY = 76;
        b.halfWidths = {82, 77, 64, 52};
        b.squareness = 2.6;
        b.perspective = 0.3;
        b.stakes = 15;
        b.stakeColour = rgb(0x3E4A12);
        b.bands = {band(0, 1, Weave::Herring, 5, rgb(0x8AA032))};
        b.rim = rim(RimStyle::Braid, 10, rgb(0x6E8424));
        b.handle = arch(9, 9, rgb(0x5A6C1C), 0.84);
        all.push_back(b);
    }
    { // 20: turquoise basket with a cat looking out
        Basket b = start(200, 183);
        b.rimY = 92;
        b.halfWidths = {84, 75, 65, 57};
        b.perspective = 0.27;
        b.stakes = 14;
        b.stakeColour = rgb(0x0E5E5A);
        b.bands = {band(0, 1, Weave::Plain, 7, rgb(0x24B0A8), kWhitePaint, 3)};
        b.rim = rim(RimStyle::Wrap, 10, rgb(0x138A84));
        b.contents.kind = Filling::Cat;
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
    b.handle = arch(std::max(1.5, height * 0.06), 11 * s * bold, rgb(0xC07A34));
    b.contents = {Filling::Napkin, rgb(0xD3302A)};
    b.inside = rgb(0x5A3A1E);
    b.bottomMargin = height * 0.02;
    b.detail = detail;
    return b;
}

} // namespace basketgen
