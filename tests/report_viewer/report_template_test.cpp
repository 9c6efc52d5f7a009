// Our report templates: reading one, filling its places, where the viewer finds it, how its lines are
// laid out on sheets and drawn on the grid of half-width cells.
#include "report_viewer/report_template.h"

#include <gtest/gtest.h>

#include "canvas_calls.h"
#include "report_viewer/page_renderer.h"
#include "report_viewer/report_pages.h"
#include "report_viewer/template_drawing.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/unreadable_files.h"
#include "tests/report_viewer/report_header_line.h"

namespace kova::report {
namespace {
namespace fs = std::filesystem;
using test::cp932;
using test::cp932_lines;
using test::EngineFolder;

// Test lines are written in UTF-8; cp932_lines turns them into file bytes and split_lines into
// lines, so each test reads a template the way a file on disk would be read.
ReportTemplate parsed(const std::vector<std::string>& utf8_lines) {
    return parse_report_template(split_lines(cp932_lines(utf8_lines)));
}

// The "#" line is left out. "@rule", with or without trailing blanks, becomes a rule line with
// empty text, and the empty line stays as an empty text line. Only two-digit braces are places:
// {1}, {ab} and {123} are not, and {00} written twice counts once in the set.
TEST(ReportTemplate, CommentsAreLeftOutRulesMarkedAndEveryPlaceFound) {
    const ReportTemplate t = parsed({"*KOVA-TEMPLATE", "# 欄 00 は水位", "■ 潮位", "@rule", "@rule  ",
                                     "  Ｈ ＝ {00} ｍ  {07}{00}", "", " {1} {ab} {123}"});
    EXPECT_TRUE(t.problems.empty());
    EXPECT_EQ(t.lines, (std::vector<TemplateLine>{{false, cp932("■ 潮位")},
                                                  {true, ""},
                                                  {true, ""},
                                                  {false, cp932("  Ｈ ＝ {00} ｍ  {07}{00}")},
                                                  {false, ""},
                                                  {false, " {1} {ab} {123}"}}));
    EXPECT_EQ(template_places(t), (std::set<int>{0, 7}));
}

// Each case is checked twice: is_report_template must agree with parse_report_template reporting
// no problems, so each file here that is not ours comes back with problems.
TEST(ReportTemplate, OnlyAFileWhoseFirstLineIsTheMarkIsOurs) {
    struct Case {
        std::string bytes;
        bool ours;
    };
    const Case cases[] = {
        {"*KOVA-TEMPLATE\r\nx\r\n", true},
        {"*KOVA-TEMPLATE\nx", true},          // LF alone, and no end on the last line
        {"*KOVA-TEMPLATE \r\nx\r\n", false},  // exactly the mark
        {"SJKN_000.PFM\r\n63\r\nx\r\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_report_template(split_lines(c.bytes)), c.ours) << c.bytes;
        EXPECT_EQ(parse_report_template(split_lines(c.bytes)).problems.empty(), c.ours) << c.bytes;
    }
}

// Each value carries a field number and its text. The text goes into the place unchanged, leading
// blanks included, so "H = {00} m" becomes "H =    1.800 m".
TEST(ReportTemplate, PlacesTakeTheValueTextAsWrittenAndOnlyWholeCharacters) {
    const std::vector<FieldValue> values = {
        {0, "   1.800", 3}, {14, cp932("Ｏ.Ｋ."), 4}, {3, "a", 5}, {3, "b", 6}};
    struct Case {
        std::string line, filled;
    };
    const Case cases[] = {
        {"H = {00} m", "H =    1.800 m"},
        {"{14}{00}", "Ｏ.Ｋ.   1.800"},
        {"{05}|", "|"},  // a field the description does not give: the place is left empty
        {"{03}", "b"},   // given twice: the last value
        {"{0}{000}", "{0}{000}"},
        // "ボ" is 0x83 0x7B: its second byte is no brace, so "ボ01}" holds no place
        {"ボ01}", "ボ01}"},
        {"ボ{00}", "ボ   1.800"},
    };
    for (const Case& c : cases) EXPECT_EQ(fill_places(cp932(c.line), values), cp932(c.filled)) << c.line;
    const ReportTemplate t = parsed({"*KOVA-TEMPLATE", "{00}{03}"});
    // Field 14 is the only value whose number has no place in "{00}{03}"; field 3, though given
    // twice, has a place and so is not listed.
    EXPECT_EQ(values_without_place(t, values), (std::vector<FieldValue>{{14, cp932("Ｏ.Ｋ."), 4}}));
    // The same trail-byte rule holds when places are collected, not only when they are filled.
    EXPECT_TRUE(template_places(parsed({"*KOVA-TEMPLATE", "ボ01}"})).empty());
}

// A print description in the report folder, laid out with the installed folder given.
std::vector<ReportPage> lay_out_with_installed(const EngineFolder& folder, const fs::path& installed,
                                               const std::vector<std::string>& lines) {
    // The description begins with a title line and the shared header line, then the given entries,
    // and is written under the fixed name DM000XXX.PDT in the report folder before it is read
    // back.
    std::vector<std::string> all = {"表題", kHeader};
    all.insert(all.end(), lines.begin(), lines.end());
    folder.put("DM000XXX.PDT", cp932_lines(all));
    // FolderFiles takes the report folder first and the installed folder second.
    FolderFiles files(folder.path(), installed);
    return lay_out_description(read_print_description(folder.path() / "DM000XXX.PDT"), files);
}

// Puts the template mark in front of the given lines, making a file that is_report_template
// accepts.
std::vector<std::string> ours(const std::vector<std::string>& lines) {
    std::vector<std::string> all = {"*KOVA-TEMPLATE"};
    all.insert(all.end(), lines.begin(), lines.end());
    return all;
}

TEST(TemplateLookup, TheReportFolderFirstThenTheInstalledFolderAndAnythingElseIsNamed) {
    EngineFolder report, installed;
    installed.put("A.PFM", cp932_lines(ours({"installed {00}"})));
    installed.put("B.PFM", cp932_lines(ours({"installed B"})));
    report.put("B.PFM", cp932_lines(ours({"own {00}"})));
    // a generated form of the run wins over an installed template of its name
    installed.put("G.PFM", cp932_lines(ours({"installed G"})));
    report.put("G.PFM", cp932_lines({"G.PFM", "63", "generated"}));
    // a file of the installed folder that is not ours is named, not read as a form of the run
    installed.put("F.PFM", cp932_lines({"F.PFM", "63", "left from a run there"}));
    report.put("U.PFM", "not a form\r\n");
    // "b.pfm" is written in lower case yet finds the report folder's B.PFM; each template entry is
    // followed by its own value lines, such as "00  1".
    const auto pages = lay_out_with_installed(report, installed.path(),
                                              {"$1  A.PFM", "00  1", "$0  b.pfm", "00  2", "$0  G.PFM",
                                               "$0  F.PFM", "01  3", "$0  U.PFM", "$0  NONE.PFM", "02  4"});
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PageItem>& items = pages[0].items;
    // Trace: A is filled from the installed folder and B from the report's own. G is shown as the
    // run's generated text, and F as a foreign template with its one value. U gives both a foreign
    // template and a note that its second line is absent, and NONE is marked missing.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].kind, ItemKind::Filled);
    EXPECT_EQ(items[0].lines, (std::vector<TemplateLine>{{false, "installed 1"}}));
    EXPECT_EQ(items[1].kind, ItemKind::Filled);
    EXPECT_EQ(items[1].lines, (std::vector<TemplateLine>{{false, "own 2"}}));
    EXPECT_EQ(items[2].kind, ItemKind::Text);
    EXPECT_EQ(items[3].kind, ItemKind::Template);
    EXPECT_EQ(items[3].name, "F.PFM");
    EXPECT_TRUE(items[3].foreign);
    EXPECT_FALSE(items[3].missing);
    EXPECT_EQ(items[3].values.size(), 1u);
    EXPECT_EQ(items[4].kind, ItemKind::Template);
    EXPECT_TRUE(items[4].foreign);
    EXPECT_EQ(items[5].kind, ItemKind::Note);
    EXPECT_EQ(items[5].note, "「U.PFM」 2行目がありません");
    EXPECT_EQ(items[6].kind, ItemKind::Template);
    EXPECT_TRUE(items[6].missing);

    // Started in the installed folder itself, the templates there are found once.
    installed.put("DM000XXX.PDT", cp932_lines({"表題", kHeader, "$1  A.PFM", "00  5"}));
    // The description now sits in the installed folder, and both folders given are that same
    // folder.
    FolderFiles files(installed.path(), installed.path());
    const auto own = lay_out_description(read_print_description(installed.path() / "DM000XXX.PDT"), files);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].items.at(0).lines, (std::vector<TemplateLine>{{false, "installed 5"}}));
}

TEST(TemplateLookup, AFixedFigureBesideItsTemplateIsAlsoTakenFromTheInstalledFolder) {
    EngineFolder report, installed;
    const std::string pzk = cp932_lines({"F.PZK", "46  65", "L  100  300 4000  300 0 3"});
    installed.put("F.PZK", pzk);
    installed.put("A.PFM", cp932_lines(ours({"a"})));
    report.put("G.PZK", pzk);
    // beside a template: the installed figure; alone (a figure of the run): only the report's folder
    const auto pages = lay_out_with_installed(
        report, installed.path(),
        {"$1  A.PFM           F.PZK", "$1                  F.PZK", "$1  A.PFM           G.PZK"});
    // Each "$1" entry begins a sheet, so three entries give three pages; on the first and third,
    // the figure is the item after the template.
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pages[0].items.size(), 2u);
    EXPECT_EQ(pages[0].items[1].kind, ItemKind::Figure);
    EXPECT_EQ(pages[0].items[1].name, "F.PZK");
    ASSERT_EQ(pages[1].items.size(), 1u);
    EXPECT_EQ(pages[1].items[0].note, "図「F.PZK」がこのフォルダにありません");
    ASSERT_EQ(pages[2].items.size(), 2u);
    EXPECT_EQ(pages[2].items[1].kind, ItemKind::Figure);
}

