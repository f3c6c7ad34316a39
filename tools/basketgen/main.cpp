// SPDX-License-Identifier: GPL-3.0-or-later
// basketgen: draws the basket pictures and the program icon of Brozets.
//
//   basketgen [ROOT]
//
// writes, below ROOT (default: the current directory),
//   content/pictures/BROZET0.jpg ... BROZET20.jpg
//   content/pictures/2x/BROZET0.jpg ... the same drawings at twice the size, for
//                                       screens of a device pixel ratio above 1
//   content/icons/brozets.png                    48 x 43, RGB, on the game's yellow
//   content/icons/hicolor/<N>x<N>/apps/brozets.png  N = 16 ... 256, transparent
//   content/icons/hicolor/scalable/apps/brozets.svg
// The output depends on nothing but this program: running it twice gives the
// same bytes.
#include "basket.hpp"
#include "designs.hpp"
#include "output.hpp"

#include <algorithm>
#include <cairo-svg.h>
#include <cairo.h>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace fs = std::filesystem;
using namespace basketgen;

namespace
{

constexpr int kJpegQuality = 90;
constexpr double kSvgDetail = 0.75;

// Renders a basket into a new image surface of scale times its size; with a
// background the surface has no alpha channel.
cairo_surface_t* render(const Basket& basket, bool onBackground, int scale = 1)
{
    cairo_surface_t* surface
        = cairo_image_surface_create(onBackground ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
            basket.width * scale, basket.height * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    if (onBackground) {
        cairo_set_source_rgb(cr, kBackground.r, kBackground.g, kBackground.b);
        cairo_paint(cr);
    }
    paint(cr, basket);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

double iconDetail(int size)
{
    return std::min(1.0, size / 64.0);
}

// Cairo's SVG surface writes the clip path again for every drawing under it;
// keep the first of each identical clip path and point the others at it.
void shareClipPaths(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::map<std::string, std::string> firstIdOf; // clip path body -> id
    std::map<std::string, std::string> renamed; // dropped id -> kept id
    std::string out;
    std::size_t pos = 0;
    const std::string open = "<clipPath id=\"", close = "</clipPath>";
    while (true) {
        const std::size_t start = svg.find(open, pos);
        if (start == std::string::npos)
            break;
        const std::size_t idEnd = svg.find('"', start + open.size());
        const std::size_t bodyStart = svg.find('>', idEnd) + 1;
        const std::size_t end = svg.find(close, bodyStart);
        if (idEnd == std::string::npos || end == std::string::npos)
            throw std::runtime_error("unexpected SVG from Cairo");
        const std::string id = svg.substr(start + open.size(), idEnd - start - open.size());
        const std::string body = svg.substr(bodyStart, end - bodyStart);
        std::size_t next = end + close.size();
        if (next < svg.size() && svg[next] == '\n')
            ++next;
        out += svg.substr(pos, start - pos);
        if (const auto it = firstIdOf.find(body); it != firstIdOf.end())
            renamed[id] = it->second;
        else {
            firstIdOf.emplace(body, id);
            out += svg.substr(start, next - start);
        }
        pos = next;
    }
    out += svg.substr(pos);
    std::string result;
    const std::string ref = "url(#";
    pos = 0;
    while (true) {
        const std::size_t at = out.find(ref, pos);
        if (at == std::string::npos)
            break;
        const std::size_t idEnd = out.find(')', at);
        const std::string id = out.substr(at + ref.size(), idEnd - at - ref.size());
        const auto it = renamed.find(id);
        result += out.substr(pos, at - pos) + ref + (it == renamed.end() ? id : it->second) + ")";
        pos = idEnd + 1;
    }
    result += out.substr(pos);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << result;
}

void writeIcons(const fs::path& icons)
{
    fs::create_directories(icons);
    {
        Basket b = iconBasket(48, 43, iconDetail(48));
        cairo_surface_t* s = render(b, true);
        writePng(s, icons / "brozets.png");
        cairo_surface_destroy(s);
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const fs::path dir = icons / "hicolor" / name / "apps";
        fs::create_directories(dir);
        Basket b = iconBasket(size, size, iconDetail(size));
        b.shadow = false;
        cairo_surface_t* s = render(b, false);
        writePng(s, dir / "brozets.png");
        cairo_surface_destroy(s);
    }
    const fs::path dir = icons / "hicolor" / "scalable" / "apps";
    fs::create_directories(dir);
    // a coarser weave keeps the SVG small
    Basket b = iconBasket(256, 256, kSvgDetail);
    b.shadow = false;
    cairo_surface_t* svg
        = cairo_svg_surface_create((dir / "brozets.svg").string().c_str(), 256, 256);
    cairo_t* cr = cairo_create(svg);
    paint(cr, b);
    cairo_destroy(cr);
    cairo_surface_finish(svg);
    const cairo_status_t status = cairo_surface_status(svg);
    cairo_surface_destroy(svg);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + (dir / "brozets.svg").string());
    shareClipPaths(dir / "brozets.svg");
}

void writePictures(const fs::path& pictures)
{
    const fs::path doubled = pictures / "2x";
    fs::create_directories(doubled);
    const std::vector<Basket> all = basketgen::pictures();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string name = "BROZET" + std::to_string(i) + ".jpg";
        for (const auto& [scale, dir] : {std::pair(1, pictures), std::pair(2, doubled)}) {
            cairo_surface_t* s = render(all[i], true, scale);
            writeJpeg(s, dir / name, kJpegQuality);
            cairo_surface_destroy(s);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 || (argc == 2 && std::string(argv[1]).starts_with("-"))) {
        std::fprintf(stderr, "usage: basketgen [ROOT]\n");
        return 2;
    }
    const fs::path root = argc == 2 ? fs::path(argv[1]) : fs::current_path();
    try {
        // the icons first: Cairo numbers the SVG's images across the whole run
        writeIcons(root / "content" / "icons");
        writePictures(root / "content" / "pictures");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "basketgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
