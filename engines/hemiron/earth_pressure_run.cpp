#include "engines/hemiron/earth_pressure_run.h"

#include <algorithm>
#include <cstdio>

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

void zero_pieces(std::int32_t c) {
    for (std::int32_t i = 0; i < std::clamp(piece_cnt[c], 0, kForcePieceRows); ++i) {
        force_pieces[i].force = 0.0;
        force_pieces[i].moment = 0.0;
    }
    piece_cnt[c] = 0;
}

// The force pieces of every kind, their sums in the case's record and the force tables, in the order
// in which each table must see the record.
void force_tables(std::int32_t c) {
    ResultantRecord& r = resultant_record[c];
    build_active_force_items();
    r.active_h = piece_force_total(c);
    r.active_h_moment = piece_moment_total(c);
    write_dat_syu(c);

    if (c == 1) {
        build_liquefaction_force_items();
        r.active_h += piece_force_total(c);
        r.active_h_moment += piece_moment_total(c);
    }
    write_dat_eki2(c);

    build_passive_force_items();
    r.passive_h = piece_force_total(c);
    r.passive_h_moment = piece_moment_total(c);
    write_dat_jyu(c);

    build_active_vertical_items();
    r.active_v = 0.0;
    r.active_v_moment = 0.0;
    if (design.cst_value.BackfillVerticalOption == 0) {
        r.active_v = piece_force_total(c);
        r.active_v_moment = piece_moment_total(c);
    } else {
        zero_pieces(c);
    }
    write_dat_ent_active(c);

    build_passive_vertical_items();
    r.passive_v = 0.0;
    if (design.cst_value.BackfillVerticalOption == 0) {
        r.passive_v = piece_force_total(c);
    } else {
        zero_pieces(c);
    }
    write_dat_ent_passive(c);

    build_water_force_items();
    r.residual_water = piece_force_total(c);
    r.residual_water_moment = piece_moment_total(c);
    write_dat_sui(c);
}

void run_case(std::int32_t c, std::FILE* profile) {
    set_case_flags(c);
    cur_case = c;
    prepare_normal_case();
    prepare_seismic_case();

    const bool liquefied = liquefied_row_exists();
    if (c == 1 && liquefied) {
        fill_liquefaction_work();
        liquefied_layer_depths(*land_liquefaction, design.tide_level[1]);
        liquefied_layer_depths(*sea_liquefaction, design.tide_level[1]);
    }
    compute_active_pressures();
    compute_passive_pressures();
    compute_residual_water_pressure();
    if (c == 1) {
        liquefied_layer_pressure(*land_liquefaction);
        liquefied_layer_pressure(*sea_liquefaction);
    }
    merge_liquefaction_results();
    write_pressure_profile_block(profile);

    force_tables(c);

    add_other_external_forces();
    ResultantRecord& r = resultant_record[c];
    r.other_h = pressure_common.other_h_sum[c];
    r.other_h_moment = pressure_common.other_h_moment[c];
    r.other_v = pressure_common.other_v_sum[c];
    r.other_v_moment = pressure_common.other_v_moment[c];

    write_dat_prn(c, earth_pressure);
}

}  // namespace

void reset_run_state() {
    surcharge_ref_row = -1;
    rwl_row = -1;
    land_start = -1;
    sea_start = -1;
    sea_lwl_row = -1;
    land_row_cnt = 0;
    sea_row_cnt = 0;
    ground_pt_cnt = 0;
    piece_cnt[0] = 0;
    piece_cnt[1] = 0;
}

void clear_layer_tables() {
    std::fill(std::begin(ground_profile), std::end(ground_profile), GroundProfilePoint{});
    std::fill(std::begin(land_rows), std::end(land_rows), LandWorkRow{});
    std::fill(std::begin(sea_rows), std::end(sea_rows), SeaWorkRow{});
    std::fill(std::begin(active_results), std::end(active_results), ActiveResultRow{});
    std::fill(std::begin(passive_results), std::end(passive_results), PassiveResultRow{});
    std::fill(std::begin(force_pieces), std::end(force_pieces), ForcePiece{});
    double pw = pressure_common.pw;
    pressure_common = PressureCommonBlock{};
    pressure_common.pw = pw;
    for (SeaWorkRow& w : sea_rows) w.always_one = 1;
}

void set_case_flags(std::int32_t c) {
    for (std::int32_t i = 0; i + 1 < land_layer_cnt; ++i) {
        land_rows[i].liquefied = c == 0 ? 0 : land_layers[i].liquefied;
        land_rows[i].mud_gamma = land_layers[i].mud_gamma;
    }
    for (std::int32_t i = 0; i + 1 < sea_layer_cnt; ++i) {
        sea_rows[i].liquefied = c == 0 ? 0 : sea_layers[i].liquefied;
        sea_rows[i].mud_gamma = sea_layers[i].mud_gamma;
    }
}

bool liquefied_row_exists() {
    for (std::int32_t i = std::max(land_start, 0); i + 1 < land_row_cnt; ++i) {
        if (land_rows[i].liquefied == 1) return true;
    }
    for (std::int32_t i = std::max(sea_start, 0); i + 1 < sea_row_cnt; ++i) {
        if (sea_rows[i].liquefied == 1) return true;
    }
    return false;
}

void engine_main() {
    allocate_liquefaction_work();
    reset_run_state();
    clear_layer_tables();

    read_condition_files();
    read_block_file();
    find_improved_ground_origin(design.quay_ref.origin);

    stamp_run_date_time();

    clear_unused_inputs();
    check_surcharge_overlap();
    check_soil_layers();
    copy_land_layers();
    copy_sea_layers();
    add_improved_body_base();
    read_cal_ans();
    build_ground_profile();
    extend_ground_surface();
    compute_layer_cohesion();
    insert_embankment_layers();
    insert_level_lines();
    build_work_rows();

    std::int32_t first, end;
    get_case_range(first, end);
    std::FILE* profile = create_output_file(kPressureProfileName);
    for (std::int32_t c = first; c < end; ++c) run_case(c, profile);
    close_output_file(profile, kPressureProfileName);

    improvement_block.improvement_width = base_width;
    write_cal_ans();
    if (design.improve_type == 0 || design.improve_type == 2) {
        write_force_summary();
    } else {
        write_force_summary_split();
    }
}

}  // namespace kova::engine
