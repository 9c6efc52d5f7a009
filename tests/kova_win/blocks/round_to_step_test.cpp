#include "kova_win/blocks/round_to_step.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "engines/common/round_to_unit.h"

using namespace kova::engine;

namespace {
using namespace kova;

struct Case {
    double value, step;
    int mode;
    double expected;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.value << " step " << c.step << " mode " << c.mode;
}

class RoundToStepCases : public ::testing::TestWithParam<Case> {};

TEST_P(RoundToStepCases, GivesTheWorkedValue) {
    const Case& c = GetParam();
    EXPECT_DOUBLE_EQ(RoundToStep(c.value, c.step, c.mode), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, RoundToStepCases,
    ::testing::Values(
        // mode 0: 0.501 is added, so a fraction of 0.499 already goes up, 0.498 does not
        Case{2.3456, 0.001, 0, 2.346}, Case{-2.3456, 0.001, 0, -2.346}, Case{1.2349, 0.001, 0, 1.235},
        Case{1.2344, 0.001, 0, 1.234}, Case{12.499, 1.0, 0, 13.0}, Case{12.498, 1.0, 0, 12.0},
        Case{-12.499, 1.0, 0, -13.0}, Case{0.0, 0.001, 0, 0.0},
        // mode 1: toward zero, a quotient less than 0.001 short of a whole number counts as it
        Case{0.1234, 0.01, 1, 0.12}, Case{-0.1234, 0.01, 1, -0.12}, Case{2.9995, 1.0, 1, 3.0},
        Case{2.998, 1.0, 1, 2.0}, Case{-2.9995, 1.0, 1, -3.0},
        // every mode but 0, 1 and 9 gives 0
        Case{5.5, 0.1, 2, 0.0}, Case{5.5, 0.1, 8, 0.0}, Case{-5.5, 0.1, -1, 0.0}));

TEST(RoundToStep, Mode9ReturnsTheValueBitForBit) {
    for (double v : {1.23456789, -0.0, -7.25, 1e-300}) {
        double r = RoundToStep(v, 0.001, 9);
        EXPECT_EQ(std::memcmp(&r, &v, sizeof v), 0) << v;
    }
}

// The engines round an exact half to the even neighbour; the windowed program always goes up.
TEST(RoundToStep, DiffersFromTheEnginesRoundingAtAHalf) {
    EXPECT_DOUBLE_EQ(RoundToStep(2.0005, 0.001, 0), 2.001);
    EXPECT_DOUBLE_EQ(round_to_unit(2.0005, 0.001, 0), 2.000);
}

}  // namespace
