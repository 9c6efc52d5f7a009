#include "engines/dorivex/overturning_check.h"

#include <gtest/gtest.h>

#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {
using kova::test::cp932_lines;
using kova::test::failure_of;
using kova::test::same_bytes;
using kova::test::written;

TEST(Overturning, SafetyFactorIsCutTowardZeroAgainstTheRequiredValue) {
    ResultantSlots r{};
    r[16] = 1099.5;  // Mr / Mo = 1.0995
    r[22] = 1000.0;
    OverturningResult o = compute_overturning(r, 1.1);
    EXPECT_DOUBLE_EQ(o.fs, 1.099);
    EXPECT_FALSE(o.pass);

    r[16] = 1100.0;  // exactly the required value passes
    o = compute_overturning(r, 1.1);
    EXPECT_DOUBLE_EQ(o.fs, 1.1);
    EXPECT_TRUE(o.pass);
}

TEST(Overturning, SumsEveryMomentSlotOfItsSide) {
    ResultantSlots r{};
    r[16] = 1;  // resisting: weight, active vertical, passive, other vertical, adhesion
    r[26] = 2;
    r[25] = 4;
    r[28] = 8;
    r[29] = 16;
    r[19] = 100;  // overturning: inertia, residual water, hydrodynamic, active, other horizontal
    r[23] = 200;
    r[24] = 400;
    r[22] = 800;
    r[27] = 1600;
    r[17] = r[18] = r[20] = r[21] = 1e6;  // moments of the split weights take no part
    OverturningResult o = compute_overturning(r, 0.0);
    EXPECT_DOUBLE_EQ(o.Mr, 31.0);
    EXPECT_DOUBLE_EQ(o.Mo, 3100.0);
    EXPECT_DOUBLE_EQ(o.fs, 0.01);
}

TEST(Overturning, SeismicReportAddsTheInertiaAndHydrodynamicMoments) {
    ResultantSlots r{};
    r[16] = 5000;
    r[26] = 700;
    r[29] = 80;
    r[28] = 150;
    r[25] = 100;
    r[19] = 800;
    r[23] = 120;
    r[22] = 1100;
    r[27] = 60;
    r[24] = 100;
    // Mr = 6030, Mo = 2180, Fs = 2.76605 -> 2.766
    OverturningResult o = compute_overturning(r, 1.1);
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
    EXPECT_EQ(text.substr(0, 18), "$1  JY_TEN1e.PFM\r\n");
}

TEST(Overturning, NoOverturningMomentIsRefused) {
    ResultantSlots r{};
    r[16] = 100;
    EXPECT_EQ(failure_of([&] { compute_overturning(r, 1.2); }).box(),
              "error: 転倒の安全率 Fs が計算できません。");
}

}  // namespace
