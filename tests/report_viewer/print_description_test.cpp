/*
 * Tests parse_print_description. It reads a title, a second line of six numbers and a job title,
 * then "$" directives and value lines ("NN  text") that attach to the latest template. Each
 * damaged line becomes a Problem entry at its place among the entries, and reading continues.
 * Problems are capped at eight notes plus a count of the rest.
 */
#include "report_viewer/print_description.h"

#include <gtest/gtest.h>

#include "tests/engine_kit/engine_kit.h"

namespace kova::report {
namespace {
using test::cp932;
using test::cp932_lines;

// Every parse in this helper uses the same file name, so only the lines differ between tests.
PrintDescription parse_description(const std::vector<std::string>& utf8_lines) {
    return parse_print_description("DM000BLK.PDT", split_lines(cp932_lines(utf8_lines)));
}

// The directives seen here: $1 and $0 are templates with and without a new page, $R a row count,
// $T a table begin, $H a running header, and $L a table end. $E ends reading, so AFTER.PFM makes
// no entry and eleven entries remain. A value keeps its two-digit field, its text from column 5,
// and its source line: 4 for DUZ_BWT.PFM's value.
TEST(PrintDescription, ReadsEveryDirectiveAndGivesEachTemplateItsValues) {
    const PrintDescription d = parse_description({
        "改良地盤系重量及び浮力〈常  時〉",
        "  26   3   7   9   5   3        untitled",
        "$1  DUZ_BWT.PFM",
        "00  %12.3lf  ",
        "$0  DUZ_BLK.PFM",
        "$R  9",
        "$T  ",
        "$0  DUZ_BK00.PFM",
        "00  《壁体》 ",
        "$H  DUZ_BK03.PFM",
        "01   γ   ",
        "$0  M_BLKV_A.PFM",
        "$H  ",
        "$L  ",
        "$1  JS_DTS1.PFM     JS_DTS1.PZK",
        "05  ────",
        "$1                  M_BLKDV.PZK",
        "$E",
        "$1  AFTER.PFM",
    });
    EXPECT_TRUE(d.readable);
    EXPECT_EQ(d.title, cp932("改良地盤系重量及び浮力〈常  時〉"));
    ASSERT_TRUE(d.has_stamp);
    EXPECT_EQ(d.stamp, (std::array<int, 6>{26, 3, 7, 9, 5, 3}));
    EXPECT_EQ(d.job_title, "untitled");
    EXPECT_TRUE(d.ended);

    ASSERT_EQ(d.entries.size(), 11u);
    const PdtEntry& bwt = d.entries[0];
    EXPECT_EQ(bwt.kind, PdtKind::Template);
    EXPECT_TRUE(bwt.new_page);
    EXPECT_EQ(bwt.name, "DUZ_BWT.PFM");
    // everything from column 5, trailing blanks included
    EXPECT_EQ(bwt.values, (std::vector<FieldValue>{{0, "%12.3lf  ", 4}}));
    EXPECT_FALSE(d.entries[1].new_page);
    EXPECT_TRUE(d.entries[1].values.empty());
    EXPECT_EQ(d.entries[2].kind, PdtKind::RowCount);
    EXPECT_EQ(d.entries[2].count, 9);
    EXPECT_EQ(d.entries[3].kind, PdtKind::TableBegin);
    EXPECT_EQ(d.entries[4].values, (std::vector<FieldValue>{{0, cp932("《壁体》 "), 9}}));
    EXPECT_EQ(d.entries[5].kind, PdtKind::RunningHeader);
    EXPECT_EQ(d.entries[5].name, "DUZ_BK03.PFM");
    EXPECT_EQ(d.entries[5].values, (std::vector<FieldValue>{{1, cp932(" γ   "), 11}}));
    EXPECT_EQ(d.entries[6].name, "M_BLKV_A.PFM");
    EXPECT_EQ(d.entries[7].kind, PdtKind::RunningHeader);
    EXPECT_TRUE(d.entries[7].name.empty());
    EXPECT_EQ(d.entries[8].kind, PdtKind::TableEnd);

    // A $1 line with a .PFM and a .PZK name gives a Template with a drawing. A $1 line with only a
    // .PZK name, in the drawing column, gives a Drawing entry with an empty name.
    const PdtEntry& with_drawing = d.entries[9];
    EXPECT_EQ(with_drawing.kind, PdtKind::Template);
    EXPECT_EQ(with_drawing.name, "JS_DTS1.PFM");
    EXPECT_EQ(with_drawing.drawing, "JS_DTS1.PZK");
    EXPECT_EQ(with_drawing.values, (std::vector<FieldValue>{{5, cp932("────"), 16}}));
    const PdtEntry& alone = d.entries[10];
    EXPECT_EQ(alone.kind, PdtKind::Drawing);
    EXPECT_TRUE(alone.new_page);
    EXPECT_TRUE(alone.name.empty());
    EXPECT_EQ(alone.drawing, "M_BLKDV.PZK");
}

// The job title is found with one blank fewer before it. Without $E, ended stays false.
TEST(PrintDescription, TheRightAlignedTitleFormReadsTheSame) {
    const PrintDescription d = parse_description({"T", "  26  12  31  23  59  59       untitled"});
    ASSERT_TRUE(d.has_stamp);
    EXPECT_EQ(d.stamp, (std::array<int, 6>{26, 12, 31, 23, 59, 59}));
    EXPECT_EQ(d.job_title, "untitled");
    EXPECT_FALSE(d.ended);
    EXPECT_TRUE(d.entries.empty());
}

TEST(PrintDescription, DamagedLinesBecomeProblemsInTheirPlaceAndReadingGoesOn) {
    const PrintDescription d = parse_description({
        "title",
        "garbage header",
        "05  value before any template",
        "$1  A.PFM",
        "xyz",
        "01  kept after the damaged line",
        "$Q  unknown key",
        "$R  many",
        "$1",
        "$1  A.PFM B.PZK C.PZK",
    });
    ASSERT_FALSE(d.has_stamp);
    std::vector<std::string> problems;
    for (const PdtEntry& e : d.entries)
        if (e.kind == PdtKind::Problem) problems.push_back(e.problem);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "2行目（日付・時刻・表題）が読み取れません「garbage header」",
                            "3行目: テンプレートのない値の行「05  value before any template」",
                            "5行目: 読み取れない行「xyz」",
                            "7行目: 読み取れない行「$Q  unknown key」",
                            "8行目: 行数が読み取れません「$R  many」",
                            "9行目: 名前のない配置行「$1」",
                            "10行目: 余分な名前は無視しました「$1  A.PFM B.PZK C.PZK」",
                        }));
    // the template of line 4 keeps the value that follows the damaged line
    ASSERT_EQ(d.entries[2].kind, PdtKind::Template);
    EXPECT_EQ(d.entries[2].values.size(), 1u);
    EXPECT_EQ(d.entries[2].values[0].field, 1);
}

