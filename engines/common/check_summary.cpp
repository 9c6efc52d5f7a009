#include "engines/common/check_summary.h"

#include <cstring>
#include <string>

#include "engines/common/engine_frame.h"
#include "engines/common/output_file.h"
#include "platform/text_lines.h"

namespace kova::engine {

CheckSummary check_summary[2];

namespace {

constexpr const char kSummaryFileName[] = "CAL_ANZ.DAT";
// The engines' line buffer.
constexpr std::size_t kLineRoom = 255;

// Scans one line into the slots of its row; true when every item was found.
bool scan_row(const std::string& line, int row, CheckSummary& s) {
    const char* text = line.c_str();
    switch (row) {
        case 6:
            return std::sscanf(text, "%lf,%lf,%lf,%lf,%d", &s.value[6], &s.value[7], &s.value[8], &s.limit[5],
                               &s.flag[6]) == 5;
        case 7:
            return std::sscanf(text, "%lf,%lf,%d", &s.value[9], &s.limit[6], &s.flag[7]) == 3;
        case 5:
            // The second copy of the shear limit goes into the same slot again.
            return std::sscanf(text, "%lf,%lf,%d", &s.value[5], &s.limit[4], &s.flag[5]) == 3;
        default:
            return std::sscanf(text, "%lf,%lf,%d", &s.value[row], &s.limit[row], &s.flag[row]) == 3;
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

int write_check_summary() {
    const char* name = kSummaryFileName;
    std::FILE* file = create_output_file(name);
    write_check_summary_lines(file, check_summary);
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
            if (!lines.next(line)) return false;
            if (line.size() > kLineRoom) line.resize(kLineRoom);
            if (!scan_row(line, row, s)) return false;
        }
    }
    std::memcpy(cases, read, sizeof read);
    return true;
}

int read_check_summary() {
    std::FILE* file = std::fopen(kSummaryFileName, "rb");
    if (!file) engine_fatal("計算結果ファイル (CAL_ANZ.DAT) が見つかりません。", kova::MB_OK);
    bool complete = read_check_summary_lines(file, check_summary);
    std::fclose(file);
    if (!complete) {
        engine_fatal("計算結果ファイル (CAL_ANZ.DAT) の内容が正しくありません。",
                     kova::MB_OK | kova::MB_ICONERROR);
    }
    return 0;
}

}  // namespace kova::engine
