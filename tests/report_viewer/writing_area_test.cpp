// Damage that the pages note, and lines of damaged files kept inside the sheet's writing area: a value
// with bytes that are no characters, names, values, table cells, notes, a job title and a file name
// longer than any sound file gives them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "report_viewer/page_renderer.h"
#include "report_viewer/report_pages.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/report_viewer/recording_canvas.h"
#include "tests/report_viewer/report_header_line.h"

namespace kova::report {
namespace {
using test::cp932;
using test::cp932_lines;
using test::EngineFolder;

std::vector<ReportPage> lay_out_lines_as_given(const EngineFolder& folder,
                                               const std::vector<std::string>& lines,
                                               const std::string& header = kHeader,
                                               const std::string& name = "DM000XXX.PDT") {
    std::vector<std::string> all = {cp932("表題"), header};
    all.insert(all.end(), lines.begin(), lines.end());
    std::string bytes;
    for (const std::string& l : all) bytes += l + "\r\n";
    folder.put(name, bytes);
    FolderFiles files(folder.path());
    return lay_out_description(read_print_description(folder.path() / name), files);
}

std::vector<std::string> notes_of(const std::vector<ReportPage>& pages) {
    std::vector<std::string> notes;
    for (const ReportPage& p : pages)
        for (const PageItem& i : p.items)
            if (i.kind == ItemKind::Note && !i.continued) notes.push_back(i.note);
    return notes;
}

// Every text and line drawn on the sheet's own scale lies across the writing area, from its left to its
// right edge; a text's extent is its cells at half its character width.
::testing::AssertionResult inside_writing_area(const std::vector<ReportPage>& pages) {
    for (const ReportPage& page : pages) {
        RecordingCanvas canvas;
        draw_page(canvas, page);
        bool sheet_scale = true;
        for (const CanvasCall& c : canvas.calls) {
            if (c.op == "placement") sheet_scale = c.v[0] == 1 && c.v[1] == 0 && c.v[2] == 0;
            if (!sheet_scale) continue;
            double from = 0, to = 0;
            if (c.op == "text") {
                from = c.v[0];
                to = from + runs_cells(c.runs) * c.v[3] / 2;
            } else if (c.op == "line") {
                from = std::min(c.v[0], c.v[2]);
                to = std::max(c.v[0], c.v[2]);
            } else {
                continue;
            }
            if (from < sheet::kLeft - 1e-6 || to > sheet::kRight + 1e-6)
                return ::testing::AssertionFailure()
                       << "sheet " << page.number << ": " << describe(c) << " spans " << from << " to " << to;
        }
    }
    return ::testing::AssertionSuccess();
}

// A value whose bytes are not all characters is shown with "?" for them, and the page says so below its
// template, whatever the template is; a value of characters, a tab among them, is not noted.
TEST(DamagedReportLines, AValueWithBytesThatAreNoCharactersIsNoted) {
    const std::string nul_value = std::string("05  1.5") + std::string(10, '\0') + "00";
    struct Case {
        const char* what;
        std::string value;
        const char* shown;
    };
    const Case cases[] = {
        {"NUL bytes", nul_value, "「05  1.5??????????00」"},
        {"a lead byte without its trail", "07  " + cp932("長さ") + "\x81", "「07  長さ?」"},
        {"a control character",
         "07  12\x1b"
         "5",
         "「07  12?5」"},
    };
    for (const char* place : {"MISSING.PFM", "OURS.PFM", "FORM.PFM"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(place) + ", " + c.what);
            EngineFolder folder;
            folder.put("OURS.PFM", cp932_lines({"*KOVA-TEMPLATE", "値 {05} {07}"}));
            folder.put("FORM.PFM", cp932_lines({"FORM.PFM", "1", "text"}));
            const auto pages =
                lay_out_lines_as_given(folder, {std::string("$1  ") + place, c.value, "$0  NEXT.PFM"});
            const std::vector<std::string> notes = notes_of(pages);
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0],
                      std::string("4行目: 値に文字でないバイトがあり、「?」で示しています") + c.shown);
            EXPECT_TRUE(inside_writing_area(pages));
        }
    }
    EngineFolder folder;
    const auto sound =
        lay_out_lines_as_given(folder, {"$1  MISSING.PFM", cp932("05  ＯＫ\t1.500"), "06  %12.3lf  "});
    EXPECT_TRUE(notes_of(sound).empty());
}