TEST(PrintDescription, LikeEveryFileItNotesItsFirstEightProblemsAndCountsTheRest) {
    struct Case {
        int damaged_lines;
        std::size_t notes;
        std::string last;
    };
    const Case cases[] = {
        {8, 8, "11行目: 読み取れない行「?」"},
        {9, 9, "ほか1件の問題があります"},
        {100001, 9, "ほか99990件の問題があります"},  // cut at 100,000 lines, which is noted first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged_lines);
        std::vector<std::string> lines = {"title", "  26   3   7   9   5   3        untitled", "$1  A.PFM"};
        lines.insert(lines.end(), static_cast<std::size_t>(c.damaged_lines), "?");
        lines.push_back("00  kept");
        const PrintDescription d = parse_print_description("X.PDT", split_lines(cp932_lines(lines)));
        std::vector<std::string> problems;
        for (const PdtEntry& e : d.entries)
            if (e.kind == PdtKind::Problem) problems.push_back(e.problem);
        ASSERT_EQ(problems.size(), c.notes);
        const bool cut = c.damaged_lines > 100000;
        // A cut is noted first, where the counted rest cannot hide it.
        EXPECT_EQ(problems.front(), cut ? "ファイルが大きすぎるため、先頭の部分だけを表示しています"
                                        : "4行目: 読み取れない行「?」");
        EXPECT_EQ(problems.back(), c.last);
        // the template still takes its value after the damaged lines
        const PdtEntry& first = d.entries.at(cut ? 1 : 0);
        ASSERT_EQ(first.kind, PdtKind::Template);
        EXPECT_EQ(first.values.size(), cut ? 0u : 1u);
    }
}

// An empty input or an unopenable path is unreadable. A title alone is readable with a single note
// for the missing second line.
TEST(PrintDescription, AnEmptyFileOrATitleAloneIsNotedAndAMissingOneIsUnreadable) {
    EXPECT_FALSE(parse_print_description("X.PDT", split_lines("")).readable);
    EXPECT_FALSE(read_print_description("/nonexistent/X.PDT").readable);

    const PrintDescription title_only = parse_print_description("X.PDT", split_lines("title"));
    EXPECT_TRUE(title_only.readable);
    ASSERT_EQ(title_only.entries.size(), 1u);
    EXPECT_EQ(title_only.entries[0].problem, "2行目（日付・時刻・表題）がありません");
}

// Removing 5 bytes drops the line end and three bytes of the value, leaving 《壁 and one byte of 体.
// The value keeps those 5 bytes, and the stray byte is noted with "?" in the quoted line. The
// whole file gives one entry, the template.
TEST(PrintDescription, AFileCutOffInItsLastLineIsNoted) {
    const std::string whole =
        cp932_lines({"t", "  26   3   7   9   5   3        untitled", "$1  A.PFM", "00  《壁体》"});
    const PrintDescription d =
        parse_print_description("X.PDT", split_lines(whole.substr(0, whole.size() - 5)));
    ASSERT_EQ(d.entries.size(), 3u);
    // noted first; the value is shown as far as it goes, its half character noted as well
    EXPECT_EQ(d.entries[0].problem, std::string("4行目: ") + kUnendedNote);
    EXPECT_EQ(d.entries[1].values, (std::vector<FieldValue>{{0, cp932("《壁体》").substr(0, 5), 4}}));
    EXPECT_EQ(d.entries[2].problem, "4行目: 値に文字でないバイトがあり、「?」で示しています「00  《壁?」");
    EXPECT_TRUE(parse_print_description("X.PDT", split_lines(whole)).entries.size() == 1);
}

TEST(PrintDescription, BinaryGarbageIsReadAsFarAsItGoesWithoutFailing) {
    std::string garbage;
    // The byte pattern is deterministic, so the test gives the same input on every run.
    for (int i = 0; i < 3000; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) % 256));
    const PrintDescription d = parse_print_description("X.PDT", split_lines(garbage));
    // The input is never rejected as a whole. Every problem note stays under 200 bytes because the
    // quoted line is clipped.
    EXPECT_TRUE(d.readable);
    int problems = 0;
    for (const PdtEntry& e : d.entries) {
        if (e.kind != PdtKind::Problem) continue;
        ++problems;
        // the quoted part of a damaged line is clipped
        EXPECT_LT(e.problem.size(), 200u);
    }
    EXPECT_GT(problems, 0);
}

}  // namespace
}  // namespace kova::report
