/*
 * Places a block's label point from the same dimensions its outline is built from. It writes
 * label_x and label_y into the layout part its type uses; empty and unknown types keep what they
 * had.
 */
#include <algorithm>

#include "kova_win/blocks/block_outline.h"

namespace kova {

namespace {

// The mean of the vertices that are set, divided by the full count all the same.
void polygon_label(VertexLayout& v) {
    // Example: vertices (0,0), (2,0), (2,2), (0,2) with origin (10,5) sum to 44 and 24, so the
    // label is (11,6).
    if (v.vertex_count <= 0) return;
    const int n = std::min<int>(v.vertex_count, v.x.size());
    double sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
        if (v.x[i] == kNoVertex || v.y[i] == kNoVertex) continue;
        sx += v.x[i] + v.origin_x;
        sy += v.y[i] + v.origin_y;
    }
    v.label_x = sx / v.vertex_count;
    v.label_y = sy / v.vertex_count;
}

}  // namespace

void CalcBlockLabelPoint(DesignData& d, int slot) {
    if (slot < 0 || slot >= kBlockSlots) return;
    WallBlock& b = d.wall_blk[slot];
    switch (b.type) {
        case kBlockPolygon:
        case kBlockImprovedPolygon:
            polygon_label(b.vtx);
            break;
        case kBlockRectangle:
        case kBlockImprovedRectangle:
            // Slot 0 holds the width and height. Example: w 4 and h 2 at origin (10,5) give
            // (12,6).
            b.vtx.label_x = b.vtx.x[0] * 0.5 + b.vtx.origin_x;
            b.vtx.label_y = b.vtx.y[0] * 0.5 + b.vtx.origin_y;
            break;
        case kBlockCaisson:
        case kBlockCaissonNoSlab: {
            CaissonLayout& c = b.cais;
            const double W = c.dim_table[1][0], F = c.dim_table[1][1], H = c.dim_table[0][0];
            // Over the middle of the body, which a left footing moves right by its projection.
            if (b.sub_kind >= 1 && b.sub_kind <= 4) {
                c.label_x = W * 0.5 + F + c.origin_x;
            } else if (b.sub_kind >= 5 && b.sub_kind <= 7) {
                c.label_x = W * 0.5 + c.origin_x;
            } else {
                // Any other footing form leaves the label where it was.
                break;
            }
            c.label_y = H * 0.5 + c.origin_y;
            break;
        }
        case kBlockFourCorner: {
            QuadLayout& q = b.quad;
            const double W = q.quad_value[kQuadWidth], H = q.quad_value[kQuadHeight], s = q.quad_extra;
            // Midway between the bottom's middle, W/2, and the top's middle, H*s + W/2.
            q.label_x = (H * s + W) * 0.5 + q.origin_x;
            q.label_y = H * 0.5 + q.origin_y;
            break;
        }
        case kBlockLShaped: {
            LBlockLayout& lb = b.lblk;
            lb.label_x = lb.dim_table[1][0] * 0.5 + lb.dim_table[1][3] + lb.origin_x;
            lb.label_y = lb.dim_table[0][0] * 0.5 + lb.origin_y;
            break;
        }
        case kBlockCatalogue: {
            CatalogueLayout& c = b.cat;
            if (c.mirror == 0) {
                c.label_x = c.aux_x;
            } else {
                // Reflects aux_x about the middle of the width. Example: origin 10, width 6 and
                // aux_x 12 give 16 - 2 = 14.
                c.label_x = (c.origin_x + c.quad_value[kQuadWidth]) - (c.aux_x - c.origin_x);
            }
            c.label_y = c.aux_y;
            break;
        }
        default:
            break;
    }
}

}  // namespace kova