TEST(TemplateLayout, BlocksStackAndOneThatDoesNotFitBeginsTheNextSheetWhole) {
    EngineFolder report;
    // 3 text lines (5.4 each) and a rule (2.7): 18.9 high
    report.put("S.PFM", cp932_lines(ours({"# note", "a {00}", "@rule", "b", "c"})));
    // One "$1" and fourteen "$0" entries make fifteen blocks of the same template; only the first
    // gets a value for field 00.
    std::vector<std::string> lines = {"$1  S.PFM", "00  1"};
    for (int i = 0; i < 14; ++i) lines.push_back("$0  S.PFM");
    const auto pages = lay_out_with_installed(report, {}, lines);
    // floor(259 / 18.9) = 13 blocks on the first sheet, the other two on the second
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].items.size(), 13u);
    ASSERT_EQ(pages[1].items.size(), 2u);
    for (std::size_t i = 0; i < 13; ++i) {
        const PageItem& item = pages[0].items[i];
        EXPECT_EQ(item.kind, ItemKind::Filled);
        // Blocks stack with no gap: block i starts at kTop + 18.9 × i, so the fourth starts at
        // kTop + 56.7.
        EXPECT_NEAR(item.box.y, sheet::kTop + 18.9 * static_cast<double>(i), 1e-9);
        EXPECT_NEAR(item.box.h, 18.9, 1e-9);
        EXPECT_DOUBLE_EQ(item.cell, sheet::kFormCell);
    }
    EXPECT_EQ(pages[0].items[0].lines.at(0).text, "a 1");
    // A "$0" entry here brings no value lines, so the second block's place is left empty and its
    // line keeps only "a ".
    EXPECT_EQ(pages[0].items[1].lines.at(0).text, "a ");
    EXPECT_TRUE(pages[0].items[0].lines.at(1).rule);
    // The block that did not fit starts the second sheet at kTop, whole rather than split across
    // sheets.
    EXPECT_DOUBLE_EQ(pages[1].items[0].box.y, sheet::kTop);
}

