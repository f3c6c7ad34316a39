// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a wicker basket with Cairo: the wall is a surface of revolution
// (round or rounded-box cross-section) seen slightly from above; stakes and
// weavers are laid on it in surface coordinates (u across, v down) and shaded
// from the surface normal with light coming from the upper left.
#include "basket.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace basketgen
{
namespace
{

// The full double precision matters little for painting, but angles below are built as fractions
// of this value, so a half turn over n steps ends exactly on it.
constexpr double kPi = std::numbers::pi;

// Serves both as a position and as a direction. Nearly all positions are picture pixels with y
// growing downward, except inside Section, where y holds the depth z.
struct Pt {
    double x = 0, y = 0;
};
Pt operator+(Pt a, Pt b)
{
    return {a.x + b.x, a.y + b.y};
}
Pt operator-(Pt a, Pt b)
{
    return {a.x - b.x, a.y - b.y};
}
Pt operator*(Pt a, double k)
{
    return {a.x * k, a.y * k};
}
double length(Pt a)
{
    return std::hypot(a.x, a.y);
}
// A vector shorter than 1e-9 has no usable direction, so it becomes (1, 0) instead of a division
// by zero. Callers can therefore count on a result of length 1 even when two neighbouring path
// points coincide.
Pt unit(Pt a)
{
    const double l = length(a);
    return l > 1e-9 ? a * (1 / l) : Pt {1, 0};
}
// Turns a quarter turn clockwise on the screen, because y grows downward: (1, 0), pointing right,
// becomes (0, 1), pointing down. The length is kept, so a unit tangent gives a unit normal.
Pt perpendicular(Pt a)
{
    return {-a.y, a.x};
}

// Used for colour channels and for surface coordinates alike.
double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

// Lighter (k > 1, toward white) or darker (k < 1) version of a colour.
Rgb shade(Rgb c, double k)
{
    // Darkening multiplies, so black stays black and the hue is kept: 0.5 at k = 0.58 gives 0.29.
    // The result is not clamped here; source and stop do that when the colour reaches Cairo.
    if (k <= 1)
        return {c.r * k, c.g * k, c.b * k};
    // The excess over 1 is the share of the way to white. A channel of 0.5 at k = 1.22 becomes 0.5
    // + 0.5 * 0.22 = 0.61, and k of 2 or more gives pure white instead of overshooting.
    const double t = std::min(k - 1, 1.0);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t};
}

// Sets a plain colour as the current source, replacing any gradient set before. Only the colour
// channels are clamped; alpha goes through as given.
void source(cairo_t* cr, Rgb c, double alpha = 1)
{
    cairo_set_source_rgba(cr, clamp01(c.r), clamp01(c.g), clamp01(c.b), alpha);
}

// Adds one colour stop to a gradient, clamping the channels in the same way as source does.
void stop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1)
{
    cairo_pattern_add_color_stop_rgba(p, offset, clamp01(c.r), clamp01(c.g), clamp01(c.b), alpha);
}

// Fills the current path with a gradient from a to b through the given stops.
void fillLinear(
    cairo_t* cr, Pt a, Pt b, std::initializer_list<std::pair<double, Rgb>> stops, double alpha = 1)
{
    // The gradient runs along the line from a to b, and its colours extend sideways without end,
    // so only the direction and the two end positions count. Both points are read in the
    // coordinates in force now, rotated ones included.
    cairo_pattern_t* p = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
    for (const auto& [offset, colour] : stops)
        stop(p, offset, colour, alpha);
    cairo_set_source(cr, p);
    // The path survives this fill so that a caller can outline the same shape. A caller that does
    // not stroke afterwards must call cairo_new_path, or the next shape is added to this one.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern since cairo_set_source, so giving up this
    // one is correct and leaves the source usable.
    cairo_pattern_destroy(p);
}

// Small deterministic variation in -1..1 so that strands are not all alike.
double jitter(int a, int b, int c = 0)
{
    // Unsigned arithmetic keeps overflow well defined, and negative arguments such as k = -1
    // simply wrap to large values. The same three numbers give the same result on each run, so a
    // picture can be painted again without changes.
    std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u
        ^ static_cast<std::uint32_t>(b) * 19349663u ^ static_cast<std::uint32_t>(c) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 16 bits are spread over the range: 0 gives -1 and 65535 gives 1.
    return (h & 0xFFFFu) / 65535.0 * 2 - 1;
}

// Brightness of a surface whose normal in the horizontal plane is (nx, nz),
// z pointing at the viewer.
double lightFromNormal(double nx, double nz)
{
    // The light direction has length 1 to three decimals, so d is the cosine of the angle to the
    // light. A normal facing the viewer, (0, 1), gives 0.5 + 0.52 * 0.866 = 0.95; the left side
    // (-1, 0) gives 0.76 and the right side (1, 0) gives 0.46. Surfaces turned away fall slowly,
    // to 0.42 at the lowest.
    const double lx = -0.5, lz = 0.866;
    const double d = nx * lx + nz * lz;
    return 0.5 + 0.52 * std::max(0.0, d) - 0.08 * std::max(0.0, -d);
}

// Unit cross-section of the wall, walked by arc length: t = 0 left side,
// 0.25 front middle, 0.5 right side, 0.75 back middle.
class Section
{
public:
    // A point of the section and its outward normal. x runs to the right and z toward the viewer;
    // both reach from -1 to 1 and are scaled by the wall's half width later.
    struct Sample {
        double x, z, nx, nz;
    };

    // Tabulates a superellipse at even angles, then measures it so that at() can walk it by
    // distance. Without that, strands would crowd where the angle steps are short. squareness must
    // be above 0: 2 gives a circle, larger values a box with rounder or sharper corners.
    explicit Section(double squareness)
    {
        constexpr int n = 2048;
        // For squareness 2 the exponent is 1 and the sine and cosine pass unchanged. For 4 it is
        // 0.5, so the point at 45 degrees moves from 0.707 out to 0.841 on both axes, toward the
        // corner.
        const double e = 2 / squareness;
        // The power is taken of the absolute value and the sign put back, because std::pow of a
        // negative number with a fractional exponent gives NaN.
        auto power = [e](double c) { return std::copysign(std::pow(std::abs(c), e), c); };
        std::vector<Pt> raw(n + 1);
        for (int k = 0; k <= n; ++k) {
            const double theta = 2 * kPi * k / n;
            // The minus sign makes the walk start on the left: theta 0 gives (-1, 0), a quarter
            // turn (0, 1) at the front, a half turn (1, 0) on the right. The other methods rely on
            // this order, front half first.
            raw[k] = {-power(std::cos(theta)), power(std::sin(theta))};
        }
        length_.assign(n + 1, 0);
        // length_[k] first holds the distance walked from the left side to point k, so the table
        // rises from 0 and can be searched.
        for (int k = 1; k <= n; ++k)
            length_[k] = length_[k - 1] + length(raw[k] - raw[k - 1]);
        // Scales the distances to 0..1. The loop reads the total from the last entry while it
        // changes the table; this works because that entry is divided last, by itself, and becomes
        // 1.
        for (double& l : length_)
            l /= length_[n];
        samples_.resize(n + 1);
        for (int k = 0; k <= n; ++k) {
            // The tangent is taken from the two neighbours of the point, with the indices
            // wrapping. Points 0 and n are the same place and both get the line from n - 1 to 1,
            // so the shading has no step at the seam.
            const Pt tangent = unit(raw[(k + 1) % n] - raw[(k + n - 1) % n]);
            // The tangent turned a quarter turn points out of the basket: at the left side the
            // walk heads toward the viewer, (0, 1), which gives the normal (-1, 0).
            samples_[k] = {raw[k].x, raw[k].y, -tangent.y, tangent.x};
        }
    }

    // Returns the section at the fraction t of its circumference, for any t: whole turns are
    // removed, so -0.1 is the same place as 0.9 and 1 is the same as 0.
    Sample at(double t) const
    {
        t -= std::floor(t);
        const auto it = std::upper_bound(length_.begin(), length_.end(), t);
        // upper_bound gives the first entry beyond t, so the point lies between k - 1 and k. The
        // clamp covers a t that rounds to exactly 1 after the wrap, as a tiny negative value does,
        // where the search runs off the end.
        const std::size_t k = std::clamp<std::size_t>(it - length_.begin(), 1, length_.size() - 1);
        const double span = length_[k] - length_[k - 1];
        const double f = span > 0 ? (t - length_[k - 1]) / span : 0;
        const Sample& a = samples_[k - 1];
        const Sample& b = samples_[k];
        // Position and normal are both blended linearly. The normal is not brought back to length
        // 1, which is unnoticeable between two of 2048 neighbouring samples.
        return {a.x + (b.x - a.x) * f, a.z + (b.z - a.z) * f, a.nx + (b.nx - a.nx) * f,
            a.nz + (b.nz - a.nz) * f};
    }

private:
    // Both tables have the same number of entries and share their index: entry k of length_ says
    // how far along the section entry k of samples_ lies.
    std::vector<double> length_;
    std::vector<Sample> samples_;
};

// A wall between the rim line topY and the base line baseY.
struct Wall {
    // Borrowed, not owned: the section must live as long as the wall and anything built on the
    // wall.
    const Section* section;
    double cx, topY, baseY;
    // Half widths in pixels at even steps of v, from the rim (first) to the base (last). There
    // must be at least one.
    std::vector<double> halfWidths;
    // The depth of the horizontal ellipse divided by its width, at the rim, and how much that
    // grows down to the base. It is what makes the basket look seen from above.
    double ratio0, ratioGrowth;

    // Gives a smooth profile through the listed widths. Outside 0..1 the height is clamped, so the
    // end widths carry on, while centreY and ratio keep extrapolating for the same v.
    double halfWidth(double v) const
    {
        const auto& w = halfWidths;
        if (w.size() == 1)
            return w[0];
        // The integer part picks the pair of samples and the rest the place between them. With
        // widths 100, 90 and 70, v = 0.75 gives f = 1.5, so i = 1 and t = 0.5, and the curve below
        // yields 79.375 where a straight line would yield 80.
        const double f = clamp01(v) * (w.size() - 1);
        // At v = 1 the integer part would be the last index and leave no right neighbour. Holding
        // it one lower gives t = 1 on the last pair, which is the same point.
        const int i = std::min(static_cast<int>(f), static_cast<int>(w.size()) - 2);
        const double t = f - i;
        // The curve needs a neighbour on each side of the pair; at either end the end sample
        // itself is used again.
        const double p0 = w[std::max(i - 1, 0)], p1 = w[i], p2 = w[i + 1];
        const double p3 = w[std::min<std::size_t>(i + 2, w.size() - 1)];
        // Catmull-Rom through the samples.
        return 0.5
            * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t
                + (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
    }
    double ratio(double v) const { return ratio0 + ratioGrowth * v; }
    double centreY(double v) const { return topY + v * (baseY - topY); }
    // Places section point t at height v in the picture. A positive z, the front, moves the point
    // down: with half width 50 and ratio 0.3 the front middle lies 15 pixels below centreY and the
    // back middle 15 above it.
    Pt at(double t, double v) const
    {
        const Section::Sample s = section->at(t);
        const double w = halfWidth(v);
        return {cx + w * s.x, centreY(v) + w * ratio(v) * s.z};
    }
};

// A patch of surface: (u, v) in [0, 1]^2 to the picture, with its brightness.
struct Face {
    // The weave painters see a wall only through these two functions, so the same code weaves the
    // outside and the inside.
    std::function<Pt(double, double)> map;
    std::function<double(double, double)> light;
    // Says that u = 1 meets u = 0. It decides whether strands are cut at the edges and whether a
    // stake is placed on both of them.
    bool wraps = false; // u is periodic (a full ring)
};

// The outside as the viewer sees it: u 0..1 covers the front half of the section from left to
// right. The functions keep a reference to the wall, so it must outlive the face, and a change to
// its measures shows through at once.
Face frontOf(const Wall& wall)
{
    return {[&wall](double u, double v) { return wall.at(u * 0.5, v); },
        [&wall](double u, double v) {
            // The shading factors that follow are 0.9 at the rim, 1 from v = 0.125 on until the
            // base darkens it, and 0.84 at v = 1. The pure surface light comes from the section's
            // normal at the same place.
            const Section::Sample s = wall.section->at(u * 0.5);
            const double base = lightFromNormal(s.nx, s.nz);
            // darker toward the base and right under the rim
            return base * (1 - 0.16 * std::pow(clamp01(v), 3)) * (0.9 + 0.1 * std::min(1.0, v * 8));
        }};
}

Face insideBackOf(const Wall& wall)
{
    return {[&wall](double u, double v) { return wall.at(0.5 + u * 0.5, v); },
        [](double u, double v) { return (0.62 - 0.18 * u) * (1 - 0.35 * clamp01(v * 2)); }};
}

// Adds an open line to the current path as a new piece and does not clear what is already there.
// The list must hold at least one point.
void tracePolyline(cairo_t* cr, const std::vector<Pt>& pts)
{
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i)
        cairo_line_to(cr, pts[i].x, pts[i].y);
}

// Returns n + 1 points from u0 to u1 at one height, both ends included. A horizontal line on the
// wall is curved in the picture, so it has to be followed in short pieces; n must be at least 1.
std::vector<Pt> sampleU(const Face& f, double u0, double u1, double v, int n)
{
    std::vector<Pt> pts;
    for (int i = 0; i <= n; ++i)
        pts.push_back(f.map(u0 + (u1 - u0) * i / n, v));
    return pts;
}

// Outline of the patch u0..u1, v0..v1 whose top edge is shifted by +shear and
// bottom edge by -shear in u; rounded ends when round is set.
void stripPath(cairo_t* cr, const Face& f, double u0, double u1, double v0, double v1, double shear,
    bool round)
{
    // Wider strips get more points: a strip 0.1 wide has 8 pieces, the whole width 62. The minimum
    // of 2 also guarantees the second point at each end, from which the caps take their direction.
    const int n = std::max(2, static_cast<int>((u1 - u0) * 60) + 2);
    std::vector<Pt> top = sampleU(f, u0 + shear, u1 + shear, v0, n);
    std::vector<Pt> bottom = sampleU(f, u0 - shear, u1 - shear, v1, n);
    tracePolyline(cr, top);
    // Draws a rounded end from a, where the path must stand, to b. The control points lie 0.6 of
    // the strip's height outward, and such a curve reaches three quarters of that, so the end
    // bulges by 0.45 of the height.
    auto cap = [cr](Pt a, Pt b, Pt dir) {
        const double k = length(b - a) * 0.6;
        const Pt ca = a + dir * k, cb = b + dir * k;
        cairo_curve_to(cr, ca.x, ca.y, cb.x, cb.y, b.x, b.y);
    };
    // The outward direction follows the last piece of the edge, so the cap leans with the curve of
    // the wall. At the left end the same is done with the first two bottom points, in the opposite
    // sense.
    if (round)
        cap(top.back(), bottom.back(), unit(top.back() - top[n - 1]));
    else
        cairo_line_to(cr, bottom.back().x, bottom.back().y);
    // Starts at n - 1 because the cap or the line above has already arrived at the last bottom
    // point.
    for (int i = n - 1; i >= 0; --i)
        cairo_line_to(cr, bottom[i].x, bottom[i].y);
    if (round)
        cap(bottom[0], top[0], unit(bottom[0] - bottom[1]));
    cairo_close_path(cr);
}

