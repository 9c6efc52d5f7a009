#include "engines/common/check_summary.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engines/common/calc_file_input.h"
#include "engines/common/damaged_file.h"
#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"
#include "engines/common/output_file.h"
#include "platform/text_lines.h"

namespace kova::engine {

namespace {

constexpr const char kSummaryFileName[] = "CAL_ANZ.DAT";

// Reads one line of a row as count finite numbers and a flag of 0 or 1, nothing else.
bool scan_row_items(const std::string& line, double* values, int count, int32_t& flag) {
    std::size_t last = line.rfind(',');
    if (last == std::string::npos) return false;
    if (!CalcFileInput::scan_exact_doubles(line.substr(0, last).c_str(), values, count)) return false;
    int32_t f = -1;
    if (!CalcFileInput::scan_exact_ints(line.c_str() + last + 1, &f, 1) || (f != 0 && f != 1)) return false;
    flag = f;
    return true;
}

// Scans one line into the slots of its row; true when it holds every item and nothing else.
bool scan_row(const std::string& line, int row, CheckSummary& s) {
    double v[4];
    switch (row) {
        case 6:
            if (!scan_row_items(line, v, 4, s.flag[6])) return false;
            s.value[6] = v[0], s.value[7] = v[1], s.value[8] = v[2], s.limit[5] = v[3];
            return true;
        case 7:
            if (!scan_row_items(line, v, 2, s.flag[7])) return false;
            s.value[9] = v[0], s.limit[6] = v[1];
            return true;
        case 5:
            // The second copy of the shear limit goes into the same slot again.
            if (!scan_row_items(line, v, 2, s.flag[5])) return false;
            s.value[5] = v[0], s.limit[4] = v[1];
            return true;
        default:
            if (!scan_row_items(line, v, 2, s.flag[row])) return false;
            s.value[row] = v[0], s.limit[row] = v[1];
            return true;
    }
}

}  // namespace

void write_check_summary_lines(std::FILE* file, const CheckSummary cases[2]) {
    for (int c = 0; c < 2; ++c) {
        const CheckSummary& s = cases[c];
        put_linef(file, "%lf,%lf,%d", s.value[0], s.limit[0], s.flag[0]);
        put_linef(file, "%lf,%lf,%d", s.value[1], s.limit[1], s.flag[1]);
        put_linef(file, "%lf,%lf,%d", s.value[2], s.limit[2], s.flag[2]);
        put_linef(file, "%lf,%lf,%d", s.value[3], s.limit[3], s.flag[3]);
        put_linef(file, "%lf,%lf,%d", s.value[4], s.limit[4], s.flag[4]);
        // The short-wall shear has no limit of its own: it repeats the shear limit.
        put_linef(file, "%lf,%lf,%d", s.value[5], s.limit[4], s.flag[5]);
        put_linef(file, "%lf,%lf,%lf,%lf,%d", s.value[6], s.value[7], s.value[8], s.limit[5], s.flag[6]);
        put_linef(file, "%lf,%lf,%d", s.value[9], s.limit[6], s.flag[7]);
    }
}

namespace {

// A check whose value or limit could not be computed is never written as a verdict.
void require_finite_summary(const CheckSummary cases[2]) {
    static const char* const kValueNames[10] = {"滑動の安全率",     "転倒の安全率",   "地盤反力 q1",
                                                "端趾圧",           "せん断応力度",   "短壁のせん断応力度",
                                                "抜け出しの安全率", "短壁下端の標高", "抜け出しの検討位置",
                                                "内部応力"};
    static const char* const kLimitNames[7] = {
        "所要安全率（滑動）", "所要安全率（転倒）",     "許容支持力 qa", "許容圧縮応力度",
        "許容せん断応力度",   "所要安全率（抜け出し）", "設計基準強度"};
    for (int c = 0; c < 2; ++c) {
        const char* name = nullptr;
        for (int i = 0; i < 10 && !name; ++i) {
            if (!std::isfinite(cases[c].value[i])) name = kValueNames[i];
        }
        for (int i = 0; i < 7 && !name; ++i) {
            if (!std::isfinite(cases[c].limit[i])) name = kLimitNames[i];
        }
        if (!name) continue;
        std::string text = std::string("計算結果ファイル (CAL_ANZ.DAT) の値（") +
                           (c == 0 ? "常時 " : "地震時 ") + name + "）が計算できません。";
        engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
    }
}

}  // namespace

int write_check_summary(const CheckSummary (&cases)[2]) {
    require_finite_summary(cases);
    const char* name = kSummaryFileName;
    std::FILE* file = create_output_file(name);
    write_check_summary_lines(file, cases);
    close_output_file(file, name);
    return 0;
}

bool read_check_summary_lines(std::FILE* file, CheckSummary cases[2]) {
    CheckSummary read[2];
    std::memcpy(read, cases, sizeof read);
    kova::LineReader lines(file);
    std::string line;
    for (CheckSummary& s : read) {
        for (int row = 0; row < 8; ++row) {
            if (!lines.next(line) || !scan_row(line, row, s)) return false;
        }
    }
    std::memcpy(cases, read, sizeof read);
    return true;
}

int read_check_summary(CheckSummary (&cases)[2]) {
    std::FILE* file = open_input_file(kSummaryFileName, "計算結果ファイル (CAL_ANZ.DAT)");
    bool complete = read_check_summary_lines(file, cases);
    std::fclose(file);
    if (!complete) fail_damaged_file("計算結果ファイル (CAL_ANZ.DAT)");
    return 0;
}

}  // namespace kova::engine
