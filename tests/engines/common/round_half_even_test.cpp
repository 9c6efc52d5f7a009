#include "engines/common/round_half_even.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kova::engine;

namespace {

struct Case {
    double value, decimals, expected;
};

class RoundHalfEven : public ::testing::TestWithParam<Case> {};

TEST_P(RoundHalfEven, GivesTheWorkedValue) {
    const Case& c = GetParam();
    EXPECT_DOUBLE_EQ(round_half_even(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, RoundHalfEven,
                         ::testing::Values(
                             // ties go to the even neighbour, on either sign
                             Case{2.0005, 3, 2.000}, Case{2.0015, 3, 2.002}, Case{-2.0015, 3, -2.002},
                             Case{-2.0005, 3, -2.000}, Case{2.00049, 3, 2.000}, Case{2.00051, 3, 2.001},
                             // a fraction within 0.0001 of one half is a tie: 2001.49995 goes up to the even
                             // 2002, where rounding to the nearest would give 2001; 2000.49995 stays at 2000
                             Case{2.00149995, 3, 2.002}, Case{2.00049995, 3, 2.000},
                             // just outside the band: ordinary rounding
                             Case{2.00149985, 3, 2.001}, Case{2.00050015, 3, 2.001},
                             // other numbers of decimals: 2 for surcharges, 4 for coefficients, 1, 0, 8
                             Case{12.345, 2, 12.34}, Case{12.355, 2, 12.36}, Case{0.30145, 4, 0.3014},
                             Case{0.30155, 4, 0.3016}, Case{0.29114, 4, 0.2911}, Case{8.45, 1, 8.4},
                             Case{2.5, 0, 2.0}, Case{3.5, 0, 4.0}, Case{0.123456785, 8, 0.12345678},
                             Case{14.5551, 3, 14.555},
                             // values below 1 after scaling still round to the nearest
                             Case{0.0004, 3, 0.0}, Case{0.0006, 3, 0.001}));

TEST(RoundHalfEvenZero, GivesPlusZeroForEitherSignAndEveryNumberOfDecimals) {
    for (double d : {0.0, 1.0, 2.0, 3.0, 4.0, 8.0}) {
        for (double z : {0.0, -0.0}) {
            double r = round_half_even(z, d);
            EXPECT_EQ(r, 0.0);
            EXPECT_FALSE(std::signbit(r)) << d;
        }
    }
}

TEST(RoundHalfEvenExtremes, PassNonFiniteValuesThrough) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(round_half_even(std::numeric_limits<double>::quiet_NaN(), 3)));
    EXPECT_EQ(round_half_even(inf, 3), inf);
    EXPECT_EQ(round_half_even(-inf, 3), -inf);
    // so small that the tolerance underflows: rounds to zero without a fault
    EXPECT_EQ(round_half_even(1e-300, 3), 0.0);
}

}  // namespace
