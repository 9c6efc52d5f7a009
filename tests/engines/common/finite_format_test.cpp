// Formatted engine output never shows a value that could not be computed.
#include "engines/common/finite_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <string>

#include "engines/common/output_file.h"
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

// The box names the file, never the line's format.
TEST(FiniteFormat, AReportLineWithAValueNeverComputedFailsTheRunWithABox) {
    kova::test::InFolder in;
    std::FILE* f = create_output_file("DM003KAT.PDT");
    EXPECT_EQ(failure_of([&] { put_linef(f, "14  %6.3lf", NAN); }).box(),
              "error: 出力する値が計算できません。\\n（DM003KAT.PDT）");
    std::fclose(f);
    EXPECT_EQ(in.folder().read("DM003KAT.PDT"), "");
}

}  // namespace
