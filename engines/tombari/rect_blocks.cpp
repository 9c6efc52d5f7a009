/*
 * Weighs rectangular blocks and rectangular improved-soil bodies per metre of wall, for the weight
 * and buoyancy passes, and writes each calculation sheet. A plain rectangle is cut at the residual
 * water level into one or two horizontal slices, each with its own unit weight. An improved body
 * is cut into pieces by the pattern widths, the short-wall bottom and the improvement shape. Each
 * piece is weighted by the long or short share of the pattern length, and its load is kept both in
 * the total and in an improved or unimproved part. Results go to block_results and, for bodies,
 * also to body_part_results of the slot and pass. A dry block in the buoyancy pass gets the
 * no-buoyancy note instead of a sheet.
 */
#include "engines/tombari/rect_blocks.h"

#include <cmath>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/common/print_description.h"
#include "engines/common/round_to_unit.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/block_engine_errors.h"
#include "engines/tombari/load_centroid.h"
#include "engines/tombari/polygon_blocks.h"

namespace kova::engine {

namespace {

enum class Water { kSubmerged, kPartly, kDry };

// The cases are tested in order, so a water level exactly at the top counts as partly submerged,
// and a level at the bottom counts as dry.
Water water_state(double bottom, double top) {
    const double rwl = design.tide_level[kRwl];
    if (rwl > top) return Water::kSubmerged;
    if (bottom < rwl) return Water::kPartly;
    return Water::kDry;
}

void write_sheet_opening(std::FILE* pdt, int rows, const char* name, const char* label) {
    // The row count is announced before the table begins. The label is repeated in the running
    // header for continuation pages.
    pdt_row_count(pdt, rows);
    pdt_table_begin(pdt);
    pdt_template(pdt, 0, "DUZ_BK00.PFM");
    pdt_value(pdt, 0, "《%s》 ", name);
    pdt_value(pdt, 1, "%s", label);
    pdt_running_header(pdt, "DUZ_BK03.PFM");
    pdt_value(pdt, 1, "%s", label);
}

void write_sheet_closing(std::FILE* pdt) {
    pdt_running_header(pdt, nullptr);
    pdt_table_end(pdt);
}

struct Piece {
    // share multiplies the piece's load by the long or short ratio of the pattern length. improved
    // decides which part of body_part_results the load joins.
    double width, height, share;
    bool improved;
    double x, y;  // centroid before rounding
};

// Pieces of a wall- or grid-form body, in sheet order.
std::vector<Piece> body_pieces(TombariRun& run, const WallBlock& blk, bool grid, double rl, double rs) {
    // The heights are measured against the short-wall bottom s: hu is the part above it and hl = s
    // − oy the part below. For example, oy −5, h 4 and s −3 give top −1, hu 2, hl 2, upper arm −2,
    // lower arm −4 and mid −3.
    const double ox = blk.head().origin_x, oy = blk.head().origin_y;
    const double b = blk.vtx.x[0], h = blk.vtx.y[0];
    const double top = oy + h;
    const double s = run.short_wall_bottom;
    const double bs = design.body_dim[kBodyBs], bl1 = design.body_dim[kBodyBl1],
                 bl2 = design.body_dim[kBodyBl2];
    const double hu = top - s, hl = h - hu;
    const double mid = h * 0.5 + oy, upper = (top + s) * 0.5, lower = (oy + s) * 0.5;
    // The x arms are piece centres from the origin, with strips laid out left to right as bl1, bs,
    // bl2; b is the full body width.
    const double x_b = b * 0.5 + ox;
    const double x_bs = bs * 0.5 + bl1 + ox;
    const double x_bl1 = bl1 * 0.5 + ox;
    const double x_bl2 = bl2 * 0.5 + bl1 + ox + bs;

    std::vector<Piece> p;
    auto add = [&](double w, double ph, double share, bool improved, double x, double y) {
        p.push_back({w, ph, share, improved, x, y});
    };
    // above means the body bottom is at or above s, and below means its top is at or below s.
    // Otherwise the body straddles s, and its pieces are cut there with heights hu and hl.
    const bool above = oy >= s;
    const bool below = !above && top <= s;
    // Wall form: the bs strip and the full width at the long share are improved, and the side
    // strips bl1 and bl2 are unimproved. Below s, the full width at the short share is unimproved.
    if (!grid) {
        if (above) {
            add(bs, h, rs, true, x_bs, mid);
            add(b, h, rl, true, x_b, mid);
            // Side strips of zero width are left out, so they add no rows.
            if (bl1 != 0.0) add(bl1, h, rs, false, x_bl1, mid);
            if (bl2 != 0.0) add(bl2, h, rs, false, x_bl2, mid);
        } else if (below) {
            add(b, h, rl, true, x_b, mid);
            add(b, h, rs, false, x_b, mid);
        } else {
            add(bs, hu, rs, true, x_bs, upper);
            add(b, h, rl, true, x_b, mid);
            add(b, hl, rs, false, x_b, lower);
            if (bl1 != 0.0) add(bl1, hu, rs, false, x_bl1, upper);
            if (bl2 != 0.0) add(bl2, hu, rs, false, x_bl2, upper);
        }
    } else {
        // Grid form: above s the full width is improved at both shares. At or below s, the bs
        // strip is unimproved while the side strips count as improved.
        if (above) {
            add(b, h, rs, true, x_b, mid);
            add(b, h, rl, true, x_b, mid);
        } else if (below) {
            add(b, h, rl, true, x_b, mid);
            add(bs, h, rs, false, x_bs, mid);
            if (bl1 != 0.0) add(bl1, h, rs, true, x_bl1, mid);
            if (bl2 != 0.0) add(bl2, h, rs, true, x_bl2, mid);
        } else {
            add(b, hu, rs, true, x_b, upper);
            add(b, h, rl, true, x_b, mid);
            add(bs, hl, rs, false, x_bs, lower);
            if (bl1 != 0.0) add(bl1, hl, rs, true, x_bl1, lower);
            if (bl2 != 0.0) add(bl2, hl, rs, true, x_bl2, lower);
        }
    }
    return p;
}

void compute_rect_body_loads(TombariRun& run, int slot, std::FILE* pdt, int pass, bool grid) {
    const WallBlock& blk = design.wall_blk[slot];
    const WallBlockHead& head = blk.head();
    const double lengths = design.body_dim[kBodyLl] + design.body_dim[kBodyLs];
    // Ll + Ls of zero or a non-finite sum stops the run before the shares are divided.
    if (lengths == 0.0 || !std::isfinite(lengths))
        fail_uncomputable(head.name.c_str(), "改良長さの割合（Ll + Ls が 0）");
    // Ll 3 and Ls 1 give rl 0.75 and rs 0.25. They are rounded first, so the printed shares are
    // the ones multiplied.
    const double rl = rnd(design.body_dim[kBodyLl] / lengths);
    const double rs = rnd(design.body_dim[kBodyLs] / lengths);

    const std::vector<Piece> pieces = body_pieces(run, blk, grid, rl, rs);

    // The dry test uses the whole body height vtx.y[0] above origin_y.
    if (pass == kPassBuoyancy && water_state(head.origin_y, head.origin_y + blk.vtx.y[0]) == Water::kDry) {
        const std::string form_name = form_text("FRKNI_%02d.PFM", slot);
        write_no_buoyancy_form(run, slot, pdt, form_name.c_str());
        return;
    }
    // The weight pass uses the saturated unit weight; the buoyancy pass uses saturated minus
    // submerged. Each applies over the full piece height.
    const double gamma =
        pass == kPassWeight ? head.unit_weight[kSaturatedUnitWeight]
                            : head.unit_weight[kSaturatedUnitWeight] - head.unit_weight[kSubmergedUnitWeight];
    const char* label = pass == kPassWeight ? " γ   ×割合" : "γ-γ'×割合";

    const int n = static_cast<int>(pieces.size());
    write_sheet_opening(pdt, 2 * n + 6, head.name.c_str(), label);

    BlockLoadResult& res = run.block_results[slot][pass];
    BodyPartResult& part = run.body_part_results[slot][pass];
    res.load = res.sum_load_x = res.sum_load_y = 0.0;
    // The part sums are reset together with the totals, so a repeated call for the slot and pass
    // starts from zero.
    part = BodyPartResult{};

    for (int i = 0; i < n; ++i) {
        const Piece& pc = pieces[static_cast<std::size_t>(i)];
        // Width 2, height 4, γ 18 and share 0.25 give w = 36.
        const double w = rnd(pc.height * pc.width * gamma * pc.share);
        const double x = rnd(pc.x), mx = rnd(w * x);
        const double y = rnd(pc.y), my = rnd(w * y);
        res.load += w;
        res.sum_load_x += mx;
        res.sum_load_y += my;
        // Each piece adds to the total and to exactly one part, so the two parts sum to the total.
        if (pc.improved) {
            part.improved_load += w;
            part.improved_sum_x += mx;
            part.improved_sum_y += my;
        } else {
            part.unimproved_load += w;
            part.unimproved_sum_x += mx;
            part.unimproved_sum_y += my;
        }
        pdt_template(pdt, 0, "DUZ_BK01.PFM");
        pdt_value(pdt, 0, "%2d ", i + 1);
        pdt_value(pdt, 1, " %6.3f×", pc.width);
        pdt_value(pdt, 2, "%5.3f", pc.height);
        pdt_value(pdt, 3, "%5.3f", gamma);
        pdt_value(pdt, 4, "%5.3f", pc.share);
        write_sheet_piece_values(pdt, w, x, y, mx, my);
    }

    // The total and the parts use different NoLoad modes. A part can be empty: a wall-form body
    // above s without side strips has no unimproved piece.
    set_load_centroid(res, NoLoad::exactly_zero);
    const LoadCentroid improved = load_centroid(part.improved_load, part.improved_sum_x, part.improved_sum_y,
                                                NoLoad::not_above_tolerance);
    const LoadCentroid unimproved = load_centroid(part.unimproved_load, part.unimproved_sum_x,
                                                  part.unimproved_sum_y, NoLoad::not_above_tolerance);
    part.improved_x = improved.x;
    part.improved_y = improved.y;
    part.unimproved_x = unimproved.x;
    part.unimproved_y = unimproved.y;

    // The BK04 line stands in place of the totals line of other sheets and prints both parts side
    // by side.
    pdt_template(pdt, 0, "DUZ_BK04.PFM");
    pdt_value(pdt, 0, "%9.3f ", part.improved_load);
    pdt_value(pdt, 1, "%7.3f ", part.improved_x);
    pdt_value(pdt, 2, "%7.3f ", part.improved_y);
    pdt_value(pdt, 3, "%10.3f ", part.improved_sum_x);
    pdt_value(pdt, 4, "%12.3f ", part.improved_sum_y);
    pdt_value(pdt, 5, "%9.3f ", part.unimproved_load);
    pdt_value(pdt, 6, "%7.3f ", part.unimproved_x);
    pdt_value(pdt, 7, "%7.3f ", part.unimproved_y);
    pdt_value(pdt, 8, "%10.3f ", part.unimproved_sum_x);
    pdt_value(pdt, 9, "%12.3f ", part.unimproved_sum_y);
    write_sheet_closing(pdt);
}

}  // namespace

void compute_rect_block_loads(TombariRun& run, int slot, std::FILE* pdt, int pass) {
    const WallBlock& blk = design.wall_blk[slot];
    const WallBlockHead& head = blk.head();
    const double ox = head.origin_x, oy = head.origin_y;
    const double b = blk.vtx.x[0], h = blk.vtx.y[0];
    const double top = oy + h;
    const double rwl = design.tide_level[kRwl];
    // vtx.x[0] and vtx.y[0] serve as the width and height measured from the origin.
    const Water state = water_state(oy, top);

    if (pass == kPassBuoyancy && state == Water::kDry) {
        // The buoyancy pass runs in the normal case only.
        const std::string form_name = form_text("FKNI_%d%02d.PFM", kNormalCase, slot);
        write_no_buoyancy_form(run, slot, pdt, form_name.c_str());
        return;
    }

    struct Slice {
        double height, gamma;
        bool upper_of_partly;
    };
    const double wet = head.unit_weight[kWetUnitWeight], submerged = head.unit_weight[kSubmergedUnitWeight],
                 saturated = head.unit_weight[kSaturatedUnitWeight];
    std::vector<Slice> slices;
    // In the weight pass, a dry or submerged block is one slice at the wet or saturated unit
    // weight. A partly submerged one is cut at rwl. For example, oy 0, h 4 and rwl 3 give a 1 m
    // wet slice centred at 3.5 above a 3 m saturated slice centred at 1.5.
    if (pass == kPassWeight) {
        if (state == Water::kSubmerged) {
            slices.push_back({h, saturated, false});
        } else if (state == Water::kPartly) {
            slices.push_back({top - rwl, wet, true});
            slices.push_back({rwl - oy, saturated, false});
        } else {
            slices.push_back({h, wet, false});
        }
    } else if (state == Water::kSubmerged) {
        slices.push_back({h, saturated - submerged, false});
    } else {
        slices.push_back({rwl - oy, saturated - submerged, false});
    }

    const char* label = pass == kPassWeight ? " γ   " : "γ-γ'";
    const int n = static_cast<int>(slices.size());
    write_sheet_opening(pdt, 2 * n + 5, head.name.c_str(), label);

    BlockLoadResult& res = run.block_results[slot][pass];
    res.load = res.sum_load_x = res.sum_load_y = 0.0;
    for (int i = 0; i < n; ++i) {
        const Slice& s = slices[static_cast<std::size_t>(i)];
        const double w = rnd(b * s.height * s.gamma);
        // Every slice has the same x arm, the centre of the width.
        const double x = rnd(b * 0.5 + ox), mx = rnd(w * x);
        // The upper slice lies above the water level, so its centre is measured up from rwl, since
        // (rwl − oy) + oy comes to rwl. Other slices are measured from the bottom.
        const double y = s.upper_of_partly ? rnd(s.height * 0.5 + (rwl - oy) + oy) : rnd(s.height * 0.5 + oy);
        const double my = rnd(w * y);
        res.load += w;
        res.sum_load_x += mx;
        res.sum_load_y += my;
        pdt_template(pdt, 0, "DUZ_BK01.PFM");
        pdt_value(pdt, 0, "%2d ", i + 1);
        pdt_value(pdt, 2, "      %6.3f", b);
        pdt_value(pdt, 3, "%6.3f", s.height);
        pdt_value(pdt, 4, "%6.3f", s.gamma);
        write_sheet_piece_values(pdt, w, x, y, mx, my);
    }
    set_load_centroid(res, NoLoad::exactly_zero);
    write_sheet_totals(pdt, res);
}

void compute_rect_body_loads_wall(TombariRun& run, int slot, std::FILE* pdt, int pass) {
    // The wall and grid entries differ only in the piece layout that body_pieces builds.
    compute_rect_body_loads(run, slot, pdt, pass, false);
}

void compute_rect_body_loads_grid(TombariRun& run, int slot, std::FILE* pdt, int pass) {
    compute_rect_body_loads(run, slot, pdt, pass, true);
}

}  // namespace kova::engine
