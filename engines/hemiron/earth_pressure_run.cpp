/*
 * Drives the earth-pressure engine: input files and the improved-ground origin are read, soil
 * layers are checked and copied, saved results are read and the soil profile is built, then each
 * load case in the range computes pressures, force pieces and tables before the results and force
 * summary are written. A single HemironRun carries every stage's state, and cur_case tells the
 * case calculations which case is active. The pressure profile file stays open across all cases.
 */
#include "engines/hemiron/earth_pressure_run.h"

#include <algorithm>
#include <cstdio>

#include "design_record/design_items.h"
#include "engines/common/block_file.h"
#include "engines/common/condition_files.h"
#include "engines/common/engine_frame.h"
#include "engines/common/improved_ground_origin.h"
#include "engines/common/output_file.h"
#include "engines/common/run_stamp.h"
#include "engines/hemiron/case_calculations.h"
#include "engines/hemiron/force_table.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/liquefaction_work.h"
#include "engines/hemiron/pressure_profile.h"
#include "engines/hemiron/resultants_stage.h"
#include "engines/hemiron/soil_profile.h"

namespace kova::engine {

namespace {

// Clears only as many rows as the case's old count, clamped to the table, so the count cannot run
// past force_pieces.
void zero_pieces(HemironRun& run, std::int32_t c) {
    for (std::int32_t i = 0; i < std::clamp(run.piece_cnt[c], 0, kForcePieceRows); ++i) {
        run.force_pieces[i].force = 0.0;
        run.force_pieces[i].moment = 0.0;
    }
    run.piece_cnt[c] = 0;
}

// The force pieces of every kind, their sums in the case's record and the force tables, in the order
// in which each table must see the record.
void force_tables(HemironRun& run, std::int32_t c) {
    // Each build writes its pieces from row 0 on, so every sum is taken before the next build.
    ResultantRecord& r = run.cal_ans.first.record[c];
    build_active_force_items(run);
    r.active_h = piece_force_total(run, c);
    r.active_h_moment = piece_moment_total(run, c);
    write_dat_syu(run, c);

    // Only in case 1 are the liquefaction pieces added to the active sums, after write_dat_syu has
    // seen the sums without them.
    if (c == 1) {
        build_liquefaction_force_items(run);
        r.active_h += piece_force_total(run, c);
        r.active_h_moment += piece_moment_total(run, c);
    }
    write_dat_eki2(run, c);

    build_passive_force_items(run);
    r.passive_h = piece_force_total(run, c);
    r.passive_h_moment = piece_moment_total(run, c);
    write_dat_jyu(run, c);

    build_active_vertical_items(run);
    r.active_v = 0.0;
    r.active_v_moment = 0.0;
    // With the option nonzero the vertical sums stay 0 and the pieces are cleared, yet the table
    // is still written.
    if (design.cst_value.BackfillVerticalOption == 0) {
        r.active_v = piece_force_total(run, c);
        r.active_v_moment = piece_moment_total(run, c);
    } else {
        zero_pieces(run, c);
    }
    write_dat_ent_active(run, c);

    build_passive_vertical_items(run);
    r.passive_v = 0.0;
    if (design.cst_value.BackfillVerticalOption == 0) {
        r.passive_v = piece_force_total(run, c);
    } else {
        zero_pieces(run, c);
    }
    write_dat_ent_passive(run, c);

    build_water_force_items(run);
    r.residual_water = piece_force_total(run, c);
    r.residual_water_moment = piece_moment_total(run, c);
    write_dat_sui(run, c);
}

void run_case(HemironRun& run, std::int32_t c, std::FILE* profile) {
    // Flags are set before cur_case and the preparations; both preparations are called, and each
    // returns at once outside its own case.
    set_case_flags(run, c);
    run.cur_case = c;
    prepare_normal_case(run);
    prepare_seismic_case(run);

    const bool liquefied = liquefied_row_exists(run);
    // The liquefaction work and its depths from L.W.L are filled only in case 1 when a liquefied
    // row exists.
    if (c == 1 && liquefied) {
        fill_liquefaction_work(run);
        liquefied_layer_depths(*run.land_liquefaction, design.tide_level[kLwl]);
        liquefied_layer_depths(*run.sea_liquefaction, design.tide_level[kLwl]);
    }
    compute_active_pressures(run);
    compute_passive_pressures(run);
    compute_residual_water_pressure(run);
    if (c == 1) {
        liquefied_layer_pressure(*run.land_liquefaction);
        liquefied_layer_pressure(*run.sea_liquefaction);
    }
    merge_liquefaction_results(run);
    write_pressure_profile_block(run, profile);

    force_tables(run, c);

    add_other_external_forces(run);
    ResultantRecord& r = run.cal_ans.first.record[c];
    // Read from per-case sums in pressure_common once add_other_external_forces has run.
    r.other_h = run.earth_pressure.pressure_common.other_h_sum[c];
    r.other_h_moment = run.earth_pressure.pressure_common.other_h_moment[c];
    r.other_v = run.earth_pressure.pressure_common.other_v_sum[c];
    r.other_v_moment = run.earth_pressure.pressure_common.other_v_moment[c];

    write_dat_prn(c, run.earth_pressure);
}

}  // namespace

void set_case_flags(HemironRun& run, std::int32_t c) {
    // The last layer entry is left alone: with 4 land layers, rows 0 to 2 are set. Case 0 clears
    // every liquefied flag; case 1 copies the layer's.
    for (std::int32_t i = 0; i + 1 < run.cal_ans.land_layer_cnt; ++i) {
        run.earth_pressure.land_rows[i].liquefied = c == 0 ? 0 : run.cal_ans.land_layers[i].liquefied;
        run.earth_pressure.land_rows[i].mud_gamma = run.cal_ans.land_layers[i].mud_gamma;
    }
    for (std::int32_t i = 0; i + 1 < run.cal_ans.sea_layer_cnt; ++i) {
        run.earth_pressure.sea_rows[i].liquefied = c == 0 ? 0 : run.cal_ans.sea_layers[i].liquefied;
        run.earth_pressure.sea_rows[i].mud_gamma = run.cal_ans.sea_layers[i].mud_gamma;
    }
}

bool liquefied_row_exists(HemironRun& run) {
    // A negative start counts from row 0; only a flag of exactly 1 counts, and the last row is not
    // scanned.
    for (std::int32_t i = std::max(run.earth_pressure.land_start, 0); i + 1 < run.earth_pressure.land_row_cnt;
         ++i) {
        if (run.earth_pressure.land_rows[i].liquefied == 1) return true;
    }
    for (std::int32_t i = std::max(run.earth_pressure.sea_start, 0); i + 1 < run.earth_pressure.sea_row_cnt;
         ++i) {
        if (run.earth_pressure.sea_rows[i].liquefied == 1) return true;
    }
    return false;
}

void prepare_soil_layers(HemironRun& run) {
    clear_unused_inputs();
    check_surcharge_overlap();
    check_soil_layers(run);
    copy_land_layers(run);
    copy_sea_layers(run);
    add_improved_body_base(run);
}

void build_soil_profile(HemironRun& run) {
    build_ground_profile(run);
    extend_ground_surface(run);
    compute_layer_cohesion(run);
    insert_embankment_layers(run);
    insert_level_lines(run);
    build_work_rows(run);
}

void run_cases(HemironRun& run) {
    std::int32_t first, end;
    // Cases run from first up to but not including end.
    get_case_range(first, end);
    std::FILE* profile = create_output_file(kPressureProfileName);
    for (std::int32_t c = first; c < end; ++c) run_case(run, c, profile);
    close_output_file(profile, kPressureProfileName);
}

void write_results(HemironRun& run) {
    // The width is stored before write_cal_ans so the written record holds it.
    run.cal_ans.first.improvement.improvement_width = run.base_width;
    write_cal_ans(run);
    // One-block improvement gets the block and tangent-circle summary, any other the split layout.
    if (checked_as_one_block(design.improve_type)) {
        write_force_summary(run);
    } else {
        write_force_summary_split(run);
    }
}

void engine_main() {
    HemironRun run;
    allocate_liquefaction_work(run);

    read_condition_files();
    read_block_file();
    find_improved_ground_origin(design.quay_ref.origin);

    stamp_run_date_time();

    prepare_soil_layers(run);
    read_cal_ans(run);
    build_soil_profile(run);
    run_cases(run);
    write_results(run);
}

}  // namespace kova::engine
