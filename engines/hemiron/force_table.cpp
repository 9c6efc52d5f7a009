#include "engines/hemiron/force_table.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "engines/common/engine_messages.h"
#include "engines/common/input_file.h"
#include "engines/common/output_file.h"
#include "engines/hemiron/hemiron_state.h"

namespace kova::engine {

namespace {

std::int32_t counted_pieces(HemironRun& run, std::int32_t load_case) {
    return std::clamp(run.piece_cnt[load_case], 0, kForcePieceRows);
}

constexpr const char kEarthPressureKind[] = "土圧計算結果ファイル";

void write_table(HemironRun& run, const char* name, const char* kind, double total_force, double total_moment,
                 std::int32_t count) {
    std::FILE* f = std::fopen(name, "wb");
    if (!f) fail_with_message(-1, with_system_reason(open_failure_text(kind, name), errno).c_str());
    write_output_bytes(f, name, run.force_pieces, sizeof run.force_pieces);
    write_output_bytes(f, name, &total_force, 8);
    write_output_bytes(f, name, &total_moment, 8);
    write_output_bytes(f, name, &count, 4);
    close_output_file(f, name);
}

const char* by_case(std::int32_t load_case, const char* normal, const char* seismic) {
    return load_case == 0 ? normal : seismic;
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

int write_dat_syu(HemironRun& run, std::int32_t c) {
    const ResultantRecord& r = run.cal_ans.first.record[c];
    write_table(run, by_case(c, "DAT_SYU1.DAT", "DAT_SYU2.DAT"), kEarthPressureKind, r.active_h,
                r.active_h_moment, run.piece_cnt[c]);
    return 0;
}

int write_dat_eki2(HemironRun& run, std::int32_t c) {
    const ResultantRecord& r = run.cal_ans.first.record[c];
    write_table(run, "DAT_EKI2.DAT", "液状化土圧計算結果ファイル", r.active_h, r.active_h_moment,
                run.piece_cnt[1]);
    return 0;
}

int write_dat_jyu(HemironRun& run, std::int32_t c) {
    const ResultantRecord& r = run.cal_ans.first.record[c];
    write_table(run, by_case(c, "DAT_JYU1.DAT", "DAT_JYU2.DAT"), kEarthPressureKind, r.passive_h,
                r.passive_h_moment, run.piece_cnt[c]);
    return 0;
}

int write_dat_ent_active(HemironRun& run, std::int32_t c) {
    const ResultantRecord& r = run.cal_ans.first.record[c];
    write_table(run, by_case(c, "DAT_ENT1.DAT", "DAT_ENT2.DAT"), kEarthPressureKind, r.active_v,
                r.active_v_moment, run.piece_cnt[c]);
    return 0;
}

int write_dat_ent_passive(HemironRun& run, std::int32_t c) {
    const ResultantRecord& r = run.cal_ans.first.record[c];
    write_table(run, by_case(c, "DAT_ENT3.DAT", "DAT_ENT4.DAT"), kEarthPressureKind, r.passive_v, 0.0,
                run.piece_cnt[c]);
    return 0;
}

int write_dat_sui(HemironRun& run, std::int32_t c) {
    const ResultantRecord& r = run.cal_ans.first.record[c];
    write_table(run, by_case(c, "DAT_SUI1.DAT", "DAT_SUI2.DAT"), kEarthPressureKind, r.residual_water,
                r.residual_water_moment, run.piece_cnt[c]);
    return 0;
}

}  // namespace kova::engine
