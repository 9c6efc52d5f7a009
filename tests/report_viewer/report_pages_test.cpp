#include "report_viewer/report_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "canvas_calls.h"
#include "report_viewer/page_renderer.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/report_viewer/report_header_line.h"

namespace kova::report {
namespace {
using test::cp932;
using test::cp932_lines;
using test::EngineFolder;

// A print description in the folder, laid out.
std::vector<ReportPage> lay_out(const EngineFolder& folder, const std::vector<std::string>& lines) {
    std::vector<std::string> all = {"表題", kHeader};
    all.insert(all.end(), lines.begin(), lines.end());
    folder.put("DM000XXX.PDT", cp932_lines(all));
    FolderFiles files(folder.path());
    return lay_out_description(read_print_description(folder.path() / "DM000XXX.PDT"), files);
}

std::vector<std::string> table_form(const std::string& name, int rows) {
    std::vector<std::string> lines = {name, std::to_string(rows) + ",1,0,1", "10"};
    for (int r = 0; r < rows; ++r) {
        lines.push_back("1");
        lines.push_back(std::to_string(r + 1));
        lines.push_back("1111");
    }
    return lines;
}

TEST(ReportPages, OnlyDollarOneBeginsASheetAndAMissingTemplateIsNamedWithItsValues) {
    EngineFolder folder;
    const auto pages = lay_out(folder, {"$1  A.PFM", "05  12.500", "00  x", "$0  B.PFM", "$1  C.PFM"});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].number, 1);
    EXPECT_EQ(pages[1].count, 2);
    EXPECT_EQ(pages[0].stamp, "26/03/07 09:05:03  untitled");
    ASSERT_EQ(pages[0].items.size(), 2u);
    const PageItem& a = pages[0].items[0];
    EXPECT_EQ(a.kind, ItemKind::Template);
    EXPECT_EQ(a.name, "A.PFM");
    EXPECT_TRUE(a.missing);
    EXPECT_EQ(a.values, (std::vector<FieldValue>{{5, "12.500", 4}, {0, "x", 5}}));
    // heading 5.5, one row of fields 4.5, gap 1.5
    EXPECT_DOUBLE_EQ(a.box.y, sheet::kTop);
    EXPECT_DOUBLE_EQ(pages[0].items[1].box.y, sheet::kTop + 11.5);
    EXPECT_EQ(pages[1].items[0].name, "C.PFM");
}

TEST(ReportPages, ALongTableGoesOnAndItsBlockRepeatsTheRunningHeader) {
    EngineFolder folder;
    folder.put("BIG.PFM", cp932_lines(table_form("BIG.PFM", 60)));
    const auto pages = lay_out(
        folder, {"$R  60", "$T  ", "$H  HEAD.PFM", "01  x", "$0  BIG.PFM", "$H  ", "$L  ", "$0  AFTER.PFM"});
    // Sheet 1: the header (11.5) from 24, the table from 35.5 with floor((283 - 35.5 - 1.5) / 5.4) = 45 rows.
    // Sheet 2: the header again, the other 15 rows from 35.5 (82.5 high), then AFTER at 118.
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].items.size(), 2u);
    EXPECT_EQ(pages[0].items[0].name, "HEAD.PFM");
    EXPECT_FALSE(pages[0].items[0].repeated);
    const PageItem& first = pages[0].items[1];
    EXPECT_EQ(first.kind, ItemKind::Table);
    EXPECT_EQ(first.first, 0);
    EXPECT_EQ(first.count, 45);
    EXPECT_DOUBLE_EQ(first.box.y, 35.5);

    ASSERT_EQ(pages[1].items.size(), 3u);
    EXPECT_EQ(pages[1].items[0].name, "HEAD.PFM");
    EXPECT_TRUE(pages[1].items[0].repeated);
    EXPECT_EQ(pages[1].items[0].values.size(), 1u);
    EXPECT_EQ(pages[1].items[1].first, 45);
    EXPECT_EQ(pages[1].items[1].count, 15);
    EXPECT_EQ(pages[1].items[2].name, "AFTER.PFM");
    EXPECT_DOUBLE_EQ(pages[1].items[2].box.y, 118);
}

