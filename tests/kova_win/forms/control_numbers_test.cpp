#include "kova_win/forms/control_numbers.h"

#include <gtest/gtest.h>

namespace kova::test {
namespace {

TEST(FormatPattern, FixedDecimalsAndAtLeastOneIntegerDigit) {
    struct Case {
        const char* pattern;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"###0.000", 12, "12.000"},
        {"###0.000", -0.5, "-0.500"},
        {"###0.000", 0, "0.000"},
        {"###0.000", 1.2345, "1.235"},
        {"###0.000", -0.0004, "0.000"},
        {"###0.000", 12345.6, "12345.600"},
        {"###0.0", 1.25, "1.3"},
        {"###0.0", 1.234, "1.2"},
        {"###0.00", 99.995, "100.00"},
        {"#0", 2.5, "3"},
        {"#0", -2.5, "-3"},
        {"#0", 0.4, "0"},
        {"###0", 7.5, "8"},
        {"00", 7, "07"},
        {"0.000m", 1.5, "1.500m"},
        {"0.0##", 1.5, "1.5"},
        {"0.0##", 1.23456, "1.235"},
        {"0.0##", 2, "2.0"},
        {"####0.00", -999.99, "-999.99"},
        {"0.000", 0.0005, "0.001"},
        {"#.##", 0.5, "0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format_pattern(c.value, c.pattern), c.text) << c.pattern << " " << c.value;
}

}  // namespace
}  // namespace kova::test