TEST(TemplateLayout, ALongBlockGoesOnByLinesUnderTheRunningHeaderAndAWideOneIsNarrowed) {
    EngineFolder report;
    std::vector<std::string> tall = {"*KOVA-TEMPLATE"};
    // Sixty text rows are taller than a sheet, so this block is carried on line by line.
    for (int i = 0; i < 60; ++i) tall.push_back("row " + std::to_string(i));
    report.put("TALL.PFM", cp932_lines(tall));
    report.put("HEAD.PFM", cp932_lines(ours({"head {01}"})));
    // 120 "x" plus field 00 filled with eight digits makes a 128-cell line, too wide for the
    // writing width at the form cell.
    report.put("WIDE.PFM", cp932_lines(ours({std::string(120, 'x') + "{00}"})));
    const auto pages = lay_out_with_installed(report, {},
                                              {"$1  WIDE.PFM", "00  12345678", "$R  60", "$T  ",
                                               "$H  HEAD.PFM", "01  h", "$0  TALL.PFM", "$H  ", "$L  "});
    ASSERT_EQ(pages.size(), 2u);
    // 128 cells narrowed into the writing width
    const PageItem& wide = pages[0].items.at(0);
    EXPECT_DOUBLE_EQ(wide.cell, sheet::kWidth / 128);
    // With kWidth 180 (the rule drawn below runs from 15 to 195), the cell is 1.40625. The
    // one-line block is three cells high, 4.21875, just as a 5.4 row is three form cells.
    EXPECT_DOUBLE_EQ(wide.box.h, 3 * sheet::kWidth / 128);
    // Sheet 1: the header, then as many rows as fit: floor((283 - 24 - 4.21875 - 5.4) / 5.4) = 46
    ASSERT_EQ(pages[0].items.size(), 3u);
    EXPECT_EQ(pages[0].items[1].lines.at(0).text, "head h");
    // 283 − 24 = 259; less the wide block (4.21875) and the header (5.4), that leaves 249.38125,
    // which holds 46 rows of 5.4 (46.18).
    EXPECT_EQ(pages[0].items[2].lines.size(), 46u);
    EXPECT_FALSE(pages[0].items[2].repeated);
    ASSERT_EQ(pages[1].items.size(), 2u);
    EXPECT_EQ(pages[1].items[0].lines.at(0).text, "head h");
    EXPECT_TRUE(pages[1].items[0].repeated);
    // The remaining 60 − 46 = 14 rows follow the repeated header on sheet 2, starting with "row
    // 46" at kTop + 5.4, right under the header.
    EXPECT_EQ(pages[1].items[1].lines.size(), 14u);
    EXPECT_EQ(pages[1].items[1].lines.at(0).text, "row 46");
    EXPECT_DOUBLE_EQ(pages[1].items[1].box.y, sheet::kTop + 5.4);
}

