/*
 * Maps a cross section onto the figure page and draws the pieces its figures share. The world is
 * turned a quarter: elevation runs along page x, with higher elevations at smaller x, and the
 * section's x runs along page y, both scaled by s from the extent's minimum corner. page_x and
 * page_y therefore rely on xmin, ymin and s being set before anything is drawn. Every page
 * coordinate passes through page_trunc. The rest writes the frame and title, texts at a quarter
 * turn, lines, piece numbers and the water-level symbol, and widens the extent over the wall
 * blocks.
 */
#include "engines/common/figure_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/common/block_outline.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_frame.h"
#include "engines/common/form_text.h"
#include "engines/common/round_to_unit.h"

namespace kova::engine {

// NaN gives 0, and any other value is clamped to plus or minus 1e9 before truncation toward zero,
// so the cast stays inside int32. E.g. 1.5e12 becomes 1000000000, and -2.7 becomes -2.
std::int32_t page_trunc(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 1.0e9;
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

// Reports through engine_fatal, with an OK button and an error icon, that the plotting extent has
// zero width or height, so no scale follows.
void fail_figure_extent(const char* figure_name) {
    const std::string text =
        std::string(figure_name) + "：作図範囲の幅または高さが 0 のため、図の縮尺が決まりません。";
    engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
}

// Higher elevations land at smaller page x: with X0 3000, ymin -10 and s 50, elevation 2 gives
// 3000 - 600 = 2400.
std::int32_t FigurePage::page_x(double elevation) const {
    return X0 - page_trunc((elevation - ymin) * s);
}

// A larger section x lands at a smaller page y, measured from xmin.
std::int32_t FigurePage::page_y(double x) const {
    return Y0 - page_trunc((x - xmin) * s);
}

// The letters are as wide as they are high and turned 90 degrees, like the rest of the figure's
// text.
void put_figure_text(DrawingFile& file, int x, int y, int size, const char* text) {
    file.text(x, y, size, size, 90, 2, text);
}

void write_figure_head(DrawingFile& file, const char* name, const char* title) {
    file.begin(name);
    const PageBox& f = kFigureFrame;
    file.line(f.x1, f.y1, f.x2, f.y1, 0, kHeavyLine);
    file.line(f.x2, f.y1, f.x2, f.y2, 0, kHeavyLine);
    file.line(f.x2, f.y2, f.x1, f.y2, 0, kHeavyLine);
    file.line(f.x1, f.y2, f.x1, f.y1, 0, kHeavyLine);
    // A heavy line across the frame's full height, at the text room's edge, parts the drawing from
    // that room.
    file.line(kFigureTextRoom.x1, f.y1, kFigureTextRoom.x1, f.y2, 0, kHeavyLine);
    file.text(kFigureTitleX, kFigureTitleY, 150, 150, 90, 2, title);
}

namespace {

void widen(FigurePage& page, double x, double y) {
    if (x < page.xmin) page.xmin = x;
    if (x > page.xmax) page.xmax = x;
    if (y < page.ymin) page.ymin = y;
    if (y > page.ymax) page.ymax = y;
}

// Single-precision caisson points: an extreme is kept as the 0.001 the file gave.
void widen_rounded(FigurePage& page, double x, double y) {
    // rnd applies only to the value stored as a new extreme; the comparison uses the raw
    // coordinate.
    if (x < page.xmin) page.xmin = rnd(x);
    if (x > page.xmax) page.xmax = rnd(x);
    if (y < page.ymin) page.ymin = rnd(y);
    if (y > page.ymax) page.ymax = rnd(y);
}

}  // namespace

// Only the listed block types widen the extent; any other type is skipped. Counts are clamped to
// each array's capacity, so a bad count cannot read past it. Polygon vertices are offset by the
// block's origin, while rectangle, caisson, four-corner, catalogue and L-shaped points are used as
// stored.
void widen_extent_by_blocks(FigurePage& page) {
    for (const WallBlock& block : block_slots(design)) {
        const WallBlockHead& head = block.head();
        switch (block.type) {
            case kBlockPolygon:
            case kBlockImprovedPolygon: {
                const int n = std::clamp<int>(block.vtx.vertex_count, 0, kVertexCapacity);
                for (int j = 0; j < n; ++j)
                    widen(page, head.origin_x + block.vtx.x[j], head.origin_y + block.vtx.y[j]);
                break;
            }
            case kBlockRectangle:
            case kBlockImprovedRectangle:
                for (int j = kRectangleCornerFirst; j < kRectangleCornerFirst + 4; ++j)
                    widen(page, block.vtx.x[j], block.vtx.y[j]);
                break;
            case kBlockCaisson:
            case kBlockCaissonNoSlab: {
                const int n = std::clamp<int>(block.cais.outline_count, 0, kCaissonOutlineCapacity);
                for (int j = 0; j < n; ++j)
                    widen_rounded(page, block.cais.outline_x[j], block.cais.outline_y[j]);
                break;
            }
            case kBlockFourCorner:
                for (int j = 0; j < 4; ++j) widen(page, block.quad.corner_x[j], block.quad.corner_y[j]);
                break;
            case kBlockCatalogue:
                for (int j = 0; j < 4; ++j) widen(page, block.cat.corner_x[j], block.cat.corner_y[j]);
                break;
            case kBlockLShaped: {
                const int n = std::clamp<int>(block.lblk.outline_count, 0, kLBlockOutlineCapacity);
                for (int j = 0; j < n; ++j) widen(page, block.lblk.outline_x[j], block.lblk.outline_y[j]);
                break;
            }
            default:
                break;
        }
    }
}

// zt and zb start at opposite sentinels, so the first vertex sets both. A slot with a negative
// type, or whose outline range fails, is skipped; with no vertex at all, zt stays below zb.
void find_blocks_extent(FigurePage& page) {
    page.zt = -999.999;
    page.zb = 999.999;
    for (int slot = 0; slot < kWallBlockSlots; ++slot) {
        std::int32_t first = 0, end = 0;
        if (design.wall_blk[slot].type < 0 || get_outline_range(slot, first, end) != 0) continue;
        for (std::int32_t j = first; j < end; ++j) {
            double x = 0.0, y = 0.0;
            get_block_vertex(slot, j, x, y);
            if (y > page.zt) page.zt = y;
            if (y < page.zb) page.zb = y;
        }
    }
}

void put_world_line(DrawingFile& file, const FigurePage& page, double x1, double y1, double x2, double y2,
                    int type) {
    // World x and y swap here: y, the elevation, gives the page x, and x gives the page y.
    file.line(page.page_x(y1), page.page_y(x1), page.page_x(y2), page.page_y(x2), type, kThinLine);
}

PiecePoint piece_number_anchor(const FigurePage& page, double x, double y, const std::string& text) {
    const int n = page.number_size;
    const int length = static_cast<int>(text.size());
    // The anchor moves half a size in page x and a quarter size per byte of text in page y. E.g.
    // size 100 with "12" gives +50 and +50.
    return {page.page_x(y) + n / 2, page.page_y(x) + (length * n) / 4};
}

void put_piece_number(DrawingFile& file, const FigurePage& page, double x, double y, int number) {
    const std::string text = data_text("%d", number);
    const PiecePoint at = piece_number_anchor(page, x, y, text);
    put_figure_text(file, at.x, at.y, page.number_size, text.c_str());
}

void put_water_level_mark(DrawingFile& file, int px, int py) {
    // The symbol upright, turned a quarter onto the page: (px + u, py + v) goes to (px + v, py - u).
    file.line(px, py, px - 50, py + 25, 0, kNormalLine);
    // With the line before it, this closes a triangle whose tip is at (px, py) and whose 50-wide
    // base lies toward smaller page x, the higher elevations.
    file.line(px - 50, py + 25, px - 50, py - 25, 0, kNormalLine);
    file.line(px - 50, py - 25, px, py, 0, kNormalLine);
    // Three bars stand past the tip at 10, 20 and 30, reaching kWaterMarkReach, 50 and 25 to each
    // side.
    file.line(px + 10, py + kWaterMarkReach, px + 10, py - kWaterMarkReach, 0, kNormalLine);
    file.line(px + 20, py + 50, px + 20, py - 50, 0, kNormalLine);
    file.line(px + 30, py + 25, px + 30, py - 25, 0, kNormalLine);
}

}  // namespace kova::engine
