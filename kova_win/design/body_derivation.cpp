#include "kova_win/design/body_derivation.h"

#include <cmath>

#include "design_record/design_items.h"
#include "design_record/improved_body_extent.h"

namespace kova {

double BodyBs(double b, double bl1, double bl2) {
    return b - (bl1 + bl2);
}

double BodyDl(const DesignData& d, double ds) {
    const ImprovedBodyExtent e = improved_body_extent(d);
    return (e.top - e.bottom) - ds;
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
