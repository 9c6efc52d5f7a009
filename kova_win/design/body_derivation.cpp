/*
 * Derives the improved body's width and depth from values the design already holds.
 */
#include "kova_win/design/body_derivation.h"

#include "design_record/improved_body_extent.h"

namespace kova {

double BodyBs(double b, double bl1, double bl2) {
    return b - (bl1 + bl2);
}

double BodyDl(const DesignData& d, double ds) {
    const ImprovedBodyExtent e = improved_body_extent(d);
    return (e.top - e.bottom) - ds;
}

}  // namespace kova