// A generated form narrows like a template: its half-width cell never below half its width, a text
// line beyond that cut at the width on a character boundary, a table cut across its columns, each noted.
TEST(ReportPages, AWideFormNarrowsToHalfTheCellAtMostAndBeyondThatIsCutAndNoted) {
    struct TextCase {
        std::size_t cells;  // of the widest line
        double cell;
        std::size_t shown;
    };
    const double half = sheet::kFormCell / 2;
    const TextCase texts[] = {{100, sheet::kFormCell, 100},
                              {150, sheet::kWidth / 150, 150},
                              {200, half, 200},
                              {201, half, 200},
                              {5000, half, 200}};
    for (const TextCase& c : texts) {
        SCOPED_TRACE("text of " + std::to_string(c.cells));
        EngineFolder folder;
        folder.put("W.PFM", cp932_lines({"W.PFM", "1", "short", std::string(c.cells, 'x')}));
        const auto pages = lay_out(folder, {"$1  W.PFM"});
        ASSERT_EQ(pages.size(), 1u);
        const PageItem& text = pages[0].items.at(0);
        EXPECT_EQ(text.kind, ItemKind::Text);
        EXPECT_DOUBLE_EQ(text.cell, c.cell);
        EXPECT_EQ(text.form->lines.at(0), "short");
        EXPECT_EQ(text.form->lines.at(1).size(), c.shown);
        if (c.shown < c.cells) {
            ASSERT_EQ(pages[0].items.size(), 2u);
            EXPECT_EQ(pages[0].items[1].note, "「W.PFM」 4行目が長すぎるため、半角200文字分で切っています");
        } else {
            EXPECT_EQ(pages[0].items.size(), 1u);
        }
    }

    struct TableCase {
        const char* widths;
        double cell;
        std::vector<int> shown;  // the widths on the sheet
    };
    const TableCase tables[] = {
        {"50,40,10", sheet::kFormCell, {50, 40, 10}},
        {"100,90,10", half, {100, 90, 10}},
        {"150,150,10", half, {150, 50}},
        {"400,10,10", half, {200}},
    };
    for (const TableCase& c : tables) {
        SCOPED_TRACE(std::string("table of ") + c.widths);
        EngineFolder folder;
        // Row 1: the first cell spans the first two columns; row 2: a cell each, the second's text long.
        folder.put("T.PFM", cp932_lines({"T.PFM", "2,3,0,1", c.widths, "1,@,2", "AB,@,C", "1111,@,1111",
                                         "1,2,3", "1," + std::string(100, 'y') + ",z", "1111,1111,1111"}));
        const auto pages = lay_out(folder, {"$1  T.PFM"});
        ASSERT_EQ(pages.size(), 1u);
        const PageItem& table = pages[0].items.at(0);
        EXPECT_EQ(table.kind, ItemKind::Table);
        EXPECT_DOUBLE_EQ(table.cell, c.cell);
        EXPECT_EQ(table.form->widths, c.shown);
        const std::size_t columns = c.shown.size();
        for (const TableRow& row : table.form->rows) {
            std::size_t spans = 0;
            for (const TableCell& cell : row.cells) spans += static_cast<std::size_t>(cell.span);
            EXPECT_EQ(spans, columns);
        }
        if (columns < 3) {
            // The cell at the cut keeps what fits inside it.
            const TableCell& cut = table.form->rows.at(1).cells.back();
            EXPECT_LE(cut.text.size() + 1, static_cast<std::size_t>(c.shown.back()));
            ASSERT_EQ(pages[0].items.size(), 2u);
            EXPECT_EQ(pages[0].items[1].note, "「T.PFM」 表の幅が長すぎるため、半角200文字分で切っています");
        } else {
            // The long text would run past the sheet's right edge: it is cut to its own cell.
            const std::size_t fits = static_cast<std::size_t>(c.shown[1]) - 1;
            EXPECT_EQ(table.form->rows.at(1).cells.at(1).text, std::string(fits, 'y'));
            ASSERT_EQ(pages[0].items.size(), 2u);
            EXPECT_EQ(pages[0].items[1].note, "「T.PFM」 8行目: 欄の文字が長すぎるため、半角" +
                                                  std::to_string(fits) + "文字分で切っています");
        }
    }
}

