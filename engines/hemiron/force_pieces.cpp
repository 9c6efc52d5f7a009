/*
 * Turns the pressure intensities of the run's land and sea rows into force pieces in
 * run.force_pieces. Each builder resets the piece count, walks its rows, hands each layer's
 * four-point polygon to split and stores the final count in piece_cnt for the current case. split
 * makes one rectangle or up to two triangles. finish_piece gives each piece a force and a moment
 * rounded to 3 decimals and adds them to the case's piece_force_sum and piece_moment_sum. Each
 * builder writes from the first record on, so it overwrites the pieces of the previous one.
 * add_other_external_forces instead sums the design's other external forces about the quay origin.
 */
#include "engines/hemiron/force_pieces.h"

#include "engines/common/engine_messages.h"
#include "engines/common/round_half_even.h"
#include "engines/hemiron/case_calculations.h"
#include "engines/hemiron/force_table.h"
#include "engines/hemiron/hemiron_state.h"

namespace kova::engine {

namespace {

// A lever arm is either measured from a base level (horizontal forces) or given (vertical forces).
struct Arm {
    // true for horizontal forces, where value is a base level; false for vertical forces, where
    // value is the arm itself.
    bool from_base;
    double value;
    // With from_base, a centroid at elevation −3.2 over a base at −10.0 gives an arm of 6.8.
    double of(double centroid_y) const { return from_base ? centroid_y - value : value; }
};

ForcePiece& next_piece(HemironRun& run, std::int32_t count) {
    // An index outside the table is reported through show_error_message with code −1; the message
    // text names 50 as the limit.
    if (count < 0 || count >= kForcePieceRows) {
        show_error_message(-1, "(ERROR)-土圧の分割数が 50 を超えます.");
    }
    return run.force_pieces[count];
}

void finish_piece(HemironRun& run, ForcePiece& p, double lever_arm, std::int32_t& count) {
    p.lever_arm = lever_arm;
    // Kind 1, a rectangle, counts the full width·height; kind 0, a triangle, counts half of it.
    p.force = piece_force(p.kind, p.width, p.height);
    p.moment = piece_moment(p.force, p.lever_arm);
    // The sums build up over all pieces of the current case; for residual water they continue from
    // the previous builder's sums.
    run.earth_pressure.pressure_common.piece_force_sum[run.cur_case] += p.force;
    run.earth_pressure.pressure_common.piece_moment_sum[run.cur_case] += p.moment;
    ++count;
}

void add_triangle(HemironRun& run, std::int32_t flag, const double x[3], const double y[3], Arm arm,
                  std::int32_t& count) {
    ForcePiece& p = next_piece(run, count);
    p.kind = 0;
    triangle_centroid(x, y, p.centroid_x, p.centroid_y);
    // Flag 1 is the upper triangle, whose width is the top edge x[0]–x[1]; flag 0 is the lower
    // one, whose points x[1] and x[2] are the bottom corners, so the width is the bottom edge.
    p.width = flag == 1 ? x[1] - x[0] : x[1] - x[2];
    p.height = y[0] - y[2];
    finish_piece(run, p, arm.of(p.centroid_y), count);
}

void split(HemironRun& run, const double x[4], const double y[4], Arm arm, std::int32_t& count) {
    // The widths are rounded to 3 decimals before they are compared, so top and bottom intensities
    // that agree to 3 decimals give one rectangle rather than two triangles.
    const double wt = round_half_even(x[1] - x[0], 3);
    const double wb = round_half_even(x[3] - x[2], 3);
    // A layer with zero intensity at both ends adds no piece and leaves count unchanged.
    if (wt == 0.0 && wb == 0.0) return;
    if (wt == wb) {
        ForcePiece& p = next_piece(run, count);
        p.kind = 1;
        // E.g. intensity 20 at both ends gives centroid_x 10 and the centroid at mid-height.
        p.centroid_x = (x[0] + x[1] + x[2] + x[3]) / 4.0;
        p.centroid_y = (y[0] + y[2]) * 0.5;
        p.width = x[3] - x[2];
        p.height = y[0] - y[2];
        finish_piece(run, p, arm.of(p.centroid_y), count);
        return;
    }
    // Two triangles along the diagonal from the top-right to the bottom-left corner.
    if (wt != 0.0) {
        const double tx[3] = {x[0], x[1], x[2]}, ty[3] = {y[0], y[1], y[2]};
        add_triangle(run, 1, tx, ty, arm, count);
    }
    if (wb != 0.0) {
        const double tx[3] = {x[1], x[3], x[2]}, ty[3] = {y[1], y[3], y[2]};
        add_triangle(run, 0, tx, ty, arm, count);
    }
}

// Every builder but that of the residual water starts the case's running sums afresh.
void start_builder(HemironRun& run, std::int32_t& count, bool reset_sums) {
    count = 0;
    if (reset_sums) {
        run.earth_pressure.pressure_common.piece_force_sum[run.cur_case] = 0.0;
        run.earth_pressure.pressure_common.piece_moment_sum[run.cur_case] = 0.0;
    }
}

void finish_builder(HemironRun& run, std::int32_t count) {
    // piece_cnt holds how many records of force_pieces the builder filled for the case.
    run.piece_cnt[run.cur_case] = count;
}

double sea_base_level(HemironRun& run) {
    // Horizontal arms of both land and sea pieces are measured from the top of the last sea layer;
    // sea_layer_cnt must be at least 1 for this index to fall inside the table.
    return run.cal_ans.sea_layers[run.cal_ans.sea_layer_cnt - 1].top;
}

template <class Row>
void for_sea_rows(HemironRun& run, Row row) {
    // Rows run from sea_start to the last but one, each taking the next layer's top as its bottom;
    // a negative sea_start runs no row.
    for (std::int32_t i = run.earth_pressure.sea_start; i >= 0 && i + 1 < run.earth_pressure.sea_row_cnt; ++i)
        row(i);
}

// The horizontal pieces of one intensity pair per sea row.
template <class Intensity>
void build_sea_horizontal(HemironRun& run, Intensity intensity) {
    std::int32_t count;
    start_builder(run, count, true);
    for_sea_rows(run, [&](std::int32_t i) {
        const double* p = intensity(i);
        const double x[4] = {0.0, p[0], 0.0, p[1]};
        const double y[4] = {run.cal_ans.sea_layers[i].top, run.cal_ans.sea_layers[i].top,
                             run.cal_ans.sea_layers[i + 1].top, run.cal_ans.sea_layers[i + 1].top};
        split_pressure_polygon(run, x, y, sea_base_level(run), count);
    });
    finish_builder(run, count);
}

}  // namespace

void split_pressure_polygon(HemironRun& run, const double x[4], const double y[4], double base_level,
                            std::int32_t& count) {
    split(run, x, y, Arm{true, base_level}, count);
}

void split_vertical_polygon(HemironRun& run, const double x[4], const double y[4], double lever_arm,
                            std::int32_t& count) {
    split(run, x, y, Arm{false, lever_arm}, count);
}

void triangle_centroid(const double x[3], const double y[3], double& cx, double& cy) {
    cx = round_half_even((x[0] + x[1] + x[2]) / 3.0, 3);
    cy = round_half_even((y[0] + y[1] + y[2]) / 3.0, 3);
}

double piece_force(std::int32_t kind, double width, double height) {
    const double f = kind == 1 ? 1.0 : 0.5;
    return round_half_even(f * width * height, 3);
}

double piece_moment(double force, double lever_arm) {
    return round_half_even(force * lever_arm, 3);
}

void build_active_force_items(HemironRun& run) {
    std::int32_t count;
    start_builder(run, count, true);
    for (std::int32_t i = run.earth_pressure.land_start; i >= 0 && i + 1 < run.earth_pressure.land_row_cnt;
         ++i) {
        const double p_top = run.earth_pressure.active_results[i].p_h[0];
        const double p_bottom = run.earth_pressure.active_results[i].p_h[1];
        const double top = run.cal_ans.land_layers[i].top, bottom = run.cal_ans.land_layers[i + 1].top;
        double x[4] = {0.0, p_top, 0.0, p_bottom};
        double y[4] = {top, top, bottom, bottom};
        // A row in tension over its whole depth adds nothing.
        if (p_top < 0.0 && p_bottom <= 0.0) continue;
        if (p_top < 0.0 && 0.0 < p_bottom) {
            // A tension zone at the top carries no force: the layer starts where the intensity is 0.
            const double z = bottom + (top - bottom) * p_bottom / (p_bottom - p_top);
            y[0] = z;
            y[1] = round_half_even(z, 3);
            x[1] = 0.0;
        }
        split_pressure_polygon(run, x, y, sea_base_level(run), count);
    }
    finish_builder(run, count);
}

void build_liquefaction_force_items(HemironRun& run) {
    build_sea_horizontal(run,
                         [&run](std::int32_t i) { return run.earth_pressure.passive_results[i].p_liq_dyn; });
}

void build_passive_force_items(HemironRun& run) {
    build_sea_horizontal(run, [&run](std::int32_t i) { return run.earth_pressure.passive_results[i].p_h; });
}

void build_active_vertical_items(HemironRun& run) {
    std::int32_t count;
    start_builder(run, count, true);
    for (std::int32_t i = run.earth_pressure.land_start; i >= 0 && i + 1 < run.earth_pressure.land_row_cnt;
         ++i) {
        // A row without a friction angle contributes no vertical component.
        if (run.earth_pressure.land_rows[i].phi_rad <= 0.0) continue;
        const ActiveResultRow& r = run.earth_pressure.active_results[i];
        // Where the liquefied-layer pressure replaced the active intensity, the option drops the vertical
        // component; "無条件に無視" drops it everywhere.
        if (design.liquefy_opt == 1 && run.earth_pressure.land_rows[i].liquefied == 1 &&
            (r.p_h_own[0] < r.p_liq[0] || r.p_h_own[1] < r.p_liq[1]))
            continue;
        if (design.liquefy_opt == 2) continue;
        const double x[4] = {0.0, r.p_v[0], 0.0, r.p_v[1]};
        const double y[4] = {run.cal_ans.land_layers[i].top, run.cal_ans.land_layers[i].top,
                             run.cal_ans.land_layers[i + 1].top, run.cal_ans.land_layers[i + 1].top};
        // The active vertical pieces all take run.base_width as their arm.
        split_vertical_polygon(run, x, y, run.base_width, count);
    }
    finish_builder(run, count);
}

void build_passive_vertical_items(HemironRun& run) {
    std::int32_t count;
    start_builder(run, count, true);
    for_sea_rows(run, [&](std::int32_t i) {
        if (run.earth_pressure.sea_rows[i].phi_rad <= 0.0) return;
        const double* p = run.earth_pressure.passive_results[i].p_v;
        const double x[4] = {0.0, p[0], 0.0, p[1]};
        const double y[4] = {run.cal_ans.sea_layers[i].top, run.cal_ans.sea_layers[i].top,
                             run.cal_ans.sea_layers[i + 1].top, run.cal_ans.sea_layers[i + 1].top};
        // The passive vertical pieces all take an arm of 0.0.
        split_vertical_polygon(run, x, y, 0.0, count);
    });
    finish_builder(run, count);
}

void build_water_force_items(HemironRun& run) {
    const double rwl = design.tide_level[kRwl];
    const double lwl = design.tide_level[kLwl];
    const double pw = run.earth_pressure.pressure_common.pw;
    std::int32_t count;
    start_builder(run, count, false);

    auto intensity_at = [&](double level) {
        // The intensity is pw at or below the L.W.L. and falls linearly to 0 at the R.W.L.; e.g.
        // rwl 2.0, lwl 0.0, pw 20 at level 0.5 gives 20·1.5/2 = 15.
        return level <= lwl ? pw : round_half_even(pw * (rwl - level) / (rwl - lwl), 3);
    };
    double w0 = 0.0;
    for (std::int32_t i = 0; i + 1 < run.earth_pressure.land_row_cnt; ++i) {
        const double top = run.cal_ans.land_layers[i].top;
        // A layer whose top is above the R.W.L. gets no p_water written.
        if (top > rwl) continue;
        const double w = intensity_at(top);
        run.earth_pressure.active_results[i].p_water[0] = w;
        // Each row's top value is also the bottom value of the row above it.
        if (i > 0) run.earth_pressure.active_results[i - 1].p_water[1] = w;
        // The last layer has no row below to give it its bottom value: it is taken at the base itself.
        if (i + 1 == run.earth_pressure.land_row_cnt - 1)
            run.earth_pressure.active_results[i].p_water[1] =
                intensity_at(run.cal_ans.land_layers[i + 1].top);
        // w0 is set only when the top of the land_start layer lies above the L.W.L. and not above
        // the R.W.L.
        if (i == run.earth_pressure.land_start && top > lwl) w0 = w;
    }

    // From the R.W.L. (or the ground surface between the two levels) down to the L.W.L., then uniform
    // down to the base of the improved body.
    if (w0 == 0.0) {
        const double x[4] = {0.0, 0.0, 0.0, pw};
        const double y[4] = {rwl, rwl, lwl, lwl};
        split_pressure_polygon(run, x, y, sea_base_level(run), count);
    } else {
        const double t = run.cal_ans.land_layers[run.earth_pressure.land_start].top;
        const double x[4] = {0.0, w0, 0.0, pw};
        const double y[4] = {t, t, lwl, lwl};
        split_pressure_polygon(run, x, y, sea_base_level(run), count);
    }
    // The uniform part ends at the top of the last land layer.
    const double b = run.cal_ans.land_layers[run.cal_ans.land_layer_cnt - 1].top;
    const double x[4] = {0.0, pw, 0.0, pw};
    const double y[4] = {lwl, lwl, b, b};
    split_pressure_polygon(run, x, y, sea_base_level(run), count);
    finish_builder(run, count);
}

void add_other_external_forces(HemironRun& run) {
    const std::int32_t c = run.cur_case;
    PressureCommonBlock& pc = run.earth_pressure.pressure_common;
    // All four totals are cleared on each call, so they hold this case's forces only.
    pc.other_h_sum[c] = pc.other_h_moment[c] = pc.other_v_sum[c] = pc.other_v_moment[c] = 0.0;
    // At most kForceRowCapacity rows are read, whatever force_cnt holds.
    const std::int32_t n = design.force_cnt[c] < kForceRowCapacity ? design.force_cnt[c] : kForceRowCapacity;
    for (std::int32_t row = 0; row < n; ++row) {
        const ExternalForceRow& f = design.ext_force[c][row];
        OtherForceRow& o = run.earth_pressure.other_forces[row];
        const double ya = f.y - design.quay_ref.origin[kQuayOriginY];
        // other_y_arm, like other_x_arm below, keeps the arm of the last row read.
        pc.other_y_arm[c] = ya;
        o.y_arm = ya;
        o.h_moment = f.h * ya;
        pc.other_h_sum[c] += f.h;
        // The totals add each moment rounded to 3 decimals, while o.h_moment and o.v_moment keep
        // the unrounded products.
        pc.other_h_moment[c] += round_half_even(f.h * ya, 3);
        const double xa = f.x - design.quay_ref.origin[kQuayOriginX];
        pc.other_x_arm[c] = xa;
        o.x_arm = xa;
        o.v_moment = f.v * xa;
        pc.other_v_sum[c] += f.v;
        pc.other_v_moment[c] += round_half_even(f.v * xa, 3);
    }
}

}  // namespace kova::engine
