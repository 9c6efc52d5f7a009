/*
 * Exercises the kova design number routines: doubles printed in a shortest form of at most 15
 * significant digits, catalogue values fixed to three decimals, strict parsers that reject
 * malformed text, lenient readers of a text's leading number, and integer parsing kept to 16 bits.
 * Each test runs a table of cases through one function. Streaming the case text into each
 * expectation names the failing entry.
 */
#include "kova_win/design/design_numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kova::format_design_double;
using kova::format_fixed3;

// The table fixes where exponent form begins: 123456789012345 stays plain, 1234567890123456 rounds
// to 15 digits in exponent form, and small exponents are padded to two digits, as in E-07;
// negative zero prints as plain 0.
TEST(DesignNumbers, DoublesTakeTheShortestFormOfAtMostFifteenDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {10.1, "10.1"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, "0.3"},  // 0.30000000000000004 has more than 15 digits
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e20, "1E+20"},
        {-1.5e-7, "-1.5E-07"},
        {0.0001, "0.0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_design_double(c.value), c.text) << c.text;
}

// Rounding follows the decimal spelling: 1.0005 rounds up to 1.001, a carry can add a digit
// (999.9995 becomes 1000.000), and a negative value that rounds to zero loses its sign.
TEST(DesignNumbers, CatalogueValuesHaveThreeDecimalsWithHalvesAwayFromZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.23456, "1.235"},  {1.0005, "1.001"},  // a half in decimal, just below it in binary
        {-1.2345, "-1.235"}, {2.9996, "3.000"}, {999.9995, "1000.000"}, {0, "0.000"},
        {-0.0004, "0.000"},  {0.25, "0.250"},   {12345.5, "12345.500"}, {0.0005, "0.001"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_fixed3(c.value), c.text) << c.text;
    // No decimal form to read past: a value that is no number shows as zero.
    EXPECT_EQ(format_fixed3(std::nan("")), "0.000");
    // format_fixed takes the decimal count; infinity also shows as zero, here with two decimals.
    EXPECT_EQ(kova::format_fixed(-HUGE_VAL, 2), "0.00");
}

// Accepted forms include a missing integer or fraction part, a leading plus, surrounding spaces,
// and D as an exponent letter, so 1D2 reads as 100.
TEST(DesignNumbers, ReadersAcceptEveryPlainDecimalAndExponentForm) {
    const struct {
        const char* text;
        double value;
    } good[] = {{"0.5", 0.5},    {".5", 0.5},         {"-.5", -0.5}, {"+3", 3},   {"5.", 5},
                {"1E+20", 1e20}, {"1.5e-07", 1.5e-7}, {" 42 ", 42},  {"1D2", 100}};
    for (const auto& c : good) {
        double v = -1;
        EXPECT_TRUE(kova::parse_design_double(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    // A refused text leaves the output at its sentinel 7, so the caller's old value survives;
    // overflow such as 1e999 and the words nan and inf are refused.
    for (const char* bad : {"", "   ", "abc", "1e", "1.2.3", "1,5", "nan", "inf", "--1", ".", "1e999"}) {
        double v = 7;
        EXPECT_FALSE(kova::parse_design_double(bad, v)) << bad;
        EXPECT_EQ(v, 7) << bad;
    }
}

// A dangling exponent such as "1e" or "7E+" is dropped, leaving 1 or 7. A comma ends the number,
// and a full-width digit counts as no digit. Text with no number, or with one that overflows,
// yields 0.
TEST(DesignNumbers, TheLeadingNumberOfATextEndsAtTheFirstCharacterThatCannotBelongToIt) {
    const std::pair<const char*, double> cases[] = {
        {"12abc", 12},    {"", 0},
        {"abc", 0},       {"***", 0},
        {" -0.5", -0.5},  {"+.5", 0.5},
        {".", 0},         {"-", 0},
        {"1.5E2x", 150},  {"1e", 1},
        {"7E+", 7},       {"2D1", 20},
        {"1.5D3x", 1500}, {"1.5d-1", 0.15},
        {"1,234", 1},     {"12.", 12},
        {"\t7 8", 7},     {"３", 0},
        {"1e999", 0},     {"0.000", 0},
        {"0035", 35},     {"-12.3456", -12.3456},
    };
    for (auto [text, value] : cases) EXPECT_EQ(kova::leading_number(text), value) << text;
}

// As spelled, a number beyond the range of a double is plus or minus infinity, and "inf" or "nan" what they
// spell, so that a field refuses them; leading_number reads them as 0. Everything else reads alike.
TEST(DesignNumbers, AsSpelledANumberBeyondTheRangeOfADoubleIsInfinityNotZero) {
    const double inf = HUGE_VAL;
    // Mantissa and exponent combine before the range check: 0.01e310 is 1e308 and fits, while
    // 1000e306 overflows. "+INFO" reads only its INF prefix.
    const std::pair<const char*, double> cases[] = {
        {"1e309", inf},
        {"-1e309", -inf},
        {"1e400", inf},
        {" +1D400x", inf},
        {"1000e306", inf},
        {"0.001e312", inf},
        {"-12345678901234567890e300", -inf},
        {"1e99999999999999999999", inf},
        {"inf", inf},
        {"-Infinity", -inf},
        {"+INFO", inf},
        // within the range, or only below it: as leading_number reads them
        {"1e308", 1e308},
        {"0.01e310", 1e308},
        {"1e-400", 0},
        {"-1e-99999999999999999999", 0},
        {"0.00000e999", 0},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"in", 0},
        {"-", 0},
    };
    for (auto [text, value] : cases) {
        EXPECT_EQ(kova::leading_number_as_spelled(text), value) << text;
        // The lenient reader must agree with the spelled one everywhere except where the spelled
        // value is infinite, which it turns into 0.
        EXPECT_EQ(kova::leading_number(text), std::isfinite(value) ? value : 0) << text;
    }
    // A NaN spelling may carry a sign, leading space or a parenthesised payload.
    for (const char* nan : {"nan", "-NaN", " NAN(1)"}) {
        EXPECT_TRUE(std::isnan(kova::leading_number_as_spelled(nan))) << nan;
        EXPECT_EQ(kova::leading_number(nan), 0) << nan;
    }
}

// 2.5 giving 2 and 3.5 giving 4 show halves go to even; -32768 is accepted but 32768 fails, the
// signed 16-bit range.
TEST(DesignNumbers, IntegersRoundHalvesToEvenAndKeepSixteenBits) {
    int v = 0;
    EXPECT_TRUE(kova::parse_design_integer("2.5", v));
    EXPECT_EQ(v, 2);
    EXPECT_TRUE(kova::parse_design_integer("3.5", v));
    EXPECT_EQ(v, 4);
    EXPECT_TRUE(kova::parse_design_integer("-32768", v));
    EXPECT_EQ(v, -32768);
    EXPECT_FALSE(kova::parse_design_integer("32768", v));
    EXPECT_FALSE(kova::parse_design_integer("x1", v));
}

}  // namespace
