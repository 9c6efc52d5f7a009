// The comparison of every row that the summary and the results window print: each sign is one that its
// value and limit satisfy, a limit itself passes, and only the two shear rows hold a magnitude.
#include "verdict_table/row_comparison.h"

#include <gtest/gtest.h>

#include <string>

#include "verdict_table/limit_verdict.h"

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

// A page's sign between two printed numbers is the one they satisfy, equality reading the way a pass
// reads, and it never contradicts the verdict of the same numbers.
TEST(PageSign, TheSignTheNumbersSatisfyAndTheVerdictAgree) {
    const struct {
        const char* first;
        const char* second;
        bool at_least;
        const char* sign;
        bool meets;
    } cases[] = {
        {"1.523", "1.200", true, "＞", true},     {"1.200", "1.2", true, "≧", true},
        {"3.141", "3.1414", true, "＜", false},   {"508.280", "508.2796", false, "＞", false},
        {"210.551", "210.551", false, "≦", true}, {"-6.358", "6.357", false, "＜", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        const int order = printed_order(c.first, c.second);
        EXPECT_STREQ(page_sign(order, c.at_least), c.sign);
        EXPECT_EQ(meets_printed_limit(order, c.at_least), c.meets);
    }
}

}  // namespace
