// How every check holds a value against its limit: as printed, so that a value equal to its limit meets
// it whichever way its binary fraction falls, a value is printed from one rounding, a limit with more
// digits than three is held as it holds them, and a required safety factor of 0 sets no requirement.
#include "verdict_table/limit_verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "platform/printf_text.h"

using namespace kova;

namespace {

// The engines' rounding to 0.001 gives n × 0.001, which for many n lies a hair above the decimal n/1000
// (210551 × 0.001 is 210.55100000000002).
double rounded(long n) {
    return static_cast<double>(n) * 0.001;
}

TEST(LimitVerdict, EveryRoundedValueMeetsItsOwnDecimalAsLimitEitherWay) {
    int above = 0;
    for (long n = 100; n < 3000; ++n) {
        const double value = rounded(n), limit = static_cast<double>(n) / 1000.0;
        above += value > limit;
        ASSERT_TRUE(meets_limit(value, limit, false)) << n;
        ASSERT_TRUE(meets_limit(value, limit, true)) << n;
        ASSERT_TRUE(meets_limit(limit, value, false)) << n;
        ASSERT_FALSE(meets_limit(rounded(n + 1), limit, false)) << n;
        ASSERT_FALSE(meets_limit(rounded(n - 1), limit, true)) << n;
    }
    // The table reaches the values whose plain comparison would fail.
    EXPECT_GT(above, 300);
}

TEST(LimitVerdict, ValuesEqualToTheirLimitsAndJustBeyondThem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value, limit;
        bool at_least, meets;
    } cases[] = {
        {rounded(210551), 210.551, false, true},  // the toe pressure of SAMPLE1 at its allowable stress
        {rounded(160551), 160.551, false, true},
        {rounded(4560), 4.56, false, true},  // a shear stress at its allowable
        {rounded(210552), 210.551, false, false},
        {rounded(1200), 1.2, true, true},  // a safety factor at its required factor
        {rounded(1199), 1.2, true, false},
        {183.0, 182.9996, false, false},  // a limit with four decimals is held with them
        {182.999, 182.9996, false, true},
        {1.235, 1.2345, true, true},  // a required factor with four decimals
        {1.234, 1.2345, true, false},
        {-0.001, 0.0, false, true},  // below 0 is within a limit of at most 0
        {nan, 200.0, false, false},  // no number meets nothing
        {200.0, nan, false, false},
        {std::numeric_limits<double>::infinity(), 200.0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " against " << c.limit);
        EXPECT_EQ(meets_limit(c.value, c.limit, c.at_least), c.meets);
    }
}

TEST(LimitVerdict, ALimitIsPrintedWithTheDigitsItHolds) {
    EXPECT_EQ(limit_text(182.9996, 8, 3), "182.9996");
    EXPECT_EQ(limit_text(210.551, 8, 3), " 210.551");
    EXPECT_EQ(limit_text(1.2, 4, 1), " 1.2");
    EXPECT_EQ(limit_text(1.2345, 4, 1), "1.2345");
    EXPECT_EQ(printed_order(" 210.551", "210.551"), 0);
    EXPECT_EQ(printed_order("183.000", "182.9996"), 1);
}

