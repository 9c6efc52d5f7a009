/*
 * Reads, checks and writes the first-stage resultants record as raw bytes, and writes a text
 * listing of resultant sums for the normal and seismic cases. The record is treated only as a run
 * of doubles: the finite checks copy it into an array and walk it. A value that is not finite ends
 * the engine through refuse_value.
 */
#include "engines/common/resultants_file.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engines/common/engine_frame.h"
#include "engines/common/output_file.h"

namespace kova::engine {

std::size_t read_resultants_first_stage(std::FILE* file, ResultantsFirstStage& stage) {
    // Returns the byte count read, which falls short of sizeof stage when the file is shorter than
    // the record.
    return std::fread(&stage, 1, sizeof stage, file);
}

bool resultants_length_fits(std::FILE* file, int stage) {
    struct stat st {};
    if (::fstat(::fileno(file), &st) != 0) return false;
    // The file must match one stage size exactly, from the requested stage up to 4, with stages
    // counted from 1: stage 3 accepts the sizes of stages 3 and 4 only. A failed fstat also
    // refuses.
    for (int s = stage; s <= 4; ++s) {
        if (static_cast<std::size_t>(st.st_size) == kResultantsStageSizes[s - 1]) return true;
    }
    return false;
}

bool resultants_first_stage_finite(const ResultantsFirstStage& stage) {
    constexpr std::size_t kCount = sizeof stage / sizeof(double);
    // The assertion ensures the record holds only doubles with no padding, so the byte copy yields
    // every value.
    static_assert(kCount * sizeof(double) == sizeof stage, "doubles only");
    double values[kCount];
    std::memcpy(values, &stage, sizeof stage);
    for (double v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

namespace {

[[noreturn]] void refuse_value(const char* group, int item) {
    const std::string text = std::string("合力 (CAL_ANS.DAT) の値（") + group + " 第 " +
                             std::to_string(item) + " 項）が計算できません。";
    engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
}

}  // namespace

void require_finite_first_stage(const ResultantsFirstStage& stage) {
    // The box names a value by its place in the file, so the stage is walked as the doubles it is stored as.
    constexpr int kValues = sizeof stage / sizeof(double);
    double values[kValues];
    std::memcpy(values, &stage, sizeof stage);
    for (int i = 0; i < kValues; ++i) {
        if (std::isfinite(values[i])) continue;
        // Positions 0–15 form the first group, 16–45 the second, 46–75 the third and 76 onwards
        // the fourth. The item is counted from the group's start: position 50 is item 4 of the
        // third group.
        const char* group = i < 16 ? "重量合計" : i < 46 ? "常時" : i < 76 ? "地震時" : "改良幅";
        // refuse_value does not return, so only the first value that is not finite is named.
        refuse_value(group, i < 16 ? i : i < 46 ? i - 16 : i < 76 ? i - 46 : i - 76);
    }
}

void require_finite_values(const double* values, int count, const char* group) {
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) refuse_value(group, i);
    }
}

void write_resultants_first_stage(std::FILE* file, const char* file_name, const ResultantsFirstStage& stage) {
    write_output_bytes(file, file_name, &stage, sizeof stage);
}

void write_resultants_file(const ResultantsFirstStage& stage) {
    std::FILE* f = create_output_file(kResultantsFileName);
    write_resultants_first_stage(f, kResultantsFileName, stage);
    close_output_file(f, kResultantsFileName);
}

namespace {

constexpr const char kNoValue[] = "----------";

void values_line(std::FILE* f, const char* label, const double* v, int count) {
    // A count of 1 prints one value; any other count prints three columns. Each column is ten wide
    // with three decimals, after a label padded to 36 bytes.
    switch (count) {
        case 1:
            put_linef(f, "%-36s%10.3lf", label, v[0]);
            break;
        default:
            put_linef(f, "%-36s%10.3lf %10.3lf %10.3lf", label, v[0], v[1], v[2]);
            break;
    }
}

void case_block(std::FILE* f, const char* heading, const ResultantRecord& r, bool seismic) {
    put_line(f, heading);
    const double weight[3] = {r.eff_weight, r.eff_weight_body, r.eff_weight_unimproved};
    values_line(f, "有効重量の合力", weight, 3);
    const double inertia[3] = {r.inertia, r.inertia_body, r.inertia_unimproved};
    // The normal case prints ten dashes in each inertia column, the same width as a printed
    // number, so the columns stay aligned.
    if (seismic)
        values_line(f, "地震時慣性力の合力", inertia, 3);
    else
        put_linef(f, "%-36s%s %s %s", "地震時慣性力の合力", kNoValue, kNoValue, kNoValue);
    values_line(f, "主働土圧の水平成分合力", &r.active_h, 1);
    values_line(f, "残留水圧の合力", &r.residual_water, 1);
    values_line(f, "受働土圧の水平合力", &r.passive_h, 1);
    values_line(f, "主働土圧の鉛直成分合力", &r.active_v, 1);
    values_line(f, "その他の外力の水平成分合力", &r.other_h, 1);
    values_line(f, "その他の外力の鉛直成分合力", &r.other_v, 1);
    const double weight_moment[3] = {r.eff_weight_moment, r.eff_weight_body_moment,
                                     r.eff_weight_unimproved_moment};
    values_line(f, "有効重量によるモーメント", weight_moment, 3);
    const double inertia_moment[3] = {r.inertia_moment, r.inertia_body_moment, r.inertia_unimproved_moment};
    if (seismic)
        values_line(f, "地震時慣性力によるモーメント", inertia_moment, 3);
    else
        put_linef(f, "%-36s%s %s %s", "地震時慣性力によるモーメント", kNoValue, kNoValue, kNoValue);
    values_line(f, "主働土圧水平成分によるモーメント", &r.active_h_moment, 1);
    values_line(f, "残留水圧によるモーメント", &r.residual_water_moment, 1);
    values_line(f, "受働土圧水平成分によるモーメント", &r.passive_h_moment, 1);
    values_line(f, "主働土圧の鉛直成分によるモーメント", &r.active_v_moment, 1);
    values_line(f, "その他の外力の水平成分モーメント", &r.other_h_moment, 1);
    values_line(f, "その他の外力の鉛直成分モーメント", &r.other_v_moment, 1);
}

}  // namespace

void write_resultants_text(std::FILE* file, const ResultantRecord record[2]) {
    // record[0] is the normal case and record[1] the seismic one, with a blank line between the
    // two blocks.
    case_block(file, "【常時】", record[0], false);
    put_line(file, "");
    case_block(file, "【地震時】", record[1], true);
}

void write_resultants_text_file(const ResultantRecord record[2]) {
    std::FILE* f = create_output_file(kResultantsTextName);
    write_resultants_text(f, record);
    close_output_file(f, kResultantsTextName);
}

}  // namespace kova::engine
