/*
 * Tests the writers of a print-description text. A header line holds six numbers in four-column
 * fields followed by a title. Directive lines hold a '$' letter or a two-digit row number, two
 * blanks and the arguments in fixed columns. Every line ends in CR LF, and written() captures what
 * a writer sends to a stream.
 */
#include "engines/common/print_description.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {
using kova::test::written;

// Small values, so that each field shows its right alignment in four columns.
const int kDate[3] = {1, 4, 5};
const int kTime[3] = {9, 3, 7};

TEST(PdtHeader, FirstFormPutsEightBlanksBeforeTheTitle) {
    std::string line = written([](std::FILE* f) { write_pdt_header(f, kDate, kTime, "untitled"); });
    // Six fields of four columns make 24 bytes, then eight blanks and the 8-byte title: 40 bytes
    // before CR LF.
    EXPECT_EQ(line, "   1   4   5   9   3   7        untitled\r\n");
    EXPECT_EQ(line.size() - 2, 40u);
}

TEST(PdtHeader, SecondFormRightAlignsTheTitleInFifteenColumns) {
    // "untitled" has 8 bytes, so seven blanks fill it to 15 columns. A 20-byte title gets no
    // blanks, and the number fields keep their places.
    EXPECT_EQ(written([](std::FILE* f) { write_pdt_header_right15(f, kDate, kTime, "untitled"); }),
              "   1   4   5   9   3   7       untitled\r\n");
    // a longer title runs on
    EXPECT_EQ(
        written([](std::FILE* f) { write_pdt_header_right15(f, kDate, kTime, "a title of twenty ch"); }),
        "   1   4   5   9   3   7a title of twenty ch\r\n");
    // Four-digit and two-digit fields show that each number is right-aligned in its own four
    // columns, and that an empty title leaves only the eight blanks.
    const int date[3] = {2026, 12, 12}, time[3] = {15, 0, 59};
    EXPECT_EQ(written([&](std::FILE* f) { write_pdt_header(f, date, time, ""); }),
              "2026  12  12  15   0  59        \r\n");
}

TEST(PdtDirectives, PlaceTheirArgumentsInTheirColumns) {
    std::string out = written([](std::FILE* f) {
        pdt_template(f, 1, "DUZ_BWT.PFM");
        pdt_template(f, 0, "DUZ_BLK.PFM");
        pdt_template_with_drawing(f, 1, "JS_DTS12.PFM", "JS_DTS1.PZK");
        pdt_drawing(f, 1, "FIG.PZK");
        pdt_row_count(f, 12);
        pdt_table_begin(f);
        pdt_running_header(f, "HEAD.PFM");
        // A value line starts with its row number as two zero-padded digits and two blanks, then
        // the caller's format.
        pdt_value(f, 0, "%12.3lf", 1.5);
        pdt_value(f, 5, "%9.3f ", -2.25);
        pdt_value(f, 42, "《%s》 ", "A");
        pdt_running_header(f, nullptr);
        pdt_table_end(f);
        pdt_end(f);
    });
    EXPECT_EQ(out,
              "$1  DUZ_BWT.PFM\r\n"
              "$0  DUZ_BLK.PFM\r\n"
              "$1  JS_DTS12.PFM    JS_DTS1.PZK\r\n"
              "$1                  FIG.PZK\r\n"
              "$R  12\r\n"
              "$T  \r\n"
              "$H  HEAD.PFM\r\n"
              "00         1.500\r\n"
              "05     -2.250 \r\n"
              "42  《A》 \r\n"
              "$H  \r\n"
              "$L  \r\n"
              "$E\r\n");
    // The drawing name begins 20 bytes after the "$1", because the template name is padded to
    // column 21.
    EXPECT_EQ(out.find("JS_DTS1.PZK") - out.find("$1  JS_DTS12"), 20u);  // column 21
}

// A value far longer than any column is written whole, not cut short.
TEST(PdtValue, AVeryLongValueIsWrittenWhole) {
    std::string text(1000, 'x');
    std::string out = written([&](std::FILE* f) { pdt_value(f, 1, "%s", text.c_str()); });
    EXPECT_EQ(out, "01  " + text + "\r\n");
}

}  // namespace
