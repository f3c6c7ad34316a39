// SPDX-License-Identifier: GPL-3.0-or-later
// Description of one drawn wicker basket and the routine that paints it.
#pragma once

#include <cairo.h>
#include <vector>

namespace basketgen
{

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// 0xRRGGBB to a colour.
constexpr Rgb rgb(unsigned hex)
{
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

// The game window's golden yellow.
inline constexpr Rgb kBackground = rgb(0xEFD157);

enum class Weave {
    Plain, // over one stake, under one, rows staggered
    Twill, // over two, under one, shifted by one each row: diagonals
    Rope, // slanted twisted strands, all rows leaning the same way
    Herring, // slanted strands leaning alternately: chevrons
    Coil, // coiled rolls sewn with slanted stitches
    Plait, // flat splints in a checkerboard
};

// A horizontal stretch of the wall, from v0 to v1 (0 at the rim, 1 at the base).
struct Band {
    double v0 = 0, v1 = 1;
    Weave weave = Weave::Plain;
    int rows = 8;
    Rgb colour;
    Rgb accent; // second colour for Coil stitches and Plait cross splints
    int accentEvery = 0; // with Plain/Twill: every n-th row in the accent colour
};

enum class RimStyle { Braid, Roll, Wrap };

struct Rim {
    RimStyle style = RimStyle::Braid;
    double thickness = 8;
    Rgb colour;
};

enum class HandleKind { None, Arch, Ears, Bail };

struct Handle {
    HandleKind kind = HandleKind::None;
    double top = 0; // y of the outer top edge of an arch or bail
    double width = 9; // thickness of the cane
    double span = 0.96; // arch feet, as a fraction of the rim half width
    double earSize = 14; // loop size of side ears
    Rgb colour;
};

// A box's lid, always raised on its hinges behind the rim so that the basket stays open, its
// checked lining toward the viewer.
struct Lid {
    bool present = false;
    double height = 12; // from the hinge to the far edge
    double overhang = 3; // how much wider than the rim
    Rgb colour;
    Rgb lining; // the checks of the lining
};

enum class Filling {
    None,
    Napkin,
    Apples,
    Eggs,
    Flowers,
    Bread,
    Paper, // crumpled sheets
    Wool, // balls of wool and two knitting needles
    Strawberries,
    Vegetables, // carrots and leeks
    Oranges,
    PaintedEggs, // coloured eggs on grass
    Baguettes, // loaves standing up
    Cherries,
    Cat, // a cat looking out, its paws on the rim
    Mushrooms,
};

struct Contents {
    Filling kind = Filling::None;
    Rgb colour; // napkin checks, flowers
};

struct Basket {
    int width = 200, height = 200;
    double cx = 100;
    double rimY = 40; // y of the rim's centre line
    std::vector<double> halfWidths; // wall half width from rim to base, evenly spaced
    double perspective = 0.26; // ellipse height / width at the rim
    double perspectiveGrowth = 0.05; // added toward the base
    double squareness = 2; // 2 round, larger values give a rounded box
    int stakes = 14; // stakes across the front half
    Rgb stakeColour;
    Rgb inside;
    std::vector<Band> bands;
    Rim rim;
    Handle handle;
    Lid lid;
    Contents contents;
    double bottomMargin = 1; // gap between the lowest point and the picture's edge
    double detail = 1; // below 1 for tiny icons: thinner outlines
    bool shadow = true;
};

// Paints the basket onto cr, whose user space is the picture's pixel grid.
void paint(cairo_t* cr, const Basket& basket);

} // namespace basketgen
