/*
 * Weighs the blocks lying in the vertical strip from the quay origin's x to the shear plane at
 * distance L, for the shear check. shear_strip builds the strip, clip_polygon and clip_rectangle
 * cut each block slot to it, and divide_polygon splits the cut outlines into pieces.
 * write_weight_rows weighs those pieces, applies the wall share where needed and appends them as
 * WeightRows for write_weight_sections to print. Both weighing paths store their total in
 * block_weight[c]. The wall-form path then calls compute_plane_wall_pressure, which sums γ'·h of
 * the blocks the plane cuts. compute_short_wall_weight works from the improved rectangles above
 * the bottom that short_wall_bottom finds.
 */
#include "engines/questal/shear_block_weight.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "design_record/design_items.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/common/output_file.h"
#include "engines/common/plane_geometry.h"
#include "engines/common/print_description.h"
#include "engines/common/round_to_unit.h"
#include "engines/questal/questal_run.h"
#include "engines/questal/shear_plane_search.h"

namespace kova::engine {

namespace {

std::string_view block_name(const WallBlock& block) {
    return block.head().name;
}

// A clipped outline with the edges that start and end on the plane line.
struct ClippedOutline {
    std::vector<double> x, y;
    // These count the clipped edges whose start (or end) lies within 0.001 of the plane's x;
    // start_y and end_y keep the y of the last such edge.
    int starts_on_plane = 0, ends_on_plane = 0;
    double start_y = 0, end_y = 0;
};

// Points on the strip's boundary count as outside because the tests use >= and <=.
bool outside(double x, double y, const ShearStrip& s) {
    return x >= s.xb || x <= s.xa || y >= s.yhi || y <= s.ylo;
}

// The polygon of a type-0 or type-6 slot, edge by edge, clipped to the strip. Consecutive clipped edges
// share their common point; the last point may repeat the first.
ClippedOutline clip_polygon(const WallBlock& block, const ShearStrip& strip, double plane_x) {
    ClippedOutline out;
    const WallBlockHead& head = block.head();
    // Clamping keeps a damaged vertex count from reading past the vertex arrays.
    int count = std::clamp<int>(block.vtx.vertex_count, 0, kVertexCapacity);
    double prev_x = 0.0, prev_y = 0.0;
    // The loop runs count + 1 times and wraps the index back to 0, so the closing edge from the
    // last vertex to the first is clipped too. A count of 0 skips the loop.
    for (int j = 0; j <= count && count > 0; ++j) {
        int v = j == count ? 0 : j;
        // Vertices are made absolute with the block origin and rounded to 0.001 before clipping.
        double cur_x = rnd(block.vtx.x[v] + head.origin_x);
        double cur_y = rnd(block.vtx.y[v] + head.origin_y);
        if (j > 0) {
            double x1 = prev_x, y1 = prev_y, x2 = cur_x, y2 = cur_y;
            if (clip_segment_to_strip(x1, y1, x2, y2, strip) != -1) {
                // When an edge starts where the last kept point ends, that point is not pushed
                // again. For example, edges (0,0)-(2,0) and (2,0)-(2,3) give the points 0,0 then
                // 2,0 then 2,3.
                bool joins = !out.x.empty() && rnd(out.x.back()) == rnd(x1) && rnd(out.y.back()) == rnd(y1);
                if (!joins) {
                    out.x.push_back(x1);
                    out.y.push_back(y1);
                }
                out.x.push_back(x2);
                out.y.push_back(y2);
                if (std::fabs(x1 - plane_x) < 0.001) {
                    ++out.starts_on_plane;
                    out.start_y = y1;
                }
                if (std::fabs(x2 - plane_x) < 0.001) {
                    ++out.ends_on_plane;
                    out.end_y = y2;
                }
            }
        }
        prev_x = cur_x;
        prev_y = cur_y;
    }
    return out;
}

// The part lo..hi of the rectangle x0..x1; false when it lies outside. An empty or inverted rectangle
// has no area and no part.
bool clip_rectangle(double& x0, double& x1, double y0, double y1, double lo, double hi) {
    // Touching a strip side only (hi == x0) gives no part. For example, the rectangle 2..8 against
    // lo 0 and hi 5 becomes 2..5.
    if (hi <= x0 || x1 <= lo) return false;
    if (x0 < lo) x0 = lo;
    if (x1 > hi) x1 = hi;
    return x1 > x0 && y1 > y0;
}

double weigh_outline(int slot, const double* x, const double* y, int n, int mode,
                     std::vector<WeightRow>& rows) {
    PolygonDivision pieces;
    divide_polygon(x, y, n, pieces, block_name(design.wall_blk[slot]));
    return write_weight_rows(slot, pieces, mode, rows);
}

double weigh_rectangle(int slot, double x0, double y0, double x1, double y1, int mode,
                       std::vector<WeightRow>& rows) {
    // The corners run in order: bottom-left, top-left, top-right, bottom-right.
    const double x[4] = {x0, x0, x1, x1};
    const double y[4] = {y0, y1, y1, y0};
    return weigh_outline(slot, x, y, 4, mode, rows);
}

// Term texts: unit weight times thickness, the later terms joined by "+", then the total.
void append_term(std::string& text, int& terms, double gamma, double thickness) {
    // The counter is shared by the caller's calls, so only the first term comes without "+".
    text += form_text(terms == 0 ? "%6.3lfx%6.3lf" : "+%6.3lfx%6.3lf", gamma, thickness);
    ++terms;
}

void append_total(std::string& text, double total) {
    text += form_text(" ＝ %8.3lfkN/㎡", total);
}

}  // namespace

ShearStrip shear_strip(double plane_distance) {
    ShearStrip s;
    s.xa = rnd(design.quay_ref.origin[kQuayOriginX]);
    s.xb = rnd(design.quay_ref.origin[kQuayOriginX] + plane_distance);
    // The y bounds lie ±100000 from the origin, so in practice only the x sides xa and xb cut
    // anything.
    s.ylo = rnd(design.quay_ref.origin[kQuayOriginY] - 100000.0);
    s.yhi = rnd(design.quay_ref.origin[kQuayOriginY] + 100000.0);
    return s;
}

// Return values: 0 when both ends are inside (the edge is unchanged), -1 when the edge has no part
// in the strip, 1 when only the start moved, 2 when only the end moved, and 3 when both moved.
// Crossings are sought only on the vertical sides, and the xa side is tested first.
int clip_segment_to_strip(double& x1, double& y1, double& x2, double& y2, const ShearStrip& s) {
    bool out1 = outside(x1, y1, s);
    bool out2 = outside(x2, y2, s);
    if (!out1 && !out2) return 0;

    double cx[2], cy[2];
    int crossings = 0;
    double ix = 0.0, iy = 0.0;
    if (intersect_segments(x1, y1, x2, y2, s.xa, s.ylo, s.xa, s.yhi, ix, iy) == 0) {
        cx[crossings] = ix;
        cy[crossings++] = iy;
    }
    if (intersect_segments(x1, y1, x2, y2, s.xb, s.yhi, s.xb, s.ylo, ix, iy) == 0) {
        cx[crossings] = ix;
        cy[crossings++] = iy;
    }
    if (crossings == 0) return -1;
    if (out1 && out2) {
        // One crossing with both ends outside: the edge only touches the strip.
        if (crossings == 1) return -1;
        // With two crossings, cx[0] lies on xa and cx[1] on xb. Taking the xa crossing as the
        // start when x1 <= x2 keeps the edge's direction.
        int first = x1 <= x2 ? 0 : 1;
        x1 = rnd(cx[first]);
        y1 = rnd(cy[first]);
        x2 = rnd(cx[1 - first]);
        y2 = rnd(cy[1 - first]);
        return 3;
    }
    if (out1) {
        x1 = rnd(cx[0]);
        y1 = rnd(cy[0]);
        return 1;
    }
    x2 = rnd(cx[0]);
    y2 = rnd(cy[0]);
    return 2;
}

double write_weight_rows(int slot, const PolygonDivision& pieces, int mode, std::vector<WeightRow>& rows) {
    const WallBlock& block = design.wall_blk[slot];
    // Each piece weighs b·h·γ', halved for a triangle. In the wall forms, modes 1 and 2 scale that
    // weight by shares.a or shares.s. For example, a triangle with b 2, h 3 and γ' 10 weighs 30,
    // or 15 with a share of 0.5.
    double gamma = block.head().unit_weight[kSubmergedUnitWeight];
    bool wall_forms = built_of_walls(design.improve_type);
    WallShares shares{0.0, 0.0};
    if (wall_forms && mode != 0) shares = wall_ratio();
    double sum = 0.0;
    for (int i = 0; i < pieces.piece_count; ++i) {
        WeightRow row;
        // The name is printed once per slot. Mode-2 rows follow the same slot's mode-1 rows, so
        // they print without it.
        row.named = i == 0 && mode != 2;
        row.name = block_name(block);
        row.kind = pieces.piece_kind[i];
        row.b = rnd(pieces.piece_base[i]);
        row.h = rnd(pieces.piece_height[i]);
        row.gamma = gamma;
        row.mode = mode;
        row.weight =
            row.kind == kPieceTriangle ? rnd(row.b * row.h * 0.5 * gamma) : rnd(row.b * row.h * 1.0 * gamma);
        if (wall_forms && mode != 0) {
            row.shared = true;
            row.share = mode == 1 ? shares.a : shares.s;
            row.weight = rnd(row.weight * row.share);
        }
        // Each row is rounded before it is added; the sum itself is not rounded again.
        sum += row.weight;
        rows.push_back(row);
    }
    return sum;
}

void write_weight_sections(std::FILE* f, const std::vector<WeightRow>& rows) {
    for (const WeightRow& row : rows) {
        // Each row opens a new DUZ_BW01.PFM section and fills fields 0 to 6.
        pdt_template(f, 0, "DUZ_BW01.PFM");
        if (row.named) pdt_value(f, 0, "%s", row.name.c_str());
        pdt_value(f, 1, "%s", row.kind == kPieceTriangle ? "1/2x" : "    ");
        pdt_value(f, 2, "%6.3lf", row.b);
        pdt_value(f, 3, "%6.3lf", row.h);
        pdt_value(f, 4, "%6.3lf", row.gamma);
        if (row.shared) pdt_value(f, 5, "x%5.3lf", row.share);
        pdt_value(f, 6, "%9.3lf", row.weight);
    }
}

void compute_shear_block_weight(QuestalRun& run, int c, std::vector<WeightRow>& rows) {
    double L = run.shear_check_data.plane_distance[c];
    ShearStrip strip = shear_strip(L);
    double weight = 0.0;
    for (int slot = 0; slot < kWallBlockSlots; ++slot) {
        const WallBlock& block = design.wall_blk[slot];
        const WallBlockHead& head = block.head();
        // In this path a type's rectangle uses vtx.x[0] and vtx.y[0] as width and height, not as a
        // vertex.
        if (block.type == kBlockPolygon || block.type == kBlockImprovedPolygon) {
            ClippedOutline o = clip_polygon(block, strip, design.quay_ref.origin[kQuayOriginX] + L);
            // Fewer than three points enclose no area, so the slot adds nothing.
            if (o.x.size() < 3) continue;
            weight += rnd(weigh_outline(slot, o.x.data(), o.y.data(), static_cast<int>(o.x.size()), 0, rows));
        } else if (block.type == kBlockRectangle || block.type == kBlockImprovedRectangle) {
            double x0 = head.origin_x, x1 = head.origin_x + block.vtx.x[0];
            double y0 = head.origin_y, y1 = head.origin_y + block.vtx.y[0];
            if (!clip_rectangle(x0, x1, y0, y1, design.quay_ref.origin[kQuayOriginX],
                                design.quay_ref.origin[kQuayOriginX] + L))
                continue;
            weight += rnd(weigh_rectangle(slot, x0, y0, x1, y1, 0, rows));
        }
    }
    run.shear_check_data.block_weight[c] = weight;
}

// Plain polygons and rectangles are weighed in mode 0. An improved rectangle built of walls is
// weighed whole in mode 1 (shares.a), then its short-wall part is weighed in mode 2 (shares.s).
void compute_shear_block_weight_wall(QuestalRun& run, int c, std::vector<WeightRow>& rows) {
    double L = run.shear_check_data.plane_distance[c];
    ShearStrip strip = shear_strip(L);
    std::optional<double> bottom = short_wall_bottom();
    double Bl1 = design.body_dim[kBodyBl1];
    double Bl2 = design.body_dim[kBodyBl2];
    double lo = design.quay_ref.origin[kQuayOriginX], hi = design.quay_ref.origin[kQuayOriginX] + L;
    double weight = 0.0;
    for (int slot = 0; slot < kWallBlockSlots; ++slot) {
        const WallBlock& block = design.wall_blk[slot];
        const WallBlockHead& head = block.head();
        double ox = head.origin_x, oy = head.origin_y;
        double width = block.vtx.x[0], height = block.vtx.y[0];
        if (block.type == kBlockPolygon) {
            ClippedOutline o = clip_polygon(block, strip, hi);
            if (o.x.size() < 3) continue;
            weight += rnd(weigh_outline(slot, o.x.data(), o.y.data(), static_cast<int>(o.x.size()), 0, rows));
        } else if (block.type == kBlockRectangle) {
            double x0 = ox, x1 = ox + width;
            if (!clip_rectangle(x0, x1, oy, oy + height, lo, hi)) continue;
            weight += rnd(weigh_rectangle(slot, x0, oy, x1, oy + height, 0, rows));
        } else if (rectangle_built_of_walls(block.type, design.improve_type)) {
            double x0 = ox, x1 = ox + width;
            if (!clip_rectangle(x0, x1, oy, oy + height, lo, hi)) continue;
            weight += rnd(weigh_rectangle(slot, x0, oy, x1, oy + height, 1, rows));

            // The parts of the short walls (and of the grid's solid sea-side long wall) count once more.
            double zs = *bottom;  // this slot is an improved-soil rectangle, so the bottom exists
            double rlo = rnd(lo), rhi = rnd(hi);
            double top = rnd(oy + height);
            // The part starts at the higher of the block bottom and zs. For example, with oy -20,
            // height 15 and zs -10, the part spans -10 to -5.
            double y0 = oy > zs ? rnd(oy) : zs;
            if (oy + height > zs) {
                // In the wall form the short-wall part lies between the long walls, ox + Bl1 to ox
                // + width − Bl2; the grid form takes the full width.
                double px0 = design.improve_type == kWallForm ? rnd(ox + Bl1) : rnd(ox);
                double px1 = design.improve_type == kWallForm ? rnd(ox + width - Bl2) : rnd(ox + width);
                if (clip_rectangle(px0, px1, y0, top, rlo, rhi)) {
                    weight += rnd(weigh_rectangle(slot, px0, y0, px1, top, 2, rows));
                } else if (design.improve_type == kGridForm) {
                    continue;
                }
            }
            // Below zs the grid form adds the Bl1-wide sea-side long wall, from the block bottom
            // up to the lower of top and zs.
            if (design.improve_type == kGridForm && oy < zs) {
                double px0 = rnd(ox), px1 = rnd(ox + Bl1);
                double py1 = std::min(top, zs);
                if (clip_rectangle(px0, px1, rnd(oy), py1, rlo, rhi)) {
                    weight += rnd(weigh_rectangle(slot, px0, rnd(oy), px1, py1, 2, rows));
                }
            }
        }
    }
    run.shear_check_data.block_weight[c] = weight;
    // The wall-form path always goes on to the plane's pressure for the same case.
    return compute_plane_wall_pressure(run, c);
}

void compute_plane_wall_pressure(QuestalRun& run, int c) {
    double L = run.shear_check_data.plane_distance[c];
    ShearStrip strip = shear_strip(L);
    double plane_x = design.quay_ref.origin[kQuayOriginX] + L;
    double pressure = 0.0;
    std::string text;
    int terms = 0;
    for (int slot = 0; slot < kWallBlockSlots; ++slot) {
        const WallBlock& block = design.wall_blk[slot];
        const WallBlockHead& head = block.head();
        double gamma = head.unit_weight[kSubmergedUnitWeight];
        if (block.type == kBlockPolygon) {
            ClippedOutline o = clip_polygon(block, strip, plane_x);
            // The plane must cut the block once: one edge ending on it and one starting from it.
            if (o.x.size() < 3 || o.starts_on_plane != 1 || o.ends_on_plane != 1) continue;
            double d = std::fabs(o.start_y - o.end_y);
            pressure += rnd(d * gamma);
            append_term(text, terms, gamma, d);
        } else if (block.type == kBlockRectangle) {
            double x0 = head.origin_x, x1 = head.origin_x + block.vtx.x[0];
            // Only the strip's skip test: nothing is weighed here, and a plane seaward of the origin
            // (the tangent circles do not exclude it) still meets the block it cuts.
            bool skipped = plane_x <= x0 || x1 <= design.quay_ref.origin[kQuayOriginX];
            // A rectangle counts only when the plane lies strictly inside it, and then with its
            // full height. For example, height 6 and γ' 9 give 54. Improved rectangles are not
            // counted here.
            if (skipped || !(plane_x < x1)) continue;
            pressure += rnd(block.vtx.y[0] * gamma);
            append_term(text, terms, gamma, block.vtx.y[0]);
        }
    }
    // When no block is cut, the text is only the total, 0.
    append_total(text, pressure);
    run.shear_check_data.block_pressure[c] = pressure;
    run.shear_check_data.block_pressure_text[c] = text;
}

void compute_short_wall_weight(QuestalRun& run) {
    double weight = 0.0;
    std::string text;
    int terms = 0;
    std::optional<double> bottom = short_wall_bottom();
    for (const WallBlock& block : block_slots(design)) {
        if (block.type != kBlockImprovedRectangle) continue;
        double oy = block.head().origin_y;
        double top = rnd(oy + block.vtx.y[0]);
        // bottom is dereferenced only after an improved rectangle has been found, and
        // short_wall_bottom has a value whenever one exists.
        if (!(top > *bottom)) continue;
        // Only the height above zs is weighed: with oy -20, height 15 and zs -10, the height is 5.
        double lower = oy > *bottom ? rnd(oy) : *bottom;
        double gamma = block.head().unit_weight[kSubmergedUnitWeight];
        weight += rnd((top - lower) * gamma);
        append_term(text, terms, gamma, top - lower);
    }
    append_total(text, weight);
    run.shear_check_data.short_wall_weight = weight;
    run.shear_check_data.short_wall_weight_text = text;
}

// The improved rectangle with the highest origin y sets the bottom as its top less Ds. For
// example, origin y -12, height 10 and Ds 4 give a top of -2 and a bottom of -6. With no improved
// rectangle the result is empty.
std::optional<double> short_wall_bottom() {
    std::optional<double> bottom;
    double highest = -99999.999;
    double Ds = design.body_dim[kBodyDs];
    for (const WallBlock& block : block_slots(design)) {
        if (block.type != kBlockImprovedRectangle) continue;
        double oy = block.head().origin_y;
        // Because the test is a strict >, of rectangles at the same height the first slot decides.
        if (oy > highest) {
            highest = rnd(oy);
            bottom = rnd(highest + block.vtx.y[0] - Ds);
        }
    }
    return bottom;
}

}  // namespace kova::engine
