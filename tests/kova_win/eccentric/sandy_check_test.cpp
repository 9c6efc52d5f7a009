/*
 * Tests the sandy-soil bearing capacity and safety factor, the notes for chart points outside
 * their charts, and the quotient and display helpers. Each computation returns an empty optional
 * when an input is missing or a divisor is zero.
 */
#include "kova_win/eccentric/sandy_check.h"

#include <gtest/gtest.h>

#include "kova_win/eccentric/not_computed.h"

namespace kova {
namespace {

TEST(SandyCheck, BearingCapacityAndTheSafetyFactorCutToAThousandth) {
    // (γ·B)·N/2 = 18·2.5·3.7/2 = 83.25
    EXPECT_DOUBLE_EQ(*SandyBearingCapacity(18, 2.5, 3.7), 83.25);
    EXPECT_FALSE(SandyBearingCapacity(18, 2.5, std::nullopt));
    // V/B = 1: F is qa cut toward zero, forgiving a thousandth of a step.
    EXPECT_NEAR(*SandySafetyFactor(1.2349, 10, 10), 1.234, 1e-12);
    // 1.2339995 falls short of 1.234 by 0.0000005, within a thousandth of the 0.001 step, so it
    // counts as 1.234.
    EXPECT_NEAR(*SandySafetyFactor(1.2339995, 10, 10), 1.234, 1e-12);
    // 0.0002 short is beyond that allowance, so the value is cut to 1.233.
    EXPECT_NEAR(*SandySafetyFactor(1.2338, 10, 10), 1.233, 1e-12);
    // 1125/(1000.5/10) = 11.2443…
    EXPECT_NEAR(*SandySafetyFactor(1125, 1000.5, 10), 11.244, 1e-12);
    // A zero V or B gives no divisor for qa, so there is no factor.
    EXPECT_FALSE(SandySafetyFactor(1125, 0, 10));
    EXPECT_FALSE(SandySafetyFactor(1125, 1000.5, 0));
    EXPECT_FALSE(SandySafetyFactor(std::nullopt, 1000.5, 10));
}

TEST(OutsideChartNote, NamesTheRowsOutsideTheirChartsAndBreaksBetweenPhrases) {
    using enum ChartNote;
    EXPECT_EQ(OutsideChartNote(kInside, kInside), "");
    const std::string invite =
        "の点(|ε|,tanθ)は図表の範囲外の為、Ｎを0としました。\n設計基準の図表から読み取ったＮを入力して下さい。";
    const std::string entered = "の点(|ε|,tanθ)は図表の範囲外の為、Ｎは入力された値です。";
    EXPECT_EQ(OutsideChartNote(kNotRead, kInside), "※常時" + invite);
    EXPECT_EQ(OutsideChartNote(kNotRead, kNotRead), "※常時と地震時" + invite);
    EXPECT_EQ(OutsideChartNote(kInside, kEntered), "※地震時" + entered);
    // The first argument is the ordinary case, the second the seismic one. Here the seismic
    // not-read phrase comes first and the ordinary entered one second, joined by a line break.
    EXPECT_EQ(OutsideChartNote(kEntered, kNotRead), "※地震時" + invite + "\n※常時" + entered);
    EXPECT_EQ(OutsideChartReportNote(kInside), "");
    EXPECT_EQ(OutsideChartReportNote(kNotRead), "※図表の範囲外の為、Ｎを0とした");
    EXPECT_EQ(OutsideChartReportNote(kEntered), "※図表の範囲外の為、入力されたＮ");
}

TEST(NotComputed, QuotientsAndTheirMark) {
    EXPECT_FALSE(Quotient(1, 0));
    EXPECT_FALSE(RoundedQuotient(0, 0));
    // 123.456/1000.5 = 0.12339… to 0.001
    EXPECT_NEAR(*RoundedQuotient(123.456, 1000.5), 0.123, 1e-12);
    EXPECT_EQ(ShownFixed(std::nullopt, 3), "***");
    // A value that rounds to zero shows without its minus sign.
    EXPECT_EQ(ShownFixed(-0.0004, 3), "0.000");
    EXPECT_EQ(ShownFixed(2.5, 2), "2.50");
}

}  // namespace
}  // namespace kova