TEST(TemplateLayout, ALongLineNarrowsItsBlockToHalfTheCellAtMostAndBeyondThatIsCutAndNoted) {
    struct Case {
        std::size_t cells;  // of the line, filled
        double cell;
        std::size_t shown;  // bytes of the line on the sheet
    };
    // Narrowing stops at half the form cell. With kFormCell 1.8 and kWidth 180 that is 0.9, the
    // cell of a 200-cell line, so 200 half-width cells is the most a line keeps.
    const double half = sheet::kFormCell / 2;
    // A 150-cell line gets 180 / 150 = 1.2, still above half, so it is narrowed only as far as it
    // needs. From 201 cells on, the cell stays at 0.9 and the line is cut to 200 bytes.
    const Case cases[] = {
        {100, sheet::kFormCell, 100},
        {150, sheet::kWidth / 150, 150},
        {200, half, 200},
        {201, half, 200},
        {1000, half, 200},
        {65536, half, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        EngineFolder report;
        // The filler is cells − 4 "x", and field 00 is filled with the four bytes "1234", so the
        // filled line is exactly c.cells bytes. The comment line is dropped, leaving two block
        // lines.
        report.put("L.PFM", cp932_lines(ours({"# a note", "head", std::string(c.cells - 4, 'x') + "{00}"})));
        const auto pages = lay_out_with_installed(report, {}, {"$1  L.PFM", "00  1234"});
        ASSERT_EQ(pages.size(), 1u);
        const PageItem& block = pages[0].items.at(0);
        EXPECT_DOUBLE_EQ(block.cell, c.cell);
        ASSERT_EQ(block.lines.size(), 2u);
        EXPECT_EQ(block.lines[1].text.size(), c.shown);
        if (c.shown < c.cells) {
            ASSERT_EQ(pages[0].items.size(), 2u);
            EXPECT_EQ(pages[0].items[1].note, "「L.PFM」 4行目が長すぎるため、半角200文字分で切っています");
        } else {
            EXPECT_EQ(pages[0].items.size(), 1u);
        }
    }
    // A double-byte character across the width is left out whole, and each cut line is noted.
    EngineFolder report;
    // 199 "x" plus two double-byte characters is 203 bytes. Cutting at 200 would split the first
    // of them, so it is dropped whole and 199 bytes remain, while the 300-byte line keeps 200.
    report.put("K.PFM", cp932_lines(ours({std::string(199, 'x') + "漢字", "@rule", std::string(300, 'y')})));
    const auto pages = lay_out_with_installed(report, {}, {"$1  K.PFM"});
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].items.size(), 3u);
    EXPECT_EQ(pages[0].items[0].lines.at(0).text, std::string(199, 'x'));
    EXPECT_EQ(pages[0].items[0].lines.at(2).text, std::string(200, 'y'));
    EXPECT_EQ(pages[0].items[1].note, "「K.PFM」 2行目が長すぎるため、半角200文字分で切っています");
    EXPECT_EQ(pages[0].items[2].note, "「K.PFM」 4行目が長すぎるため、半角200文字分で切っています");
}

