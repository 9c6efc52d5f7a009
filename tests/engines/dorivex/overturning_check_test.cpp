/*
 * Checks compute_overturning and write_overturning_report together. Each test fills a
 * ResultantRecord with moments and computes a result, and some tests hand that same result to the
 * writer. The factor is Mr / Mo cut toward zero at three decimals, and it passes when it reaches
 * the required value, except that a required value of 0 never passes. written captures what the
 * writer puts into its file, and cp932_lines builds the expected bytes from UTF-8 lines, so each
 * page is compared byte for byte.
 */
#include "engines/dorivex/overturning_check.h"

#include <gtest/gtest.h>

#include "design_record/design_record.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {
using kova::test::cp932_lines;
using kova::test::failure_of;
using kova::test::same_bytes;
using kova::test::written;

// The cut decides the verdict: rounding 1.0995 would give 1.100 and pass, while the cut gives
// 1.099, which falls below 1.1 and fails.
TEST(Overturning, SafetyFactorIsCutTowardZeroAgainstTheRequiredValue) {
    ResultantRecord r{};
    r.eff_weight_moment = 1099.5;  // Mr / Mo = 1.0995
    r.active_h_moment = 1000.0;
    OverturningResult o = compute_overturning(r, 1.1);
    EXPECT_DOUBLE_EQ(o.fs, 1.099);
    EXPECT_FALSE(o.pass);

    r.eff_weight_moment = 1100.0;  // exactly the required value passes
    o = compute_overturning(r, 1.1);
    // 1100 / 1000 gives 1.1 with nothing to cut, so the comparison with the required value must
    // include equality.
    EXPECT_DOUBLE_EQ(o.fs, 1.1);
    EXPECT_TRUE(o.pass);
}

// Against a required factor of 0 every factor would pass: not satisfied, and the page says why.
TEST(Overturning, ARequiredFactorOfZeroIsNotSatisfiedAndSaysWhy) {
    ResultantRecord r{};
    r.eff_weight_moment = 2000.0;
    r.active_h_moment = 1000.0;
    // Mr / Mo stays 2000 / 1000 = 2.0 in every case, so only the required value moves the verdict:
    // 1e-9 and 2.0 pass and 2.001 fails.
    const struct {
        double required;
        bool pass;
        const char* verdict;
    } cases[] = {{0.0, false, "ＯＵＴ（所要安全率が０）"},
                 {1e-9, true, "Ｏ.Ｋ."},
                 {2.0, true, "Ｏ.Ｋ."},
                 {2.001, false, "ＯＵＴ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.required);
        const OverturningResult o = compute_overturning(r, c.required);
        EXPECT_DOUBLE_EQ(o.fs, 2.0);
        EXPECT_EQ(o.pass, c.pass);
        const std::string page = written(
            [&](std::FILE* f) { write_overturning_report(f, kova::kNormalCase, r, c.required, 0, o); });
        // In the normal layout the verdict is the line tagged 13, and only the end of the page is
        // compared; the assertion keeps page.size() - last.size() from wrapping below zero.
        const std::string last = cp932_lines({std::string("13  ") + c.verdict});
        ASSERT_GE(page.size(), last.size());
        EXPECT_EQ(page.substr(page.size() - last.size()), last);
    }
}

TEST(Overturning, SumsEveryMomentSlotOfItsSide) {
    ResultantRecord r{};
    r.eff_weight_moment = 1;  // resisting: weight, active vertical, passive, other vertical, adhesion
    r.active_v_moment = 2;
    r.passive_h_moment = 4;
    r.other_v_moment = 8;
    r.adhesion_active_moment = 16;
    r.inertia_moment = 100;  // overturning: inertia, residual water, hydrodynamic, active, other horizontal
    r.residual_water_moment = 200;
    r.hydrodynamic_moment = 400;
    r.active_h_moment = 800;
    r.other_h_moment = 1600;
    r.eff_weight_body_moment = r.eff_weight_unimproved_moment = r.inertia_body_moment =
        r.inertia_unimproved_moment = 1e6;  // moments of the split weights take no part
    // Each slot holds a different power of two, times 100 on the overturning side, so the sums 31
    // and 3100 show that every slot is counted exactly once; 31 / 3100 = 0.01.
    OverturningResult o = compute_overturning(r, 0.0);
    EXPECT_DOUBLE_EQ(o.Mr, 31.0);
    EXPECT_DOUBLE_EQ(o.Mo, 3100.0);
    EXPECT_DOUBLE_EQ(o.fs, 0.01);
}

TEST(Overturning, SeismicReportAddsTheInertiaAndHydrodynamicMoments) {
    ResultantRecord r{};
    r.eff_weight_moment = 5000;
    r.active_v_moment = 700;
    r.adhesion_active_moment = 80;
    r.other_v_moment = 150;
    r.passive_h_moment = 100;
    r.inertia_moment = 800;
    r.residual_water_moment = 120;
    r.active_h_moment = 1100;
    r.other_h_moment = 60;
    r.hydrodynamic_moment = 100;
    // Mr = 6030, Mo = 2180, Fs = 2.76605 -> 2.766
    OverturningResult o = compute_overturning(r, 1.1);
    // Load case 1 with backfill option 0. Tags 05 and 23 carry the inertia (800) and hydrodynamic
    // (100) moments, and the verdict moves to tag 14, where the normal page has it at 13.
    std::string text = written([&](std::FILE* f) { write_overturning_report(f, 1, r, 1.1, 0, o); });
    EXPECT_TRUE(same_bytes(
        text, cp932_lines({
                  "$1  JS_TEN01.PFM", "00   1.1",       "01    5000.000", "02     700.000", "20      80.000",
                  "21     150.000",   "03     100.000", "04    6030.000", "05     800.000", "06     120.000",
                  "07    1100.000",   "22      60.000", "23     100.000", "08    2180.000", "09    6030.000",
                  "10    2180.000",   "11   2.766",     "12  ＞ ",        "13   1.100",     "14  Ｏ.Ｋ.",
              })));
    // The backfill option chooses the "1e" layout whatever else is set.
    text = written([&](std::FILE* f) { write_overturning_report(f, 0, r, 1.1, 1, o); });
    // Eighteen bytes are the sixteen of the template line plus CR LF, here with load case 0.
    EXPECT_EQ(text.substr(0, 18), "$1  JY_TEN1e.PFM\r\n");
}

// Only a resisting moment is set, so Mo is 0 and Mr / Mo has no value; failure_of captures the
// refusal and its box text names the factor.
TEST(Overturning, NoOverturningMomentIsRefused) {
    ResultantRecord r{};
    r.eff_weight_moment = 100;
    EXPECT_EQ(failure_of([&] { compute_overturning(r, 1.2); }).box(),
              "error: 転倒の安全率 Fs が計算できません。");
}

}  // namespace
