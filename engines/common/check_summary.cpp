#include "engines/common/check_summary.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engines/common/damaged_file.h"
#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"
#include "engines/common/output_file.h"
#include "engines/common/resultants_stage3.h"
#include "verdict_table/check_summary_lines.h"

namespace kova::engine {

// A result the engines could not compute goes into the verdict table as its value without a number.
static_assert(kResultNotComputed == kNoCheckValue);

namespace {

constexpr const char kSummaryFileName[] = "CAL_ANZ.DAT";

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
    kova::write_check_summary_lines(file, cases);
    close_output_file(file, name);
    return 0;
}

int read_check_summary(CheckSummary (&cases)[2]) {
    std::FILE* file = open_input_file(kSummaryFileName, "計算結果ファイル (CAL_ANZ.DAT)");
    bool complete = kova::read_check_summary_lines(file, cases);
    std::fclose(file);
    if (!complete) fail_damaged_file("計算結果ファイル (CAL_ANZ.DAT)");
    return 0;
}

}  // namespace kova::engine
