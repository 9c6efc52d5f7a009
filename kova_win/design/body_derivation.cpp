#include "kova_win/design/body_derivation.h"

#include <algorithm>
#include <cmath>

#include "design_record/block_layout.h"
#include "design_record/design_items.h"

namespace kova {

double BodyBs(double b, double bl1, double bl2) {
    return b - (bl1 + bl2);
}

void ImprovementTopAndBottom(const DesignData& d, double& top, double& bottom) {
    top = -9999.999;
    bottom = 9999.999;
    for (int s = 0; s < kBlockSlots; ++s) {
        const WallBlock& b = d.wall_blk[s];
        const VertexLayout& v = b.vtx;
        if (b.type == kBlockImprovedPolygon) {
            const int used = std::clamp<int>(v.vertex_count, 0, kBlockVertexValues);
            for (int k = 0; k < used; ++k) {
                const double y = v.y[k] + v.origin_y;
                if (y > top) top = y;
                if (y < bottom) bottom = y;
            }
        } else if (b.type == kBlockImprovedRectangle) {
            if (v.y[0] + v.origin_y > top) top = v.y[0] + v.origin_y;
            if (v.origin_y < bottom) bottom = v.origin_y;
        }
    }
}

double BodyDl(const DesignData& d, double ds) {
    double top = 0, bottom = 0;
    ImprovementTopAndBottom(d, top, bottom);
    return (top - bottom) - ds;
}

UncomputableBody FindUncomputableBody(const DesignData& d) {
    const auto& dim = d.body_dim;
    if (!std::isfinite(BodyBs(dim[kBodyB], dim[kBodyBl1], dim[kBodyBl2])))
        return UncomputableBody::conditions;
    if (std::isfinite(BodyDl(d, dim[kBodyDs]))) return UncomputableBody::none;
    // Without Ds the blocks alone give no number: their file is at fault.
    return std::isfinite(BodyDl(d, 0)) ? UncomputableBody::conditions : UncomputableBody::blocks;
}

}  // namespace kova