TEST(ReportPages, AFigureTakesTheRestOfItsSheetAndAMissingOneIsNamed) {
    EngineFolder folder;
    const std::string pzk = cp932_lines({"F.PZK", "46  65", "L  100  300 4000  300 0 3"});
    folder.put("F.PZK", pzk);
    folder.put("G.PZK", pzk);
    const auto pages = lay_out(
        folder, {"$1  T.PFM           F.PZK", "$0                  NONE.PZK", "$0                  G.PZK"});
    // F fills its sheet below the heading of T (7 high); the note and G go on to the next one
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].items.size(), 2u);
    const PageItem& f = pages[0].items[1];
    EXPECT_EQ(f.kind, ItemKind::Figure);
    EXPECT_EQ(f.name, "F.PZK");
    EXPECT_EQ(f.box, (Box{sheet::kLeft, 31, sheet::kWidth, 252}));
    ASSERT_EQ(pages[1].items.size(), 2u);
    EXPECT_EQ(pages[1].items[0].kind, ItemKind::Note);
    EXPECT_EQ(pages[1].items[0].note, "図「NONE.PZK」がこのフォルダにありません");
    EXPECT_EQ(pages[1].items[1].name, "G.PZK");
    EXPECT_EQ(pages[1].items[1].box, (Box{sheet::kLeft, sheet::kTop + 4.5, sheet::kWidth, 254.5}));
}

TEST(ReportPages, NamesAreLookedUpInTheFolderOnlyAndLetterCaseAside) {
    EngineFolder outer;
    std::filesystem::create_directory(outer.path() / "run");
    outer.put("SECRET.PFM", cp932_lines(table_form("SECRET.PFM", 1)));
    outer.put("run/M_BLKV_A.PFM", cp932_lines(table_form("M_BLKV_A.PFM", 2)));
    outer.put("run/DM000XXX.PDT", cp932_lines({"t", kHeader, "$1  ../SECRET.PFM", "$0  m_blkv_a.pfm"}));
    FolderFiles files(outer.path() / "run");
    const auto pages = lay_out_description(read_print_description(outer.path() / "run/DM000XXX.PDT"), files);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].items.size(), 2u);
    EXPECT_EQ(pages[0].items[0].kind, ItemKind::Template);
    EXPECT_TRUE(pages[0].items[0].missing);
    EXPECT_EQ(pages[0].items[1].kind, ItemKind::Table);
    EXPECT_EQ(pages[0].items[1].count, 2);
}

TEST(ReportPages, DamageIsNotedWhereItOccurs) {
    EngineFolder folder;
    folder.put("BAD.PFM", "BAD.PFM\r\nnonsense\r\n");
    folder.put("BAD.PZK", "BAD.PZK\r\n46 67\r\nL 1 2 3 4 0 2\r\nZ 9\r\nK 1 2 3 4 0 2\r\n");
    folder.put("EMPTY.PZK", "");
    const auto pages = lay_out(folder, {"$1  A.PFM", "zz", "$0  BAD.PFM", "$0                  BAD.PZK",
                                        "$1                  EMPTY.PZK"});
    std::vector<std::string> notes;
    for (const ReportPage& p : pages)
        for (const PageItem& i : p.items)
            if (i.kind == ItemKind::Note) notes.push_back(i.note);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "4行目: 読み取れない行「zz」",
                         "「BAD.PFM」 2行目が読み取れません「nonsense」",
                         "「BAD.PZK」 4行目: 読み取れない記録「Z 9」",
                         "「BAD.PZK」 5行目: 文字の記録に文字の行がありません",
                         "図「EMPTY.PZK」に描く記録がありません",
                         "「EMPTY.PZK」 ファイルが空か、読み込めません",
                     }));
    // a file of the template's name that is no form of a run is named as such
    ASSERT_EQ(pages[0].items[2].kind, ItemKind::Template);
    EXPECT_EQ(pages[0].items[2].name, "BAD.PFM");
    EXPECT_TRUE(pages[0].items[2].foreign);
    EXPECT_FALSE(pages[0].items[2].missing);
    // the readable line of the damaged drawing is still drawn
    ASSERT_EQ(pages[0].items[4].kind, ItemKind::Figure);
    EXPECT_EQ(pages[0].items[4].drawing->records.size(), 1u);

    FolderFiles files(folder.path());
    const auto unreadable = lay_out_description(read_print_description(folder.path() / "NONE.PDT"), files);
    ASSERT_EQ(unreadable.size(), 1u);
    ASSERT_EQ(unreadable[0].items.size(), 1u);
    EXPECT_EQ(unreadable[0].items[0].note, "ファイルが空か、読み込めません");
}

