// The comparison of every row that the summary and the results window print: each sign is one that its
// value and limit satisfy, a limit itself passes, and only the two shear rows hold a magnitude.
#include "verdict_table/row_comparison.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using namespace kova;

TEST(RowComparison, EachSignIsSatisfiedAndTheLimitItselfPasses) {
    for (CheckRow row : kCheckRowOrder) {
        SCOPED_TRACE(row);
        const RowComparison& c = kRowComparisons[row];
        const std::string below = row_sign(row, -1), equal = row_sign(row, 0), above = row_sign(row, 1);
        EXPECT_TRUE(below == "＜" || below == "≦");
        EXPECT_TRUE(above == "＞" || above == "≧");
        // Equal to its limit a check passes: the sign reads the way a pass reads.
        EXPECT_EQ(equal, c.at_least ? "≧" : "≦");
        EXPECT_EQ(c.magnitude != nullptr, row == kShearRow || row == kShortWallShearRow);
    }
    EXPECT_TRUE(kRowComparisons[kSlidingRow].at_least);
    EXPECT_TRUE(kRowComparisons[kPullOutRow].at_least);
    EXPECT_FALSE(kRowComparisons[kToePressureRow].at_least);
    EXPECT_STREQ(kRowComparisons[kShortWallShearRow].magnitude, "｜τｓ｜");
}

}  // namespace
