/*
 * Computes the weight or buoyancy of a block per metre of wall and writes its calculation sheet to
 * the report stream. A divided polygon is weighed piece by piece from the piece sizes and
 * centroids the caller passes in. A four-corner block is weighed as one rectangle, after its unit
 * weights are derived from its own weight and volume. Both kinds store the load, its first moments
 * and its centroid in block_results for the slot and pass, where the block summaries read them. A
 * buoyancy pass with nothing under water writes only the no-buoyancy note and sets the load to 0.
 */
#include "engines/tombari/polygon_blocks.h"

#include <cmath>
#include <string>

#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/common/generated_forms.h"
#include "engines/common/print_description.h"
#include "engines/common/round_to_unit.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/block_engine_errors.h"
#include "engines/tombari/load_centroid.h"

namespace kova::engine {

namespace {

const char* unit_weight_label(int pass) {
    // The weight pass labels the unit-weight column γ. The buoyancy pass labels it γ-γ', because
    // its unit weight is a difference of two unit weights.
    return pass == kPassWeight ? " γ   " : "γ-γ'";
}

void write_sheet_opening(std::FILE* pdt, const char* name, int pass) {
    // The label is written twice: once in the first heading and once in the running header that
    // repeats on the following pages.
    pdt_template(pdt, 0, "DUZ_BK00.PFM");
    pdt_value(pdt, 0, "《%s》 ", name);
    pdt_value(pdt, 1, "%s", unit_weight_label(pass));
    pdt_running_header(pdt, "DUZ_BK03.PFM");
    pdt_value(pdt, 1, "%s", unit_weight_label(pass));
}

}  // namespace

void write_no_buoyancy_form(TombariRun& run, int slot, std::FILE* pdt, const char* form_name) {
    TextForm form(pdt, form_name, 2);
    form.line("");
    form.line(std::string("《") + design.wall_blk[slot].head().name + "》 浮力は作用しない");
    form.close();
    // A zero load lets the later sums count a dry block as contributing nothing, although it has
    // no sheet.
    run.block_results[slot][kPassBuoyancy].load = 0.0;
}

void write_triangle_tables(TombariRun& run, int slot, const double* cx, const double* cy, double* base,
                           double* height, const std::int32_t* shape, const std::int32_t* selector, int n,
                           int pass, std::FILE* pdt) {
    const WallBlockHead& head = design.wall_blk[slot].head();
    // Only the buoyancy pass turns an empty piece list into the note. A weight pass with n of 0
    // still writes a sheet whose totals are all zero.
    if (pass == kPassBuoyancy && n < 1) {
        const std::string form_name = form_text("FRKNI_%02d.PFM", slot);
        write_no_buoyancy_form(run, slot, pdt, form_name.c_str());
        return;
    }
    const double wet = head.unit_weight[kWetUnitWeight];
    const double saturated = head.unit_weight[kSaturatedUnitWeight];
    // In the buoyancy pass every piece uses saturated minus submerged unit weight, whatever its
    // selector.
    const double buoyant = saturated - head.unit_weight[kSubmergedUnitWeight];

    BlockLoadResult& res = run.block_results[slot][pass];
    // The totals are reset because each call for the same slot and pass fills the same result
    // again.
    res.load = res.sum_load_x = res.sum_load_y = 0.0;

    // The sheet reserves two rows per piece plus five for the heading and totals; for example, 3
    // pieces reserve 11 rows.
    pdt_row_count(pdt, 2 * n + 5);
    pdt_table_begin(pdt);
    write_sheet_opening(pdt, head.name.c_str(), pass);

    for (int i = 0; i < n; ++i) {
        const double gamma = pass == kPassBuoyancy ? buoyant : (selector[i] == 0 ? wet : saturated);
        // Rounding in place leaves the caller's arrays holding the printed values, and the area is
        // computed from them, so each printed row can be checked by hand.
        base[i] = rnd(base[i]);
        height[i] = rnd(height[i]);
        // Shape 3 halves the rectangle area: base 2.0 and height 1.5 give 1.5 instead of 3.0.
        const double area = base[i] * height[i] * (shape[i] == 3 ? 0.5 : 1.0);
        // Each moment is taken from the rounded load and the rounded arm, and the sums add these
        // rounded values. The totals therefore equal the sums of the printed columns.
        const double w = rnd(area * gamma);
        const double x = rnd(cx[i]), mx = rnd(w * x);
        const double y = rnd(cy[i]), my = rnd(w * y);
        res.load += w;
        res.sum_load_x += mx;
        res.sum_load_y += my;

        pdt_template(pdt, 0, "DUZ_BK01.PFM");
        pdt_value(pdt, 0, "%2d ", i + 1);
        pdt_value(pdt, 1, " %s", shape[i] == 3 ? "1/2×" : "     ");
        pdt_value(pdt, 2, "%6.3f", base[i]);
        pdt_value(pdt, 3, "%6.3f", height[i]);
        pdt_value(pdt, 4, "%6.3f", gamma);
        write_sheet_piece_values(pdt, w, x, y, mx, my);
    }

    set_load_centroid(res, NoLoad::rounds_to_zero);

    write_sheet_totals(pdt, res);
}

void compute_quad_block_loads(TombariRun& run, int slot, std::FILE* pdt, int pass) {
    WallBlock& blk = design.wall_blk[slot];
    WallBlockHead& head = blk.head();
    const double w0 = blk.quad.quad_value[kQuadWeight];
    const double b = blk.quad.quad_value[kQuadWidth];
    const double h = blk.quad.quad_value[kQuadHeight];
    const double l = blk.quad.quad_value[kQuadLength];
    const double v0 = head.head_value;

    // A zero or non-finite volume stops the run with an uncomputable error before either division
    // below.
    const double volume = b * h * l;
    if (volume == 0.0 || !std::isfinite(volume))
        fail_uncomputable(head.name.c_str(), "単位体積重量（ブロックの体積が 0）");
    // Wet unit weight is weight over volume. The submerged one first subtracts design.water_gamma
    // times head_value. For example, w0 46, volume 2, water_gamma 10.1 and head_value 2 give 23
    // and 12.9.
    head.unit_weight[kWetUnitWeight] = w0 / volume;
    head.unit_weight[kSubmergedUnitWeight] = (w0 - design.water_gamma * v0) / volume;
    // The rounded values are stored back on the head, so later passes see the rounded unit
    // weights.
    head.unit_weight[kWetUnitWeight] = rnd(head.unit_weight[kWetUnitWeight]);
    head.unit_weight[kSubmergedUnitWeight] = rnd(head.unit_weight[kSubmergedUnitWeight]);
    const double wet = head.unit_weight[kWetUnitWeight];
    const double submerged = head.unit_weight[kSubmergedUnitWeight];

    const double rwl = design.tide_level[kRwl];
    const double top = head.origin_y + h;
    enum {
        kSubmerged,
        kPartly,
        kDry
    } state = rwl > top ? kSubmerged : (head.origin_y < rwl ? kPartly : kDry);

    if (pass == kPassBuoyancy && state == kDry) {
        const std::string form_name = form_text("FRKNI_%02d.PFM", slot);
        write_no_buoyancy_form(run, slot, pdt, form_name.c_str());
        return;
    }
    // The weight pass ignores the water and weighs the full height with the wet unit weight.
    if (pass == kPassWeight) state = kDry;

    double hw = h, gamma = wet;
    if (state == kSubmerged) {
        gamma = wet - submerged;
    } else if (state == kPartly) {
        // Only the height from the block bottom up to the water level is counted; origin_y −3 and
        // rwl −1 give hw 2.
        hw = rwl - head.origin_y;
        gamma = wet - submerged;
    }

    write_sheet_opening(pdt, head.name.c_str(), pass);

    // The load is per metre of wall, so the length l drops out here.
    const double w = rnd(b * hw * gamma);
    // The lever arms come from aux_x and aux_y of the head, not from b and h, and are the same in
    // both passes.
    const double x = rnd(head.aux_x), mx = rnd(w * x);
    const double y = rnd(head.aux_y), my = rnd(w * y);
    BlockLoadResult& res = run.block_results[slot][pass];
    res.load = w;
    res.centroid_x = x;
    res.centroid_y = y;
    res.sum_load_x = mx;
    res.sum_load_y = my;

    pdt_template(pdt, 0, "DUZ_BK01.PFM");
    // The single row has no shape mark, so field 1 stays empty.
    pdt_value(pdt, 0, "%2d ", 1);
    pdt_value(pdt, 2, "      %6.3f", b);
    pdt_value(pdt, 3, "%6.3f", hw);
    pdt_value(pdt, 4, "%6.3f", gamma);
    pdt_value(pdt, 5, "%9.3f ", w);
    pdt_value(pdt, 6, "%8.3f ", x);
    pdt_value(pdt, 7, "%8.3f ", y);
    pdt_value(pdt, 8, "%10.3f ", mx);
    pdt_value(pdt, 9, "%10.3f ", my);
    pdt_template(pdt, 0, "DUZ_BK02.PFM");
    pdt_value(pdt, 0, "%9.3f ", res.load);
    pdt_value(pdt, 1, "%7.3f ", res.centroid_x);
    pdt_value(pdt, 2, "%7.3f ", res.centroid_y);
    pdt_value(pdt, 3, "%10.3f ", res.sum_load_x);
    pdt_value(pdt, 4, "%10.3f ", res.sum_load_y);
    pdt_running_header(pdt, nullptr);
    pdt_table_end(pdt);
}

void write_sheet_piece_values(std::FILE* pdt, double w, double x, double y, double mx, double my) {
    pdt_value(pdt, 5, "%9.3f ", w);
    pdt_value(pdt, 6, "%8.3f ", x);
    pdt_value(pdt, 7, "%8.3f ", y);
    pdt_value(pdt, 8, "%10.3f ", mx);
    pdt_value(pdt, 9, "%12.3f ", my);
}

// Closing the running header here ends the heading that write_sheet_opening started, before the
// table itself ends.
void write_sheet_totals(std::FILE* pdt, const BlockLoadResult& res) {
    pdt_template(pdt, 0, "DUZ_BK02.PFM");
    pdt_value(pdt, 0, "%9.3f ", res.load);
    pdt_value(pdt, 1, "%7.3f ", res.centroid_x);
    pdt_value(pdt, 2, "%7.3f ", res.centroid_y);
    pdt_value(pdt, 3, "%10.3f ", res.sum_load_x);
    pdt_value(pdt, 4, "%12.3f ", res.sum_load_y);
    pdt_running_header(pdt, nullptr);
    pdt_table_end(pdt);
}

}  // namespace kova::engine
