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
    EXPECT_NEAR(*SandySafetyFactor(1.2339995, 10, 10), 1.234, 1e-12);
    EXPECT_NEAR(*SandySafetyFactor(1.2338, 10, 10), 1.233, 1e-12);
    // 1125/(1000.5/10) = 11.2443…
    EXPECT_NEAR(*SandySafetyFactor(1125, 1000.5, 10), 11.244, 1e-12);
    EXPECT_FALSE(SandySafetyFactor(1125, 0, 10));
    EXPECT_FALSE(SandySafetyFactor(1125, 1000.5, 0));
    EXPECT_FALSE(SandySafetyFactor(std::nullopt, 1000.5, 10));
}

TEST(OutsideChartNote, NamesTheRowsOutsideTheirCharts) {
    EXPECT_EQ(OutsideChartNote(false, false), "");
    const std::string rest =
        "の点(|ε|,tanθ)は図表の範囲外の為、Ｎを0としました。設計基準の図表から読み取ったＮを入力して下さい。";
    EXPECT_EQ(OutsideChartNote(true, false), "※常時" + rest);
    EXPECT_EQ(OutsideChartNote(true, true), "※常時と地震時" + rest);
}

TEST(NotComputed, QuotientsAndTheirMark) {
    EXPECT_FALSE(Quotient(1, 0));
    EXPECT_FALSE(RoundedQuotient(0, 0));
    // 123.456/1000.5 = 0.12339… to 0.001
    EXPECT_NEAR(*RoundedQuotient(123.456, 1000.5), 0.123, 1e-12);
    EXPECT_EQ(ShownFixed(std::nullopt, 3), "***");
    EXPECT_EQ(ShownFixed(-0.0004, 3), "0.000");
    EXPECT_EQ(ShownFixed(2.5, 2), "2.50");
}

}  // namespace
}  // namespace kova
