#include "engines/common/check_summary.h"

#include <cmath>
#include <cstdio>
#include <iterator>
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

template <typename Slot>
struct SlotName {
    Slot slot;
    const char* name;
};

// Every slot by name, in slot order: the first that is not finite is named.
constexpr SlotName<ValueSlot> kValueNames[] = {
    {kSlidingValue, "滑動の安全率"},
    {kOverturningValue, "転倒の安全率"},
    {kGroundReactionValue, "地盤反力 q1"},
    {kToePressureValue, "端趾圧"},
    {kShearValue, "せん断応力度"},
    {kShortWallShearValue, "短壁のせん断応力度"},
    {kPullOutValue, "抜け出しの安全率"},
    {kShortWallBottomValue, "短壁下端の標高"},
    {kPullOutLevelValue, "抜け出しの検討位置"},
    {kInternalStressValue, "内部応力"},
};
constexpr SlotName<LimitSlot> kLimitNames[] = {
    {kSlidingLimit, "所要安全率（滑動）"},  {kOverturningLimit, "所要安全率（転倒）"},
    {kBearingLimit, "許容支持力 qa"},       {kToePressureLimit, "許容圧縮応力度"},
    {kShearLimit, "許容せん断応力度"},      {kPullOutLimit, "所要安全率（抜け出し）"},
    {kInternalStressLimit, "設計基準強度"},
};
static_assert(std::size(kValueNames) == kValueSlots && std::size(kLimitNames) == kLimitSlots);

// A check whose value or limit could not be computed is never written as a verdict.
void require_finite_summary(const CheckSummary cases[2]) {
    for (int c = 0; c < 2; ++c) {
        const char* name = nullptr;
        for (const SlotName<ValueSlot>& v : kValueNames) {
            if (!name && !std::isfinite(cases[c].value[v.slot])) name = v.name;
        }
        for (const SlotName<LimitSlot>& l : kLimitNames) {
            if (!name && !std::isfinite(cases[c].limit[l.slot])) name = l.name;
        }
        if (!name) continue;
        std::string text = std::string("計算結果ファイル (CAL_ANZ.DAT) の値（") +
                           (c == 0 ? "常時 " : "地震時 ") + name + "）が計算できません。";
        engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
    }
}

}  // namespace

void write_check_summary(const CheckSummary (&cases)[2]) {
    require_finite_summary(cases);
    const char* name = kSummaryFileName;
    std::FILE* file = create_output_file(name);
    kova::write_check_summary_lines(file, cases);
    close_output_file(file, name);
}

void read_check_summary(CheckSummary (&cases)[2]) {
    std::FILE* file = open_input_file(kSummaryFileName, "計算結果ファイル (CAL_ANZ.DAT)");
    bool complete = kova::read_check_summary_lines(file, cases);
    std::fclose(file);
    if (!complete) fail_damaged_file("計算結果ファイル (CAL_ANZ.DAT)");
}

}  // namespace kova::engine
