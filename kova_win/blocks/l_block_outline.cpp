/*
 * Computes the outline points of an L-shaped block from its dimension table and reference point
 * into outline_x and outline_y. BuildLBlockOutline sends variant 3 to build_inclined, which
 * derives its points through line crossings, extensions and perpendicular offsets and rounds them
 * to 0.001. Every other variant goes to build_with_footing, which sets its points directly. In
 * both, outline_count counts only the leading outline points, and the construction points follow
 * after them.
 */
#include "kova_win/blocks/l_block_outline.h"

#include <cmath>

#include "kova_win/blocks/plane_lines.h"
#include "kova_win/blocks/round_to_step.h"

namespace kova {

namespace {

struct Point {
    double x = 0;
    double y = 0;
};

Point rounded(Point p) {
    return {RoundToStep(p.x, 0.001, 0), RoundToStep(p.y, 0.001, 0)};
}

// Any non-parallel pair counts, so the crossing may lie on either line's extension.
bool cross(Point a, Point b, Point c, Point e, Point& out) {
    return IntersectSegments(a.x, a.y, b.x, b.y, c.x, c.y, e.x, e.y, out.x, out.y) != -1;
}

// A horizontal line reaches far enough on both sides wherever the block stands, since the crossing is
// taken whether it lies on the segments or not.
bool cross_level(double level, Point c, Point e, Point& out) {
    return cross({-100, level}, {100, level}, c, e, out);
}

bool extend(Point p, Point r, double d, Point& out) {
    return ExtendSegment(p.x, p.y, r.x, r.y, d, out.x, out.y) == 0;
}

bool offset(Point p, Point r, double d, Point& out) {
    return OffsetPerpendicular(p.x, p.y, r.x, r.y, d, out.x, out.y) == 0;
}

// Variant 3: inclined front face, no footing. Every point is computed before any is stored.
bool build_inclined(LBlockLayout& lb) {
    const double x0 = lb.origin_x, y0 = lb.origin_y;
    const auto& h = lb.dim_table[0];
    const auto& w = lb.dim_table[1];
    const double H = h[0], S = h[1], A2 = h[2];
    const double B0 = w[0], B1 = w[1], B2 = w[2];
    const double D0 = lb.dim_table[3][0];
    // An equal height would make the slope below divide by zero, so nothing is written.
    if (H - A2 == 0.0) return false;

    Point v[15];
    v[0] = {x0, y0};
    v[1] = {x0, y0 + A2};
    v[2] = {x0 + B2, y0 + H};
    // theta is the face's lean from vertical, and v3 and v4 step square to the face, down and
    // toward the back. Example: B2 1 and H - A2 4 give cos 0.970 and sin 0.243, so v3 lies
    // 0.970·B1 right of and 0.243·B1 below v2.
    const double theta = std::atan(B2 / (H - A2));
    v[3] = rounded({std::cos(theta) * B1 + v[2].x, v[2].y - std::sin(theta) * B1});
    v[4] = rounded({std::cos(theta) * D0 + v[3].x, v[3].y - std::sin(theta) * D0});
    v[5] = {x0 + B0, v[4].y};
    v[6] = {v[5].x, y0 + S + D0};
    v[7] = {v[6].x, v[6].y - D0};
    v[8] = {v[7].x, y0};

    Point q, e;
    // q lies B1 square to the face at v1, as v3 does at v2, so v3 and e span a line parallel to
    // the face; extending by 1 only supplies a second point. v9 is where that line meets level y0
    // + S + D0.
    if (!offset(v[2], v[1], B1, q) || !extend(v[3], q, 1, e) || !cross_level(v[6].y, v[3], e, v[9]))
        return false;
    v[9] = rounded(v[9]);
    // The same construction D0 further in, from v4, meets level y0 + S.
    if (!offset(v[3], v[9], D0, q) || !extend(v[4], q, 1, e) || !cross_level(v[7].y, v[4], e, v[10]))
        return false;
    v[10] = rounded(v[10]);
    if (!cross(v[3], v[9], v[7], v[10], v[11]) || !cross(v[6], v[9], v[4], v[10], v[12]) ||
        !cross(v[1], v[2], v[3], {x0, v[3].y}, v[13]))
        return false;
    v[11] = rounded(v[11]);
    v[12] = rounded(v[12]);
    v[13] = rounded(v[13]);
    if (!cross(v[3], v[11], v[4], {x0, v[4].y}, v[14])) return false;
    v[14] = rounded(v[14]);

    // Points are stored only after every construction succeeded, so a false return leaves lb
    // untouched; only the first 9 count as outline.
    for (int i = 0; i < 15; ++i) {
        lb.outline_x[i] = v[i].x;
        lb.outline_y[i] = v[i].y;
    }
    lb.outline_count = 9;
    return true;
}

// Every other variant: vertical front wall on a footing, with counterforts behind it.
void build_with_footing(LBlockLayout& lb) {
    const double x0 = lb.origin_x, y0 = lb.origin_y;
    const auto& h = lb.dim_table[0];
    const auto& w = lb.dim_table[1];
    const double H = h[0], S = h[1], A2 = h[2], A3 = h[3];
    const double B0 = w[0], B1 = w[1], B2 = w[2], B3 = w[3];
    const double D0 = lb.dim_table[3][0], D1 = lb.dim_table[3][1];
    auto& vx = lb.outline_x;
    auto& vy = lb.outline_y;

    vx[0] = x0;
    vy[0] = y0;
    vx[1] = x0;
    vy[1] = y0 + A3;
    int k;
    // Sub-kind 1 cuts a D1-by-D1 chamfer at the footing top, adding a point; otherwise the footing
    // top rises D1 straight to the wall face.
    if (lb.sub_kind == 1) {
        vx[2] = x0 + B3 - D1;
        vy[2] = y0 + A3;
        vx[3] = x0 + B3;
        vy[3] = y0 + A3 + D1;
        k = 4;
    } else {
        vx[2] = x0 + B3;
        vy[2] = y0 + A3 + D1;
        k = 3;
    }
    vx[k] = x0 + B3;
    vy[k] = y0 + H;
    vx[k + 1] = vx[k] + B0;
    vy[k + 1] = y0 + H;
    vx[k + 2] = vx[k + 1];
    vy[k + 2] = y0;
    vx[k + 3] = x0 + B3;
    vy[k + 3] = y0;
    // m is 8 with the chamfer and 7 without.
    const int m = k + 4;
    lb.outline_count = m;

    vx[m] = x0 + B3 + B1;
    vy[m] = y0 + H;
    vx[m + 1] = x0 + B3 + B1;
    vy[m + 1] = y0 + S + D0;
    vx[m + 2] = x0 + B3 + B1 + D0;
    vy[m + 2] = y0 + S;
    vx[m + 3] = x0 + B3 + B0;
    vy[m + 3] = y0 + S;
    // tail_value counts through the four inner points stored at m to m + 3.
    lb.tail_value = m + 4;
    // The counterfort edge lies beyond the counted points but is kept with them.
    vx[m + 4] = x0 + B3 + B1 + B2;
    vy[m + 4] = y0 + H;
    vx[m + 5] = x0 + B3 + B0;
    vy[m + 5] = y0 + S + A2;
}

}  // namespace

bool BuildLBlockOutline(LBlockLayout& lb) {
    if (lb.sub_kind == 3) return build_inclined(lb);
    build_with_footing(lb);
    return true;
}

}  // namespace kova