// The cases: a missing template's long name and a table row of 600 bytes, with the other lines a
// damaged file can make too long: a field's value, a right-aligned cell, a note naming a long name, the
// job title and the description's own file name.
TEST(DamagedReportLines, EveryLineOfADamagedFileStaysInsideTheWritingArea) {
    const std::string long_name = std::string(120, 'N') + ".PFM";
    const std::string row(600, 'R');

    {
        SCOPED_TRACE("a missing template of a long name, with a long value");
        EngineFolder folder;
        const auto pages =
            lay_out_lines_as_given(folder, {"$1  " + long_name, "05  " + std::string(300, 'v'), "06  short"});
        ASSERT_EQ(pages[0].items.at(0).kind, ItemKind::Template);
        // 102 cells of 1.75 mm across: the name gets what the note beside it and "（続き）" leave.
        const std::size_t room = 102 - std::strlen(kMissingTemplate) / 3 * 2 - 8;
        EXPECT_EQ(pages[0].items[0].name, std::string(room - 2, 'N') + "\x81\x63");
        EXPECT_EQ(pages[0].items[0].values.at(0).text, std::string(116, 'v'));
        EXPECT_EQ(pages[0].items[0].values.at(1).text, "short");
        const std::string shown = "「" + std::string(40, 'N') + "…」 ";
        EXPECT_EQ(notes_of(pages),
                  (std::vector<std::string>{shown + "3行目: 名前が長すぎるため、半角" + std::to_string(room) +
                                                "文字分で切っています",
                                            shown + "4行目: 値が長すぎるため、半角116文字分で切っています"}));
        EXPECT_TRUE(inside_writing_area(pages));
    }
    {
        SCOPED_TRACE("a table row of 600 bytes");
        EngineFolder folder;
        folder.put("T.PFM", cp932_lines({"T.PFM", "3,2,0,1", "10,10", "2,2", "a,b", "1111,1111", "2,1",
                                         row + ",b", "1111,1111", "1,3", "x," + row, "1111,1111"}));
        const auto pages = lay_out_lines_as_given(folder, {"$1  T.PFM"});
        const PageItem& table = pages[0].items.at(0);
        ASSERT_EQ(table.kind, ItemKind::Table);
        EXPECT_EQ(table.form->rows.at(0).cells.at(0).text, "a");
        EXPECT_EQ(table.form->rows.at(1).cells.at(0).text, std::string(9, 'R'));
        EXPECT_EQ(table.form->rows.at(1).cells.at(1).text, "b");
        EXPECT_EQ(table.form->rows.at(2).cells.at(1).text, std::string(9, 'R'));
        EXPECT_EQ(notes_of(pages),
                  (std::vector<std::string>{
                      "「T.PFM」 8行目: 欄の文字が長すぎるため、半角9文字分で切っています",
                      "「T.PFM」 11行目: 欄の文字が長すぎるため、半角9文字分で切っています"}));
        EXPECT_TRUE(inside_writing_area(pages));
        // A text longer than its cell that stays on the sheet is drawn as written.
        folder.put("U.PFM",
                   cp932_lines({"U.PFM", "1,2,0,1", "10,10", "2,2", "abcdefghijklmn,", "1111,1111"}));
        const auto fits = lay_out_lines_as_given(folder, {"$1  U.PFM"});
        EXPECT_EQ(fits[0].items.at(0).form->rows.at(0).cells.at(0).text, "abcdefghijklmn");
        EXPECT_TRUE(notes_of(fits).empty());
    }
    {
        SCOPED_TRACE("values without a place, a long job title and a long file name");
        EngineFolder folder;
        folder.put("OURS.PFM", cp932_lines({"*KOVA-TEMPLATE", "値 {05}"}));
        std::vector<std::string> lines = {"$1  OURS.PFM"};
        for (int f = 10; f < 20; ++f) lines.push_back(std::to_string(f) + "  " + std::string(200, 'w'));
        const auto pages = lay_out_lines_as_given(folder, lines, std::string(kHeader) + std::string(300, 'J'),
                                                  std::string(200, 'P') + ".PDT");
        const std::vector<std::string> notes = notes_of(pages);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].rfind("「OURS.PFM」に場所のない値: 10＝" + std::string(40, 'w') + "… 11＝", 0),
                  0u);
        // The note goes on in rows below its first, each inside the area.
        std::size_t rows = 0;
        for (const PageItem& i : pages[0].items) rows += i.kind == ItemKind::Note;
        EXPECT_GT(rows, 1u);
        EXPECT_TRUE(inside_writing_area(pages));
    }
}

TEST(DamagedReportLines, ANoteIsCutIntoRowsOnCharacterBoundaries) {
    EXPECT_EQ(note_rows("", 10), (std::vector<std::string>{""}));
    EXPECT_EQ(note_rows("abcdefghij", 10), (std::vector<std::string>{"abcdefghij"}));
    EXPECT_EQ(note_rows("abcdefghijk", 10), (std::vector<std::string>{"abcdefghij", "k"}));
    // double-byte characters are two cells and never split
    EXPECT_EQ(note_rows("abc行目です", 6), (std::vector<std::string>{"abc行", "目です"}));
    EXPECT_EQ(note_rows("abcd行目", 5), (std::vector<std::string>{"abcd", "行目"}));
    EXPECT_EQ(note_row_cells(), 117u);
}

}  // namespace
}  // namespace kova::report
