// Formatted engine output never shows a value that could not be computed.
#include "engines/common/finite_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <string>

#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"

using namespace kova::engine;

namespace {
using kova::test::failure_of;

bool finite(const char* format, ...) {
    va_list args;
    va_start(args, format);
    bool result = format_arguments_finite(format, args);
    va_end(args);
    return result;
}

TEST(FiniteFormat, FindsTheFloatingArgumentsAmongTheOthers) {
    EXPECT_TRUE(finite("%4d%4d%15s", 6, 3, "untitled"));
    EXPECT_TRUE(finite("14  %6.3lf %% %s", 1.5, "x"));
    EXPECT_FALSE(finite("14  %6.3lf", NAN));
    EXPECT_FALSE(finite("%d,%s,%lf,%d", 1, "nan", -INFINITY, 0));
    // A width and a precision from the arguments come before the value they shape.
    EXPECT_FALSE(finite("%*.*f", 8, 3, INFINITY));
    EXPECT_TRUE(finite("%*.*f", 8, 3, 2.5));
    EXPECT_FALSE(finite("%ld %lld %c %Lf", 1L, 2LL, 'c', static_cast<long double>(NAN)));
    EXPECT_FALSE(finite("%-36s%10.3lf %10.3lf", "label", 1.0, NAN));
}

std::string printed(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = printed_text(format, args);
    va_end(args);
    return text;
}

// Printed text is printf's, but a number that prints as zero carries no minus sign, in the same width.
TEST(FiniteFormat, AValuePrintedAsZeroHasNoMinusSign) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {-0.0, "%8.3lf", "   0.000"}, {-0.0004, "%8.3lf", "   0.000"}, {-0.0005, "%8.3lf", "  -0.001"},
        {-0.0, "%6.3lf", " 0.000"},   {-0.0, "%1.3lf", "0.000"},       {-0.0, "%-8.3lf|", "0.000   |"},
        {-0.04, "%5.1f", "  0.0"},    {-0.0, "%e", "0.000000e+00"},    {-1e-9, "%g", "-1e-09"},
        {-2.5, "%8.3lf", "  -2.500"}, {0.0, "%+.2f", "+0.00"},         {-0.001, "%.0f", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(printed(c.format, c.value), c.text) << c.format << " " << c.value;
    // The other conversions and the widths from the arguments pass as printf gives them.
    EXPECT_EQ(printed("09  %s %d %ld %c %% %*.*lf", "x", -3, 12L, 'z', 7, 2, -0.001),
              "09  x -3 12 z %    0.00");
    EXPECT_EQ(printed("%10.3lf %10.3lf", -0.0, -1.0), "     0.000     -1.000");
    EXPECT_EQ(printed("%Lf", -0.0L), "0.000000");
    std::string long_text(300, 'a');
    EXPECT_EQ(printed("[%s]", long_text.c_str()), "[" + long_text + "]");
}

// The box names the file, never the line's format.
TEST(FiniteFormat, AReportLineWithAValueNeverComputedFailsTheRunWithABox) {
    kova::test::InFolder in;
    std::FILE* f = create_output_file("DM003KAT.PDT");
    EXPECT_EQ(failure_of([&] { put_linef(f, "14  %6.3lf", NAN); }).box(),
              "error: 出力する値が計算できません。\\n（DM003KAT.PDT）");
    // A value line of a printed page names its file too.
    EXPECT_EQ(failure_of([&] { pdt_value(f, 14, "%6.3lf", NAN); }).box(),
              "error: 出力する値が計算できません。\\n（DM003KAT.PDT）");
    std::fclose(f);
    EXPECT_EQ(in.folder().read("DM003KAT.PDT"), "");
}

}  // namespace
