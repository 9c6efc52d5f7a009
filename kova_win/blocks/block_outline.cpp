#include "kova_win/blocks/block_outline.h"

#include <algorithm>

#include "kova_win/blocks/caisson_outline.h"
#include "kova_win/blocks/l_block_outline.h"

namespace kova {

namespace {

bool valid_slot(int slot) {
    return slot >= 0 && slot < kBlockSlots;
}

// Corners clockwise from the bottom-left, in vertex slots 10 to 13; slot 0 keeps the size.
void build_rectangle(VertexLayout& v) {
    const double x0 = v.origin_x, y0 = v.origin_y;
    const double w = v.x[0], h = v.y[0];
    v.x[10] = x0;
    v.y[10] = y0;
    v.x[11] = x0;
    v.y[11] = y0 + h;
    v.x[12] = x0 + w;
    v.y[12] = y0 + h;
    v.x[13] = x0 + w;
    v.y[13] = y0;
}

// A parallelogram whose top is shifted by height times slope.
void build_four_corner(QuadLayout& q) {
    const double x0 = q.origin_x, y0 = q.origin_y;
    const double W = q.quad_value[kQuadWidth], H = q.quad_value[kQuadHeight], s = q.quad_extra;
    q.corner_x[0] = x0;
    q.corner_y[0] = y0;
    q.corner_x[1] = H * s + x0;
    q.corner_y[1] = y0 + H;
    q.corner_x[2] = q.corner_x[1] + W;
    q.corner_y[2] = y0 + H;
    q.corner_x[3] = x0 + W;
    q.corner_y[3] = y0;
}

bool build_catalogue(const DesignData& d, CatalogueLayout& c) {
    const int entries = std::min(d.shape_cnt, kShapeEntries);
    if (c.shape_index < 0 || c.shape_index >= entries) return false;
    const ShapeCatalogEntry& e = d.shape_cat[c.shape_index];
    if (e.pair_count < 4) return false;
    const double x0 = c.origin_x, y0 = c.origin_y, W = c.quad_value[kQuadWidth];
    for (int i = 0; i < 4; ++i) {
        if (c.mirror == 0) {
            c.corner_x[i] = x0 + e.pair_a[i + 1];
            c.corner_y[i] = y0 + e.pair_b[i + 1];
        } else {
            // Reflected about the middle of the width and taken in reverse order, so that the
            // corners still run clockwise.
            c.corner_x[3 - i] = (W - e.pair_a[i + 1]) + x0;
            c.corner_y[3 - i] = y0 + e.pair_b[i + 1];
        }
    }
    return true;
}

}  // namespace

bool BuildBlockOutline(DesignData& d, int slot) {
    if (!valid_slot(slot)) return false;
    WallBlock& b = d.wall_blk[slot];
    switch (b.type) {
        case kBlockRectangle:
        case kBlockImprovedRectangle:
            build_rectangle(b.vtx);
            return true;
        case kBlockCaisson:
        case kBlockCaissonNoSlab:
            return BuildCaissonOutline(b);
        case kBlockFourCorner:
            build_four_corner(b.quad);
            return true;
        case kBlockLShaped:
            return BuildLBlockOutline(b.lblk);
        case kBlockCatalogue:
            return build_catalogue(d, b.cat);
        default:
            // Polygons keep their vertices as entered; empty slots have none.
            return true;
    }
}

}  // namespace kova
