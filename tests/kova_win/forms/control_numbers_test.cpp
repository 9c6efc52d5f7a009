#include "kova_win/forms/control_numbers.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(FormatField, ThePatternsDecimalsAndEveryFurtherDecimalTheNumberHolds) {
    // A field shows the number it holds: at least the pattern's decimals, and every decimal of the
    // number's 15-digit form (the form the project files are written in), so that the text reads back
    // to the same number.
    struct Case {
        const char* pattern;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"###0.0", 78.55, "78.55"},
        {"###0.0", 12, "12.0"},
        {"###0.0", 1.25, "1.25"},
        {"###0.00", -12345.67, "-12345.67"},
        {"###0.000", 10.1234, "10.1234"},
        {"###0.000", 0.123456789, "0.123456789"},
        {"###0.000", -4000.001, "-4000.001"},
        {"###0.000", 12345.678, "12345.678"},
        {"###0.000", 0.1 + 0.2, "0.300"},  // the binary remainder is no digit of the 15-digit form
        {"###0.000", 1.5e-7, "0.00000015"},
        {"###0.000", 1e20, "100000000000000000000.000"},
        {"###0.000", 123456789.012345, "123456789.012345"},
        {"0.000", -0.0, "0.000"},
        {"##0.00", 12.346, "12.346"},
    };
    for (const Case& c : cases) {
        const std::string text = format_field(c.value, c.pattern);
        EXPECT_EQ(text, c.text) << c.pattern << " " << c.value;
        // Read back, it is the number the project files hold.
        EXPECT_EQ(format_design_double(leading_number(text)), format_design_double(c.value)) << text;
    }
    // Every number of a project file, as the file writes it, comes back from its field unchanged.
    for (double v : {78.55, 10.1234, 0.123456789, -3.14159265358979, 2.0 / 3.0, 1.0 / 7.0 * 1e5})
        EXPECT_EQ(format_design_double(leading_number(format_field(v, "###0.0"))), format_design_double(v));
}

// What a Japanese input method types in full width reads as the number it spells: the digits, the point,
// the signs, the exponent and the blank in their half-width forms, every other character as it stands, so
// that a text is still read by its leading number.
TEST(HalfWidthNumberText, FullWidthDigitsAndSignsAndNothingElse) {
    const struct {
        const char* typed;
        const char* half;
        double read;
    } cases[] = {
        {"１２", "12", 12},
        {"１．５", "1.5", 1.5},
        {"－３", "-3", -3},
        {"−３", "-3", -3},  // the minus sign of code page 932's other converters
        {"＋０１２３４５６７８９", "+0123456789", 123456789},
        {"１Ｅ３", "1E3", 1000},
        {"２ｅ－２", "2e-2", 0.02},
        {"　１２", " 12", 12},  // the full-width blank
        {"１２abc", "12abc", 12},
        {"１２ｍ", "12ｍ", 12},
        {"abc", "abc", 0},
        {"ｘ１２", "ｘ12", 0},
        {"１，５", "1，5", 1},  // a comma is no part of a number (comma_between_digits)
        {"12.5", "12.5", 12.5},
        {"", "", 0},
        // The hiragana mode's point and minus, and the dashes, where they stand as a point or a sign.
        {"１。５", "1.5", 1.5},
        {"1｡5", "1.5", 1.5},
        {"。５", ".5", 0.5},
        {"１２。", "12.", 12},
        {"ー１", "-1", -1},
        {"‐１", "-1", -1},
        {"―２。５", "-2.5", -2.5},
        {"﹣３", "-3", -3},
        {"ー。５", "-.5", -0.5},
        {"＋。５", "+.5", 0.5},
        {"　ー１", " -1", -1},
        {"１Ｅー２", "1E-2", 0.01},
        {"１。５ｅ‐１", "1.5e-1", 0.15},
        // Elsewhere they stand as typed: a long vowel, a dash between numbers, a point of a sentence.
        {"ケーソン", "ケーソン", 0},
        {"１ー２", "1ー2", 1},
        {"ーー１", "ーー1", 0},
        {"ー", "ー", 0},
        {"ーa", "ーa", 0},
        {"a。５", "a。5", 0},
        {"。", "。", 0},
        {"ー1。5。", "-1.5.", -1.5},
        {"ネー1", "ネー1", 0},
    };
    for (const auto& c : cases) {
        const std::string half = half_width_number_text(c.typed);
        EXPECT_EQ(half, c.half) << c.typed;
        EXPECT_EQ(leading_number(half), c.read) << c.typed;
    }
}

// The minus key of the half-width katakana mode types "ｰ": read exactly as the hiragana mode's "ー", a
// minus where it stands as one and as typed elsewhere, and the comma beside it judged alike.
TEST(HalfWidthNumberText, TheHalfWidthKanaMinusReadsAsTheHiraganaMinus) {
    const struct {
        const char* typed;
        const char* half;
        double read;
    } cases[] = {
        {"ｰ1", "-1", -1},
        {"ｰ1.5", "-1.5", -1.5},
        {"ｰ１", "-1", -1},
        {"ｰ｡５", "-.5", -0.5},
        {"ｰ。５", "-.5", -0.5},
        {"1eｰ5", "1e-5", 1e-5},
        {"１Ｅｰ２", "1E-2", 0.01},
        {"　ｰ１２", " -12", -12},
        {"ｰ1,5", "-1,5", -1},
        // A long vowel in a word, a dash between numbers, a mark on its own.
        {"１ｰ２", "1ｰ2", 1},
        {"ｹｰｿﾝ", "ｹｰｿﾝ", 0},
        {"ｰｰ1", "ｰｰ1", 0},
        {"ｰ", "ｰ", 0},
        {"ｰa", "ｰa", 0},
        {"ﾈｰ1", "ﾈｰ1", 0},
    };
    auto as_hiragana_minus = [](std::string text) {
        for (std::size_t at; (at = text.find("ｰ")) != std::string::npos;) text.replace(at, 3, "ー");
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string half = half_width_number_text(c.typed);
        EXPECT_EQ(half, c.half);
        EXPECT_EQ(leading_number(half), c.read);
        const std::string hiragana = half_width_number_text(as_hiragana_minus(c.typed));
        EXPECT_EQ(as_hiragana_minus(half), hiragana);
        EXPECT_EQ(comma_between_digits(half), comma_between_digits(hiragana));
    }
}

// A comma between two digits, in either width or as the hiragana mode types it: a number field refuses
// the text rather than read the number before it. A comma elsewhere leaves the text to its leading number.
TEST(CommaBetweenDigits, InEveryWidthAndOnlyBetweenDigits) {
    const struct {
        const char* typed;
        bool between;
    } cases[] = {
        {"1,500", true}, {"1,5", true},   {"１，５", true}, {"1、500", true},   {"1､5", true},
        {"-1,5", true},  {"1.5,3", true}, {"1e3,5", true},  {"12abc3,4", true}, {"1,", false},
        {",5", false},   {"1, 5", false}, {"1.500", false}, {"1，", false},     {"a,b", false},
        {"", false},     {",", false},    {"１２", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(comma_between_digits(half_width_number_text(c.typed)), c.between) << c.typed;
}

}  // namespace
}  // namespace kova::test