// Vertical-ish strip at u (width 2 * halfWidth in u) from v0 to v1.
void stakePath(cairo_t* cr, const Face& f, double u, double halfWidth, double v0, double v1)
{
    // Goes down the left edge and back up the right one. Both are followed in 12 steps so that a
    // stake bends with the wall's profile.
    constexpr int n = 12;
    for (int i = 0; i <= n; ++i) {
        const Pt p = f.map(u - halfWidth, v0 + (v1 - v0) * i / n);
        i == 0 ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
    }
    for (int i = n; i >= 0; --i) {
        const Pt p = f.map(u + halfWidth, v0 + (v1 - v0) * i / n);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

// Fills the current path as a round cane lying along u: light on top, dark below.
void fillCane(cairo_t* cr, const Face& f, double u, double v0, double v1, Rgb c, double outline)
{
    // The shading runs across the cane at its middle u, not along it. On a strongly curved stretch
    // the ends are therefore shaded like the middle, which is why long rolls are painted in
    // pieces.
    fillLinear(cr, f.map(u, v0), f.map(u, v1),
        {{0, shade(c, 1.22)}, {0.3, c}, {0.75, shade(c, 0.8)}, {1, shade(c, 0.58)}});
    // Zero means no outline. The coil needs that, because it lays many pieces side by side and
    // their borders would show.
    if (outline > 0) {
        source(cr, shade(c, 0.45), 0.55);
        cairo_set_line_width(cr, outline);
        cairo_stroke_preserve(cr);
    }
    // The fill and the stroke above both keep the path, so it must be dropped here before the next
    // strip begins.
    cairo_new_path(cr);
}

// Fills the current path as a cane standing along v: light on the left.
void fillStake(cairo_t* cr, const Face& f, double u, double halfWidth, double v, Rgb c)
{
    // The gradient is measured at the single height v and used for the whole stake.
    fillLinear(cr, f.map(u - halfWidth, v), f.map(u + halfWidth, v),
        {{0, shade(c, 1.15)}, {0.45, c}, {1, shade(c, 0.6)}});
    cairo_new_path(cr);
}

// The remainder of a negative number is negative in C++: -3 % 2 is -1. Adding m gives 1, so the
// weave pattern continues evenly to the left of stake 0.
int positiveMod(int a, int m)
{
    return ((a % m) + m) % m;
}

// What a band painter needs besides the band. It refers to the face without owning it, so the face
// must be kept in a variable for as long as the context is used.
struct WeaveContext {
    const Face& face;
    int stakes;
    Rgb stakeColour;
    // Multiplies the widths of fine lines, so that outlines can be made thinner or thicker without
    // touching the shapes.
    double detail;
    // Enters jitter as an argument, so two contexts with different seeds vary their strands
    // differently.
    int seed;
};

// Cuts a strand at the edges of an open face. On a ring nothing is cut, since the map accepts u
// beyond 0..1 and continues around.
double clampU(const Face& f, double u)
{
    return f.wraps ? u : clamp01(u);
}

void paintStakes(cairo_t* cr, const WeaveContext& w, const Band& band)
{
    // A stake takes 0.4 of the distance between two stakes, which leaves room for the weavers to
    // dip between them.
    const double halfWidth = 0.2 / w.stakes;
    // An open face has a stake on each edge, so 8 divisions need 9 stakes. On a ring the ninth
    // would lie on top of the first.
    const int last = w.face.wraps ? w.stakes - 1 : w.stakes;
    for (int k = 0; k <= last; ++k) {
        const double u = static_cast<double>(k) / w.stakes;
        // The light is taken once at half the wall's height, not the band's, so a stake keeps one
        // tone through bands stacked above each other.
        const Rgb c = shade(w.stakeColour, w.face.light(u, 0.5) * (1 + 0.05 * jitter(k, w.seed)));
        stakePath(cr, w.face, u, halfWidth, band.v0, band.v1);
        fillStake(cr, w.face, u, halfWidth, band.v0, c);
    }
}

// Over/under weaving: a weaver covers `over` stakes, then passes behind one.
void paintOverUnder(cairo_t* cr, const WeaveContext& w, const Band& band, int over)
{
    // The stakes go in first and the weavers over them. Where a weaver passes behind a stake it is
    // simply not drawn, and the stake shows through the gap.
    paintStakes(cr, w, band);
    const int period = over + 1;
    const double du = 1.0 / w.stakes;
    const double rowHeight = (band.v1 - band.v0) / band.rows;
    // Strands stop 0.28 of a division short of the uncovered stake on each side. A plain strand
    // over one stake is thus 2 - 0.56 = 1.44 divisions long, and the gap of 0.56 leaves the
    // stake's 0.4 visible.
    const double gapU = 0.28 * du;
    for (int j = 0; j < band.rows; ++j) {
        // Five percent of the row is left free at the top and at the bottom, and the dark ground
        // shows there as the shadow between rows.
        const double v0 = band.v0 + j * rowHeight + rowHeight * 0.05;
        const double v1 = band.v0 + (j + 1) * rowHeight - rowHeight * 0.05;
        // With accentEvery = 3 the rows 2, 5, 8 and so on take the accent colour. Zero means none,
        // and is tested first because it would otherwise be a division by zero.
        const bool accentRow = band.accentEvery > 0 && j % band.accentEvery == band.accentEvery - 1;
        const Rgb rowColour = accentRow ? band.accent : band.colour;
        // Begins one period before the face and ends one after it, so that a strand that starts
        // outside and reaches in is found too.
        for (int k = -period; k <= w.stakes + period; ++k) {
            // Adding the row number shifts the pattern by one stake per row. With two over and one
            // under, row 0 leaves out stakes 2 and 5 and row 1 leaves out 1 and 4, which makes the
            // diagonal of a twill; with one over and one under it alternates.
            auto covered = [&](int s) { return positiveMod(s + j, period) < over; };
            // Only the first covered stake of a run starts a strand; the others belong to the
            // strand already drawn.
            if (!covered(k) || covered(k - 1))
                continue;
            // Walks to the last stake of the run. The loop ends because each period contains one
            // uncovered stake.
            int end = k;
            while (covered(end + 1))
                ++end;
            const double u0 = clampU(w.face, (k - 1) * du + gapU);
            const double u1 = clampU(w.face, (end + 1) * du - gapU);
            // Strands that lay wholly outside an open face have been clamped to no width. They
            // must be skipped, as their rounded ends would otherwise still be drawn.
            if (u1 - u0 < 1e-4)
                continue;
            const double um = (u0 + u1) / 2;
            const double vm = (v0 + v1) / 2;
            const Rgb c
                = shade(rowColour, w.face.light(um, vm) * (1 + 0.07 * jitter(k, j, w.seed)));
            // The path made here is used up by fillCane, so the sheen below starts with an empty
            // one.
            stripPath(cr, w.face, u0, u1, v0, v1, 0, true);
            fillCane(cr, w.face, um, v0, v1, c, 0.7 * w.detail);
            // a thin sheen along the cane
            std::vector<Pt> sheen = sampleU(
                w.face, u0 + (u1 - u0) * 0.15, u1 - (u1 - u0) * 0.15, v0 + (v1 - v0) * 0.28, 8);
            // The sheen covers the middle 70 percent of the strand, a little above its centre
            // line, as light from above would.
            tracePolyline(cr, sheen);
            source(cr, shade(c, 1.45), 0.35);
            cairo_set_line_width(cr, 0.8 * w.detail);
            cairo_stroke(cr);
        }
    }
}

// Slanted strands: all rows alike (rope) or alternating (herringbone).
void paintSlanted(cairo_t* cr, const WeaveContext& w, const Band& band, bool alternate)
{
    // The stakes again lie under the strands and show through the narrow gaps between them.
    paintStakes(cr, w, band);
    const double du = 1.0 / w.stakes;
    const double rowHeight = (band.v1 - band.v0) / band.rows;
    for (int j = 0; j < band.rows; ++j) {
        const double v0 = band.v0 + j * rowHeight + rowHeight * 0.04;
        const double v1 = band.v0 + (j + 1) * rowHeight - rowHeight * 0.04;
        // The top edge of a strand moves by this much and the bottom edge by as much the other
        // way, so it leans 0.84 of a division in total. A positive value leans the top to the
        // right; in a herringbone the odd rows lean left.
        const double lean = (alternate && j % 2 ? -1 : 1) * 0.42 * du;
        const bool accentRow = band.accentEvery > 0 && j % band.accentEvery == band.accentEvery - 1;
        const Rgb rowColour = accentRow ? band.accent : band.colour;
        for (int k = -1; k <= w.stakes; ++k) {
            // The margins of 0.08 on both sides leave each strand 0.84 of a division wide before
            // it is slanted.
            const double u0 = clampU(w.face, k * du + 0.08 * du);
            const double u1 = clampU(w.face, (k + 1) * du - 0.08 * du);
            if (u1 - u0 < 1e-4)
                continue;
            const double um = (u0 + u1) / 2;
            const Rgb c = shade(
                rowColour, w.face.light(um, (v0 + v1) / 2) * (1 + 0.08 * jitter(k, j, w.seed)));
            // The slant is added after the clamping, so strands at the edges do reach past the
            // face. The clip that paint has set around the wall or the opening cuts them off.
            stripPath(cr, w.face, u0, u1, v0, v1, lean, true);
            // The gradient follows the slanted middle line of the strand from its top to its
            // bottom. The path is kept by the fill and used up by the outline that follows.
            fillLinear(cr, w.face.map(um + lean, v0), w.face.map(um - lean, v1),
                {{0, shade(c, 1.2)}, {0.4, c}, {1, shade(c, 0.6)}});
            source(cr, shade(c, 0.45), 0.5);
            cairo_set_line_width(cr, 0.6 * w.detail);
            cairo_stroke(cr);
        }
    }
}

// Coiled rolls, each sewn with slanted stitches staggered from row to row.
void paintCoil(cairo_t* cr, const WeaveContext& w, const Band& band)
{
    // Coiling has no stakes to draw; here the stake count only sets how many stitches a row gets.
    const double du = 1.0 / w.stakes;
    const double rowHeight = (band.v1 - band.v0) / band.rows;
    constexpr double uEnd = 1.0;
    for (int j = 0; j < band.rows; ++j) {
        const double v0 = band.v0 + j * rowHeight + rowHeight * 0.03;
        const double v1 = band.v0 + (j + 1) * rowHeight - rowHeight * 0.03;
        const bool accentRow = band.accentEvery > 0 && j % band.accentEvery == band.accentEvery - 1;
        const Rgb rowColour = accentRow ? band.accent : band.colour;
        // the roll, lit piecewise so that it follows the curve of the wall
        constexpr int pieces = 24;
        // The width is divided into 24 pieces, each with its own light. Each is made 0.002 wider
        // than its share so that it overlaps the next, since two edges that only touch would leave
        // a faint seam.
        for (int p = 0; p < pieces; ++p) {
            const double u0 = uEnd * p / pieces, u1 = uEnd * (p + 1) / pieces + 0.002;
            const double um = (u0 + u1) / 2;
            stripPath(cr, w.face, u0, u1, v0, v1, 0, false);
            fillCane(cr, w.face, um, v0, v1, shade(rowColour, w.face.light(um, (v0 + v1) / 2)), 0);
        }
        // The dark line under the roll is drawn in one stroke after the pieces, so their joints do
        // not interrupt it.
        tracePolyline(cr, sampleU(w.face, 0, uEnd, v1, 60));
        source(cr, shade(rowColour, 0.4), 0.6);
        cairo_set_line_width(cr, 0.7 * w.detail);
        cairo_stroke(cr);
        // stitches
        const double offset = (j % 2) * 0.5 * du;
        // Starts one stitch early and ends one late, to catch those that only partly lie on the
        // face after the shift; the rest are dropped by the width test below.
        for (int k = -1; k <= w.stakes; ++k) {
            const double u = k * du + offset;
            const double u0 = clampU(w.face, u - 0.09 * du), u1 = clampU(w.face, u + 0.09 * du);
            if (u1 - u0 < 1e-4)
                continue;
            const double um = (u0 + u1) / 2;
            const Rgb c = shade(
                band.accent, w.face.light(um, (v0 + v1) / 2) * (1 + 0.06 * jitter(k, j, w.seed)));
            // A stitch reaches 0.01 of a row beyond its row at both ends and so seems to grip the
            // neighbouring rolls. The next roll, painted later, begins at 0.03 of its own row and
            // does not cover the stitch's foot.
            stripPath(
                cr, w.face, u0, u1, v0 - rowHeight * 0.04, v1 + rowHeight * 0.04, 0.12 * du, false);
            fillLinear(cr, w.face.map(u0, (v0 + v1) / 2), w.face.map(u1, (v0 + v1) / 2),
                {{0, shade(c, 1.2)}, {1, shade(c, 0.7)}});
            cairo_new_path(cr);
        }
    }
}

// Flat splints in a checkerboard: horizontal ones in colour, vertical in accent.
void paintPlait(cairo_t* cr, const WeaveContext& w, const Band& band)
{
    const double du = 1.0 / w.stakes;
    const double rowHeight = (band.v1 - band.v0) / band.rows;
    // The checks cover the whole band, so no stakes are painted beneath. Each cell lies inside
    // 0..1, and for that reason no clamping is needed here.
    for (int j = 0; j < band.rows; ++j) {
        const double v0 = band.v0 + j * rowHeight + rowHeight * 0.05;
        const double v1 = band.v0 + (j + 1) * rowHeight - rowHeight * 0.05;
        for (int k = 0; k < w.stakes; ++k) {
            const double u0 = k * du + 0.04 * du, u1 = (k + 1) * du - 0.04 * du;
            const double um = (u0 + u1) / 2, vm = (v0 + v1) / 2;
            // Cells with an even sum of column and row show the horizontal splint, the others the
            // vertical one, which gives the checkerboard.
            const bool across = (k + j) % 2 == 0;
            const Rgb base = across ? band.colour : band.accent;
            const Rgb c = shade(base, w.face.light(um, vm) * (1 + 0.06 * jitter(k, j, w.seed)));
            stripPath(cr, w.face, u0, u1, v0, v1, 0, false);
            // The shading runs across the splint's width: from top to bottom on a horizontal one,
            // from left to right on a vertical one.
            if (across)
                fillLinear(cr, w.face.map(um, v0), w.face.map(um, v1),
                    {{0, shade(c, 1.12)}, {0.5, c}, {1, shade(c, 0.78)}});
            else
                fillLinear(cr, w.face.map(u0, vm), w.face.map(u1, vm),
                    {{0, shade(c, 1.12)}, {0.5, c}, {1, shade(c, 0.78)}});
            source(cr, shade(c, 0.5), 0.5);
            cairo_set_line_width(cr, 0.6 * w.detail);
            cairo_stroke(cr);
            // grain
            source(cr, shade(c, 0.72), 0.45);
            cairo_set_line_width(cr, 0.5 * w.detail);
            // Two grain lines at one and two thirds of the width, along the splint. They are
            // collected in one path and drawn by the single stroke after the loop; the outline's
            // stroke has emptied the path before.
            for (double g : {0.33, 0.66}) {
                if (across)
                    tracePolyline(
                        cr, sampleU(w.face, u0 + 0.1 * du, u1 - 0.1 * du, v0 + (v1 - v0) * g, 6));
                else {
                    // A vertical splint is short enough for a straight grain line, while a
                    // horizontal one must follow the curve of the wall.
                    const double ug = u0 + (u1 - u0) * g;
                    const Pt a = w.face.map(ug, v0 + (v1 - v0) * 0.1),
                             b = w.face.map(ug, v1 - (v1 - v0) * 0.1);
                    cairo_move_to(cr, a.x, a.y);
                    cairo_line_to(cr, b.x, b.y);
                }
            }
            cairo_stroke(cr);
        }
    }
}

void paintBand(cairo_t* cr, const WeaveContext& w, const Band& band)
{
    // Plain weave and twill differ only in how many stakes a weaver covers, rope and herringbone
    // only in whether the rows change their lean. A new kind of weave needs a case here, or its
    // band stays unpainted.
    switch (band.weave) {
    case Weave::Plain:
        paintOverUnder(cr, w, band, 1);
        break;
    case Weave::Twill:
        paintOverUnder(cr, w, band, 2);
        break;
    case Weave::Rope:
        paintSlanted(cr, w, band, false);
        break;
    case Weave::Herring:
        paintSlanted(cr, w, band, true);
        break;
    case Weave::Coil:
        paintCoil(cr, w, band);
        break;
    case Weave::Plait:
        paintPlait(cr, w, band);
        break;
    }
}

// Goes down the left edge, along the base to the right, up the right edge and back along the rim.
// The closed path is used to fill, to clip and to outline the wall, so these three match exactly.
void faceOutline(cairo_t* cr, const Face& f)
{
    constexpr int n = 32;
    for (int i = 0; i <= n; ++i) {
        const Pt p = f.map(0, static_cast<double>(i) / n);
        i == 0 ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
    }
    for (int i = 0; i <= n; ++i) {
        const Pt p = f.map(static_cast<double>(i) / n, 1);
        cairo_line_to(cr, p.x, p.y);
    }
    for (int i = n; i >= 0; --i) {
        const Pt p = f.map(1, static_cast<double>(i) / n);
        cairo_line_to(cr, p.x, p.y);
    }
    for (int i = n; i >= 0; --i) {
        const Pt p = f.map(static_cast<double>(i) / n, 0);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

// Ring around the wall at height v, t from t0 to t1, pushed out by extra pixels.
std::vector<Pt> ringPath(const Wall& wall, double v, double t0, double t1, double extra, int n = 64)
{
    std::vector<Pt> pts;
    // The extra width is added before the ratio is applied, so the ring grows less in depth than
    // in width and keeps the shape of its ellipse.
    const double w = wall.halfWidth(v) + extra;
    const double ratio = wall.ratio(v);
    for (int i = 0; i <= n; ++i) {
        // t from 0 to 0.5 gives the front half, from 0.5 to 1 the back half, and 0 to 1 the whole
        // opening.
        const Section::Sample s = wall.section->at(t0 + (t1 - t0) * i / n);
        pts.push_back({wall.cx + w * s.x, wall.centreY(v) + w * ratio * s.z});
    }
    return pts;
}

// How a strand's surface is drawn. It is kept apart from RimStyle because handles, ears and the
// lid's frame are ropes too.
enum class RopeStyle { Braid, Wrap, Smooth };

// A cane or rope of the given width along a path; light(s) gives the
// brightness at the fraction s of the path's length.
void rope(cairo_t* cr, const std::vector<Pt>& path, double width, Rgb colour, RopeStyle style,
    const std::function<double(double)>& light, double detail)
{
    // The distance along the path up to each point, needed to place the turns evenly however the
    // points are spaced. The path must not be empty.
    std::vector<double> at(path.size(), 0);
    for (std::size_t i = 1; i < path.size(); ++i)
        at[i] = at[i - 1] + length(path[i] - path[i - 1]);
    const double total = at.back();
    // A path without length has no direction, and a braid or wrapping on it could not be spaced,
    // so nothing is drawn.
    if (total <= 0)
        return;
    // Finds the point and the direction at the distance s from the start and hands both back
    // through the reference arguments. At s = total the search runs off the end and the clamp
    // takes the end of the last piece.
    auto pointAt = [&](double s, Pt& p, Pt& tangent) {
        const auto it = std::upper_bound(at.begin(), at.end(), s);
        const std::size_t k = std::clamp<std::size_t>(it - at.begin(), 1, at.size() - 1);
        const double span = at[k] - at[k - 1];
        const double f = span > 0 ? (s - at[k - 1]) / span : 0;
        p = path[k - 1] + (path[k] - path[k - 1]) * f;
        tangent = unit(path[k] - path[k - 1]);
    };
    // These settings are not restored, so strokes the caller makes later have round ends and joins
    // too, unless they run under an earlier cairo_save.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // dark body
    tracePolyline(cr, path);
    // The dark strand is drawn at full width first. What the lighter shapes above leave free
    // appears as the rope's shaded edge and the grooves between its turns.
    source(cr, shade(colour, 0.42));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    const double hw = width / 2;
    const Pt lightDir = unit({-0.6, -0.8});

    if (style == RopeStyle::Smooth) {
        // About one piece for each two pixels, so a rope of 300 pixels gets 150. Each piece has
        // its own light and follows the bend closely.
        const int n = std::max(8, static_cast<int>(total / 2));
        for (int i = 0; i < n; ++i) {
            Pt p, t, q, tq;
            pointAt(total * i / n, p, t);
            pointAt(total * (i + 1) / n, q, tq);
            const double l = light((i + 0.5) / n);
            Pt nrm = perpendicular(t);
            // The normal may point to either side, depending on which way the path runs. Turning
            // it toward the light keeps the highlight on the upper left side for a ring, an arch
            // or an ear alike.
            if (nrm.x * lightDir.x + nrm.y * lightDir.y < 0)
                nrm = nrm * -1;
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, q.x, q.y);
            source(cr, shade(colour, l));
            cairo_set_line_width(cr, width * 0.72);
            cairo_stroke(cr);
            // The narrow highlight lies 0.32 of the half width off the middle, toward the light,
            // inside the lighter strand of 0.72 of the width.
            const Pt hp = p + nrm * (hw * 0.32), hq = q + nrm * (hw * 0.32);
            cairo_move_to(cr, hp.x, hp.y);
            cairo_line_to(cr, hq.x, hq.y);
            source(cr, shade(colour, l * 1.35), 0.7);
            cairo_set_line_width(cr, width * 0.2);
            cairo_stroke(cr);
        }
        return;
    }

    if (style == RopeStyle::Wrap) {
        // A rope 10 wide gets a turn about each 5.5 pixels. The count is rounded down and the
        // turns then spread over the whole length, so there is no cut-off turn at the end.
        const double step = width * 0.55;
        const int n = std::max(2, static_cast<int>(total / step));
        for (int i = 0; i <= n; ++i) {
            Pt p, t;
            pointAt(total * i / n, p, t);
            const Pt nrm = perpendicular(t);
            const double lean = width * 0.32;
            const double half = step * 0.46;
            // The four corners form a slanted patch: the side of the normal is moved forward along
            // the rope, the other side back by the same amount. Twice 0.46 of a step is 0.92, so a
            // thin dark groove stays between two turns.
            const Pt a = p + nrm * hw + t * (lean - half), b = p + nrm * hw + t * (lean + half);
            const Pt c = p - nrm * hw + t * (-lean + half), d = p - nrm * hw + t * (-lean - half);
            const double l = light(static_cast<double>(i) / n) * (1 + 0.06 * jitter(i, 7));
            const Rgb col = shade(colour, l);
            const bool litSide = nrm.x * lightDir.x + nrm.y * lightDir.y > 0;
            cairo_move_to(cr, a.x, a.y);
            const Pt bulge = t * (half * 0.5);
            cairo_curve_to(
                cr, a.x + bulge.x, a.y + bulge.y, b.x + bulge.x, b.y + bulge.y, b.x, b.y);
            cairo_line_to(cr, c.x, c.y);
            cairo_curve_to(
                cr, c.x - bulge.x, c.y - bulge.y, d.x - bulge.x, d.y - bulge.y, d.x, d.y);
            cairo_close_path(cr);
            const Pt top = p + nrm * hw, bottom = p - nrm * hw;
            // The gradient begins on whichever side faces the light, so the direction of the path
            // does not matter here either.
            fillLinear(cr, litSide ? top : bottom, litSide ? bottom : top,
                {{0, shade(col, 1.25)}, {0.35, col}, {1, shade(col, 0.55)}});
            source(cr, shade(col, 0.4), 0.6);
            cairo_set_line_width(cr, 0.6 * detail);
            cairo_stroke(cr);
        }
        return;
    }

    // Braid: leaves leaning alternately on the two halves of the rope.
    const double step = width * 0.42;
    // Spaced like the wrapping, but closer: the leaves are longer than their step of 0.42 widths
    // and overlap like scales, each covering part of the one before.
    const int n = std::max(2, static_cast<int>(total / step));
    for (int i = 0; i <= n; ++i) {
        Pt p, t;
        pointAt(total * i / n, p, t);
        const Pt nrm = perpendicular(t);
        // Odd and even leaves sit on opposite halves of the rope and lean outward to their own
        // side by about 43 degrees, which makes the plaited look.
        const double side = i % 2 ? 1 : -1;
        const Pt centre = p + nrm * (side * hw * 0.42);
        const Pt axis = unit(t + nrm * (side * 0.95));
        const Pt across = perpendicular(axis);
        // Both are measured from the leaf's centre: len is half its length, and thick is the
        // offset of the curve's control points, of which the outline reaches about three quarters.
        const double len = width * 0.62, thick = width * 0.36;
        const Pt e1 = centre - axis * len, e2 = centre + axis * len;
        cairo_move_to(cr, e1.x, e1.y);
        const Pt c1 = centre + across * thick - axis * (len * 0.5),
                 c2 = centre + across * thick + axis * (len * 0.5);
        const Pt c3 = centre - across * thick + axis * (len * 0.5),
                 c4 = centre - across * thick - axis * (len * 0.5);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e2.x, e2.y);
        cairo_curve_to(cr, c3.x, c3.y, c4.x, c4.y, e1.x, e1.y);
        cairo_close_path(cr);
        const double l = light(static_cast<double>(i) / n) * (1 + 0.07 * jitter(i, 3));
        const Rgb col = shade(colour, l);
        // The leaf's own sides decide here, not the rope's, since the leaf is turned against the
        // path.
        const bool litSide = across.x * lightDir.x + across.y * lightDir.y > 0;
        const Pt s1 = centre + across * thick, s2 = centre - across * thick;
        fillLinear(cr, litSide ? s1 : s2, litSide ? s2 : s1,
            {{0, shade(col, 1.3)}, {0.4, col}, {1, shade(col, 0.6)}});
        source(cr, shade(col, 0.4), 0.55);
        cairo_set_line_width(cr, 0.55 * detail);
        cairo_stroke(cr);
    }
}

RopeStyle ropeStyle(RimStyle s)
{
    switch (s) {
    case RimStyle::Braid:
        return RopeStyle::Braid;
    case RimStyle::Wrap:
        return RopeStyle::Wrap;
    case RimStyle::Roll:
        return RopeStyle::Smooth;
    }
    // Reached only by a value outside the three named styles; it gives such a rim the smooth look
    // and the function a result on each path.
    return RopeStyle::Smooth;
}

// Light along a ring from t0 to t1 (the rim seen from outside).
std::function<double(double)> ringLight(const Section& section, double t0, double t1, double dim)
{
    // Holds a reference to the section, so the function must not be used after the section is
    // gone. s runs over the path while the light is read by the section's arc length; for the ring
    // this is a close match, not an exact one, as the picture flattens it.
    return [&section, t0, t1, dim](double s) {
        const Section::Sample p = section.at(t0 + (t1 - t0) * s);
        // The depth of the normal is taken without its sign, so a back part is lit as if it faced
        // the viewer. At the front middle the result is 0.25 + 0.95 * 0.95, about 1.15, so the rim
        // is lighter there than its own colour; at the right end it is about 0.69.
        return dim * (0.25 + lightFromNormal(p.nx, std::abs(p.nz)) * 0.95);
    };
}

// Adds an ellipse to the current path without painting it. The scaling is undone before the caller
// strokes, so the line keeps an even width; the path itself is not affected by cairo_restore.
// Neither radius may be 0, as Cairo cannot invert such a scale.
void ellipse(cairo_t* cr, Pt c, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx, ry);
    // Without this, the arc would be joined by a straight line to wherever the path stood before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void groundShadow(cairo_t* cr, const Basket& b, const Wall& wall)
{
    // kept clear of the picture's sides, so that its corners stay the background colour
    const double rx = std::min(wall.halfWidth(1) * 1.18 + 6, std::min(b.cx, b.width - b.cx) - 10);
    // At least 6 pixels, so that a narrow or very flat basket still stands on something visible.
    const double ry = std::max(6.0, wall.halfWidth(1) * wall.ratio(1) * 1.3);
    const Pt c {b.cx + 4, b.height - b.bottomMargin - ry * 0.45};
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    // Shadow and gradient are both made as a unit circle and stretched together, so the fading
    // follows the flat ellipse.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    stop(p, 0, rgb(0x5A3A10), 0.45);
    stop(p, 0.6, rgb(0x6A4812), 0.22);
    stop(p, 1, rgb(0x6A4812), 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Points of a handle from the left foot over the top to the right foot. The power of 0.85 lifts
// the flanks: at 45 degrees the height is 0.745 of the full one where a plain half ellipse has
// 0.707.
std::vector<Pt> archPath(double cx, double halfSpan, double footY, double topY, int n = 80)
{
    std::vector<Pt> pts;
    for (int i = 0; i <= n; ++i) {
        const double phi = kPi * i / n;
        const double s = std::pow(std::sin(phi), 0.85);
        pts.push_back({cx - halfSpan * std::cos(phi), footY - (footY - topY) * s});
    }
    return pts;
}

// Falls from 1.02 at the left foot to 0.72 at the right one, in step with light from the left.
std::function<double(double)> archLight()
{
    return [](double s) { return 1.02 - 0.3 * s; };
}

// Loop on one side of the wall, between heights va and vb; side -1 left, +1 right.
std::vector<Pt> earPath(const Wall& wall, double side, double va, double vb, double size)
{
    // Both ends are set 2 pixels inside the wall's edge, so that no gap opens between the loop and
    // the wall.
    const Pt a {wall.cx + side * (wall.halfWidth(va) - 2), wall.centreY(va)};
    const Pt b {wall.cx + side * (wall.halfWidth(vb) - 2), wall.centreY(vb)};
    const Pt mid = (a + b) * 0.5;
    const Pt out {side, 0};
    std::vector<Pt> pts;
    constexpr int n = 40;
    for (int i = 0; i <= n; ++i) {
        const double phi = kPi * i / n;
        // The cosine leads from a to b and the sine pushes outward: at phi 0 the point is a, at a
        // half turn b, and between them it stands size pixels away from the middle.
        pts.push_back(mid + (a - mid) * std::cos(phi) + out * (size * std::sin(phi)));
    }
    return pts;
}

// Fills and outlines the current path as a rounded object lit at highlight.
void fillBall(cairo_t* cr, Pt highlight, Pt centre, double radius, Rgb col, double outline)
{
    // The gradient grows from a small bright circle at the highlight to a circle around the
    // centre. Callers pass a radius a little larger than the shape, so the darkest tone falls just
    // at or beyond its edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(
        highlight.x, highlight.y, radius * 0.05, centre.x, centre.y, radius);
    stop(p, 0, shade(col, 1.55));
    stop(p, 0.6, col);
    stop(p, 1, shade(col, 0.58));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    source(cr, shade(col, 0.42), 0.8);
    cairo_set_line_width(cr, outline);
    // Uses up the path in each case. With an outline of 0 nothing is drawn, but a caller that
    // needs the shape again must trace it anew.
    cairo_stroke(cr);
}

void paintApples(cairo_t* cr, const Wall& wall)
{
    // Fillings are measured in rim half widths from the middle of the opening, with negative dy
    // above it. At w = 100 the first apple lies 52 left and 18 up with a radius of 30, so a heap
    // scales with its basket.
    const double w = wall.halfWidth(0), y = wall.topY;
    struct Apple {
        double dx, dy, r;
        unsigned colour;
    };
    // The order of the table is the order of painting: later apples cover earlier ones, so those
    // in front stand last.
    const Apple apples[] = {{-0.52, -0.18, 0.3, 0xF0B02E}, {0.5, -0.2, 0.3, 0xD8322A},
        {-0.05, -0.42, 0.34, 0xC42A22}, {-0.3, 0.05, 0.3, 0xE0452E}, {0.22, 0.02, 0.31, 0xB8D04A}};
    for (const Apple& a : apples) {
        const Pt c {wall.cx + a.dx * w, y + a.dy * w};
        const double r = a.r * w;
        const Rgb col = rgb(a.colour);
        // round body with a dimple at the stem
        cairo_new_path(cr);
        // The outline starts at the dimple, 0.72 r above the centre, and the curves on both sides
        // rise higher than that before they fall.
        cairo_move_to(cr, c.x, c.y - r * 0.72);
        cairo_curve_to(cr, c.x + r * 0.35, c.y - r * 1.0, c.x + r * 1.0, c.y - r * 0.95,
            c.x + r * 1.0, c.y - r * 0.2);
        cairo_curve_to(cr, c.x + r * 1.0, c.y + r * 0.5, c.x + r * 0.55, c.y + r * 0.95,
            c.x + r * 0.25, c.y + r * 0.92);
        cairo_curve_to(cr, c.x + r * 0.12, c.y + r * 0.9, c.x - r * 0.12, c.y + r * 0.9,
            c.x - r * 0.25, c.y + r * 0.92);
        cairo_curve_to(cr, c.x - r * 0.55, c.y + r * 0.95, c.x - r * 1.0, c.y + r * 0.5,
            c.x - r * 1.0, c.y - r * 0.2);
        cairo_curve_to(
            cr, c.x - r * 1.0, c.y - r * 0.95, c.x - r * 0.35, c.y - r * 1.0, c.x, c.y - r * 0.72);
        cairo_close_path(cr);
        fillBall(cr, c + Pt {-r * 0.4, -r * 0.4}, c, r * 1.15, col, 0.8);
        // stem and leaf
        cairo_move_to(cr, c.x, c.y - r * 0.7);
        cairo_curve_to(cr, c.x + r * 0.05, c.y - r * 1.0, c.x + r * 0.2, c.y - r * 1.15,
            c.x + r * 0.25, c.y - r * 1.2);
        source(cr, rgb(0x5A3A1A));
        // The lower limit of one pixel keeps the stem visible in a small picture.
        cairo_set_line_width(cr, std::max(1.0, r * 0.12));
        cairo_stroke(cr);
        cairo_move_to(cr, c.x + r * 0.08, c.y - r * 0.95);
        cairo_curve_to(cr, c.x + r * 0.3, c.y - r * 1.3, c.x + r * 0.7, c.y - r * 1.2,
            c.x + r * 0.85, c.y - r * 1.0);
        cairo_curve_to(cr, c.x + r * 0.6, c.y - r * 0.8, c.x + r * 0.3, c.y - r * 0.8,
            c.x + r * 0.08, c.y - r * 0.95);
        source(cr, rgb(0x4E9A2A));
        cairo_fill_preserve(cr);
        source(cr, rgb(0x2E6A1A), 0.8);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
}

void paintEggs(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), y = wall.topY;
    struct Egg {
        double dx, dy, r, tilt;
        unsigned colour;
    };
    // The table is painted in order, so the eggs at the end lie on top of the heap.
    const Egg eggs[] = {{-0.45, -0.2, 0.13, -0.3, 0xE8C49A}, {-0.15, -0.24, 0.13, 0.1, 0xFAF3E6},
        {0.15, -0.25, 0.13, -0.1, 0xE2B98A}, {0.45, -0.2, 0.13, 0.3, 0xF3E6CF},
        {-0.6, 0.02, 0.14, -0.5, 0xF3E6CF}, {0.6, 0.0, 0.14, 0.45, 0xE2B98A},
        {-0.34, -0.06, 0.15, -0.2, 0xE8C49A}, {0.3, -0.07, 0.15, 0.25, 0xFAF3E6},
        {-0.02, -0.1, 0.15, 0.05, 0xD9A877}, {-0.18, 0.1, 0.15, -0.1, 0xFAF3E6},
        {0.16, 0.1, 0.15, 0.15, 0xF3E6CF}, {0.44, 0.12, 0.14, 0.3, 0xE8C49A},
        {-0.46, 0.13, 0.14, -0.3, 0xE2B98A}};
    for (const Egg& e : eggs) {
        const Pt c {wall.cx + e.dx * w, y + e.dy * w};
        const double r = e.r * w;
        const Rgb col = rgb(e.colour);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        // The egg is drawn upright around (0, 0) and turned by the context. Highlight and shading
        // are given in these local coordinates too and so turn a little with the egg.
        cairo_rotate(cr, e.tilt);
        // The point lies 1.3 r above the origin and the blunt end 0.95 r below it, which makes the
        // egg shape from two curves.
        cairo_move_to(cr, 0, -r * 1.3);
        cairo_curve_to(cr, r * 0.95, -r * 1.3, r * 1.0, r * 0.9, 0, r * 0.95);
        cairo_curve_to(cr, -r * 1.0, r * 0.9, -r * 0.95, -r * 1.3, 0, -r * 1.3);
        fillBall(cr, {-r * 0.35, -r * 0.5}, {0, 0}, r * 1.3, col, 0.7);
        cairo_restore(cr);
    }
}

void paintFlowers(cairo_t* cr, const Wall& wall, Rgb colour)
{
    const double w = wall.halfWidth(0), y = wall.topY;
    struct Flower {
        double dx, height, r;
        // Index into the palette below: 0 takes the colour given by the caller, 1 white and 2
        // pink.
        int colourShift;
    };
    const Flower flowers[] = {{-0.62, 0.45, 0.15, 1}, {-0.3, 0.7, 0.17, 0}, {0.05, 0.5, 0.16, 2},
        {0.38, 0.75, 0.17, 1}, {0.66, 0.42, 0.15, 0}, {-0.05, 0.88, 0.15, 1}};
    // leaves first
    for (int i = 0; i < 5; ++i) {
        const double dx = -0.7 + 0.35 * i;
        const Pt base {wall.cx + dx * w * 0.8, y + 2};
        const Pt tip {wall.cx + dx * w * 1.15, y - w * (0.32 + 0.05 * (i % 2))};
        // The control points lie on both sides of the middle, so each leaf swells there and runs
        // to a point at its tip.
        const Pt mid = (base + tip) * 0.5, side = perpendicular(unit(tip - base)) * (w * 0.08);
        cairo_move_to(cr, base.x, base.y);
        cairo_curve_to(cr, mid.x + side.x, mid.y + side.y, tip.x, tip.y, tip.x, tip.y);
        cairo_curve_to(cr, tip.x, tip.y, mid.x - side.x, mid.y - side.y, base.x, base.y);
        source(cr, rgb(i % 2 ? 0x4F9A33 : 0x3E8A2C));
        cairo_fill_preserve(cr);
        source(cr, rgb(0x24561A), 0.7);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    const Rgb palette[] = {colour, rgb(0xFFFFFF), rgb(0xF06AA0)};
    for (const Flower& f : flowers) {
        const Pt base {wall.cx + f.dx * w * 0.7, y + 4};
        const Pt head {wall.cx + f.dx * w, y - f.height * w};
        cairo_move_to(cr, base.x, base.y);
        // The first control point is straight above the foot and the second straight below the
        // head, so the stem leaves and arrives upright however far the head is to the side.
        cairo_curve_to(cr, base.x, base.y - w * 0.2, head.x, head.y + w * 0.2, head.x, head.y);
        source(cr, rgb(0x3C7F26));
        cairo_set_line_width(cr, std::max(1.2, w * 0.035));
        cairo_stroke(cr);
        const double r = f.r * w;
        const Rgb col = palette[f.colourShift % 3];
        for (int k = 0; k < 6; ++k) {
            // Six petals at equal angles. Adding the flower's own offset turns each flower
            // differently without another number in the table.
            const double a = 2 * kPi * k / 6 + f.dx;
            cairo_new_path(cr);
            ellipse(
                cr, head + Pt {std::cos(a) * r * 0.55, std::sin(a) * r * 0.5}, r * 0.42, r * 0.38);
            // The gradient is centred on the flower and not on the petal, so the petals darken
            // together toward the middle.
            cairo_pattern_t* p = cairo_pattern_create_radial(head.x, head.y, 0, head.x, head.y, r);
            stop(p, 0, shade(col, 0.8));
            stop(p, 1, shade(col, 1.12));
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            source(cr, shade(col, 0.55), 0.8);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        // The yellow centre comes last and covers the inner ends of the petals.
        ellipse(cr, head, r * 0.3, r * 0.28);
        source(cr, rgb(0xF5B800));
        cairo_fill_preserve(cr);
        source(cr, rgb(0x9A6A00));
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
}

void paintBread(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), y = wall.topY;
    struct Roll {
        double dx, dy, rx, ry, tilt;
    };
    // Painted in order, the two rolls at the front last. Sizes are again shares of the rim's half
    // width.
    const Roll rolls[] = {{-0.55, -0.05, 0.3, 0.2, -0.2}, {0.52, -0.06, 0.3, 0.2, 0.25},
        {-0.05, -0.16, 0.34, 0.22, 0.05}, {-0.3, 0.1, 0.3, 0.2, 0.1}, {0.25, 0.08, 0.3, 0.2, -0.1}};
    const Rgb crust = rgb(0xB9772F);
    for (const Roll& r : rolls) {
        const Pt c {wall.cx + r.dx * w, y + r.dy * w};
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, r.tilt);
        cairo_new_path(cr);
        ellipse(cr, {0, 0}, r.rx * w, r.ry * w);
        // The gradient is a circle of the longer radius while the roll is flat, so its upper and
        // lower edges stay lighter than its ends.
        fillBall(cr, {-r.rx * w * 0.3, -r.ry * w * 0.5}, {0, 0}, r.rx * w * 1.1, crust, 0.8);
        // scores in the crust
        for (int k = -1; k <= 1; ++k) {
            // The three scores stand at -0.45, 0 and 0.45 of the roll's half length and are
            // collected for one stroke.
            const double x = k * r.rx * w * 0.45;
            cairo_move_to(cr, x - r.rx * w * 0.12, -r.ry * w * 0.55);
            cairo_curve_to(cr, x + r.rx * w * 0.02, -r.ry * w * 0.1, x + r.rx * w * 0.02,
                r.ry * w * 0.1, x - r.rx * w * 0.08, r.ry * w * 0.5);
        }
        source(cr, rgb(0xF2D39A), 0.9);
        cairo_set_line_width(cr, std::max(1.0, w * 0.03));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Gingham: white cloth with translucent stripes both ways.
cairo_pattern_t* gingham(Rgb colour, double cell, double angle)
{
    // The tile is one repeat of the pattern. Two translucent stripes of half its size cross: one
    // quarter is covered twice and looks darkest, two quarters once, and one stays white.
    const int size = 16;
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* t = cairo_create(tile);
    source(t, rgb(0xFBF8F2));
    cairo_paint(t);
    source(t, colour, 0.55);
    cairo_rectangle(t, 0, 0, size / 2.0, size);
    cairo_fill(t);
    cairo_rectangle(t, 0, 0, size, size / 2.0);
    cairo_fill(t);
    cairo_destroy(t);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
    // The pattern keeps its own reference to the surface, so the tile lives as long as the
    // pattern. The caller owns the returned pattern and has to destroy it.
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
    cairo_matrix_t m;
    cairo_matrix_init_rotate(&m, angle);
    // A pattern matrix leads from the picture to the tile, so the factor is the inverse of the
    // size wanted. For cell = 4.5 it is 16 / 9, which makes the whole tile 9 pixels and each check
    // 4.5. cell must not be 0.
    cairo_matrix_scale(&m, size / (2 * cell), size / (2 * cell));
    cairo_pattern_set_matrix(p, &m);
    return p;
}

void fillCloth(cairo_t* cr, Rgb colour, double cell, double angle, Pt light, Pt dark)
{
    // Two fills go over the same path: first the checks, then a translucent light that goes from
    // white near `light` to brown near `dark`. The final stroke outlines the cloth and leaves the
    // path empty.
    cairo_pattern_t* p = gingham(colour, cell, angle);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_pattern_t* s = cairo_pattern_create_linear(light.x, light.y, dark.x, dark.y);
    stop(s, 0, rgb(0xFFFFFF), 0.25);
    stop(s, 0.5, rgb(0xFFFFFF), 0);
    stop(s, 1, rgb(0x3A1A08), 0.5);
    cairo_set_source(cr, s);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(s);
    source(cr, shade(colour, 0.4), 0.7);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

void paintNapkinTop(cairo_t* cr, const Wall& wall, Rgb colour)
{
    // e is the distance from the middle of the opening to its front or back edge in the picture.
    const double w = wall.halfWidth(0), y = wall.topY, e = w * wall.ratio(0);
    const double cx = wall.cx;
    cairo_move_to(cr, cx - w * 0.97, y + e * 0.1);
    cairo_curve_to(
        cr, cx - w * 0.95, y - w * 0.1, cx - w * 0.86, y - w * 0.3, cx - w * 0.74, y - w * 0.4);
    cairo_curve_to(
        cr, cx - w * 0.64, y - w * 0.3, cx - w * 0.5, y - w * 0.26, cx - w * 0.36, y - w * 0.3);
    cairo_curve_to(
        cr, cx - w * 0.2, y - w * 0.36, cx + w * 0.1, y - w * 0.4, cx + w * 0.3, y - w * 0.33);
    cairo_curve_to(
        cr, cx + w * 0.5, y - w * 0.27, cx + w * 0.62, y - w * 0.3, cx + w * 0.78, y - w * 0.36);
    cairo_curve_to(
        cr, cx + w * 0.88, y - w * 0.26, cx + w * 0.95, y - w * 0.1, cx + w * 0.97, y + e * 0.1);
    // In a round basket these lower corners lie outside the opening. The wall is painted after the
    // cloth and covers what reaches over its edge.
    cairo_line_to(cr, cx + w * 0.9, y + e * 0.9);
    cairo_line_to(cr, cx - w * 0.9, y + e * 0.9);
    cairo_close_path(cr);
    fillCloth(cr, colour, w * 0.09, 0.12, {cx - w * 0.5, y - w * 0.5}, {cx + w * 0.4, y + e});
    cairo_new_path(cr);
    // folds
    source(cr, rgb(0x5A2A10), 0.3);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, cx - w * 0.72, y - w * 0.36);
    cairo_curve_to(
        cr, cx - w * 0.66, y - w * 0.2, cx - w * 0.6, y - w * 0.05, cx - w * 0.62, y + e * 0.5);
    cairo_move_to(cr, cx - w * 0.1, y - w * 0.34);
    cairo_curve_to(cr, cx - w * 0.05, y - w * 0.15, cx - w * 0.2, y, cx - w * 0.25, y + e * 0.5);
    cairo_move_to(cr, cx + w * 0.76, y - w * 0.32);
    cairo_curve_to(cr, cx + w * 0.7, y - w * 0.15, cx + w * 0.62, y, cx + w * 0.6, y + e * 0.5);
    cairo_stroke(cr);
}

void paintNapkinFlap(cairo_t* cr, const Wall& wall, Rgb colour)
{
    const double w = wall.halfWidth(0), e = w * wall.ratio(0);
    // The front edge of the opening. The flap starts 3 pixels above it and is painted after the
    // front rim, so it seems to hang over the rim.
    const double y = wall.topY + e;
    const double cx = wall.cx;
    // The flap hangs down by half the wall's height: 40 pixels on a wall of 80. All its curves are
    // shares of this, so it keeps its form on a low basket.
    const double drop = (wall.baseY - wall.topY) * 0.5;
    const Pt tip {cx + w * 0.3, y + drop};
    cairo_move_to(cr, cx - w * 0.08, y - 3);
    cairo_curve_to(cr, cx + w * 0.02, y + drop * 0.35, cx + w * 0.16, y + drop * 0.75,
        tip.x - w * 0.04, tip.y - 1);
    cairo_curve_to(cr, tip.x - w * 0.01, tip.y + 1.5, tip.x + w * 0.02, tip.y + 1.5,
        tip.x + w * 0.04, tip.y - 1);
    cairo_curve_to(
        cr, cx + w * 0.42, y + drop * 0.7, cx + w * 0.58, y + drop * 0.3, cx + w * 0.7, y - 3);
    cairo_close_path(cr);
    fillCloth(cr, colour, w * 0.085, 0.35, {cx, y}, {tip.x, tip.y + 4});
    cairo_new_path(cr);
    // its shadow line under the rim
    source(cr, rgb(0x5A2A10), 0.3);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, cx + w * 0.12, y + drop * 0.15);
    cairo_curve_to(
        cr, cx + w * 0.2, y + drop * 0.45, cx + w * 0.26, y + drop * 0.7, tip.x, tip.y - 3);
    cairo_stroke(cr);
}

// A leaf from base toward tip, its half width `breadth` at the middle.
void leaf(cairo_t* cr, Pt base, Pt tip, double breadth, Rgb colour)
{
    // The offset moves the curve's control points and not the outline itself, so each side swells
    // to about half of it. The control points near the tip get a fifth, which keeps the tip
    // slender.
    const Pt mid = (base + tip) * 0.5, side = perpendicular(unit(tip - base)) * breadth;
    // The leaf clears the path before and leaves it empty after. It also works in whatever
    // coordinates are in force, so the turned berries and carrots can use it.
    cairo_new_path(cr);
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, mid.x + side.x, mid.y + side.y, tip.x + side.x * 0.2, tip.y + side.y * 0.2,
        tip.x, tip.y);
    cairo_curve_to(cr, tip.x - side.x * 0.2, tip.y - side.y * 0.2, mid.x - side.x, mid.y - side.y,
        base.x, base.y);
    cairo_close_path(cr);
    fillLinear(cr, base + side, base - side, {{0, shade(colour, 1.2)}, {1, shade(colour, 0.8)}});
    source(cr, shade(colour, 0.5), 0.8);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke_preserve(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, base.x, base.y);
    // The point is 0.2 of the base and 0.8 of the tip, so the rib stops a fifth of the length
    // short of the tip.
    cairo_line_to(cr, mid.x * 0.4 + tip.x * 0.6, mid.y * 0.4 + tip.y * 0.6);
    source(cr, shade(colour, 0.6), 0.7);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

// Crumpled sheets of school paper, some ruled: faceted balls, each facet lit
// a little differently.
void paintPaper(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), y = wall.topY;
    struct Ball {
        double dx, dy, r;
        bool ruled;
    };
    const Ball balls[]
        = {{-0.58, -0.02, 0.27, false}, {0.55, -0.04, 0.26, true}, {-0.08, -0.1, 0.3, true},
            {0.26, -0.4, 0.26, false}, {-0.34, -0.42, 0.25, true}, {0.02, -0.66, 0.2, false}};
    const Pt light = unit({-0.6, -0.8});
    // Each ball takes the next number, so no two are crumpled alike, and the same balls come out
    // on each run.
    int seed = 40;
    for (const Ball& b : balls) {
        ++seed;
        const Pt c {wall.cx + b.dx * w, y + b.dy * w};
        const double r = b.r * w;
        constexpr int n = 12, m = 6;
        std::vector<Pt> rim, inner;
        for (int k = 0; k < n; ++k) {
            // A corner moves by at most 0.35 of the angle between two corners. Neighbours
            // therefore cannot change places and the outline does not cross itself.
            const double a = 2 * kPi * (k + 0.35 * jitter(seed, k, 1)) / n;
            rim.push_back(c + Pt {std::cos(a), std::sin(a)} * (r * (1 + 0.12 * jitter(seed, k))));
        }
        for (int k = 0; k < m; ++k) {
            const double a = 2 * kPi * (k + 0.5 + 0.3 * jitter(seed, k, 2)) / m;
            inner.push_back(
                c + Pt {std::cos(a), std::sin(a)} * (r * (0.5 + 0.12 * jitter(seed, k, 3))));
        }
        // The point where the inner facets meet, a little off the centre, so that the folds do not
        // look like a regular star.
        const Pt peak = c + Pt {r * 0.15 * jitter(seed, 7), r * 0.15 * jitter(seed, 8)};
        // The outline is needed twice, as the clip for everything on the ball and at the end for
        // its edge, because the painting between uses up the path.
        auto outline = [&] {
            cairo_new_path(cr);
            tracePolyline(cr, rim);
            cairo_close_path(cr);
        };
        outline();
        cairo_save(cr);
        // The path is kept for fillBall, which fills and drops it. From here to the cairo_restore
        // the ruling and facets can be drawn roughly, as what leaves the ball is cut off.
        cairo_clip_preserve(cr);
        fillBall(cr, c + Pt {-r * 0.4, -r * 0.45}, c, r * 1.3, rgb(0xF7F6F0), 0);
        if (b.ruled) {
            source(cr, rgb(0x6F9BD8), 0.7);
            cairo_set_line_width(cr, std::max(0.7, r * 0.045));
            for (int k = -4; k <= 4; ++k) {
                const double off = k * r * 0.25;
                // Each ruled line has a bend near the middle at a slightly different place, so the
                // ruling looks folded with the paper. The lines run 1.2 r to both sides and end at
                // the clip.
                cairo_move_to(cr, c.x - r * 1.2, c.y + off - r * 0.2);
                cairo_line_to(cr, c.x + r * 0.1 * jitter(seed, k), c.y + off + r * 0.12);
                cairo_line_to(cr, c.x + r * 1.2, c.y + off - r * 0.05);
            }
            cairo_stroke(cr);
        }
        // facets: a fan around the peak, then a band out to the edge
        std::vector<std::array<Pt, 3>> facets;
        for (int k = 0; k < m; ++k)
            facets.push_back({peak, inner[k], inner[(k + 1) % m]});
        for (int k = 0; k < n; ++k) {
            // Each inner corner serves two rim corners. For k = 0 both values are 0 and one
            // triangle is enough; for k = 1 they are 0 and 1, and a second triangle fills the
            // space between the two inner corners. This gives 6 facets in the fan and 18 in the
            // band.
            const int near = k * m / n, next = (k + 1) * m / n;
            facets.push_back({inner[near % m], rim[k], rim[(k + 1) % n]});
            if (next != near)
                facets.push_back({inner[near % m], inner[next % m], rim[(k + 1) % n]});
        }
        int f = 0;
        for (const auto& t : facets) {
            const Pt mid = (t[0] + t[1] + t[2]) * (1.0 / 3) - c;
            // A facet counts as lit by where its middle lies relative to the ball's centre, plus a
            // random part that makes neighbours differ. Above 0 it gets a white veil, up to 0.6
            // strong; otherwise a grey one, up to 0.45.
            const double facing
                = (mid.x * light.x + mid.y * light.y) / r * 1.2 + 0.45 * jitter(seed, f++, 9);
            cairo_new_path(cr);
            cairo_move_to(cr, t[0].x, t[0].y);
            cairo_line_to(cr, t[1].x, t[1].y);
            cairo_line_to(cr, t[2].x, t[2].y);
            cairo_close_path(cr);
            if (facing > 0)
                source(cr, rgb(0xFFFFFF), std::min(0.6, 0.45 * facing));
            else
                source(cr, rgb(0x6A665A), std::min(0.45, -0.35 * facing));
            cairo_fill(cr);
        }
        source(cr, rgb(0x8C8A80), 0.55);
        cairo_set_line_width(cr, std::max(0.5, r * 0.03));
        for (int k = 0; k < m; ++k) {
            cairo_move_to(cr, peak.x, peak.y);
            cairo_line_to(cr, inner[k].x, inner[k].y);
            // Inner corner k stands at the same angle as rim corner 2k + 1, apart from the jitter,
            // so each crease runs on nearly straight to the edge.
            cairo_line_to(cr, rim[(2 * k + 1) % n].x, rim[(2 * k + 1) % n].y);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        // Drawn after the clip is gone, or the outer half of the line would be cut away.
        outline();
        source(cr, rgb(0x6A675E), 0.85);
        cairo_set_line_width(cr, 0.9);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

// A ball of the given colour wound with strands two ways.
void woolBall(cairo_t* cr, Pt c, double r, Rgb colour, double turn)
{
    cairo_new_path(cr);
    ellipse(cr, c, r, r);
    cairo_save(cr);
    // The strands below are longer than the ball is wide and are cut to its edge by this clip.
    cairo_clip_preserve(cr);
    fillBall(cr, c + Pt {-r * 0.35, -r * 0.4}, c, r * 1.15, colour, 0);
    cairo_set_line_width(cr, std::max(0.7, r * 0.07));
    // Two sets of strands about 109 degrees apart. The second lies over the first, as on a ball
    // wound in one direction and then another.
    for (const double angle : {turn, turn + 1.9}) {
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, angle);
        for (int j = -4; j <= 4; ++j) {
            const double off = j * r * 0.24;
            cairo_move_to(cr, -r * 1.1, off);
            cairo_curve_to(cr, -r * 0.4, off - r * 0.4, r * 0.4, off - r * 0.4, r * 1.1, off);
        }
        // The turn is undone before the stroke. The path has already been placed in the picture,
        // so it stays turned.
        cairo_restore(cr);
        source(cr, shade(colour, 0.62), 0.75);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The first outline was used up by fillBall, so the circle is traced again for the edge, now
    // without the clip.
    cairo_new_path(cr);
    ellipse(cr, c, r, r);
    source(cr, shade(colour, 0.42), 0.9);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// Position and radius are shares of the rim's half width; turn is the angle of the first set of
// strands.
struct WoolBall {
    double dx, dy, r, turn;
    unsigned colour;
};
// The positions in this table have a meaning beyond the order of painting: paintWool puts the
// needles behind entry 3, and paintWoolStrand lets the yarn hang from entry 0. Moving an entry
// means changing those indices as well.
constexpr WoolBall kWoolBalls[]
    = {{-0.5, -0.06, 0.3, 0.4, 0xD8343A}, {0.48, -0.05, 0.3, 2.1, 0x3466D0},
        {-0.02, -0.16, 0.32, 1.2, 0x8E44AD}, {0.2, -0.5, 0.27, 2.8, 0xF4F1EA}};

void paintWool(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), y = wall.topY;
    // the needles go in behind the top ball
    const Pt top {wall.cx + kWoolBalls[3].dx * w, y + kWoolBalls[3].dy * w};
    for (const auto& [dx, dy] : {std::pair(-0.44, -0.38), std::pair(-0.22, -0.48)}) {
        const Pt end = top + Pt {dx * w, dy * w};
        cairo_new_path(cr);
        // A needle starts at the middle of the top ball. It is painted before the balls, which
        // then cover its lower part.
        cairo_move_to(cr, top.x, top.y);
        cairo_line_to(cr, end.x, end.y);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        source(cr, rgb(0x4A4E58));
        cairo_set_line_width(cr, 3.2);
        // The dark, wider stroke stays as an edge on both sides of the lighter one drawn over it
        // on the same path.
        cairo_stroke_preserve(cr);
        source(cr, rgb(0xC9CDD6));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        cairo_new_path(cr);
        ellipse(cr, end, 3.4, 3.4);
        fillBall(cr, end + Pt {-1, -1}, end, 3.8, rgb(0xE8A21E), 0.8);
    }
    for (const WoolBall& b : kWoolBalls)
        woolBall(cr, {wall.cx + b.dx * w, y + b.dy * w}, b.r * w, rgb(b.colour), b.turn);
}

// The strand of the front ball that hangs over the rim.
void paintWoolStrand(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), y = wall.topY;
    const WoolBall& b = kWoolBalls[0];
    // A point at the lower right of the first ball, still on it. The strand crosses the front rim
    // and must therefore be painted after it.
    const Pt from {wall.cx + b.dx * w + b.r * w * 0.5, y + b.dy * w + b.r * w * 0.75};
    const double drop = (wall.baseY - wall.topY) * 0.45;
    cairo_new_path(cr);
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, from.x + w * 0.1, from.y + drop * 0.5, from.x - w * 0.15,
        from.y + drop * 0.7, from.x + w * 0.05, from.y + drop);
    source(cr, shade(rgb(b.colour), 0.55));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    source(cr, rgb(b.colour));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void strawberry(cairo_t* cr, Pt c, double r, double tilt, int seed)
{
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -r * 0.62);
    // Two curves from the dimple at the top to the tip at (0, r), one on each side.
    cairo_curve_to(cr, r * 0.8, -r * 0.85, r * 0.95, -r * 0.05, 0, r);
    cairo_curve_to(cr, -r * 0.95, -r * 0.05, -r * 0.8, -r * 0.85, 0, -r * 0.62);
    cairo_close_path(cr);
    fillBall(cr, {-r * 0.3, -r * 0.3}, {0, 0}, r * 1.2, rgb(0xE02630), 0.8);
    source(cr, rgb(0xF8E7A0));
    // Nine seeds in three columns and three rows: k % 3 gives the column and the whole part of k /
    // 3 the row.
    for (int k = 0; k < 9; ++k) {
        const double sx = ((k % 3) - 1) * r * 0.38 + r * 0.06 * jitter(seed, k);
        const double sy = (k / 3) * r * 0.36 - r * 0.28;
        // The berry narrows downward and so does the width allowed for seeds: 0.69 r in the top
        // row and 0.44 r in the bottom one. The outer columns with their jitter reach 0.44 r, so a
        // wider spacing would cost seeds near the tip.
        if (std::abs(sx) > r * (0.7 - 0.35 * (sy + r * 0.3) / r))
            continue;
        cairo_new_path(cr);
        ellipse(cr, {sx, sy}, r * 0.045, r * 0.07);
        cairo_fill(cr);
    }
    for (int k = 0; k < 5; ++k) {
        // The five sepals spread around straight up, 0.62 radians apart, from 1.24 on one side to
        // 1.24 on the other.
        const double a = -kPi / 2 + (k - 2) * 0.62;
        leaf(cr, {0, -r * 0.6},
            {std::cos(a) * r * 0.6, -r * 0.6 + std::sin(a) * r * 0.32 + r * 0.12}, r * 0.1,
            rgb(0x3F9A2E));
    }
    cairo_restore(cr);
}

void paintStrawberries(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), y = wall.topY;
    struct Berry {
        double dx, dy, r, tilt;
    };
    // Later berries cover earlier ones. The last two sit low at the sides, where the wall hides
    // part of them.
    const Berry berries[]
        = {{-0.62, -0.06, 0.2, -0.5}, {0.62, -0.06, 0.2, 0.5}, {-0.3, -0.1, 0.21, -0.2},
            {0.3, -0.1, 0.21, 0.25}, {0.0, -0.06, 0.2, 0.05}, {-0.45, -0.3, 0.2, -0.35},
            {0.45, -0.32, 0.2, 0.4}, {-0.15, -0.34, 0.21, -0.1}, {0.16, -0.38, 0.21, 0.15},
            {0.0, -0.56, 0.2, 0.0}, {-0.72, 0.1, 0.18, -0.7}, {0.72, 0.1, 0.18, 0.7}};
    // Each berry is drawn with its own number, so the seeds are not set alike.
    int seed = 70;
    for (const Berry& b : berries)
        strawberry(cr, {wall.cx + b.dx * w, y + b.dy * w}, b.r * w, b.tilt, ++seed);
}

void carrot(cairo_t* cr, Pt top, double angle, double length, double thick, int seed)
{
    // The origin is where the root meets its leaves, with the root along positive y. `top` and
    // `angle` therefore place and turn root and fronds together.
    cairo_save(cr);
    cairo_translate(cr, top.x, top.y);
    cairo_rotate(cr, angle);
    // three plain fronds first, rising from the top of the root (local -y): finer ones
    // turn to a green scribble at the pictures' size
    for (int k = -1; k <= 1; ++k) {
        const double a = -kPi / 2 + k * 0.5 + 0.06 * jitter(seed, k);
        // The middle frond is the longest, as the outer two lose 0.3 of the thickness.
        const double l = thick * (2.1 + 0.3 * jitter(seed, k, 2) - 0.3 * std::abs(k));
        leaf(
            cr, {0, -thick * 0.15}, Pt {std::cos(a), std::sin(a)} * l, thick * 0.26, rgb(0x5CB83A));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -thick / 2, 0);
    cairo_curve_to(cr, -thick / 2, -thick * 0.35, thick / 2, -thick * 0.35, thick / 2, 0);
    cairo_curve_to(cr, thick * 0.45, length * 0.4, thick * 0.15, length * 0.85, 0, length);
    cairo_curve_to(cr, -thick * 0.15, length * 0.85, -thick * 0.45, length * 0.4, -thick / 2, 0);
    cairo_close_path(cr);
    fillLinear(cr, {-thick / 2, 0}, {thick / 2, 0},
        {{0, rgb(0xFFAA4A)}, {0.4, rgb(0xF07C1A)}, {1, rgb(0xB4520C)}});
    source(cr, rgb(0x8A3A06), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    source(cr, rgb(0xA8480C), 0.7);
    cairo_set_line_width(cr, 0.7);
    for (int k = 1; k <= 4; ++k) {
        // The marks sit at one to four sixths of the length, and their half width shrinks with the
        // root, so they stay within its outline. The odd and even ones reach further to different
        // sides.
        const double ly = length * k / 6.0, half = thick * 0.42 * (1 - ly / length);
        cairo_move_to(cr, -half * (0.2 + 0.5 * (k % 2)), ly);
        cairo_line_to(cr, half * (0.1 + 0.4 * ((k + 1) % 2)), ly + 1);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void leek(cairo_t* cr, Pt bottom, double angle, double length, double thick)
{
    cairo_save(cr);
    // The origin is the foot of the leek and the plant grows along negative y.
    cairo_translate(cr, bottom.x, bottom.y);
    cairo_rotate(cr, angle);
    // two broad blades out of the top third, bending apart
    const double split = -length * 0.62;
    for (const auto& [side, colour] : {std::pair(-1.0, 0x2E7034u), std::pair(1.0, 0x3E8E3Cu)}) {
        const Pt tip {side * thick * 1.5, -length};
        cairo_new_path(cr);
        cairo_move_to(cr, -thick * 0.5, split);
        cairo_curve_to(cr, -thick * 0.5 + side * thick * 0.1, split - length * 0.22,
            tip.x - thick * 0.35, tip.y + length * 0.14, tip.x, tip.y);
        cairo_curve_to(cr, tip.x + thick * 0.35, tip.y + length * 0.14,
            thick * 0.5 + side * thick * 0.1, split - length * 0.22, thick * 0.5, split);
        cairo_close_path(cr);
        fillLinear(cr, {-thick / 2, 0}, {thick / 2, 0},
            {{0, shade(rgb(colour), 1.25)}, {1, shade(rgb(colour), 0.75)}});
        source(cr, rgb(0x1E4A20), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, -thick / 2, split, thick, -split);
    // Two fills use the same path: the first colours the shaft from white at the foot to green at
    // the top, the second lays a weak shading across it to make it look round.
    fillLinear(cr, {0, 0}, {0, split},
        {{0, rgb(0xF6F4E8)}, {0.55, rgb(0xE8EEC8)}, {0.8, rgb(0xA8CC6A)}, {1, rgb(0x6EA848)}});
    fillLinear(cr, {-thick / 2, 0}, {thick / 2, 0},
        {{0, rgb(0xFFFFFF)}, {0.4, rgb(0xFFFFFF)}, {1, rgb(0x6A7A50)}}, 0.35);
    source(cr, rgb(0x6A7A50), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintVegetables(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), y = wall.topY;
    // The leeks come first and stand behind, then the carrots, then the tomatoes, each group
    // covering the one before.
    leek(cr, {wall.cx - w * 0.05, y + w * 0.2}, -0.28, w * 1.15, w * 0.2);
    leek(cr, {wall.cx + w * 0.2, y + w * 0.2}, 0.12, w * 1.05, w * 0.19);
    carrot(cr, {wall.cx - w * 0.52, y - w * 0.22}, 0.55, w * 0.75, w * 0.2, 11);
    carrot(cr, {wall.cx + w * 0.56, y - w * 0.2}, -0.6, w * 0.75, w * 0.2, 12);
    carrot(cr, {wall.cx + w * 0.05, y - w * 0.12}, 0.15, w * 0.7, w * 0.21, 13);
    // a few tomatoes at the front
    for (const auto& [dx, dy] : {std::pair(-0.3, 0.02), std::pair(0.32, 0.04)}) {
        const Pt c {wall.cx + dx * w, y + dy * w};
        const double r = w * 0.17;
        cairo_new_path(cr);
        ellipse(cr, c, r * 1.08, r);
        fillBall(cr, c + Pt {-r * 0.4, -r * 0.4}, c, r * 1.2, rgb(0xD9261C), 0.8);
        for (int k = 0; k < 5; ++k) {
            // The five sepals start straight up and go around; their height is squeezed to 0.25 r
            // against 0.45 r in width, so the star looks seen from the side.
            const double a = 2 * kPi * k / 5 - kPi / 2;
            leaf(cr, c + Pt {0, -r * 0.7},
                c + Pt {std::cos(a) * r * 0.45, -r * 0.7 + std::sin(a) * r * 0.25}, r * 0.08,
                rgb(0x3A8A2A));
        }
    }
}

void paintOranges(cairo_t* cr, const Wall& wall, Rgb colour)
{
    const double w = wall.halfWidth(0), y = wall.topY;
    struct Fruit {
        double dx, dy, r;
    };
    // The heap is built from the bottom: the lower row first, then two oranges, then the one on
    // top.
    const Fruit fruit[] = {{-0.56, -0.04, 0.27}, {0.56, -0.04, 0.27}, {-0.02, -0.08, 0.29},
        {-0.3, -0.38, 0.27}, {0.3, -0.4, 0.27}, {0.0, -0.7, 0.25}};
    // leaves behind the heap
    leaf(cr, {wall.cx - w * 0.15, y - w * 0.75}, {wall.cx - w * 0.62, y - w * 0.92}, w * 0.11,
        rgb(0x2F8A36));
    leaf(cr, {wall.cx + w * 0.1, y - w * 0.8}, {wall.cx + w * 0.55, y - w * 1.0}, w * 0.1,
        rgb(0x3C9A40));
    int seed = 90;
    for (const Fruit& f : fruit) {
        const Pt c {wall.cx + f.dx * w, y + f.dy * w};
        const double r = f.r * w;
        cairo_new_path(cr);
        ellipse(cr, c, r, r * 0.97);
        fillBall(cr, c + Pt {-r * 0.38, -r * 0.42}, c, r * 1.2, colour, 0.9);
        // pores of the peel
        source(cr, shade(colour, 0.7), 0.55);
        for (int k = 0; k < 14; ++k) {
            // Fourteen pores around the fruit, each moved by at most half a step. Their distance
            // of 0.3 to 0.8 r keeps them off the edge.
            const double a = 2 * kPi * (k + 0.5 * jitter(seed, k)) / 14;
            const double d = r * (0.3 + 0.5 * std::abs(jitter(seed, k, 3)));
            cairo_new_path(cr);
            ellipse(cr, c + Pt {std::cos(a) * d, std::sin(a) * d}, r * 0.035, r * 0.035);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        ellipse(cr, c + Pt {r * 0.1, -r * 0.72}, r * 0.07, r * 0.05);
        source(cr, rgb(0x5A6A1A));
        cairo_fill(cr);
        // The next fruit gets other pores.
        ++seed;
    }
}

// Easter eggs, each painted with a zigzag band, on a bed of grass.
void paintPaintedEggs(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), y = wall.topY, e = w * wall.ratio(0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The blades stand from -0.95 to 0.95 of the half width in 45 equal steps. Height and lean
    // vary by jitter, and the eggs painted later cover their lower parts.
    for (int k = 0; k < 46; ++k) {
        const double x = wall.cx + w * (-0.95 + 1.9 * k / 45.0);
        const double h = w * (0.16 + 0.1 * std::abs(jitter(k, 3)));
        const double lean = w * 0.08 * jitter(k, 4);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + e * 0.4);
        cairo_curve_to(cr, x, y - h * 0.5, x + lean, y - h * 0.8, x + lean * 1.5, y - h);
        source(cr, rgb(k % 3 ? 0x5DB33A : 0x3E9A2E));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    struct Egg {
        double dx, dy, r, tilt;
        unsigned colour, band;
    };
    const Egg eggs[] = {{-0.58, -0.1, 0.17, -0.35, 0x3F8FE0, 0xFFFFFF},
        {0.58, -0.1, 0.17, 0.35, 0x9B4FC0, 0xFFD23A}, {-0.2, -0.16, 0.18, -0.1, 0xE8503A, 0xFFFFFF},
        {0.2, -0.17, 0.18, 0.12, 0x2FB5A8, 0xF05A8A}, {0.0, -0.42, 0.17, 0.0, 0xF5F2EA, 0x3F8FE0},
        {-0.38, 0.05, 0.17, -0.2, 0xF58A2A, 0x6A3AB0}, {0.4, 0.05, 0.17, 0.2, 0xE84F8A, 0xFFFFFF}};
    for (const Egg& g : eggs) {
        const Pt c {wall.cx + g.dx * w, y + g.dy * w};
        const double r = g.r * w;
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, g.tilt);
        // Traces the egg in the turned coordinates. It is needed once for the clip and the body
        // and again for the outline.
        auto shape = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -r * 1.3);
            cairo_curve_to(cr, r * 0.95, -r * 1.3, r * 1.0, r * 0.9, 0, r * 0.95);
            cairo_curve_to(cr, -r * 1.0, r * 0.9, -r * 0.95, -r * 1.3, 0, -r * 1.3);
            cairo_close_path(cr);
        };
        shape();
        cairo_save(cr);
        cairo_clip_preserve(cr);
        fillBall(cr, {-r * 0.35, -r * 0.5}, {0, 0}, r * 1.3, rgb(g.colour), 0);
        cairo_new_path(cr);
        for (int k = 0; k <= 8; ++k) {
            // Nine points that go up and down by 0.16 r in turn. The band starts and ends at 1.1
            // r, beyond the shell, and the clip shapes its ends.
            const double x = -r * 1.1 + r * 2.2 * k / 8, yy = (k % 2 ? -1 : 1) * r * 0.16;
            k == 0 ? cairo_move_to(cr, x, yy) : cairo_line_to(cr, x, yy);
        }
        source(cr, rgb(g.band));
        cairo_set_line_width(cr, r * 0.2);
        cairo_stroke(cr);
        // The two plain lines above and below use the band's colour, which is still the current
        // source.
        for (const double by : {-r * 0.62, r * 0.55}) {
            cairo_move_to(cr, -r * 1.1, by);
            cairo_line_to(cr, r * 1.1, by);
        }
        cairo_set_line_width(cr, r * 0.1);
        cairo_stroke(cr);
        // Ends the clip but not the turn, which belongs to the outer cairo_save. The outline can
        // so be traced again in the same place at its full width.
        cairo_restore(cr);
        shape();
        source(cr, shade(rgb(g.colour), 0.42), 0.85);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Baguettes standing in the basket, leaning a little apart.
void paintBaguettes(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), y = wall.topY;
    struct Loaf {
        double dx, angle, length;
    };
    // The longest loaf is painted last and stands in front, nearly upright; the other two lean
    // outward.
    const Loaf loaves[] = {{-0.38, -0.26, 1.55}, {0.4, 0.24, 1.5}, {0.02, -0.04, 1.75}};
    for (const Loaf& l : loaves) {
        const double thick = w * 0.34, length = w * l.length;
        cairo_save(cr);
        // The origin is the lower end of the loaf, well below the opening's middle. The wall
        // painted afterwards hides the part that falls on it, so the loaf seems to stand inside.
        cairo_translate(cr, wall.cx + l.dx * w, y + w * 0.6);
        cairo_rotate(cr, l.angle);
        cairo_new_path(cr);
        cairo_move_to(cr, -thick / 2, 0);
        cairo_line_to(cr, -thick / 2, -length + thick / 2);
        cairo_curve_to(cr, -thick / 2, -length - thick * 0.15, thick / 2, -length - thick * 0.15,
            thick / 2, -length + thick / 2);
        cairo_line_to(cr, thick / 2, 0);
        cairo_close_path(cr);
        fillLinear(cr, {-thick / 2, 0}, {thick / 2, 0},
            {{0, rgb(0xF0C27A)}, {0.35, rgb(0xD9953E)}, {1, rgb(0x9A5A1E)}});
        source(cr, rgb(0x6E3A10), 0.85);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        // the slashes of the crust
        for (int k = 0; k < 5; ++k) {
            // Counted from the tip downward, 0.95 of the thickness apart.
            const double sy = -length + thick * 0.9 + k * thick * 0.95;
            cairo_new_path(cr);
            cairo_move_to(cr, -thick * 0.28, sy + thick * 0.35);
            cairo_curve_to(cr, -thick * 0.1, sy + thick * 0.05, thick * 0.1, sy - thick * 0.1,
                thick * 0.28, sy - thick * 0.3);
            source(cr, rgb(0xF6DFA8));
            cairo_set_line_width(cr, thick * 0.14);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
}

void paintCherries(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), y = wall.topY;
    struct Pair {
        double dx, dy, spread, lean;
    };
    const Pair pairs[]
        = {{-0.62, -0.02, 0.13, -0.3}, {0.6, -0.02, 0.13, 0.3}, {-0.3, -0.08, 0.14, -0.1},
            {0.28, -0.08, 0.14, 0.15}, {-0.02, -0.04, 0.14, 0.0}, {-0.45, -0.26, 0.13, -0.2},
            {0.44, -0.28, 0.13, 0.25}, {-0.12, -0.3, 0.14, -0.05}, {0.16, -0.34, 0.13, 0.1}};
    for (const Pair& p : pairs) {
        const Pt mid {wall.cx + p.dx * w, y + p.dy * w};
        const double r = w * 0.095;
        // The two stems of a pair meet here, 0.3 of the half width above the fruit and moved
        // sideways by the lean.
        const Pt join = mid + Pt {p.lean * w * 0.3, -w * 0.3};
        const Pt a = mid + Pt {-p.spread * w, 0}, b = mid + Pt {p.spread * w, r * 0.3};
        cairo_new_path(cr);
        // Both stems are drawn before the cherries, which then cover their lower ends.
        for (const Pt& c : {a, b}) {
            cairo_move_to(cr, c.x, c.y - r * 0.7);
            cairo_curve_to(cr, c.x, c.y - w * 0.15, join.x, join.y + w * 0.1, join.x, join.y);
        }
        source(cr, rgb(0x4E6A1E));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        for (const Pt& c : {a, b}) {
            cairo_new_path(cr);
            ellipse(cr, c, r * 1.05, r);
            fillBall(cr, c + Pt {-r * 0.4, -r * 0.4}, c, r * 1.2, rgb(0xC4122C), 0.8);
        }
        leaf(cr, join, join + Pt {w * 0.16, -w * 0.07}, w * 0.05, rgb(0x3F9A2E));
    }
}

// Defined outside the function because the cat is painted in two steps, body and paws, with the
// wall between them.
constexpr Rgb kCatFur = rgb(0x9A9CA6);
constexpr Rgb kCatStripe = rgb(0x565862);
constexpr Rgb kCatWhite = rgb(0xF4F2EE);

// A grey tabby cat looking out of the basket.
void paintCat(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), y = wall.topY, cx = wall.cx;
    // The cat is painted from back to front: shoulders, ears, then the head, which covers the
    // ears' lower edges, and at the end the face.
    const Pt head {cx, y - w * 0.3};
    const double rx = w * 0.44, ry = w * 0.37;
    // shoulders, mostly hidden by the wall
    cairo_new_path(cr);
    ellipse(cr, {cx, y + w * 0.08}, w * 0.58, w * 0.3);
    fillBall(cr, {cx - w * 0.2, y - w * 0.05}, {cx, y + w * 0.08}, w * 0.6, kCatFur, 1);
    // ears
    for (const double side : {-1.0, 1.0}) {
        const Pt tip {cx + side * w * 0.34, head.y - w * 0.6};
        const Pt a {cx + side * w * 0.1, head.y - ry * 0.85},
            b {cx + side * w * 0.43, head.y - ry * 0.2};
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_close_path(cr);
        fillBall(cr, tip, (a + b) * 0.5, w * 0.4, kCatFur, 1);
        // The inner ear is a smaller triangle: its lower corners lie 0.2 and 0.75 of the way along
        // the ear's base, and its tip a quarter of the way down from the ear's tip.
        const Pt ia = a * 0.8 + b * 0.2 + Pt {0, w * 0.02},
                 ib = a * 0.25 + b * 0.75 + Pt {0, w * 0.02};
        const Pt it = tip * 0.75 + (a + b) * 0.125;
        cairo_new_path(cr);
        cairo_move_to(cr, ia.x, ia.y);
        cairo_line_to(cr, it.x, it.y);
        cairo_line_to(cr, ib.x, ib.y);
        cairo_close_path(cr);
        source(cr, rgb(0xF2A6B4));
        cairo_fill(cr);
    }
    // head
    cairo_new_path(cr);
    ellipse(cr, head, rx, ry);
    fillBall(cr, head + Pt {-rx * 0.35, -ry * 0.45}, head, rx * 1.25, kCatFur, 1);
    // tabby stripes on the forehead and cheeks
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    source(cr, kCatStripe, 0.85);
    cairo_set_line_width(cr, w * 0.035);
    for (const double dx : {-0.09, 0.0, 0.09}) {
        cairo_move_to(cr, head.x + dx * w, head.y - ry * 0.92);
        // The middle stripe runs further down than the other two, and those draw together a little
        // toward the nose.
        cairo_line_to(cr, head.x + dx * w * 0.7, head.y - ry * (dx == 0 ? 0.45 : 0.55));
    }
    for (const double side : {-1.0, 1.0})
        for (const double dy : {-0.02, 0.08}) {
            cairo_move_to(cr, head.x + side * rx * 0.98, head.y + dy * w);
            cairo_line_to(cr, head.x + side * rx * 0.7, head.y + dy * w + w * 0.02);
        }
    cairo_stroke(cr);
    // muzzle
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, head + Pt {side * w * 0.085, ry * 0.42}, w * 0.11, w * 0.085);
        source(cr, kCatWhite);
        cairo_fill(cr);
    }
    // eyes
    for (const double side : {-1.0, 1.0}) {
        const Pt e = head + Pt {side * w * 0.17, -ry * 0.05};
        const double ex = w * 0.095, ey = w * 0.075;
        cairo_new_path(cr);
        cairo_move_to(cr, e.x - ex, e.y);
        cairo_curve_to(
            cr, e.x - ex * 0.5, e.y - ey * 1.3, e.x + ex * 0.5, e.y - ey * 1.3, e.x + ex, e.y);
        cairo_curve_to(
            cr, e.x + ex * 0.5, e.y + ey * 1.3, e.x - ex * 0.5, e.y + ey * 1.3, e.x - ex, e.y);
        cairo_close_path(cr);
        fillBall(cr, e + Pt {-ex * 0.3, -ey * 0.4}, e, ex * 1.2, rgb(0x9CCB3A), 1.1);
        cairo_new_path(cr);
        // A narrow, tall ellipse makes the slit pupil. The small white spot after it lies on the
        // upper left, where the light comes from.
        ellipse(cr, e, ex * 0.28, ey * 0.9);
        source(cr, rgb(0x141414));
        cairo_fill(cr);
        cairo_new_path(cr);
        ellipse(cr, e + Pt {-ex * 0.25, -ey * 0.35}, ex * 0.15, ex * 0.15);
        source(cr, rgb(0xFFFFFF));
        cairo_fill(cr);
    }
    // nose, mouth and whiskers
    const Pt nose = head + Pt {0, ry * 0.25};
    cairo_new_path(cr);
    cairo_move_to(cr, nose.x - w * 0.05, nose.y - w * 0.03);
    cairo_line_to(cr, nose.x + w * 0.05, nose.y - w * 0.03);
    cairo_line_to(cr, nose.x, nose.y + w * 0.03);
    cairo_close_path(cr);
    source(cr, rgb(0xE8788C));
    cairo_fill_preserve(cr);
    source(cr, rgb(0x8A3A48));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, nose.x, nose.y + w * 0.03);
    cairo_line_to(cr, nose.x, nose.y + w * 0.07);
    cairo_move_to(cr, nose.x - w * 0.07, nose.y + w * 0.09);
    cairo_curve_to(cr, nose.x - w * 0.03, nose.y + w * 0.11, nose.x, nose.y + w * 0.09, nose.x,
        nose.y + w * 0.07);
    cairo_curve_to(cr, nose.x, nose.y + w * 0.09, nose.x + w * 0.03, nose.y + w * 0.11,
        nose.x + w * 0.07, nose.y + w * 0.09);
    source(cr, rgb(0x3A3A40));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    source(cr, rgb(0x2E2E34), 0.8);
    cairo_set_line_width(cr, 0.8);
    for (const double side : {-1.0, 1.0})
        for (int k = -1; k <= 1; ++k) {
            const Pt from = nose + Pt {side * w * 0.12, w * (0.05 + 0.025 * k)};
            cairo_move_to(cr, from.x, from.y);
            // The three whiskers on a side spread apart: the upper one rises, the lower one falls.
            cairo_line_to(cr, from.x + side * w * 0.36, from.y + k * w * 0.08 - w * 0.02);
        }
    cairo_stroke(cr);
    // The head's edge is drawn once more, over the stripes and whiskers that cross it.
    cairo_new_path(cr);
    ellipse(cr, head, rx, ry);
    source(cr, shade(kCatFur, 0.42), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The cat's front paws over the rim.
void paintCatPaws(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), e = w * wall.ratio(0);
    for (const double side : {-1.0, 1.0}) {
        // The front edge of the opening. The paws must be painted after the front rim, or it would
        // cover them.
        const Pt c {wall.cx + side * w * 0.24, wall.topY + e - w * 0.02};
        const double rx = w * 0.13, ry = w * 0.085;
        cairo_new_path(cr);
        ellipse(cr, c, rx, ry);
        fillBall(cr, c + Pt {-rx * 0.3, -ry * 0.5}, c, rx * 1.2, kCatWhite, 1);
        source(cr, rgb(0x8A8C94));
        cairo_set_line_width(cr, 0.9);
        for (const double f : {-0.33, 0.33}) {
            cairo_move_to(cr, c.x + f * rx, c.y + ry * 0.95);
            cairo_line_to(cr, c.x + f * rx * 1.1, c.y + ry * 0.2);
        }
        cairo_stroke(cr);
    }
}

// Ceps: fat pale stems under round brown caps.
void paintMushrooms(cairo_t* cr, const Wall& wall)
{
    const double w = wall.halfWidth(0), y = wall.topY;
    struct Mushroom {
        double dx, dy, size, tilt;
        unsigned cap;
    };
    // The fifth mushroom sits highest and is painted last, in front of the others.
    const Mushroom mushrooms[] = {{-0.55, -0.06, 0.26, -0.35, 0x7A3E1A},
        {0.56, -0.08, 0.25, 0.4, 0x8E4E22}, {-0.22, -0.14, 0.3, -0.12, 0x9A5628},
        {0.22, -0.12, 0.28, 0.18, 0x6E3616}, {0.0, -0.36, 0.27, 0.05, 0x8A4820}};
    for (const Mushroom& m : mushrooms) {
        const double s = m.size * w;
        cairo_save(cr);
        // The origin lies in the stem and the cap above it, so a tilt moves both together.
        cairo_translate(cr, wall.cx + m.dx * w, y + m.dy * w);
        cairo_rotate(cr, m.tilt);
        // stem, wider at the foot
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.28, -s * 0.55);
        cairo_curve_to(cr, -s * 0.34, -s * 0.2, -s * 0.48, s * 0.1, -s * 0.4, s * 0.35);
        cairo_curve_to(cr, -s * 0.2, s * 0.48, s * 0.2, s * 0.48, s * 0.4, s * 0.35);
        cairo_curve_to(cr, s * 0.48, s * 0.1, s * 0.34, -s * 0.2, s * 0.28, -s * 0.55);
        cairo_close_path(cr);
        fillLinear(cr, {-s * 0.45, 0}, {s * 0.45, 0},
            {{0, rgb(0xFFFBF0)}, {0.45, rgb(0xEDE0C4)}, {1, rgb(0xB8A47E)}});
        source(cr, rgb(0x7A6A4A), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // cap: a dome with a pale rim under it
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.78, -s * 0.48);
        cairo_curve_to(cr, -s * 0.8, -s * 1.2, s * 0.8, -s * 1.2, s * 0.78, -s * 0.48);
        cairo_curve_to(cr, s * 0.4, -s * 0.36, -s * 0.4, -s * 0.36, -s * 0.78, -s * 0.48);
        cairo_close_path(cr);
        // The cap is painted over the top of the stem and hides where it ends.
        fillBall(cr, {-s * 0.3, -s * 0.95}, {0, -s * 0.6}, s * 0.9, rgb(m.cap), 0.9);
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.7, -s * 0.47);
        cairo_curve_to(cr, -s * 0.35, -s * 0.38, s * 0.35, -s * 0.38, s * 0.7, -s * 0.47);
        source(cr, rgb(0xE8D8A8));
        cairo_set_line_width(cr, std::max(1.0, s * 0.06));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

} // namespace

// A box's lid raised on hinges along the back of the rim and leaning back a little: its checked
// lining faces the viewer inside a wicker frame, and the opening in front of it stays free.
void paintOpenLid(cairo_t* cr, const Basket& b, const Wall& wall)
{
    const Lid& lid = b.lid;
    const double half = wall.halfWidth(0) + lid.overhang;
    // The back edge of the opening is its middle minus the depth of the ellipse. Two pixels are
    // added so that the lid overlaps the rim and leaves no gap.
    const double hinge = b.rimY - wall.halfWidth(0) * wall.ratio(0) + 2;
    const double top = hinge - lid.height;
    // leaning back, the far edge looks a little narrower than the hinge
    const double lean = half * 0.04, corner = 7;
    // Traces the lid, drawn in by `inset` on three sides. The lower edge stays on the hinge line,
    // so the lining reaches down to the basket without a frame there.
    auto outline = [&](double inset) {
        const double l = b.cx - half + inset, r = b.cx + half - inset;
        const double t = top + inset, bottom = hinge;
        cairo_new_path(cr);
        cairo_move_to(cr, l, bottom);
        cairo_line_to(cr, l + lean, t + corner);
        cairo_curve_to(
            cr, l + lean, t + corner * 0.45, l + lean + corner * 0.45, t, l + lean + corner, t);
        cairo_line_to(cr, r - lean - corner, t);
        cairo_curve_to(
            cr, r - lean - corner * 0.45, t, r - lean, t + corner * 0.45, r - lean, t + corner);
        cairo_line_to(cr, r, bottom);
        cairo_close_path(cr);
    };
    // The whole lid is filled dark and the lining laid inside it. The border of 6 pixels that
    // remains is the ground under the frame's cane.
    outline(0);
    source(cr, shade(lid.colour, 0.45));
    cairo_fill(cr);
    const double frame = 6;
    outline(frame);
    fillCloth(cr, lid.lining, 4.5, 0, {b.cx - half, top}, {b.cx + half, hinge});
    cairo_new_path(cr);
    // the frame's cane along the far edge and down both sides
    const double l = b.cx - half + frame / 2, r = b.cx + half - frame / 2;
    const double t = top + frame / 2;
    // The corner's radius less half the frame, 7 - 3 = 4, so that the middle line bends around the
    // same centre as the outer edge.
    const double left = l + lean, right = r - lean, radius = corner - frame / 2;
    std::vector<Pt> cane {{left, hinge}};
    // up the left side, round the two far corners, down the right side
    constexpr int n = 8;
    // A quarter circle from (left, t + radius) to (left + radius, t). The second loop swaps sine
    // and cosine and runs from (right - radius, t) down to (right, t + radius), so the path goes
    // on without a jump.
    for (int i = 0; i <= n; ++i) {
        const double phi = kPi / 2 * i / n;
        cane.push_back({left + radius * (1 - std::cos(phi)), t + radius * (1 - std::sin(phi))});
    }
    for (int i = 0; i <= n; ++i) {
        const double phi = kPi / 2 * i / n;
        cane.push_back({right - radius * (1 - std::sin(phi)), t + radius * (1 - std::cos(phi))});
    }
    cane.push_back({right, hinge});
    rope(
        cr, cane, frame, b.rim.colour, RopeStyle::Wrap, [](double) { return 0.95; }, b.detail);
}

void paint(cairo_t* cr, const Basket& b)
{
    // Wall, faces and lights all refer to this object, directly or through the wall. It has to be
    // declared before them and live until the last stroke.
    const Section section(b.squareness);
    Wall wall {&section, b.cx, b.rimY, 0, b.halfWidths, b.perspective, b.perspectiveGrowth};
    {
        const double wBase = wall.halfWidth(1);
        // The lowest visible point is the front of the base, below the middle line by half width
        // times ratio, and that point is put on the bottom margin. With height 200, margin 10,
        // half width 60 and ratio 0.3, baseY is 172. halfWidth and ratio do not use baseY, so they
        // can be asked while it is still 0.
        wall.baseY = b.height - b.bottomMargin - wBase * wall.ratio(1);
    }
    const Face front = frontOf(wall);
    // The variation depends on the picture's size alone, so the same basket comes out the same
    // each time.
    const int seed = b.width * 7 + b.height;
    const double rimW = b.rim.thickness;

    // From here on the order of painting is the depth of the scene: shadow and lid, the inside,
    // the back rim, handle and contents, then the wall, the ears, the front rim and what hangs
    // over it. Moving a step changes what covers what.
    if (b.shadow)
        groundShadow(cr, b, wall);
    if (b.lid.present)
        paintOpenLid(cr, b, wall);

    // inside: the back of the wall seen through the opening
    tracePolyline(cr, ringPath(wall, 0, 0, 1, 0));
    cairo_close_path(cr);
    source(cr, b.inside);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip uses up the path and limits the far wall's weave to the opening.
    cairo_clip(cr);
    const Face back = insideBackOf(wall);
    // The face must stay in its own variable, since the context only refers to it. The other seed
    // gives the inside its own variation.
    const WeaveContext inner {back, b.stakes, shade(b.stakeColour, 0.9), b.detail, seed + 1};
    for (const Band& band : b.bands)
        if (band.v0 < 0.6)
            paintBand(cr, inner, band);
    const double e = wall.halfWidth(0) * wall.ratio(0);
    // Darkens the opening from its back edge to its front edge, where one looks deepest into the
    // basket.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, b.rimY - e, 0, b.rimY + e);
    stop(p, 0, rgb(0x000000), 0.05);
    stop(p, 0.55, rgb(0x1A0C02), 0.45);
    stop(p, 1, rgb(0x1A0C02), 0.8);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);

    // Only the back half, in one even, dimmer light. The contents are painted later and can rise
    // in front of it.
    rope(
        cr, ringPath(wall, 0, 0.5, 1, rimW * 0.15), rimW, b.rim.colour, ropeStyle(b.rim.style),
        [](double) { return 0.78; }, b.detail);

    // The arch stands behind the contents. Half the strand's width is added to its top, so the
    // upper side of the strand, and not its middle, touches handle.top. The front rim covers its
    // feet later.
    if (b.handle.kind == HandleKind::Arch)
        rope(cr,
            archPath(b.cx, wall.halfWidth(0) * b.handle.span, b.rimY + 1,
                b.handle.top + b.handle.width / 2),
            b.handle.width, b.handle.colour, RopeStyle::Wrap, archLight(), b.detail);

    // The contents are painted whole, without a clip. The wall and the front rim follow and hide
    // what reaches below the opening's edge, which makes the things lie inside.
    switch (b.contents.kind) {
    case Filling::Apples:
        paintApples(cr, wall);
        break;
    case Filling::Eggs:
        paintEggs(cr, wall);
        break;
    case Filling::Flowers:
        paintFlowers(cr, wall, b.contents.colour);
        break;
    case Filling::Bread:
        paintBread(cr, wall);
        break;
    case Filling::Napkin:
        paintNapkinTop(cr, wall, b.contents.colour);
        break;
    case Filling::Paper:
        paintPaper(cr, wall);
        break;
    case Filling::Wool:
        paintWool(cr, wall);
        break;
    case Filling::Strawberries:
        paintStrawberries(cr, wall);
        break;
    case Filling::Vegetables:
        paintVegetables(cr, wall);
        break;
    case Filling::Oranges:
        paintOranges(cr, wall, b.contents.colour);
        break;
    case Filling::PaintedEggs:
        paintPaintedEggs(cr, wall);
        break;
    case Filling::Baguettes:
        paintBaguettes(cr, wall);
        break;
    case Filling::Cherries:
        paintCherries(cr, wall);
        break;
    case Filling::Cat:
        paintCat(cr, wall);
        break;
    case Filling::Mushrooms:
        paintMushrooms(cr, wall);
        break;
    case Filling::None:
        break;
    }

    if (b.handle.kind == HandleKind::Bail) {
        // The bail is painted in front of the contents. It ends at 0.12 of the wall's height, 0.8
        // of an ear's size out from the wall, where the ears drawn later cover its ends.
        const double reach = wall.halfWidth(0.12) + b.handle.earSize * 0.8;
        rope(cr, archPath(b.cx, reach, wall.centreY(0.12), b.handle.top + b.handle.width / 2),
            b.handle.width, b.handle.colour, RopeStyle::Smooth, archLight(), b.detail);
    }

    // the wall
    faceOutline(cr, front);
    // The gaps that the weave leaves between its strands show this dark ground as shadow.
    source(cr, shade(b.stakeColour, 0.32));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Cuts off strands that lean or bulge beyond the wall. It also empties the path, so the
    // outline is traced again further down.
    cairo_clip(cr);
    const WeaveContext outer {front, b.stakes, b.stakeColour, b.detail, seed};
    for (const Band& band : b.bands)
        paintBand(cr, outer, band);
    {
        // soft shadow of the rim on the wall
        const Pt a = front.map(0.5, 0), c = front.map(0.5, 0.12);
        cairo_pattern_t* p = cairo_pattern_create_linear(a.x, a.y, c.x, c.y);
        stop(p, 0, rgb(0x1A0C02), 0.35);
        stop(p, 1, rgb(0x1A0C02), 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    // The clip has to end before the outline is drawn, or only the inner half of that line would
    // remain.
    cairo_restore(cr);
    faceOutline(cr, front);
    source(cr, shade(b.stakeColour, 0.3), 0.75);
    cairo_set_line_width(cr, 1.1 * b.detail);
    cairo_stroke(cr);

    // A bail hangs in ears as well, so both kinds draw loops here. Real ears are wrapped and reach
    // from the rim to 0.3 of the height; those of a bail are smooth, a third thicker than the
    // bail, and sit between 0.06 and 0.2.
    if (b.handle.kind == HandleKind::Ears || b.handle.kind == HandleKind::Bail) {
        const double size = b.handle.earSize;
        const RopeStyle style
            = b.handle.kind == HandleKind::Ears ? RopeStyle::Wrap : RopeStyle::Smooth;
        const double width
            = b.handle.kind == HandleKind::Ears ? b.handle.width : b.handle.width * 1.3;
        const double vb = b.handle.kind == HandleKind::Ears ? 0.3 : 0.2;
        const double va = b.handle.kind == HandleKind::Ears ? 0.0 : 0.06;
        rope(
            cr, earPath(wall, -1, va, vb, size), width, b.handle.colour, style,
            [](double) { return 1.0; }, b.detail);
        // The right loop gets 0.7 of the light that the left one gets, as it lies on the side away
        // from the lamp.
        rope(
            cr, earPath(wall, 1, va, vb, size), width, b.handle.colour, style,
            [](double) { return 0.7; }, b.detail);
    }

    // The front half of the rim comes after the wall and ears and covers the wall's upper edge and
    // the tops of ears that start at height 0.
    rope(cr, ringPath(wall, 0, 0, 0.5, rimW * 0.15), rimW, b.rim.colour, ropeStyle(b.rim.style),
        ringLight(section, 0, 0.5, 1.0), b.detail);
    // The last steps are the parts that cross the rim. Each belongs to a filling painted earlier
    // behind the wall, and both halves use the same measures of the wall, so they meet at the rim.
    if (b.contents.kind == Filling::Napkin)
        paintNapkinFlap(cr, wall, b.contents.colour);
    if (b.contents.kind == Filling::Wool)
        paintWoolStrand(cr, wall);
    if (b.contents.kind == Filling::Cat)
        paintCatPaws(cr, wall);
}

} // namespace basketgen
