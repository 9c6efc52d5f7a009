#pragma once
// The top and bottom of the improved ground, over the improved-soil blocks of the design: the depth Dl
// the window derives, the top that the block-division figures and the internal-stability checks start
// from. Not rounded.

#include <algorithm>

#include "design_record/block_layout.h"
#include "design_record/design_record.h"

namespace kova {

struct ImprovedBodyExtent {
    double top = -9999.999;  // so when there is no improved-soil block
    double bottom = 9999.999;
};

inline ImprovedBodyExtent improved_body_extent(const DesignRecord& d) {
    ImprovedBodyExtent e;
    for (int s = 0; s < kBlockSlots; ++s) {
        const WallBlock& b = d.wall_blk[s];
        const VertexLayout& v = b.vtx;
        if (b.type == kBlockImprovedPolygon) {
            const int used = std::clamp<int>(v.vertex_count, 0, kBlockVertexValues);
            for (int k = 0; k < used; ++k) {
                const double y = v.y[k] + v.origin_y;
                if (y > e.top) e.top = y;
                if (y < e.bottom) e.bottom = y;
            }
        } else if (b.type == kBlockImprovedRectangle) {
            if (v.y[0] + v.origin_y > e.top) e.top = v.y[0] + v.origin_y;
            if (v.origin_y < e.bottom) e.bottom = v.origin_y;
        }
    }
    return e;
}

}  // namespace kova