// A limit with more decimals than the pages print (a hand-edited file) is judged as the pages print it,
// never by digits they do not show: the verdict of every value is its verdict against the printed limit.
TEST(LimitVerdict, ALimitBeyondSixDecimalsIsJudgedAsPrinted) {
    const struct {
        double limit;
        const char* printed;
    } cases[] = {{508.2799996, "508.280"},
                 {3.1410004, "3.141000"},
                 {210.5509999, "210.551"},
                 {1.23456789, "1.234568"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(limit_text(c.limit, 0, 3), c.printed);
        const double as_printed = std::strtod(c.printed, nullptr);
        for (long n = -3; n <= 3; ++n) {
            const double value = as_printed + 0.001 * static_cast<double>(n);
            for (bool at_least : {false, true})
                EXPECT_EQ(meets_limit(value, c.limit, at_least), meets_limit(value, as_printed, at_least))
                    << value << (at_least ? " at least" : " at most");
        }
    }
}

// A checked value is printed from one rounding, three decimals of the value computed, and the number
// the verdict table holds reads back as the same text: rounded again from six decimals, a value whose
// fourth to seventh decimals are 4995 to 4999 would show one unit more beside its verdict.
TEST(LimitVerdict, ACheckedValueIsPrintedFromOneRounding) {
    const struct {
        double value;
        const char* printed;
        double limit;
        bool at_least;
    } cases[] = {
        {1.1994995, "1.199", 1.2, true},          {1.1994996, "1.199", 1.2, true},
        {1.1994997, "1.199", 1.2, true},          {1.1994998, "1.199", 1.2, true},
        {1.1994999, "1.199", 1.2, true},          {0.9994996, "0.999", 1.0, true},
        {120.1254996, "120.125", 120.125, false}, {300.0004997, "300.000", 300.0, false},
        {-6.3584996, "-6.358", 6.358, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(checked_value_text(c.value), c.printed);
        EXPECT_EQ(checked_value_text(c.value, 9), std::string(9 - std::strlen(c.printed), ' ') + c.printed);
        const double held = printed_checked_value(c.value);
        EXPECT_EQ(held, std::strtod(c.printed, nullptr));
        EXPECT_EQ(checked_value_text(held), c.printed);
        // The verdict of the value held is the verdict of the value computed.
        EXPECT_EQ(meets_limit(held, c.limit, c.at_least), meets_limit(c.value, c.limit, c.at_least));
    }
    EXPECT_FALSE(meets_limit(1.1994996, 1.2, true));
    EXPECT_TRUE(meets_limit(300.0004997, 300.0, false));
}

// A limit just under its printed digits: fewer decimals than six only where the rest vanishes at six as
// well, so that the limit printed from the verdict table's six decimals is the one its page printed.
TEST(LimitVerdict, ALimitJustUnderItsPrintedDigitsKeepsTheDigitsItsTableHolds) {
    const struct {
        double limit;
        const char* printed;
    } cases[] = {{752.2059994, "752.205999"}, {999.9999994, "999.999999"}, {1500.0000006, "1500.000001"},
                 {600.0000004, "600.000"},    {508.2799996, "508.280"},    {4545.6920001, "4545.692"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(limit_text(c.limit, 0, 3), c.printed);
        EXPECT_EQ(limit_text(std::strtod(printf_text("%lf", c.limit).c_str(), nullptr), 0, 3), c.printed);
    }
    // Over limits of every size, each a hair off three decimals: the page's limit is the number the table's
    // six decimals hold, and so the one printed from them.
    int fewer = 0;
    for (long n = 100; n < 20000000; n = n * 3 / 2 + 7)
        for (double rest : {-9e-7, -6e-7, -5.1e-7, -4.9e-7, -3e-7, -1e-8, 1e-8, 3e-7, 4.9e-7, 5.1e-7, 6e-7}) {
            const double limit = static_cast<double>(n) / 1000.0 + rest;
            const std::string page = limit_text(limit, 0, 3);
            const std::string held = printf_text("%lf", limit);
            fewer += page.size() < held.size();
            const double page_number = std::strtod(page.c_str(), nullptr);
            ASSERT_EQ(std::strtod(held.c_str(), nullptr), page_number) << held << " " << page;
            ASSERT_EQ(std::strtod(limit_text(page_number, 0, 3).c_str(), nullptr), page_number) << page;
        }
    EXPECT_GT(fewer, 50);
}

// One table for the verdict of a safety factor against its required factor, every check's cases: a
// required factor of 0 sets no requirement (not satisfied, for that reason); just above 0 it is judged as
// any other, equality meeting it.
TEST(LimitVerdict, ARequiredFactorOfZeroSetsNoRequirement) {
    const struct {
        const char* check;
        double fs, required;
        FactorVerdict verdict;
    } cases[] = {
        {"sliding", 1.523, 0.0, FactorVerdict::no_requirement},
        {"sliding", 1.523, 0.001, FactorVerdict::met},
        {"sliding", 1.523, 2.0, FactorVerdict::not_met},
        {"sliding", 1.2, 1.2, FactorVerdict::met},
        {"overturning", 2.0, 0.0, FactorVerdict::no_requirement},
        {"overturning", 2.0, 1e-9, FactorVerdict::met},
        {"overturning", 2.0, 2.0, FactorVerdict::met},
        {"overturning", 2.0, 2.001, FactorVerdict::not_met},
        {"pull-out", 3.197, 0.0, FactorVerdict::no_requirement},
        {"pull-out", 3.197, 0.001, FactorVerdict::met},
        {"pull-out", 3.197, 3.2, FactorVerdict::not_met},
        {"pull-out", rounded(1100), 1.1, FactorVerdict::met},
        {"eccentric sandy", 0.892, 0.0, FactorVerdict::no_requirement},
        {"eccentric sandy", 0.892, 1.2345, FactorVerdict::not_met},
        {"a factor below 0", -0.5, 0.0, FactorVerdict::no_requirement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.check << " " << c.fs << " against " << c.required);
        EXPECT_EQ(required_factor_verdict(c.fs, c.required), c.verdict);
        EXPECT_EQ(sets_requirement(c.required), c.verdict != FactorVerdict::no_requirement);
    }
}

}  // namespace
