#include "engines/hemiron/force_table.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "engines/common/engine_messages.h"
#include "engines/common/input_file.h"
#include "engines/common/output_file.h"
#include "engines/hemiron/hemiron_state.h"

namespace kova::engine {

ForcePiece force_pieces[kForcePieceRows];
std::int32_t piece_cnt[2];

namespace {

std::int32_t counted_pieces(std::int32_t load_case) {
    return std::clamp(piece_cnt[load_case], 0, kForcePieceRows);
}

constexpr const char kEarthPressureKind[] = "土圧計算結果ファイル";

void write_table(const char* name, const char* kind, double total_force, double total_moment,
                 std::int32_t count) {
    std::FILE* f = std::fopen(name, "wb");
    if (!f) fail_with_message(-1, with_system_reason(open_failure_text(kind, name), errno).c_str());
    write_output_bytes(f, name, force_pieces, sizeof force_pieces);
    write_output_bytes(f, name, &total_force, 8);
    write_output_bytes(f, name, &total_moment, 8);
    write_output_bytes(f, name, &count, 4);
    close_output_file(f, name);
}

const char* by_case(std::int32_t load_case, const char* normal, const char* seismic) {
    return load_case == 0 ? normal : seismic;
}

}  // namespace

double piece_force_total(std::int32_t load_case) {
    double sum = 0.0;
    for (std::int32_t i = 0; i < counted_pieces(load_case); ++i) sum += force_pieces[i].force;
    return sum;
}

double piece_moment_total(std::int32_t load_case) {
    double sum = 0.0;
    for (std::int32_t i = 0; i < counted_pieces(load_case); ++i) sum += force_pieces[i].moment;
    return sum;
}

int write_dat_syu(std::int32_t c) {
    const ResultantRecord& r = resultant_record[c];
    write_table(by_case(c, "DAT_SYU1.DAT", "DAT_SYU2.DAT"), kEarthPressureKind, r.active_h, r.active_h_moment,
                piece_cnt[c]);
    return 0;
}

int write_dat_eki2(std::int32_t c) {
    const ResultantRecord& r = resultant_record[c];
    write_table("DAT_EKI2.DAT", "液状化土圧計算結果ファイル", r.active_h, r.active_h_moment, piece_cnt[1]);
    return 0;
}

int write_dat_jyu(std::int32_t c) {
    const ResultantRecord& r = resultant_record[c];
    write_table(by_case(c, "DAT_JYU1.DAT", "DAT_JYU2.DAT"), kEarthPressureKind, r.passive_h,
                r.passive_h_moment, piece_cnt[c]);
    return 0;
}

int write_dat_ent_active(std::int32_t c) {
    const ResultantRecord& r = resultant_record[c];
    write_table(by_case(c, "DAT_ENT1.DAT", "DAT_ENT2.DAT"), kEarthPressureKind, r.active_v, r.active_v_moment,
                piece_cnt[c]);
    return 0;
}

int write_dat_ent_passive(std::int32_t c) {
    const ResultantRecord& r = resultant_record[c];
    write_table(by_case(c, "DAT_ENT3.DAT", "DAT_ENT4.DAT"), kEarthPressureKind, r.passive_v, 0.0,
                piece_cnt[c]);
    return 0;
}

int write_dat_sui(std::int32_t c) {
    const ResultantRecord& r = resultant_record[c];
    write_table(by_case(c, "DAT_SUI1.DAT", "DAT_SUI2.DAT"), kEarthPressureKind, r.residual_water,
                r.residual_water_moment, piece_cnt[c]);
    return 0;
}

}  // namespace kova::engine
