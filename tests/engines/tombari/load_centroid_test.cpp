// The block families' rules for a load that counts as none, side by side.
#include "engines/tombari/load_centroid.h"

#include <gtest/gtest.h>

using namespace kova::engine;

namespace {

struct Case {
    double load, sum_x, sum_y;
    NoLoad rule;
    double x, y;  // expected, worked by hand
};

class LoadCentroidRules : public ::testing::TestWithParam<Case> {};

TEST_P(LoadCentroidRules, GiveTheQuotientToAThousandthOrNothing) {
    const Case c = GetParam();
    const LoadCentroid got = load_centroid(c.load, c.sum_x, c.sum_y, c.rule);
    EXPECT_DOUBLE_EQ(got.x, c.x);
    EXPECT_DOUBLE_EQ(got.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRule, LoadCentroidRules,
    ::testing::Values(
        // 12.5 / 5 = 2.5 and 7.0004 / 5 = 1.40008 -> 1.4: every rule takes an ordinary load
        Case{5, 12.5, 7.0004, NoLoad::rounds_to_zero, 2.5, 1.4},
        Case{5, 12.5, 7.0004, NoLoad::below_tolerance, 2.5, 1.4},
        Case{5, 12.5, 7.0004, NoLoad::exactly_zero, 2.5, 1.4},
        Case{5, 12.5, 7.0004, NoLoad::not_above_tolerance, 2.5, 1.4},
        // 0.0004 rounds to 0 but is not below 0.0001: 0.001 / 0.0004 = 2.5, 0.0002 / 0.0004 = 0.5
        Case{0.0004, 0.001, 0.0002, NoLoad::rounds_to_zero, 0, 0},
        Case{0.0004, 0.001, 0.0002, NoLoad::below_tolerance, 2.5, 0.5},
        // 0.00005 is below the tolerance yet not 0: 0.0001 / 0.00005 = 2
        Case{0.00005, 0.0001, 0.0001, NoLoad::below_tolerance, 0, 0},
        Case{0.00005, 0.0001, 0.0001, NoLoad::exactly_zero, 2, 2}, Case{0, 1, 1, NoLoad::exactly_zero, 0, 0},
        // a negative load is none only to the rule of the body parts: -3 / -2 = 1.5
        Case{-2, -3, -3, NoLoad::below_tolerance, 1.5, 1.5},
        Case{-2, -3, -3, NoLoad::not_above_tolerance, 0, 0}));

}  // namespace