// A line beyond any a report file holds (over 64 KiB) stops the reading of a description, a template or a
// text form there. That is noted like any other cut, and first: after more than eight other problems of
// the file it is still listed, not counted in "ほかN件".
TEST(ReportPages, ALineTooLongToReadIsNotedFirstInADescriptionATemplateAndATextForm) {
    const std::string too_long(70000, 'x');
    const std::string wide(300, 'y');  // cut on the sheet and noted
    EngineFolder folder;
    std::vector<std::string> text = {"TXT.PFM", "1"};
    std::vector<std::string> ours = {"*KOVA-TEMPLATE"};
    for (int i = 0; i < 9; ++i) text.push_back(wide), ours.push_back(wide);
    text.push_back(too_long), ours.push_back(too_long);
    text.push_back("lost"), ours.push_back("{00}");
    folder.put("TXT.PFM", cp932_lines(text));
    folder.put("OURS.PFM", cp932_lines(ours));
    std::vector<std::string> description = {"$1  TXT.PFM", "$1  OURS.PFM", "00  1"};
    for (int i = 0; i < 9; ++i) description.push_back("?");
    description.push_back(too_long);
    description.push_back("$1  LOST.PFM");
    const auto pages = lay_out(folder, description);
    std::vector<std::string> notes;
    for (const ReportPage& p : pages)
        for (const PageItem& i : p.items)
            if (i.kind == ItemKind::Note) notes.push_back(i.note);
    auto count = [&](const std::string& note) { return std::count(notes.begin(), notes.end(), note); };
    // The description's own note comes before its sheets; its line 15 is the long one.
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front(), "15行目が長すぎて読み込めないため、それより前の行だけを表示しています");
    EXPECT_EQ(count("ほか2件の問題があります"), 1);
    EXPECT_EQ(count("「TXT.PFM」 12行目が長すぎて読み込めないため、それより前の行だけを表示しています"), 1);
    EXPECT_EQ(count("「TXT.PFM」 ほか2件の問題があります"), 1);
    EXPECT_EQ(count("「OURS.PFM」 11行目が長すぎて読み込めないため、それより前の行だけを使っています"), 1);
    EXPECT_EQ(count("「OURS.PFM」 ほか2件の問題があります"), 1);
    // Within each file the note of the cut is its first.
    for (const char* name : {"「TXT.PFM」", "「OURS.PFM」"}) {
        const auto first = std::find_if(notes.begin(), notes.end(),
                                        [&](const std::string& n) { return n.rfind(name, 0) == 0; });
        ASSERT_NE(first, notes.end()) << name;
        EXPECT_NE(first->find("読み込めない"), std::string::npos) << *first;
    }
    // Nothing after the long line was read: the template named on the line after it is not looked for.
    for (const std::string& n : notes) EXPECT_EQ(n.find("LOST.PFM"), std::string::npos) << n;
}

