/*
 * Tests parse_drawing_file on CP932 lines. The resulting DrawingFigure holds the caption, the size
 * line, records of seven ints with their text and 1-based source line, and problem notes that name
 * the line. Damaged records are noted and left out while reading goes on. A second group of tests
 * covers int overflow in text boxes, files cut off, oversized files and missing files.
 */
#include "report_viewer/drawing_file.h"

#include <gtest/gtest.h>

#include "report_viewer/drawing_renderer.h"
#include "tests/engine_kit/engine_kit.h"

namespace kova::report {
namespace {
using test::cp932;
using test::cp932_lines;

// Test lines are written in UTF-8 and converted to CP932 bytes before splitting, so the parser
// sees the file's own encoding.
DrawingFigure parse_drawing(const std::vector<std::string>& utf8_lines) {
    return parse_drawing_file(split_lines(cp932_lines(utf8_lines)));
}

TEST(DrawingFile, ReadsEveryKindOfRecordInFileOrder) {
    const DrawingFigure d = parse_drawing({
        "DOATU_Z0.PZK  土圧・残留水圧図[常  時]",
        "46 67",
        "Q    0 5900 3900    0 0 3",
        "L  100  300 4000  300 1 2",
        "K  225 5800  150  150   90 3",
        "土圧・残留水圧図",
        "Y 1000 2000 1500 2000 30 20 1",
        "P  -10   20   30   40   50   60 1",
        "K  100  200   60   60    0 2",
        "",
    });
    EXPECT_TRUE(d.problems.empty());
    EXPECT_EQ(d.caption, cp932("DOATU_Z0.PZK  土圧・残留水圧図[常  時]"));
    EXPECT_EQ(d.size_line, "46 67");
    const std::vector<DrawingRecord> expected = {
        {'Q', {0, 5900, 3900, 0, 0, 3, 0}, "", 3},
        {'L', {100, 300, 4000, 300, 1, 2, 0}, "", 4},
        {'K', {225, 5800, 150, 150, 90, 3, 0}, cp932("土圧・残留水圧図"), 5},
        {'Y', {1000, 2000, 1500, 2000, 30, 20, 1}, "", 7},
        {'P', {-10, 20, 30, 40, 50, 60, 1}, "", 8},
        {'K', {100, 200, 60, 60, 0, 2, 0}, "", 9},  // an empty text still has its line
    };
    EXPECT_EQ(d.records, expected);
}

// The numbers are read by column, not by blanks. So "3100-1000" gives 3100 and -1000, and
// "310010000-1000" gives 3100, 10000 and -1000.
TEST(DrawingFile, FiveColumnNumbersThatTouchAreTakenApart) {
    // "L" and four numbers of five columns each, then " 0 3": a minus sign or a fifth digit touches
    const DrawingFigure d =
        parse_drawing({"M_HSK06H.PZK", "46  35", "L 1950 3100-1000 3100 0 3", "L 1950 310010000-1000 0 2",
                       "K 1950 3100   50   50    0 2", "φ=30°"});
    // The streamed front() is only evaluated when the assertion fails, that is when problems is
    // not empty.
    ASSERT_TRUE(d.problems.empty()) << d.problems.front();
    ASSERT_EQ(d.records.size(), 3u);
    EXPECT_EQ(d.records[0].v, (std::array<int, 7>{1950, 3100, -1000, 3100, 0, 3, 0}));
    EXPECT_EQ(d.records[1].v, (std::array<int, 7>{1950, 3100, 10000, -1000, 0, 2, 0}));
    EXPECT_EQ(d.records[2].text, cp932("φ=30°"));
}

TEST(DrawingFile, DamagedRecordsAreNotedAndLeftOut) {
    const DrawingFigure d = parse_drawing({
        "X.PZK", "46 67",
        "C  100  100   50",           // no such record
        "L  100  100  200",           // too few fields
        "L  100  1.5  200  200 0 2",  // not a whole number
        "L  100  100  200  200 0 2",
        "K  100  100   50   50    0 2",  // its text line is missing: the file ends
    });
    ASSERT_EQ(d.records.size(), 1u);
    EXPECT_EQ(d.records[0].line, 6);
    EXPECT_EQ(d.problems, (std::vector<std::string>{
                              "3行目: 読み取れない記録「C  100  100   50」",
                              "4行目: 読み取れない記録「L  100  100  200」",
                              "5行目: 読み取れない記録「L  100  1.5  200  200 0 2」",
                              "7行目: 文字の記録に文字の行がありません",
                          }));
}

TEST(DrawingFile, ATextWhoseRoomPassesTheIntegerLimitsIsNotedAndTheRestDrawn) {
    const DrawingFigure d = parse_drawing({
        "X.PZK",
        "46 65",
        "K -2147483648 -2147483648 50 50 90 2",
        "A",  // 3: its height goes below the lowest number
        "K -2147483648 -2147483648 50 50 0 2",
        "A",  // 5: so at angle 0
        "K  2147483600  100 50 50 0 2",
        "ABCD",  // 7: its length passes the highest
        "K  100  100 50 1073741824 0 2",
        "AB",  // 9: twice its length does
        "K -2147483598 -2147483598 50 50 90 2",
        "A",  // 11: at the limit, within it
        "L  100  300 4000  300 0 3",
    });
    EXPECT_EQ(d.problems, (std::vector<std::string>{
                              "3行目: 読み取れない記録「K -2147483648 -2147483648 50 50 90 2」",
                              "5行目: 読み取れない記録「K -2147483648 -2147483648 50 50 0 2」",
                              "7行目: 読み取れない記録「K  2147483600  100 50 50 0 2」",
                              "9行目: 読み取れない記録「K  100  100 50 1073741824 0 2」",
                          }));
    ASSERT_EQ(d.records.size(), 2u);
    EXPECT_EQ(d.records[0].line, 11);
    EXPECT_EQ(d.records[1].line, 13);
    // What is kept has a room in whole numbers, and the figure an extent.
    EXPECT_EQ(text_box(d.records[0]).x1, -2147483648);
    // The extent covers only the kept records: the text's left edge at INT_MIN and the L record's
    // right end at 4000.
    const Extent e = drawing_extent(d);
    EXPECT_FALSE(e.empty);
    EXPECT_EQ(e.left, -2147483648.0);
    EXPECT_EQ(e.right, 4000.0);
}

// Dropping the last 8 bytes leaves "L  100  300 4000  9" with no line end. The cut-off note comes
// before that record's own note.
TEST(DrawingFile, AFileCutOffIsNotedAndDrawnAsFarAsItGoes) {
    const std::string whole =
        cp932_lines({"X.PZK", "46 67", "L  100  300 4000  300 0 3", "L  100  300 4000  900 0 3"});
    const DrawingFigure d = parse_drawing_file(split_lines(whole.substr(0, whole.size() - 8)));  // "4000  9"
    ASSERT_EQ(d.records.size(), 1u);
    // That the file may have been cut off comes first, before the problems it explains.
    EXPECT_EQ(d.problems,
              (std::vector<std::string>{kUnendedNote, "4行目: 読み取れない記録「L  100  300 4000  9」"}));
}

// Two header lines plus kMaxFileLines records exceed the bound. Only kMaxFileLines lines are read,
// leaving kMaxFileLines - 2 records and a single size note.
TEST(DrawingFile, AHugeFileIsReadWithinTheBoundsWithANote) {
    std::string bytes = "X.PZK\r\n46 67\r\n";
    for (std::size_t i = 0; i < kMaxFileLines; ++i) bytes += "L 1 2 3 4 0 2\r\n";
    const DrawingFigure d = parse_drawing_file(split_lines(bytes));
    EXPECT_EQ(d.records.size(), kMaxFileLines - 2);
    EXPECT_EQ(d.problems,
              std::vector<std::string>{"ファイルが大きすぎるため、先頭の部分だけを表示しています"});
}

// An empty input and a path that cannot be opened both come back unreadable, and the missing file
// carries one note.
TEST(DrawingFile, AnEmptyOrMissingFileIsUnreadable) {
    EXPECT_FALSE(parse_drawing_file(split_lines("")).readable);
    const DrawingFigure missing = read_drawing_file("/nonexistent/X.PZK");
    EXPECT_FALSE(missing.readable);
    EXPECT_EQ(missing.problems, std::vector<std::string>{"ファイルが空か、読み込めません"});
}

}  // namespace
}  // namespace kova::report