TEST(TemplateLookup, AFileThatCannotBeReadIsNamedAsUnreadableInEitherFolder) {
    // Runs once with the unreadable A.PFM in the report folder and once with it in the installed
    // folder; both must give the same result.
    for (const bool installed_one : {false, true}) {
        SCOPED_TRACE(installed_one ? "installed folder" : "report folder");
        EngineFolder report, installed;
        const EngineFolder& holder = installed_one ? installed : report;
        ASSERT_TRUE(test::put_unreadable(holder.path() / "A.PFM", test::Unreadable::no_permission,
                                         cp932_lines(ours({"text {00}"}))));
        report.put("DM000XXX.PDT", cp932_lines({"表題", kHeader, "$1  A.PFM", "00  1"}));
        // Builds one summary per item, so a single string comparison checks kind, flags and value
        // count together.
        auto attempt = [&] {
            FolderFiles files(report.path(), installed.path());
            const auto pages =
                lay_out_description(read_print_description(report.path() / "DM000XXX.PDT"), files);
            std::string seen;
            for (const PageItem& i : pages.at(0).items)
                seen += std::string(i.kind == ItemKind::Template ? "fields" : "other") +
                        (i.unreadable ? " unreadable" : "") + (i.foreign ? " foreign" : "") +
                        (i.missing ? " missing" : "") + " " + std::to_string(i.values.size()) + ";";
            return seen;
        };
        test::hand_over(installed.path());
        // The template is neither missing nor foreign but unreadable, and it still keeps its one
        // value.
        EXPECT_EQ(test::attempt_reading(test::Unreadable::no_permission, report.path(), attempt),
                  "fields unreadable 1;");
    }
}

TEST(TemplateLayout, AValueWithoutAPlaceIsNamedBelowTheBlock) {
    EngineFolder report;
    report.put("P.PFM", cp932_lines(ours({"{00}"})));
    // Only field 00 has a place in P.PFM; 05 and 07 are left over.
    const auto pages = lay_out_with_installed(report, {}, {"$1  P.PFM", "00  a", "05  Ｏ.Ｋ.", "07  12.5"});
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].items.size(), 2u);
    EXPECT_EQ(pages[0].items[1].kind, ItemKind::Note);
    // Each leftover value is listed as its two-digit field, "＝", then its text as written, in the
    // order given.
    EXPECT_EQ(pages[0].items[1].note, "「P.PFM」に場所のない値: 05＝Ｏ.Ｋ. 07＝12.5");
}

