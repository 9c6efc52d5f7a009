// A factor is computed with the number its pages print: itself with six decimals or fewer, rounded to
// six where it holds more.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "verdict_table/limit_verdict.h"

using namespace kova;

namespace {

double read(const char* text) {
    return std::strtod(text, nullptr);
}

// Held beyond six decimals: the number printed, the same whatever decimals the page starts from.
TEST(PrintedFactor, AFactorBeyondSixDecimalsIsTheNumberItsPagePrints) {
    const struct {
        const char* held;
        const char* printed;  // limit_text with three decimals at least
    } cases[] = {
        {"0.3000004", "0.300"},  // a bearing factor whose seventh decimal moves qa
        {"1.5000004", "1.500"},     {"1.2345004", "1.2345"}, {"1.1994996", "1.1995"},
        {"1.23456789", "1.234568"}, {"0.5999996", "0.600"},  {"2.0000005001", "2.000001"},
        {"0.0000004", "0.000"},  // too small to print: no requirement, as the page shows it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        const double factor = printed_factor(read(c.held));
        EXPECT_EQ(factor, read(c.printed));
        EXPECT_EQ(limit_text(factor, 0, 3), c.printed);
        for (int decimals : {1, 2, 3}) EXPECT_EQ(read(limit_text(read(c.held), 5, decimals).c_str()), factor);
    }
}

// Six decimals or fewer: the very double held, so that no design that holds one changes.
TEST(PrintedFactor, AFactorOfSixDecimalsOrFewerIsKeptAsHeld) {
    for (const char* held : {"0", "1", "1.2", "0.3", "1.5", "2.5", "3.1416", "1.2345", "0.000001", "114",
                             "80.123456", "499.999999", "1e100"})
        EXPECT_EQ(printed_factor(read(held)), read(held)) << held;
    char text[32];
    for (long n = 0; n <= 3000000; n += 37) {
        std::snprintf(text, sizeof text, "%ld.%06ld", n / 1000000, n % 1000000);
        ASSERT_EQ(printed_factor(read(text)), read(text)) << text;
    }
}

}  // namespace
