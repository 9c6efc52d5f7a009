/*
 * Writes the summary tables of block weights, buoyancy and seismic inertia to the pdt stream, each
 * through a TableForm opened on its form name. Blocks are visited in label order. Wall- or
 * grid-form improved bodies give an improved and an unimproved row from body_part_results.
 * Caissons and L-shaped blocks are divided by their length to give loads per metre, and other
 * blocks are taken from block_results as they are. Each table resets the TombariRun totals it owns
 * and then adds to them, so block_results and body_part_results must already hold the pass being
 * printed.
 */
#include "engines/tombari/load_summary.h"

#include <cmath>
#include <string>

#include "design_record/design_items.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/generated_forms.h"
#include "engines/common/input_lines.h"
#include "engines/common/print_description.h"
#include "engines/common/round_to_unit.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/block_engine_errors.h"

namespace kova::engine {

namespace {

// True when the block is printed as improved and unimproved parts from body_part_results instead
// of one row from block_results; the design's improvement type takes part in the decision.
bool is_wall_or_grid_body(int slot) {
    return rectangle_built_of_walls(design.wall_blk[slot].type, design.improve_type);
}

// Caissons and L-shaped blocks carry their loads for the whole block.
double block_length(int slot) {
    const WallBlock& blk = design.wall_blk[slot];
    // Any type other than L-shaped reads the caisson dimension table.
    return blk.type == kBlockLShaped ? blk.lblk.dim_table[2][0] : blk.cais.dim_table[2][0];
}

// The load of a whole block per metre of wall.
double per_metre(int slot, double load) {
    const double length = block_length(slot);
    // A zero or non-finite length stops the run as uncomputable instead of dividing; e.g. load
    // 120.0 over length 10.0 gives 12.000.
    if (length == 0.0 || !std::isfinite(length))
        fail_uncomputable(design.wall_blk[slot].head().name.c_str(), "1 m あたりの荷重（ブロック長さが 0）");
    return rnd(load / length);
}

// Slots in label order; visit(slot) for each.
template <class Visit>
void in_label_order(Visit visit) {
    // The outer loop runs over label values, so a slot whose label lies outside
    // 0..kWallBlockSlots-1 is never visited, and slots sharing a label come in slot order.
    for (int k = 0; k < kWallBlockSlots; ++k)
        for (int s = 0; s < kWallBlockSlots; ++s)
            if (design.blk_label[s] == k) visit(s);
}

const char* const kBlockRowBorder = "1010,1010,1010,@,1010,1010";
const char* const kBlockRowBorderBelow = "1110,1110,1110,@,1110,1110";
const char* const kPartRowBorder = "1010,1010,1000,0010,1010,1010";
const char* const kPartRowBorderBelow = "1110,1110,1110,1110,1110,1110";

// Two header rows; the second gives the units, all per metre of wall.
void weight_table_header(TableForm& form) {
    form.add_row("3,3,3,@,3,3", "No,名 称,重 量  W$SV$Z,@,作用長さ,M$SWV$Z", "1011,1011,1011,@,1011,1011");
    form.add_row("3,3,3,@,3,3", ",,(KN/m),@,x(m),(kN･m/m)", "1110,1110,1110,@,1110,1110");
}

// Sums of one table: all rows, and the unimproved parts alone.
struct TableSums {
    // References, so every row adds straight into the TombariRun totals the caller binds.
    double& load;
    double& moment;
    double& unimproved_load;
    double& unimproved_moment;
};

// The rows of one block in the vertical-load or buoyancy table.
void weight_rows(TombariRun& run, TableForm& form, int slot, int pass, bool whole_block, int& row,
                 TableSums sums) {
    const double x0 = design.quay_ref.origin[kQuayOriginX];
    const WallBlockHead& head = design.wall_blk[slot].head();
    const BlockLoadResult& res = run.block_results[slot][pass];
    // The name and row number go only on the improved row; the unimproved row also feeds the
    // unimproved sums.
    if (is_wall_or_grid_body(slot)) {
        const BodyPartResult& part = run.body_part_results[slot][pass];
        // Each factor is rounded before the product, e.g. w 12.3456 → 12.346, arm 3.2104 → 3.210,
        // m = rnd(39.63066) = 39.631.
        double w = rnd(part.improved_load), arm = rnd(part.improved_x - x0), m = rnd(w * arm);
        form.add_row(
            "3,2,2,1,1,1",
            form_text("%2d, %-16s, 改 良 体,%8.3f ,%8.3f ,%12.3f ", ++row, head.name.c_str(), w, arm, m),
            kPartRowBorder, kPartRowBorderBelow);
        sums.load += w;
        sums.moment += m;
        w = rnd(part.unimproved_load), arm = rnd(part.unimproved_x - x0), m = rnd(w * arm);
        form.add_row("3,2,2,1,1,1", form_text(",, 未改良体,%8.3f ,%8.3f ,%12.3f ", w, arm, m), kPartRowBorder,
                     kPartRowBorderBelow);
        sums.load += w;
        sums.moment += m;
        sums.unimproved_load += w;
        sums.unimproved_moment += m;
    } else if (whole_block) {
        // The row shows the whole-block load and length, then the per-metre value that enters the
        // sums; the arm is measured from the quay origin.
        const double w = per_metre(slot, res.load), arm = rnd(res.centroid_x - x0), m = rnd(w * arm);
        form.add_row("3,2,2,@,1,1",
                     form_text("%2d, %-16s, %10.3f / %6.3f %8.3f,@,%8.3f ,%12.3f ", ++row, head.name.c_str(),
                               res.load, block_length(slot), w, arm, m),
                     kBlockRowBorder, kBlockRowBorderBelow);
        sums.load += w;
        sums.moment += m;
    } else {
        const double w = rnd(res.load), arm = rnd(res.centroid_x - x0), m = rnd(w * arm);
        form.add_row("3,2,1,@,1,1",
                     form_text("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", ++row, head.name.c_str(), w, arm, m),
                     kBlockRowBorder, kBlockRowBorderBelow);
        sums.load += w;
        sums.moment += m;
    }
}

void weight_total_row(TableForm& form, double load, double moment) {
    form.add_row("3,@,1,@,3,1", form_text("計,@,%10.3f ,@,,%12.3f ,", load, moment),
                 "1111,@,1111,@,1111,1111");
}

// The block types printed per metre in the weight and seismic tables; the buoyancy table uses its
// own list, which has no-slab caissons and L-shaped blocks only.
bool whole_block_in_weight_tables(int type) {
    return type == kBlockCaisson || type == kBlockCaissonNoSlab || type == kBlockLShaped;
}

}  // namespace

void write_vertical_summary(TombariRun& run, std::FILE* pdt) {
    pdt_template(pdt, 1, "DUZ_BLV.PFM");
    write_vertical_table(run, pdt, kNormalCase);
}

void write_buoyancy_summary(TombariRun& run, std::FILE* pdt) {
    pdt_template(pdt, 1, "DUZ_FRV.PFM");
    write_buoyancy_table(run, pdt);
}

void write_seismic_summary(TombariRun& run, std::FILE* pdt) {
    pdt_template(pdt, 0, "DUZ_BLH.PFM");
    write_seismic_table(run, pdt);
}

void write_vertical_table(TombariRun& run, std::FILE* pdt, std::int32_t load_case) {
    // load_case picks the normal or the seismic-case form; the layout is the same.
    TableForm form(pdt, load_case == kNormalCase ? "M_BLKV_A.PFM" : "M_BLKS_A.PFM", {4, 18, 12, 18, 10, 14});
    weight_table_header(form);
    // The unimproved sums are not reset here; the rows only add to them.
    run.total_weight = 0.0;
    run.total_weight_moment = 0.0;
    int row = 0;
    in_label_order([&](int s) {
        const int type = design.wall_blk[s].type;
        if (type == kBlockEmpty) return;
        weight_rows(
            run, form, s, kPassWeight, whole_block_in_weight_tables(type), row,
            {run.total_weight, run.total_weight_moment, run.unimproved_weight, run.unimproved_weight_moment});
    });
    // Surcharge strips are listed only when top_load_sw is 0; only the first strip takes a row
    // number, and its weight and moment enter the totals.
    if (design.top_load_sw == 0) {
        for (std::size_t i = 0; i < run.current_strips.size(); ++i) {
            const SurchargeStripRow& st = run.current_strips[i];
            const int n = static_cast<int>(i) + 1;
            std::string texts =
                i == 0 ? form_text("%2d, 上載荷重%-2d,%8.3f ,@,%8.3f ,%12.3f ", ++row, n, st.weight, st.arm,
                                   st.moment)
                       : form_text(", 上載荷重%-2d,%8.3f ,@,%8.3f ,%12.3f ", n, st.weight, st.arm, st.moment);
            form.add_row("3,2,1,@,1,1", texts, kBlockRowBorder, kBlockRowBorderBelow);
            run.total_weight += st.weight;
            run.total_weight_moment += st.moment;
        }
    }
    weight_total_row(form, run.total_weight, run.total_weight_moment);
    form.close();
}

void write_buoyancy_table(TombariRun& run, std::FILE* pdt) {
    // With the residual water level at or below the origin height, the note is printed instead of
    // a table and the buoyancy totals keep their earlier values.
    if (design.tide_level[kRwl] <= design.quay_ref.origin[kQuayOriginY]) {
        TextForm note(pdt, "M_FRKV_A.PFM", 4);
        note.line("");
        note.line("");
        note.line("   この検討面で浮力は作用しない");
        note.close();
        return;
    }
    TableForm form(pdt, "M_FRKV_A.PFM", {4, 18, 12, 18, 10, 14});
    weight_table_header(form);
    run.total_buoyancy = 0.0;
    run.total_buoyancy_moment = 0.0;
    int row = 0;
    in_label_order([&](int s) {
        // Blocks whose buoyancy load is below 0.0001 in size get no row and no row number.
        if (std::fabs(run.block_results[s][kPassBuoyancy].load) < 0.0001) return;
        const int type = design.wall_blk[s].type;
        // Whole caissons with a bottom slab are printed with their load as it is in this table,
        // not per metre.
        weight_rows(run, form, s, kPassBuoyancy, type == kBlockCaissonNoSlab || type == kBlockLShaped, row,
                    {run.total_buoyancy, run.total_buoyancy_moment, run.unimproved_buoyancy,
                     run.unimproved_buoyancy_moment});
    });
    weight_total_row(form, run.total_buoyancy, run.total_buoyancy_moment);
    form.close();
}

void write_seismic_table(TombariRun& run, std::FILE* pdt) {
    const char* const border = "1010,1010,1010,1010,1010,1010,1010";
    const char* const border_below = "1110,1110,1110,1110,1110,1110,1110";
    const double x0 = design.quay_ref.origin[kQuayOriginX], y0 = design.quay_ref.origin[kQuayOriginY];
    const double kh = design.seismic_coef.design_inertia;

    TableForm form(pdt, "M_BLKH_A.PFM", {4, 18, 12, 8, 12, 10, 14});
    form.add_row("3,3,3,3,3,3,3", "No,名 称,W (kN/m),Kh,Wh (kN/m),y (m),Mwh(kN・m/m)",
                 "1111,1111,1111,1111,1111,1111,1111");
    // The weight totals are reset here too, so after this table they hold the sums of the seismic
    // rows and strips.
    run.total_weight = run.total_weight_moment = 0.0;
    run.total_inertia = run.total_inertia_moment = 0.0;

    // One value row's numbers, added to the sums.
    struct Values {
        double w, wh, y, mwh;
    };
    auto values = [&](double w, double cx, double cy) {
        // A seismic coefficient too large for the inertia force is named as the damaged line it came from.
        if (!std::isfinite(w * kh) && std::fabs(kh) > std::fabs(w))
            refuse_input_value(&design.seismic_coef.design_inertia);
        // y is the lever arm of the inertia force from the origin height; x serves only the weight
        // moment, which is summed but not printed.
        const double wh = rnd(w * kh), y = rnd(cy - y0), x = rnd(cx - x0);
        const double mwh = rnd(wh * y), m = rnd(w * x);
        run.total_inertia += wh;
        run.total_weight += w;
        run.total_inertia_moment += mwh;
        run.total_weight_moment += m;
        return Values{w, wh, y, mwh};
    };

    int row = 0;
    in_label_order([&](int s) {
        const WallBlock& block = design.wall_blk[s];
        const WallBlockHead& head = block.head();
        if (block.type == kBlockEmpty) return;
        const BlockLoadResult& res = run.block_results[s][kPassWeight];
        // A name row, then the improved and unimproved value rows; only the unimproved row's
        // inertia and moment also enter the unimproved sums.
        if (is_wall_or_grid_body(s)) {
            const BodyPartResult& part = run.body_part_results[s][kPassWeight];
            form.add_row("1,2,1,1,1,1,1", form_text("%2d , %-16s,,,,,", ++row, head.name.c_str()), border,
                         border_below);
            Values v = values(rnd(part.improved_load), part.improved_x, part.improved_y);
            form.add_row(
                "1,1,1,1,1,1,1",
                form_text(",改良体 ,%10.3lf ,%5.3lf ,%8.3lf ,%8.3lf ,%12.3lf ,", v.w, kh, v.wh, v.y, v.mwh),
                border, border_below);
            v = values(rnd(part.unimproved_load), part.unimproved_x, part.unimproved_y);
            form.add_row(
                "1,1,1,1,1,1,1",
                form_text(",未改良体 ,%10.3lf ,%5.3lf ,%8.3lf ,%8.3lf ,%12.3lf ,", v.w, kh, v.wh, v.y, v.mwh),
                border, border_below);
            run.unimproved_inertia += v.wh;
            run.unimproved_inertia_moment += v.mwh;
            return;
        }
        // As in the vertical table, caissons and L-shaped blocks enter per metre.
        const double w = whole_block_in_weight_tables(block.type) ? per_metre(s, res.load) : rnd(res.load);
        const Values v = values(w, res.centroid_x, res.centroid_y);
        form.add_row("1,2,1,1,1,1,1",
                     form_text("%2d , %-16s,%10.3lf ,%5.3lf ,%8.3lf ,%8.3lf ,%12.3lf ", ++row,
                               head.name.c_str(), v.w, kh, v.wh, v.y, v.mwh),
                     border, border_below);
    });
    // Strips bring their own inertia, height and moments; their weight moment enters the
    // weight-moment total although only the inertia columns are printed.
    if (design.top_load_sw == 0) {
        for (std::size_t i = 0; i < run.current_strips.size(); ++i) {
            const SurchargeStripRow& st = run.current_strips[i];
            const int n = static_cast<int>(i) + 1;
            std::string texts =
                i == 0 ? form_text("%2d , 上載荷重%-2d,%10.3f ,%5.3lf ,%8.3f ,%8.3lf ,%12.3f ", ++row, n,
                                   st.weight, kh, st.inertia, st.height, st.inertia_moment)
                       : form_text(", 上載荷重%-2d,%10.3f ,%5.3lf ,%8.3f , %8.3lf ,%12.3f ", n, st.weight, kh,
                                   st.inertia, st.height, st.inertia_moment);
            form.add_row("1,2,1,1,1,1,1", texts, border, border_below);
            run.total_inertia += st.inertia;
            run.total_weight += st.weight;
            run.total_inertia_moment += st.inertia_moment;
            run.total_weight_moment += st.moment;
        }
    }
    // The total row shows only the inertia force and its moment; the weight totals are left in
    // run.
    form.add_row("3,@,1,@,1,1,1",
                 form_text("計,@,,@,%8.3lf ,,%12.3f ", run.total_inertia, run.total_inertia_moment),
                 "1111,@,1111,@,1111,1111,1111");
    form.close();
}

}  // namespace kova::engine
