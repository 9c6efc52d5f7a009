/*
 * Tests the text form of the check summary: two cases of eight lines each, normal then seismic,
 * each line of comma-separated numbers ending in a 0 or 1 flag. cases_of_the_lines gives the slots
 * that kLines stands for, and file_of and with build file texts from line lists. The tests hold
 * the writer to exact text and the reader to accepting or refusing whole files. They also require
 * a write followed by a read to round-trip, and a refused read to leave both cases byte for byte
 * as they were.
 */
#include "verdict_table/check_summary_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "design_record/design_record.h"
#include "tests/engine_kit/test_bytes.h"

namespace kova {
namespace {

using test::stream_of;
using test::written;

// A table as the engines write it, but for the short-wall line, whose limit differs from the shear
// line's before it.
const std::vector<std::string> kLines = {
    "1.234000,1.200000,0",
    "1.099000,1.100000,1",
    "250.500000,-9999.990000,1",
    "3.000000,4.000000,0",
    "5.000000,6.000000,0",
    "7.000000,6.500000,1",
    "8.000000,-9.500000,-10.250000,1.500000,1",
    "11.000000,12.000000,1",
    "0.500000,0.000000,1",
    "0.000000,0.000000,0",
    "0.000000,0.000000,0",
    "0.000000,0.000000,0",
    "0.000000,0.000000,0",
    "0.000000,0.000000,0",
    "9999.999000,0.000000,0.000000,0.000000,0",
    "13.000000,14.000000,0",
};

// What kLines holds, slot by slot.
void cases_of_the_lines(CheckSummary (&cases)[2]) {
    // Both cases start value-initialized, so every slot not set below is zero, as the all-zero
    // lines of kLines read.
    cases[0] = cases[1] = CheckSummary{};
    CheckSummary& n = cases[kNormalCase];
    n.value[kSlidingValue] = 1.234, n.limit[kSlidingLimit] = 1.2;
    n.value[kOverturningValue] = 1.099, n.limit[kOverturningLimit] = 1.1, n.flag[kOverturningRow] = 1;
    n.value[kGroundReactionValue] = 250.5, n.limit[kBearingLimit] = kNoCheckValue,
    n.flag[kGroundReactionRow] = 1;
    n.value[kToePressureValue] = 3, n.limit[kToePressureLimit] = 4;
    n.value[kShearValue] = 5;
    n.value[kShortWallShearValue] = 7, n.flag[kShortWallShearRow] = 1;
    n.limit[kShearLimit] = 6.5;  // the short-wall line's copy is the one kept
    n.value[kPullOutValue] = 8, n.value[kShortWallBottomValue] = -9.5, n.value[kPullOutLevelValue] = -10.25;
    n.limit[kPullOutLimit] = 1.5, n.flag[kPullOutRow] = 1;
    n.value[kInternalStressValue] = 11, n.limit[kInternalStressLimit] = 12, n.flag[kInternalStressRow] = 1;
    CheckSummary& e = cases[kSeismicCase];
    e.value[kSlidingValue] = 0.5, e.flag[kSlidingRow] = 1;
    e.value[kPullOutValue] = kNoSafetyFactorFound;
    e.value[kInternalStressValue] = 13, e.limit[kInternalStressLimit] = 14;
}

// Every line, the last one included, ends in CR LF; the reader cases below vary this ending.
std::string file_of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Takes the list by value so kLines stays untouched; at() throws where the index is past the end.
std::vector<std::string> with(std::vector<std::string> lines, std::size_t at, const std::string& line) {
    lines.at(at) = line;
    return lines;
}

TEST(CheckSummaryLines, WritesEightLinesPerCaseWithTheShearLimitRepeated) {
    CheckSummary cases[2];
    cases_of_the_lines(cases);
    const std::string text = written([&](std::FILE* f) { write_check_summary_lines(f, cases); });
    EXPECT_EQ(text, file_of(with(kLines, 4, "5.000000,6.500000,0")));
}

// Each value is held as its page printed it, three decimals of the value computed, so that the window
// and the export print the page's digits from it; the elevations and the limits keep their six.
TEST(CheckSummaryLines, AValueIsHeldAsItsPagePrintedIt) {
    CheckSummary cases[2];
    cases_of_the_lines(cases);
    CheckSummary& n = cases[kNormalCase];
    // Printed from one rounding to three decimals this is 1.199; rounded first to six decimals
    // (1.199500) and then to three, it would show 1.200.
    n.value[kSlidingValue] = 1.1994996;
    n.value[kOverturningValue] = 0.9994999;
    n.value[kToePressureValue] = 120.1254996, n.limit[kToePressureLimit] = 120.125;
    n.value[kShortWallShearValue] = -6.3584997;
    n.value[kPullOutValue] = 1.0994998, n.value[kShortWallBottomValue] = -9.2500004;
    n.value[kInternalStressValue] = 300.0004997, n.limit[kInternalStressLimit] = 752.2059994;
    const std::string text = written([&](std::FILE* f) { write_check_summary_lines(f, cases); });
    std::vector<std::string> lines = kLines;
    lines[0] = "1.199000,1.200000,0";
    lines[1] = "0.999000,1.100000,1";
    lines[3] = "120.125000,120.125000,0";
    lines[4] = "5.000000,6.500000,0";
    lines[5] = "-6.358000,6.500000,1";
    lines[6] = "1.099000,-9.250000,-10.250000,1.500000,1";
    // Limits keep six decimals: 752.2059994 prints as 752.205999, not as a three-decimal 752.206.
    lines[7] = "300.000000,752.205999,1";
    EXPECT_EQ(text, file_of(lines));
}

// One reader input: a label for SCOPED_TRACE, the file's text, and whether
// read_check_summary_lines must accept it.
struct File {
    const char* what;
    std::string text;
    bool reads;
};

std::vector<File> files() {
    const std::string good = file_of(kLines);
    std::string lf_only = good;
    // Erases the CR of each CR LF pair one at a time, leaving LF endings; the substr below then
    // drops the final LF.
    for (std::size_t at; (at = lf_only.find("\r\n")) != std::string::npos;) lf_only.erase(at, 1);
    std::vector<std::string> fifteen(kLines.begin(), kLines.end() - 1);
    std::vector<std::string> joined = kLines;
    // Appends the second line to the first after a comma, leaving fifteen lines and a first line
    // of six items.
    joined[0] += "," + joined[1];
    joined.erase(joined.begin() + 1);
    std::vector<std::string> blank_inside = kLines;
    blank_inside.insert(blank_inside.begin() + 3, "");
    // By these cases the reader accepts blanks around an item but not before a comma, accepts e or
    // E exponents, and ignores anything after the sixteenth line. It refuses a line with other
    // than its row's item count, a flag other than a whole 0 or 1, a number that is not finite or
    // only underflows to zero, and an empty or overlong line inside the table.
    return {
        {"as written", good, true},
        {"LF alone, the last line without its end", lf_only.substr(0, lf_only.size() - 1), true},
        {"blanks before the items and after the last", file_of(with(kLines, 0, " 1.234000,\t1.200000, 0 ")),
         true},
        {"exponent forms", file_of(with(kLines, 6, "8e0,-9.5E+0,-1025e-2,1.5,1")), true},
        {"lines after the table", good + "1,2,3\r\nnot read\r\n" + std::string(70000, '9'), true},
        {"a record over two lines", file_of(with(kLines, 0, "1.234000,1.200000\r\n0")), false},
        {"two records on one line", file_of(joined), false},
        {"a blank before a \",\"", file_of(with(kLines, 0, "1.234000 ,1.200000,0")), false},
        {"a \"D\" exponent", file_of(with(kLines, 0, "1234D-3,1.2,0")), false},
        {"an item too many on the last line", file_of(with(kLines, 15, "13.0,14.0,0,5")), false},
        {"a flag written as a decimal", file_of(with(kLines, 1, "1.099,1.1,1.0")), false},
        {"a flag that is neither verdict", file_of(with(kLines, 1, "1.099,1.1,-32767")), false},
        {"a flag beyond 16 bits", file_of(with(kLines, 1, "1.099,1.1,32768")), false},
        {"a flag that is not whole", file_of(with(kLines, 0, "1.5,1.2,0.5")), false},
        {"fifteen lines", file_of(fifteen), false},
        {"nothing", "", false},
        {"the pull-out line an item short", file_of(with(kLines, 6, "8.0,-9.5,1.5,1")), false},
        {"the pull-out line without its flag", file_of(with(kLines, 14, "9999.999,0,0,0")), false},
        {"a line without its flag", file_of(with(kLines, 0, "1.234,1.2")), false},
        {"an item too many on the first line", file_of(with(kLines, 0, "1.234,1.2,0,0")), false},
        {"an empty line inside", file_of(blank_inside), false},
        {"a text for a number", file_of(with(kLines, 3, "abc,4.0,0")), false},
        {"a value never computed", file_of(with(kLines, 0, "nan,1.2,0")), false},
        {"a limit beyond the doubles", file_of(with(kLines, 8, "0.5,-inf,1")), false},
        {"a value that only underflows to zero", file_of(with(kLines, 9, "1e-400,0,0")), false},
        {"a NUL inside a number", file_of(with(kLines, 2, std::string("250.5\0", 6) + "1,-9999.99,1")),
         false},
        {"an overlong line inside", file_of(with(kLines, 4, std::string(70000, '5') + ",6,0")), false},
    };
}

TEST(CheckSummaryLines, EachLineIsReadAsExactlyItsRowsItemsAndARefusedFileChangesNothing) {
    for (const File& file : files()) {
        SCOPED_TRACE(file.what);
        // The 42 sits in a slot whose line in kLines is all zeros, so an accepted read must
        // overwrite it and a refused read must leave it.
        CheckSummary before[2] = {};
        before[kSeismicCase].value[kGroundReactionValue] = 42;
        CheckSummary cases[2] = {before[0], before[1]};
        std::FILE* f = stream_of(file.text);
        ASSERT_EQ(read_check_summary_lines(f, cases), file.reads);
        std::fclose(f);
        CheckSummary expected[2];
        // Every accepted text holds kLines's numbers, differing only in blanks, endings, exponent
        // forms or lines after the table, so each must read to the same slots.
        if (file.reads)
            cases_of_the_lines(expected);
        else
            std::memcpy(expected, before, sizeof expected);
        EXPECT_EQ(std::memcmp(cases, expected, sizeof cases), 0);
    }
}

// Sets two seismic slots that kLines leaves zero, a flag and a negative value, before the round
// trip. Each value has at most three decimals, so its printed text reads back to the same double.
TEST(CheckSummaryLines, WhatTheWriterWritesTheReaderReadsBack) {
    CheckSummary cases[2];
    cases_of_the_lines(cases);
    cases[kSeismicCase].flag[kToePressureRow] = 1;
    cases[kSeismicCase].value[kShearValue] = -120.125;
    const std::string text = written([&](std::FILE* f) { write_check_summary_lines(f, cases); });
    CheckSummary back[2] = {};
    std::FILE* f = stream_of(text);
    ASSERT_TRUE(read_check_summary_lines(f, back));
    std::fclose(f);
    EXPECT_EQ(std::memcmp(back, cases, sizeof back), 0);
}

}  // namespace
}  // namespace kova
