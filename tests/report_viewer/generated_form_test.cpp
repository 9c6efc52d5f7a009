/*
 * Tests parse_generated_form. A name line is followed by a size line that picks the kind: four
 * numbers make a Table, one number a Text form. A table then has a widths line and, per row, an
 * alignment line, a text line and one or more border lines. Damaged lines are noted while the rows
 * still come through, and size lines that cannot be read or are out of range give Unreadable.
 */
#include "report_viewer/generated_form.h"

#include <gtest/gtest.h>

#include "tests/engine_kit/engine_kit.h"

namespace kova::report {
namespace {
using test::cp932;
using test::cp932_lines;

// UTF-8 test lines become CP932 bytes before parsing, as in a real form file.
GeneratedForm parse_form(const std::vector<std::string>& utf8_lines) {
    return parse_generated_form(split_lines(cp932_lines(utf8_lines)));
}

// The buoyancy summary of a single block as the block engine writes it.
const std::vector<std::string> kSummary = {
    "M_FRKV_A.PFM",
    "4,6,0,1",
    "4,18,12,18,10,14",
    "3,3,3,@,3,3",
    "No,名 称,重 量  W$SV$Z,@,作用長さ,M$SWV$Z",
    "1011,1011,1011,@,1011,1011",
    "3,3,3,@,3,3",
    ",,(KN/m),@,x(m),(kN･m/m)",
    "1110,1110,1110,@,1110,1110",
    "3,2,1,@,1,1",
    " 1, 壁体            , 720.000 ,@,   4.000 ,    2880.000 ",
    "1010,1010,1010,@,1010,1010",
    "1110,1110,1110,@,1110,1110",
    "3,@,1,@,3,1",
    "計,@, 720.000 ,@,,    2880.000 ,",
    "1111,@,1111,@,1111,1111",
};

// In an alignment line "@" joins a column to the cell before it, so "3,3,3,@,3,3" gives five cells
// with the third spanning two. The codes map 3 to Centre, 2 to Left and 1 to Right. A border digit
// string reads left, bottom, right, top, so "1011" is left, right and top.
TEST(TableForm, JoinedCellsWidenTheFirstAndTheTwoBorderLinesAreJoined) {
    const GeneratedForm f = parse_form(kSummary);
    EXPECT_TRUE(f.problems.empty()) << f.problems.front();
    ASSERT_EQ(f.kind, GeneratedForm::Kind::Table);
    EXPECT_EQ(f.name, "M_FRKV_A.PFM");
    EXPECT_EQ(f.declared_rows, 4);
    EXPECT_EQ(f.widths, (std::vector<int>{4, 18, 12, 18, 10, 14}));
    ASSERT_EQ(f.rows.size(), 4u);

    const unsigned frame_top = kEdgeLeft | kEdgeRight | kEdgeTop;        // 1011
    const unsigned frame_bottom = kEdgeLeft | kEdgeBottom | kEdgeRight;  // 1110
    const unsigned all = frame_top | kEdgeBottom;                        // 1111
    EXPECT_EQ(f.rows[0].cells, (std::vector<TableCell>{
                                   {1, Align::Centre, "No", frame_top},
                                   {1, Align::Centre, cp932("名 称"), frame_top},
                                   {2, Align::Centre, cp932("重 量  W$SV$Z"), frame_top},
                                   {1, Align::Centre, cp932("作用長さ"), frame_top},
                                   {1, Align::Centre, "M$SWV$Z", frame_top},
                               }));
    // "1010" then "1110": sides and the line below
    const std::vector<TableCell>& block = f.rows[2].cells;
    // Row three has two border lines, "1010" and "1110", and their bits are ORed: sides plus the
    // line below.
    ASSERT_EQ(block.size(), 5u);
    EXPECT_EQ(block[1], (TableCell{1, Align::Left, cp932(" 壁体            "), frame_bottom}));
    EXPECT_EQ(block[2], (TableCell{2, Align::Right, " 720.000 ", frame_bottom}));
    // the empty text after the trailing comma belongs to no cell
    EXPECT_EQ(f.rows[3].cells, (std::vector<TableCell>{
                                   {2, Align::Centre, cp932("計"), all},
                                   {2, Align::Right, " 720.000 ", all},
                                   {1, Align::Centre, "", all},
                                   {1, Align::Right, "    2880.000 ", all},
                               }));
}

TEST(TableForm, ATruncatedTableKeepsItsWholeRowsWithANote) {
    // Eleven lines hold the name, the size, the widths, two whole rows, and the third row's
    // alignment and texts. That third row lacks its border line, so only two rows are kept.
    std::vector<std::string> cut(kSummary.begin(), kSummary.begin() + 11);  // header rows and a row's texts
    const GeneratedForm f = parse_form(cut);
    ASSERT_EQ(f.kind, GeneratedForm::Kind::Table);
    EXPECT_EQ(f.rows.size(), 2u);
    EXPECT_EQ(f.problems,
              (std::vector<std::string>{"表の途中でファイルが終わっています（4行のうち2行を表示）"}));
}

// The unreadable "x" leaves the second width at 10. The unreadable alignment "3,9" is noted, but
// the row keeps its two cells.
TEST(TableForm, DamagedLinesAreNotedAndTheRowStillShown) {
    const GeneratedForm f = parse_form({"T.PFM", "1,2,0,1", "4,x", "3,9", "a,b", "1x11,1111", "extra"});
    ASSERT_EQ(f.kind, GeneratedForm::Kind::Table);
    EXPECT_EQ(f.widths, (std::vector<int>{4, 10}));
    ASSERT_EQ(f.rows.size(), 1u);
    EXPECT_EQ(f.rows[0].cells.size(), 2u);
    EXPECT_EQ(f.rows[0].cells[1].text, "b");
    // "1x11" spoils the whole border line, so even the second cell, whose "1111" is well formed,
    // gets no edges.
    EXPECT_EQ(f.rows[0].cells[1].edges, 0u);  // its border line was unreadable
    EXPECT_EQ(f.problems, (std::vector<std::string>{
                              "3行目: 列の幅が読み取れません", "4行目: 配置の行が読み取れません",
                              "6行目: 罫線の行が読み取れません", "7行目: 表の後の行は無視しました"}));
}

// A one-number size line makes a Text form with that number. Every later line is kept, including
// an empty first one.
TEST(TextForm, KeepsEveryLineFromAnEmptyFirstOne) {
    const GeneratedForm f = parse_form({"BLKVV_03.PFM", "2", "", "《壁体》 浮力は作用しない"});
    ASSERT_EQ(f.kind, GeneratedForm::Kind::Text);
    EXPECT_EQ(f.number, 2);
    EXPECT_EQ(f.lines, (std::vector<std::string>{"", cp932("《壁体》 浮力は作用しない")}));
    EXPECT_TRUE(f.problems.empty());
}

// Each case yields only the one note shown. "a,b" and a lone "0" cannot be read, 0 rows or 1000
// columns are out of range, and a name line alone or no lines at all leave nothing to read.
TEST(GeneratedFormFile, AnUnreadableSizeLineOrSizeOutOfRangeReadsAsNothing) {
    struct Case {
        std::vector<std::string> lines;
        std::string problem;
    };
    const Case cases[] = {
        {{"X.PFM", "a,b"}, "2行目が読み取れません「a,b」"},
        {{"X.PFM", "0"}, "2行目が読み取れません「0」"},
        {{"X.PFM", "0,6,0,1"}, "2行目: 表の大きさが範囲外です「0,6,0,1」"},
        {{"X.PFM", "3,1000,0,1"}, "2行目: 表の大きさが範囲外です「3,1000,0,1」"},
        {{"X.PFM"}, "2行目がありません"},
        {{}, "ファイルが空か、読み込めません"},
    };
    for (const Case& c : cases) {
        const GeneratedForm f = parse_form(c.lines);
        EXPECT_EQ(f.kind, GeneratedForm::Kind::Unreadable) << c.problem;
        EXPECT_EQ(f.problems, std::vector<std::string>{c.problem});
    }
}

}  // namespace
}  // namespace kova::report
