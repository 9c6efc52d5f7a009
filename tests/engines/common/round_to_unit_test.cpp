#include "engines/common/round_to_unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace kova::engine;

namespace {

struct RoundingCase {
    double value, unit;
    int mode;
    double expected;
};

class RoundToUnit : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundToUnit, GivesTheWorkedValue) {
    const RoundingCase& c = GetParam();
    EXPECT_DOUBLE_EQ(round_to_unit(c.value, c.unit, c.mode), c.expected)
        << c.value << " unit " << c.unit << " mode " << c.mode;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, RoundToUnit,
    ::testing::Values(
        // mode 0: halves within the band go to the even neighbour
        RoundingCase{2.0005, 0.001, 0, 2.000}, RoundingCase{2.0015, 0.001, 0, 2.002},
        RoundingCase{2.00051, 0.001, 0, 2.001}, RoundingCase{2.00049, 0.001, 0, 2.000},
        RoundingCase{-1.2345, 0.001, 0, -1.234}, RoundingCase{-1.2346, 0.001, 0, -1.235},
        RoundingCase{0.0, 0.001, 0, 0.0}, RoundingCase{123.4567, 0.01, 0, 123.46},
        RoundingCase{7.0, 0.001, 0, 7.0},
        // mode 1: toward zero, forgiving 0.001
        RoundingCase{1.9995, 0.001, 1, 1.999}, RoundingCase{1.2349995, 0.001, 1, 1.235},
        RoundingCase{-1.9995, 0.001, 1, -1.999}, RoundingCase{0.0, 0.001, 1, 0.0},
        // mode 2: away from zero, forgiving 0.001
        RoundingCase{3.0004, 0.001, 2, 3.001}, RoundingCase{3.0000005, 0.001, 2, 3.000},
        RoundingCase{-3.0004, 0.001, 2, -3.001}, RoundingCase{0.0, 0.001, 2, 0.0},
        // mode 3: first decimal when 10q lies just below a whole number, else half up; the test is made
        // in double precision, where 25.001 lies above 25.001 and so 2.5 itself rounds half up
        RoundingCase{2.4999, 1.0, 3, 2.0}, RoundingCase{3.4999, 1.0, 3, 4.0}, RoundingCase{2.5, 1.0, 3, 3.0},
        RoundingCase{2.56, 1.0, 3, 3.0}, RoundingCase{2.44, 1.0, 3, 2.0}, RoundingCase{0.0, 0.001, 3, 0.0},
        // any other mode: by the first decimal
        RoundingCase{2.5, 1.0, 5, 2.0}, RoundingCase{3.5, 1.0, 5, 4.0}, RoundingCase{2.45, 1.0, 5, 2.0},
        RoundingCase{2.9995, 1.0, 5, 3.0}, RoundingCase{2.6, 1.0, -1, 3.0}, RoundingCase{0.0, 0.001, 7, 0.0},
        // the unit's sign does not change the result's sign
        RoundingCase{1.2346, -0.001, 0, 1.235}, RoundingCase{-1.2346, -0.001, 0, -1.235}));

TEST(RoundToUnitMode9, ReturnsTheValueBitForBitEvenForAZeroUnit) {
    for (double v : {1.23456789, -0.0, 1e-300, 12345.6789}) {
        double r = round_to_unit(v, 0.0, 9);
        EXPECT_EQ(std::memcmp(&r, &v, sizeof v), 0) << v;
    }
}

TEST(RoundToUnitExtremes, HaveNoUndefinedBehaviour) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int mode : {0, 1, 2, 3, 4}) {
        EXPECT_TRUE(std::isnan(round_to_unit(nan, 0.001, mode))) << mode;
        EXPECT_EQ(round_to_unit(inf, 0.001, mode), inf) << mode;
        EXPECT_EQ(round_to_unit(-inf, 0.001, mode), -inf) << mode;
        EXPECT_FALSE(std::isfinite(round_to_unit(1.0, 0.0, mode))) << mode;
        double huge = round_to_unit(1e300, 1.0, mode);
        EXPECT_TRUE(std::isfinite(huge) && std::fabs(huge - 1e300) < 1e287) << mode;
        EXPECT_EQ(round_to_unit(4.9e-324, 0.001, mode), 0.0) << mode;
    }
}

}  // namespace
