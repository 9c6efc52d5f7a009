/*
 * Writes the force tables of one load case. Each writer pairs the run's shared piece table with
 * one force and moment pair of the case's ResultantRecord and hands them to write_table.
 * write_table checks the whole table for soundness before it creates the file, then writes pieces,
 * total force, total moment and count in that order. The writers and the two total functions read
 * force_pieces as it stands, so they belong after the builder of that force kind and before the
 * next builder overwrites the table.
 */
#include "engines/hemiron/force_table.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engines/common/finite_format.h"
#include "engines/common/force_table_file.h"
#include "engines/common/output_file.h"
#include "engines/hemiron/hemiron_state.h"

namespace kova::engine {

namespace {

// Clamps the case's piece count to the table size: a negative count sums nothing, and a count
// above kForcePieceRows stops at the last piece.
std::int32_t counted_pieces(HemironRun& run, std::int32_t load_case) {
    return std::clamp(run.piece_cnt[load_case], 0, kForcePieceRows);
}

void write_table(HemironRun& run, const char* name, const char* kind, double total_force, double total_moment,
                 std::int32_t count) {
    // Its readers refuse a table with a value never computed: it is not written with one.
    ForceTable table;
    std::copy(std::begin(run.force_pieces), std::end(run.force_pieces), std::begin(table.pieces));
    table.total_force = total_force;
    table.total_moment = total_moment;
    table.count = count;
    // The soundness test runs on a copy holding exactly the bytes about to be written, and it runs
    // before create_binary_file is called.
    if (!force_table_sound(table)) refuse_non_finite_output(name);
    std::FILE* f = create_binary_file(name, kind);
    // File layout: the whole piece array, then total force and total moment as 8-byte doubles,
    // then the 4-byte count. The count written is the unclamped piece_cnt the caller passes.
    write_output_bytes(f, name, run.force_pieces, sizeof run.force_pieces);
    write_output_bytes(f, name, &total_force, 8);
    write_output_bytes(f, name, &total_moment, 8);
    write_output_bytes(f, name, &count, 4);
    close_output_file(f, name);
}

}  // namespace

double piece_force_total(HemironRun& run, std::int32_t load_case) {
    double sum = 0.0;
    for (std::int32_t i = 0; i < counted_pieces(run, load_case); ++i) sum += run.force_pieces[i].force;
    return sum;
}

double piece_moment_total(HemironRun& run, std::int32_t load_case) {
    double sum = 0.0;
    for (std::int32_t i = 0; i < counted_pieces(run, load_case); ++i) sum += run.force_pieces[i].moment;
    return sum;
}

void write_dat_syu(HemironRun& run, std::int32_t c) {
    const ResultantRecord& r = run.cal_ans.first.record[c];
    write_table(run, kActiveHorizontalTables.of_case(c), kEarthPressureFileKind, r.active_h,
                r.active_h_moment, run.piece_cnt[c]);
}

void write_dat_eki2(HemironRun& run, std::int32_t c) {
    const ResultantRecord& r = run.cal_ans.first.record[c];
    // The totals come from record[c], but the count is always the seismic one, piece_cnt[1],
    // whatever c is.
    write_table(run, kLiquefiedTableName, kLiquefiedFileKind, r.active_h, r.active_h_moment,
                run.piece_cnt[1]);
}

void write_dat_jyu(HemironRun& run, std::int32_t c) {
    const ResultantRecord& r = run.cal_ans.first.record[c];
    write_table(run, kPassiveHorizontalTables.of_case(c), kEarthPressureFileKind, r.passive_h,
                r.passive_h_moment, run.piece_cnt[c]);
}

void write_dat_ent_active(HemironRun& run, std::int32_t c) {
    const ResultantRecord& r = run.cal_ans.first.record[c];
    write_table(run, kActiveVerticalTables.of_case(c), kEarthPressureFileKind, r.active_v, r.active_v_moment,
                run.piece_cnt[c]);
}

void write_dat_ent_passive(HemironRun& run, std::int32_t c) {
    const ResultantRecord& r = run.cal_ans.first.record[c];
    // The total moment is written as 0.0 for this kind, whatever the record holds.
    write_table(run, kPassiveVerticalTables.of_case(c), kEarthPressureFileKind, r.passive_v, 0.0,
                run.piece_cnt[c]);
}

void write_dat_sui(HemironRun& run, std::int32_t c) {
    const ResultantRecord& r = run.cal_ans.first.record[c];
    write_table(run, kResidualWaterTables.of_case(c), kEarthPressureFileKind, r.residual_water,
                r.residual_water_moment, run.piece_cnt[c]);
}

}  // namespace kova::engine