TEST(TemplateDrawing, TextStartsInItsCellsEscapesShiftAndBoxCharactersAreRules) {
    RecordingCanvas c;
    // cell 2: text 4 high, base line 4.4 below the row's top; box rules cross 2.6 below it
    draw_template_line(c, 10, 100, 2, cp932("ab  Ｆ$Ss$Z＝{x} │┼━"));
    // Each text call holds its pieces, each with its text, its cell count and its shift: 0 level,
    // −1 lowered, 1 raised.
    const auto text = [](double x, TextRuns runs) {
        return CanvasCall{"text", {x, 104.4, 4, 4, 0, 2}, std::move(runs)};
    };
    // "┼" in cells 19 and 20 spans x 48 to 52 with its cross at 50. "━" in cells 21 and 22 spans
    // 52 to 56 with 3 as its last value, where the light lines carry 2.
    EXPECT_TRUE(same_calls(
        c.calls, {
                     text(10, {{"ab", 2, 0}}),
                     // "Ｆ" from cell 4, "s" lowered, "＝" raised back: one piece
                     text(18, {{"Ｆ", 2, 0}, {"s", 1, -1}, {"＝{x}", 5, 0}}),
                     // "│" in cells 17 and 18: a rule down the middle through the whole row (6 high)
                     {"line", {46, 100, 46, 106, 0, 2}, {}},
                     {"line", {48, 102.6, 52, 102.6, 0, 2}, {}},
                     {"line", {50, 100, 50, 106, 0, 2}, {}},
                     {"line", {52, 102.6, 56, 102.6, 0, 3}, {}},
                 }));

    // a shift carries over a blank; a mixed box character draws each arm with its own weight
    RecordingCanvas d;
    draw_template_line(d, 0, 0, 1, cp932("$Ua b$Z┠"));
    EXPECT_TRUE(same_calls(d.calls, {
                                        {"text", {2, 2.2, 2, 2, 0, 2}, {{"a", 1, 1}}},
                                        {"text", {4, 2.2, 2, 2, 0, 2}, {{"b", 1, 1}}},
                                        {"line", {8, 1.3, 9, 1.3, 0, 2}, {}},
                                        {"line", {8, 0, 8, 3, 0, 3}, {}},
                                    }));

    RecordingCanvas r;
    // A rule row is 1.5 cells high and its line runs through the middle, at 50 + 0.75 × 1.8 =
    // 51.35, across the 180 width from x 15 to 195.
    draw_template_rule(r, 15, 50, 1.8, 180);
    EXPECT_TRUE(same_calls(r.calls, {{"line", {15, 51.35, 195, 51.35, 0, 1}, {}}}));
}

TEST(TemplateDrawing, APageDrawsAFilledBlockLineByLine) {
    EngineFolder report;
    report.put("P.PFM", cp932_lines(ours({"x{00}", "@rule", "", "y"})));
    const auto pages = lay_out_with_installed(report, {}, {"$1  P.PFM", "00  1"});
    ASSERT_EQ(pages.size(), 1u);
    RecordingCanvas c;
    // The page is drawn from the laid-out items as they stand.
    draw_page(c, {pages[0].file_name, "", "", 1, 1, pages[0].items});
    std::vector<CanvasCall> body;  // what is drawn between the band and the footer
    // Keeps only text and line calls whose y lies strictly between kTop and kBottom, so the band
    // and footer drop out.
    for (const CanvasCall& call : c.calls)
        if ((call.op == "text" || call.op == "line") && call.v[1] > sheet::kTop && call.v[1] < sheet::kBottom)
            body.push_back(call);
    // rows from 24: "x1" (5.4), the rule (2.7), an empty line (5.4), "y"
    EXPECT_TRUE(same_calls(body, {
                                     {"text", {15, 27.96, 3.6, 3.6, 0, 2}, {{"x1", 2, 0}}},
                                     {"line", {15, 30.75, 195, 30.75, 0, 1}, {}},
                                     {"text", {15, 41.46, 3.6, 3.6, 0, 2}, {{"y", 1, 0}}},
                                 }));
}

}  // namespace
}  // namespace kova::report
