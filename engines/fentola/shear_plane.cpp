/*
 * Finds the shear plane of one load case: every vertex of improved polygon blocks and both top
 * corners of improved rectangles compete for corner A at the largest x and corner B at the
 * smallest x, each keeping the highest y at its x. The case's check point and angle then give a
 * 999-unit dispersion segment, and its crossing with AB is S.
 */
#include "engines/fentola/shear_plane.h"

#include <cmath>

#include "engines/common/angle_units.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/plane_geometry.h"
#include "engines/common/round_to_unit.h"

namespace kova::engine {

namespace {

// Corners are compared on a grid of whole centimetres, truncated.
long long key(double v) {
    // A NaN keys as 0 and magnitudes beyond 9e15 are clamped, so the cast to long long stays in
    // range; 1.239 keys as 123.
    const double k = std::trunc(100.0 * v);
    if (std::isnan(k)) return 0;
    if (k > 9.0e15) return 9000000000000000LL;
    if (k < -9.0e15) return -9000000000000000LL;
    return static_cast<long long>(k);
}

void take_candidate(ShearPlane& p, double x, double y) {
    x = rnd(x);
    y = rnd(y);
    p.has_improved_ground = true;
    // A strictly larger x resets the best y, so only corners at the new largest x compete: (5,2),
    // (5,3), (6,1) leave A at (6,1).
    if (key(x) > key(p.ax)) p.ay = -9999.999;
    if (key(x) >= key(p.ax) && key(y) >= key(p.ay)) {
        p.ax = x;
        p.ay = y;
    }
    if (key(x) < key(p.bx)) p.by = -9999.999;
    if (key(x) <= key(p.bx) && key(y) >= key(p.by)) {
        p.bx = x;
        p.by = y;
    }
}

}  // namespace

ShearPlane find_shear_plane(std::int32_t load_case) {
    ShearPlane p;
    for (const WallBlock& block : block_slots(design)) {
        const WallBlockHead& head = block.head();
        if (block.type == kBlockImprovedPolygon) {
            const int n = block.vtx.vertex_count < kVertexCapacity ? block.vtx.vertex_count : kVertexCapacity;
            for (int j = 0; j < n; ++j)
                take_candidate(p, head.origin_x + block.vtx.x[j], head.origin_y + block.vtx.y[j]);
        } else if (block.type == kBlockImprovedRectangle) {
            const double top = head.origin_y + block.vtx.y[0];
            take_candidate(p, head.origin_x + block.vtx.x[0], top);
            take_candidate(p, head.origin_x, top);
        }
    }
    // Any case other than kSeismicCase reads the normal check point.
    const double* check = design.check_pt[load_case == kSeismicCase ? kSeismicCase : kNormalCase].data();
    p.phi = radians(30.0 + check[kCheckSpreadAngle]);
    p.cx = check[kCheckX];
    p.cy = check[kCheckY];
    const double dx = p.cx - 999.0 * std::sin(p.phi);
    const double dy = p.cy - 999.0 * std::cos(p.phi);
    p.parallel = intersect_segments(p.cx, p.cy, dx, dy, p.ax, p.ay, p.bx, p.by, p.sx, p.sy) == -1;
    return p;
}

}  // namespace kova::engine
