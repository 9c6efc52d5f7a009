/*
 * Finds, for each load case, where the shear plane meets the improved body, and stores its
 * distance L from the sea-side edge and its height Z in shear_check_data. init_spread_load must
 * run first, since every search reads the check point and spread angles it fills;
 * spread_load_at_depth calls it itself. The block form uses the corner search for a sloped top and
 * the level search otherwise. The wall and grid forms use the level geometry, with Z weighted by
 * the wall shares. Positions are rounded with rnd, and the corner search compares them in whole
 * centimetres.
 */
#include "engines/questal/shear_plane_search.h"

#include <algorithm>
#include <cmath>

#include "design_record/design_items.h"
#include "design_record/improved_body_extent.h"
#include "engines/common/angle_units.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/not_computable.h"
#include "engines/common/plane_geometry.h"
#include "engines/common/round_to_unit.h"
#include "engines/questal/internal_checks.h"
#include "engines/questal/questal_run.h"

namespace kova::engine {

namespace {

constexpr double kPiSixth = kPi / 6.0;

const char* const kWallShare = "改良壁の長さの比率 a, s";

// Whole centimetres, the fraction dropped: how the corner search compares positions.
double centimetres(double v) {
    // Truncates toward zero: 1.239 gives 123, and both −0.009 and 0.009 give 0.
    return std::trunc(v * 100.0);
}

int vertex_count(const WallBlock& block) {
    // A stored count outside 0 to capacity is held within it, so the loops never index past the
    // vertex arrays.
    return std::clamp<int>(block.vtx.vertex_count, 0, kVertexCapacity);
}

struct Point {
    double x, y;
};

// The top of the improved bodies, the shared one, to 0.001 as the searches compare every point.
double body_top() {
    return rnd(improved_body_extent(design).top);
}

// The top and the sea-side edge of the improved bodies, both to 0.001.
void level_top_and_edge(double& top, double& left) {
    top = body_top();
    // Starts far to the land side so that the first improved x replaces it. With no improved
    // block, it stays 9999.999.
    left = 9999.999;
    auto take = [&](double x) {
        if (x < left) left = x;
    };
    for (const WallBlock& block : block_slots(design)) {
        const WallBlockHead& head = block.head();
        if (block.type == kBlockImprovedPolygon) {
            for (int j = 0; j < vertex_count(block); ++j) take(rnd(block.vtx.x[j] + head.origin_x));
        } else if (block.type == kBlockImprovedRectangle) {
            // A rectangle's sea-side edge is its origin x.
            take(rnd(head.origin_x));
        }
    }
}

}  // namespace

WallShares wall_ratio() {
    double Ls = design.body_dim[kBodyLs];
    double Ll = design.body_dim[kBodyLl];
    WallShares shares;
    // The shares of the long and short walls in the length Ll + Ls: Ll = 6 and Ls = 2 give a =
    // 0.75 and s = 0.25.
    shares.a = rnd(checked_quotient(Ll, Ll + Ls, kWallShare));
    shares.s = rnd(checked_quotient(Ls, Ll + Ls, kWallShare));
    return shares;
}

void init_spread_load(QuestalRun& run) {
    run.shear_check_data.check_x = design.check_pt[kNormalCase][kCheckX];
    run.shear_check_data.check_y = design.check_pt[kNormalCase][kCheckY];
    for (int c = 0; c < 2; ++c)
        run.shear_check_data.spread_angle[c] = radians(design.check_pt[c][kCheckSpreadAngle]);
}

void spread_load_at_depth(QuestalRun& run, double (&spread_width)[2]) {
    init_spread_load(run);
    double top = improved_body_extent(design).top;
    for (int c = 0; c < 2; ++c) {
        double Y = design.check_pt[c][kCheckY];
        double b = design.check_pt[c][kCheckWidth];
        double alpha = design.check_pt[c][kCheckSpreadAngle];
        double q = design.check_pt[c][kCheckReaction];
        double h = Y - top;
        // The load spreads at 30° + α on one side and 30° − α on the other. For α = 0 the factor
        // is 2 tan 30° ≈ 1.155, so b = 1 at h = 2 gives a width of about 3.309, and q = 100
        // becomes about 30.2.
        double spread = std::tan(radians(30.0 + alpha)) + std::tan(radians(30.0 - alpha));
        spread_width[c] = rnd(spread * h + b);
        // A width below 1e-12 gives no load rather than a division by zero.
        run.shear_check_data.spread_load[c] = spread_width[c] >= 1e-12 ? rnd(b / spread_width[c] * q) : 0.0;
    }
}

int find_shear_plane(QuestalRun& run, double (&out1)[2], double (&out2)[2]) {
    Point tr{-9999.999, -9999.999};  // top landward corner
    Point tl{9999.999, -9999.999};   // top sea-side corner
    // A point replaces a candidate only when it is not lower, so the vertex order decides ties.
    auto take = [&](Point p) {
        // tr takes points that are not seaward of it and not lower, and tl takes points that are
        // not landward and not lower. The far starting values let the first point set both.
        if (centimetres(p.x) >= centimetres(tr.x) && centimetres(p.y) >= centimetres(tr.y)) tr = p;
        if (centimetres(p.x) <= centimetres(tl.x) && centimetres(p.y) >= centimetres(tl.y)) tl = p;
    };
    for (const WallBlock& block : block_slots(design)) {
        const WallBlockHead& head = block.head();
        if (block.type == kBlockImprovedPolygon) {
            for (int j = 0; j < vertex_count(block); ++j) {
                take({rnd(block.vtx.x[j] + head.origin_x), rnd(block.vtx.y[j] + head.origin_y)});
            }
        } else if (block.type == kBlockImprovedRectangle) {
            // A rectangle offers its two top corners, at origin x + vtx x[0] and at origin x, both
            // at origin y + vtx y[0].
            double top = rnd(head.origin_y + block.vtx.y[0]);
            take({rnd(head.origin_x + block.vtx.x[0]), top});
            take({rnd(head.origin_x), top});
        }
    }
    // Corners at the same height mean a level top: the search returns -1 and writes no case.
    if (std::fabs(tr.y - tl.y) < 0.0001) return -1;

    const ShearCheckData& d = run.shear_check_data;
    for (int c = 0; c < 2; ++c) {
        // The line leaves the check point at θ = spread angle + 30° from the vertical, running 999
        // long toward smaller x and downward.
        double theta = d.spread_angle[c] + kPiSixth;
        double x2 = d.check_x - std::sin(theta) * 999.0;
        double y2 = d.check_y - std::cos(theta) * 999.0;
        double ix = 0.0, iy = 0.0;
        // Where the lines meet counts, inside the segments or not; parallel lines give (0, 0).
        intersect_segments(d.check_x, d.check_y, x2, y2, tr.x, tr.y, tl.x, tl.y, ix, iy);
        // L is measured along x from the sea-side top corner, and Z from the quay's reference
        // level.
        run.shear_check_data.plane_distance[c] = rnd(ix - tl.x);
        run.shear_check_data.plane_height[c] = rnd(iy - design.quay_ref.origin[kQuayOriginY]);
        out1[c] = ix;
        out2[c] = iy;
    }
    return 0;
}

void find_shear_plane_level(QuestalRun& run, double& out1, double& out2) {
    double top = 0.0, left = 0.0;
    level_top_and_edge(top, left);
    // For d = 5, h = 2 and a zero spread angle, L = 5 − tan 30° × 2 ≈ 3.845.
    double d = rnd(run.shear_check_data.check_x - left);
    double h = rnd(run.shear_check_data.check_y - top);
    for (int c = 0; c < 2; ++c) {
        run.shear_check_data.plane_distance[c] =
            rnd(d - std::tan(run.shear_check_data.spread_angle[c] + kPiSixth) * h);
    }
    // Both cases share one Z, the full height of the top.
    run.shear_check_data.plane_height[0] = run.shear_check_data.plane_height[1] =
        rnd(top - design.quay_ref.origin[kQuayOriginY]);
    out1 = d;
    out2 = h;
}

WallPlaneHeights wall_plane_heights(double L) {
    WallPlaneHeights z;
    z.full = body_top() - design.quay_ref.origin[kQuayOriginY];
    // A grid plane within the solid sea-side long wall cuts the full height.
    const bool solid = design.improve_type == kGridForm && L <= design.body_dim[kova::kBodyBl1];
    // Everywhere else, the cut height leaves out Dl.
    z.cut = solid ? z.full : z.full - design.body_dim[kova::kBodyDl];
    return z;
}

void find_shear_plane_wall(QuestalRun& run, double& out_top, double& out_dx, double& out_dh) {
    WallShares w = wall_ratio();
    double top = 0.0, left = 0.0;
    level_top_and_edge(top, left);
    double d = rnd(run.shear_check_data.check_x - left);
    double h = rnd(run.shear_check_data.check_y - top);
    for (int c = 0; c < 2; ++c) {
        double L = rnd(d - std::tan(run.shear_check_data.spread_angle[c] + kPiSixth) * h);
        run.shear_check_data.plane_distance[c] = L;
        const WallPlaneHeights z = wall_plane_heights(L);
        // Z weighs the full and cut heights by a and s: a full height of 10 with Dl = 3, a = 0.75
        // and s = 0.25 gives 7.5 + 1.75 = 9.25.
        run.shear_check_data.plane_height[c] = rnd(z.full * w.a + z.cut * w.s);
    }
    out_top = rnd(top);
    out_dx = d;
    out_dh = h;
}

}  // namespace kova::engine