TEST(PageRenderer, ATableIsSetOutInItsColumnsWithItsBorders) {
    EngineFolder folder;
    folder.put("T.PFM",
               cp932_lines({"T.PFM", "2,2,0,1", "4,6", "3,@", "AB,@", "1111,@", "1,2", "12,x", "1010,0110"}));
    const auto pages = lay_out(folder, {"$1  T.PFM"});
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].items.size(), 1u);
    RecordingCanvas canvas;
    draw_page(canvas, {pages[0].file_name, "", "", 1, 1, pages[0].items});
    // Cells of 1.8 mm, rows 5.4 high, characters 3.6; the base line 2.7 + 1.26 below a row's top.
    // Row 1 spans both columns (10 cells, 15 to 33); row 2 splits at 15 + 4 × 1.8 = 22.2.
    const std::vector<CanvasCall> expected = {
        {"text", {22.2, 27.96, 3.6, 3.6, 0, 2}, {{"AB", 2, 0}}},
        {"line", {15, 24, 15, 29.4, 0, 2}, {}},
        {"line", {15, 29.4, 33, 29.4, 0, 2}, {}},
        {"line", {33, 24, 33, 29.4, 0, 2}, {}},
        {"line", {15, 24, 33, 24, 0, 2}, {}},
        {"text", {17.7, 33.36, 3.6, 3.6, 0, 2}, {{"12", 2, 0}}},
        {"line", {15, 29.4, 15, 34.8, 0, 2}, {}},
        {"line", {22.2, 29.4, 22.2, 34.8, 0, 2}, {}},
        {"text", {23.1, 33.36, 3.6, 3.6, 0, 2}, {{"x", 1, 0}}},
        {"line", {22.2, 34.8, 33, 34.8, 0, 2}, {}},
        {"line", {33, 29.4, 33, 34.8, 0, 2}, {}},
    };
    // the sheet's band comes first: placement, ink, the footer and the rule
    std::vector<CanvasCall> items(canvas.calls.end() - static_cast<long>(expected.size()),
                                  canvas.calls.end());
    EXPECT_TRUE(same_calls(items, expected));
}

TEST(PageRenderer, ATitleLongerThanTheBandIsCutAndMarked) {
    RecordingCanvas canvas;
    draw_page(canvas, {"X.PDT", std::string(100, 'A'), "26/03/07 09:05:03  untitled", 1, 1, {}});
    // the stamp takes 27 × 1.5 mm; (180 - 40.5 - 4) / 2.25 leaves 60 cells for the title, "…" included
    const std::vector<CanvasCall> texts = canvas.of("text");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].runs, (TextRuns{{std::string(58, 'A') + "…", 60, 0}}));
}

TEST(PageRenderer, AMissingTemplateIsNamedInWarningInkAndItsFieldsListed) {
    EngineFolder folder;
    const auto pages = lay_out(folder, {"$1  DUZ_BWT.PFM", "05  12.500"});
    RecordingCanvas canvas;
    draw_page(canvas, pages[0]);
    std::vector<CanvasCall> texts = canvas.of("text");
    // title, stamp, footer, name, note, field number, value
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0].runs, (TextRuns{{"表題", 4, 0}}));
    EXPECT_EQ(texts[1].runs, (TextRuns{{"26/03/07 09:05:03  untitled", 27, 0}}));
    EXPECT_EQ(texts[2].runs, (TextRuns{{"DM000XXX.PDT   1 / 1", 20, 0}}));
    EXPECT_EQ(texts[3].runs, (TextRuns{{"DUZ_BWT.PFM", 11, 0}}));
    EXPECT_EQ(texts[4].runs[0].text, kMissingTemplate);
    EXPECT_DOUBLE_EQ(texts[4].v[0], sheet::kLeft + 11 * 3.5 / 2);  // right after the name
    EXPECT_EQ(texts[5].runs, (TextRuns{{"05", 2, 0}}));
    EXPECT_EQ(texts[6].runs, (TextRuns{{"12.500", 6, 0}}));
    EXPECT_DOUBLE_EQ(texts[6].v[0], sheet::kLeft + 6);
    // the note between the inks that mark it
    const auto at = std::find_if(canvas.calls.begin(), canvas.calls.end(), [](const CanvasCall& c) {
        return c.op == "text" && c.runs[0].text == kMissingTemplate;
    });
    ASSERT_NE(at, canvas.calls.end());
    EXPECT_EQ(*(at - 1), (CanvasCall{"ink", {double(Ink::Warning)}, {}}));
    EXPECT_EQ(*(at + 1), (CanvasCall{"ink", {double(Ink::Normal)}, {}}));
}

}  // namespace
}  // namespace kova::report
