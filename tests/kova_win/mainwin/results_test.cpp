#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "kova_win/mainwin/results_export.h"
#include "kova_win/mainwin/results_table.h"
#include "kova_win/mainwin/results_window.h"
#include "main_window_test_kit.h"
#include "platform/text_lines.h"
#include "verdict_table/check_summary_lines.h"
#include "verdict_table/limit_verdict.h"
#include "verdict_table/row_comparison.h"

namespace kova::test {
namespace {

// "CAL_ANZ.DAT" as the engines write it ("%lf,%lf,%d"; the pull-out row "%lf,%lf,%lf,%lf,%d"). The
// seismic case's toe pressure lies below 0 and its shear stresses act the other way.
const std::vector<std::string> kSummaryLines = {
    "1.523000,1.200000,0",
    "0.950000,1.200000,1",
    "180.000000,300.000000,0",
    "350.500000,300.000000,1",
    "45.250000,100.000000,0",
    "12.500000,100.000000,0",
    "2.500000,-3.000000,-10.000000,1.200000,0",
    "2500.000000,2000.000000,1",
    "1.100000,1.000000,0",
    "1.235000,1.100000,0",
    "420.000000,400.000000,1",
    "-250.000000,400.000000,1",
    "-150.000000,120.000000,1",
    "-60.000000,120.000000,0",
    "0.800000,-2.500000,-8.250000,1.000000,1",
    "900.000000,2000.000000,0",
};

// Writes the lines as the folder's "CAL_ANZ.DAT" and reads it back into s, as the window reads it.
bool put_and_read_summary(const fs::path& folder, const std::vector<std::string>& lines,
                          CheckSummaryCases& s) {
    write_bytes(folder / "CAL_ANZ.DAT", cp932_file(lines));
    return ReadCheckSummary(folder / "CAL_ANZ.DAT", s);
}

CheckSummaryCases summary_of(const fs::path& folder) {
    CheckSummaryCases s{};
    EXPECT_TRUE(put_and_read_summary(folder, kSummaryLines, s));
    return s;
}

// The window's reading itself is tested with the verdict table's; here the file around it.
TEST(CheckSummaryFile, TheWindowReadsTheFileOfTheProgramFolderOnly) {
    TempFolder folder;
    const CheckSummaryCases s = summary_of(folder.path());
    EXPECT_EQ(check_row(s[0], kPullOutRow).elevation2, -10.0);
    EXPECT_EQ(check_row(s[1], kInternalStressRow).value, 900.0);

    CheckSummaryCases kept = s;
    write_bytes(folder / "CAL_ANZ.DAT", cp932_file({kSummaryLines.begin(), kSummaryLines.end() - 1}));
    EXPECT_FALSE(ReadCheckSummary(folder / "CAL_ANZ.DAT", kept));
    EXPECT_EQ(check_row(kept[1], kInternalStressRow).value, 900.0);  // nothing taken over
    EXPECT_FALSE(ReadCheckSummary(folder / "none.DAT", kept));
    fs::create_directory(folder / "FOLDER.DAT");
    EXPECT_FALSE(ReadCheckSummary(folder / "FOLDER.DAT", kept));
}

// A check that failed against a required safety factor of 0 shows its numbers with that reason, and the
// note names the checks and cases; a bearing capacity without a number says why by the run's factor.
TEST(ResultsTable, AFailureAgainstARequiredFactorOfZeroSaysWhy) {
    TempFolder folder;
    std::vector<std::string> lines = kSummaryLines;
    lines[0] = "1.523000,0.000000,1";                       // sliding, normal
    lines[10] = "420.000000,-9999.990000,1";                // bearing, seismic: no qa
    lines[14] = "0.800000,-2.500000,-8.250000,0.000000,1";  // pull-out, seismic
    CheckSummaryCases s{};
    ASSERT_TRUE(put_and_read_summary(folder.path(), lines, s));
    SafetyFactors factors = {{{0, 1.2, 3, 1.2}, {1, 1.1, 0, 0}}};
    const struct {
        const char* what;
        const SafetyFactors* factors;
        std::string sliding, bearing, pull_out, note;
    } cases[] = {
        {"the run's factors", &factors, "1.523（所要安全率が０）", "算定不可（所要安全率が０）",
         "0.800（所要安全率が０）",
         "滑動（常時）・支持力・抜け出し（地震時）：所要安全率 ０ "
         "は何も要求しないため、所要安全率を入力するまで"
         "判定できず、満足しないものとします（各帳票を参照）。"},
        {"none given", nullptr, "1.523（所要安全率が０）", "算定できません（適用範囲外）",
         "0.800（所要安全率が０）",
         "滑動（常時）・抜け出し（地震時）：所要安全率 ０ は何も要求しないため、所要安全率を入力するまで"
         "判定できず、満足しないものとします（各帳票を参照）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ResultsTable t = BuildResultsTable(&s, kWallForm, 2, nullptr, c.factors);
        EXPECT_EQ(t.value[kSlidingLine][0], c.sliding);
        EXPECT_EQ(t.verdict[kSlidingLine][0], "×");
        EXPECT_EQ(t.value[kBearingLine][1], c.bearing);
        EXPECT_EQ(t.verdict[kBearingLine][1], "×");
        EXPECT_EQ(t.value[kPullOutLine][1], c.pull_out);
        EXPECT_EQ(t.verdict[kPullOutLine][1], "×");
        EXPECT_EQ(t.value[kOverturningLine][1], "1.235 ≧ 1.100");  // a factor above 0 as before
        EXPECT_NE(std::find(t.notes.begin(), t.notes.end(), c.note), t.notes.end());
    }
}

// The note on a required factor of 0 names each check with the cases that hold the 0, never a case of
// another check; checks with the same cases share them.
TEST(ResultsTable, TheNoteOnAFactorOfZeroNamesEachCheckAndCaseThatHoldsIt) {
    TempFolder folder;
    const auto zero = [](std::string line) {
        // the required factor of a line, "value,limit,flag" or the pull-out row's, set to 0 and failed
        const std::size_t flag = line.rfind(',');
        const std::size_t limit = line.rfind(',', flag - 1);
        return line.substr(0, limit + 1) + "0.000000,1";
    };
    const struct {
        std::vector<int> zero_lines;  // lines of kSummaryLines: 0-7 normal, 8-15 seismic
        SafetyFactors factors;
        const char* checks;
    } cases[] = {
        {{0, 10}, {{{0, 1.2, 3, 1.2}, {1, 1.1, 0, 1}}}, "滑動（常時）・支持力（地震時）"},
        {{0, 8, 9}, {{{0, 1.2, 3, 1.2}, {0, 0, 3, 1}}}, "滑動（常時・地震時）・転倒（地震時）"},
        {{0, 1, 8, 9, 14},
         {{{0, 0, 3, 1.2}, {0, 0, 3, 0}}},
         "滑動・転倒（常時・地震時）・抜け出し（地震時）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checks);
        std::vector<std::string> lines = kSummaryLines;
        for (int l : c.zero_lines) lines[l] = l == 10 ? "420.000000,-9999.990000,1" : zero(lines[l]);
        CheckSummaryCases s{};
        ASSERT_TRUE(put_and_read_summary(folder.path(), lines, s));
        const ResultsTable t = BuildResultsTable(&s, kWallForm, 2, nullptr, &c.factors);
        EXPECT_NE(
            std::find(t.notes.begin(), t.notes.end(),
                      std::string(c.checks) + "：所要安全率 ０ は何も要求しないため、所要安全率を入力するまで"
                                              "判定できず、満足しないものとします（各帳票を参照）。"),
            t.notes.end());
    }
}

// A limit is shown with the digits it holds, as the pages print it, so that the sign and the mark agree
// with the numbers shown: a factor 3.141 fails a required 3.1414, which three decimals would show equal.
TEST(ResultsTable, ALimitShowsTheDigitsItHolds) {
    TempFolder folder;
    std::vector<std::string> lines = kSummaryLines;
    lines[0] = "3.141000,3.141400,1";
    lines[6] = "3.141000,-3.000000,-10.000000,3.141400,1";
    lines[7] = "508.280000,508.279600,1";
    lines[10] = "210.551000,210.550600,1";
    lines[11] = "183.000000,182.999600,1";
    CheckSummaryCases s{};
    ASSERT_TRUE(put_and_read_summary(folder.path(), lines, s));
    const ResultsTable walls = BuildResultsTable(&s, kWallForm, 2);
    EXPECT_EQ(walls.value[kSlidingLine][0], "3.141 ＜ 3.1414");
    EXPECT_EQ(walls.value[kPullOutLine][0], "3.141 ＜ 3.1414");
    EXPECT_EQ(walls.value[kBearingLine][1], "210.551 ≧ 210.5506");
    EXPECT_EQ(walls.value[kToePressureLine][1], "183.000 ≧ 182.9996");
    const ResultsTable circles = BuildResultsTable(&s, kTangentCircles, 2);
    EXPECT_EQ(circles.value[kToePressureLine][0], "508.280 ＞ 508.2796");
}

// A table as the engines write it from the values they computed, each flag the verdict of its page
// (meets_limit on the value computed; a shear stress by its magnitude).
CheckSummaryCases written_summary(const fs::path& folder,
                                  const std::vector<std::tuple<int, CheckRow, double, double>>& rows) {
    CheckSummary cases[2] = {};
    for (const auto& [c, row, value, limit] : rows) {
        CheckRowView view = check_row(cases[c], row);
        view.value = value;
        view.limit = limit;
        const double judged = kRowComparisons[row].magnitude ? std::fabs(value) : value;
        view.flag = meets_limit(judged, limit, kRowComparisons[row].at_least) ? 0 : 1;
        set_check_row(cases[c], row, view);
    }
    std::FILE* f = std::fopen((folder / "CAL_ANZ.DAT").c_str(), "wb");
    write_check_summary_lines(f, cases);
    std::fclose(f);
    CheckSummaryCases s{};
    EXPECT_TRUE(ReadCheckSummary(folder / "CAL_ANZ.DAT", s));
    return s;
}

// Every place shows a checked value as its page printed it, the value its verdict was judged on: the
// window and the export print it from the table, which holds the page's three decimals. Values whose
// fourth to seventh decimals are 4995 to 4999 would otherwise show one unit more than their pages beside
// their verdicts ("1.200 ≧ 1.200" beside ×); a limit just under its printed digits is shown as the page
// printed it.
TEST(ResultsTable, ACheckedValueShowsTheDigitsItsPagePrintedAndWasJudgedOn) {
    TempFolder folder;
    const CheckSummaryCases s =
        written_summary(folder.path(), {{0, kSlidingRow, 1.1994996, 1.2},
                                        {0, kOverturningRow, 0.9994999, 1.0},
                                        {0, kGroundReactionRow, 2574.3774997, 2574.377},
                                        {0, kToePressureRow, 120.1254996, 120.125},
                                        {0, kShearRow, -6.3584998, 6.358},
                                        {0, kPullOutRow, 1.0994997, 1.1},
                                        {0, kInternalStressRow, 300.0004997, 300.0},
                                        {1, kToePressureRow, 752.206, 752.2059994}});
    const ResultsTable walls = BuildResultsTable(&s, kWallForm, 2);
    const struct {
        ResultsRow line;
        int c;
        const char* cell;
        const char* mark;
    } cells[] = {
        {kSlidingLine, 0, "1.199 ＜ 1.200", "×"},           {kOverturningLine, 0, "0.999 ＜ 1.000", "×"},
        {kBearingLine, 0, "2574.377 ≦ 2574.377", "○"},      {kToePressureLine, 0, "120.125 ≦ 120.125", "○"},
        {kShearLine, 0, "｜τ｜6.358 ≦ 6.358", "○"},         {kPullOutLine, 0, "1.099 ＜ 1.100", "×"},
        {kToePressureLine, 1, "752.206 ≧ 752.205999", "×"},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(walls.value[c.line][c.c], c.cell);
        EXPECT_EQ(walls.verdict[c.line][c.c], c.mark) << c.cell;
    }
    const ResultsTable circles = BuildResultsTable(&s, kTangentCircles, 2);
    EXPECT_EQ(circles.value[kToePressureLine][0], "300.000 ≦ 300.000");
    EXPECT_EQ(circles.verdict[kToePressureLine][0], "○");

    const std::string rows = ResultsExportRows(s);
    for (const char* row :
         {"\"滑動\",1.199,1.200, 1 ", "\"転倒\",0.999,1.000, 1 ", "\"支持力\",2574.377,2574.377, 0 ",
          "\"端趾圧\",120.125,120.125, 0 ", "\"せん断(壁式の長壁)\",6.358,6.358, 0 ",
          "\"抜け出し\",1.099,1.100, 1 ,0.000m～0.000m", "\"内部応力(接円式)\",300.000,300.000, 0 ",
          "\"端趾圧\",752.206,752.205999, 1 "})
        EXPECT_NE(rows.find(std::string(row) + "\n"), std::string::npos) << row;
}

TEST(ResultsTable, ValuesSignsAndMarksByShapeAndSeismicSwitch) {
    TempFolder folder;
    const CheckSummaryCases s = summary_of(folder.path());
    const std::array<std::string, kResultsRows> normal = {
        "1.523 ≧ 1.200",     "0.950 ＜ 1.200",    "180.000 ＜ 300.000", "350.500 ≧ 300.000",
        "45.250 ＜ 100.000", "12.500 ＜ 100.000", "2.500 ≧ 1.200"};
    // Every sign is the one its numbers satisfy; a stress below 0 says why it fails, and the shear rows
    // compare the magnitude of a stress acting the other way.
    const std::array<std::string, kResultsRows> seismic = {
        "1.100 ≧ 1.000",          "1.235 ≧ 1.100",          "420.000 ≧ 400.000",
        "-250.000（端趾圧が負）", "｜τ｜150.000 ≧ 120.000", "｜τｓ｜60.000 ＜ 120.000",
        "0.800 ＜ 1.000"};
    const std::array<std::string, kResultsRows> marks0 = {"○", "×", "○", "×", "○", "○", "○"};
    const std::array<std::string, kResultsRows> marks1 = {"○", "○", "×", "×", "×", "○", "×"};

    for (const int shape : kEveryImprovementShape) {
        for (int seismic_sw : {0, 2}) {
            const ResultsTable t = BuildResultsTable(&s, shape, seismic_sw);
            const std::string at =
                "shape " + std::to_string(shape) + " seismic " + std::to_string(seismic_sw);
            for (int r = 0; r < kResultsRows; ++r) {
                std::string v0 = normal[r], m0 = marks0[r], v1 = seismic[r], m1 = marks1[r];
                // the internal-stress record in the toe-pressure row
                if (shape == kTangentCircles && r == kToePressureLine) {
                    v0 = "2500.000 ＞ 2000.000", m0 = "×";
                    v1 = "900.000 ≦ 2000.000", m1 = "○";
                }
                const bool struck = (shape == kBlockForm && r >= kShortWallLine) ||
                                    (shape == kTangentCircles && r >= kShearLine) ||
                                    (shape == kGridForm && r == kPullOutLine);
                if (struck) v0 = m0 = v1 = m1 = "－";
                if (seismic_sw == 0) v1 = m1 = "－";
                EXPECT_EQ(t.value[r][0], v0) << at << " row " << r;
                EXPECT_EQ(t.verdict[r][0], m0) << at << " row " << r;
                EXPECT_EQ(t.value[r][1], v1) << at << " row " << r;
                EXPECT_EQ(t.verdict[r][1], m1) << at << " row " << r;
            }
            const std::array<std::string, 4> captions = {t.label6, t.label7, t.label8, t.label12};
            const std::array<std::array<std::string, 4>, 4> expected = {{
                {"端趾圧", "せん断", "－", "－"},
                {"端趾圧", "せん断 長壁", "せん断 短壁", "抜け出し"},
                {"内部応力", "－", "－", "－"},
                {"端趾圧", "せん断 長壁", "せん断 短壁", "－"},
            }};
            EXPECT_EQ(captions, expected[shape]) << at;
        }
    }
}

// The checks as the engines leave them when one is not made, one is given up and one has no ground
// reaction to work on, and values that stand equal to their limits.
TEST(ResultsTable, ChecksNotMadeGivenUpOrWithoutReactionSaySo) {
    TempFolder folder;
    write_bytes(folder / "CAL_ANZ.DAT", cp932_file({
                                            "1.200000,1.200000,0",
                                            "0.950000,1.200000,1",
                                            "-9999.990000,-9999.990000,1",
                                            "-9999.990000,600.000000,1",
                                            "0.000000,0.000000,0",
                                            "0.000000,0.000000,0",
                                            "9999.999000,0.000000,0.000000,1.200000,1",
                                            "0.000000,0.000000,0",
                                            "1.000000,1.000000,0",
                                            "1.100000,1.100000,0",
                                            "400.000000,400.000000,0",
                                            "600.000000,600.000000,0",
                                            "-120.250000,120.250000,0",
                                            "120.000000,120.250000,0",
                                            "1.000000,-3.000000,-4.000000,1.000000,0",
                                            "0.000000,0.000000,0",
                                        }));
    CheckSummaryCases s{};
    ASSERT_TRUE(ReadCheckSummary(folder / "CAL_ANZ.DAT", s));
    const ResultsTable t = BuildResultsTable(&s, kWallForm, 2);
    const std::array<std::string, kResultsRows> normal = {
        "1.200 ≧ 1.200", "0.950 ＜ 1.200", "地盤反力を算定できません", "算定できません（地盤反力）",
        "検討なし",      "検討なし",       "算定できません 所要1.200"};
    const std::array<std::string, kResultsRows> marks0 = {"○", "×", "×", "×", "－", "－", "×"};
    const std::array<std::string, kResultsRows> seismic = {
        "1.000 ≧ 1.000",          "1.100 ≧ 1.100",      "400.000 ≦ 400.000", "600.000 ≦ 600.000",
        "｜τ｜120.250 ≦ 120.250", "120.000 ＜ 120.250", "1.000 ≧ 1.000"};
    for (int r = 0; r < kResultsRows; ++r) {
        EXPECT_EQ(t.value[r][0], normal[r]) << r;
        EXPECT_EQ(t.verdict[r][0], marks0[r]) << r;
        EXPECT_EQ(t.value[r][1], seismic[r]) << r;
        EXPECT_EQ(t.verdict[r][1], "○") << r;
    }
}

// Why a cell has no number is said below the table, once for each reason shown: a base that lifts in
// sliding, no ground reaction, a pull-out factor not found, and a run that stopped at an engine.
TEST(ResultsTable, NotesSayWhyAndWhereTheRunStopped) {
    TempFolder folder;
    std::vector<std::string> lines(2 * kCheckRows, "0.000000,0.000000,0");
    lines[kPullOutRow] = lines[kCheckRows + kPullOutRow] = "1.000000,-3.000000,-4.000000,1.000000,0";
    lines[kSlidingRow] = "-9999.990000,1.200000,1";  // sliding: the base lifts
    lines[kGroundReactionRow] = "-9999.990000,500.000000,1";
    lines[kToePressureRow] = "-9999.990000,600.000000,1";
    lines[kCheckRows + kPullOutRow] =
        "9999.999000,0.000000,0.000000,1.200000,1";  // seismic pull-out: no factor found
    CheckSummaryCases s{};
    ASSERT_TRUE(put_and_read_summary(folder.path(), lines, s));
    const std::string lifted =
        "滑動（常時）：鉛直力の合計が０以下で底面が浮き上がるため、安全率を算定できません。";
    const std::string reaction =
        "地盤反力を算定できません（常時）：底面が浮き上がるため、底面に地盤反力が分布しません（地盤反力の帳票"
        "を"
        "参照）。";
    const std::string pull_out =
        "抜け出し（地震時）：安全率を算定できません（理由は抜け出しの帳票と安定計算のまとめを参照）。";
    const std::string no_plane =
        "せん断（常時・地震時）：改良体内にせん断面がないため、検討していません（せん断の帳票を参照）。";
    const std::string no_plane_normal =
        "せん断（常時）：改良体内にせん断面がないため、検討していません（せん断の帳票を参照）。";

    ResultsTable t = BuildResultsTable(&s, kWallForm, 2);
    EXPECT_EQ(t.value[kSlidingLine][0], "算定できません（浮き上がり）");
    EXPECT_EQ(t.verdict[kSlidingLine][0], "×");
    EXPECT_EQ(t.value[kBearingLine][0], "地盤反力を算定できません");
    // The wall form's shear rows hold zeros: no plane in the body, so not made.
    EXPECT_EQ(t.value[kShearLine][0], "検討なし");
    EXPECT_EQ(t.notes, (std::vector<std::string>{lifted, reaction, no_plane, pull_out}));
    // Without the seismic case its pull-out row is not shown, nor its note.
    EXPECT_EQ(BuildResultsTable(&s, kWallForm, 0).notes,
              (std::vector<std::string>{lifted, reaction, no_plane_normal}));
    // A shear row with its numbers has nothing to explain.
    lines[kShearRow] = lines[kCheckRows + kShearRow] = "120.000000,300.000000,0";
    lines[kShortWallShearRow] = lines[kCheckRows + kShortWallShearRow] = "80.000000,300.000000,0";
    ASSERT_TRUE(put_and_read_summary(folder.path(), lines, s));
    EXPECT_EQ(BuildResultsTable(&s, kWallForm, 2).notes,
              (std::vector<std::string>{lifted, reaction, pull_out}));

    // A run stopped at QUESTAL: its rows were not reached, whatever the table holds there.
    const RunStop questal{"QUESTAL", 7};
    t = BuildResultsTable(&s, kWallForm, 2, &questal);
    for (int c = 0; c < 2; ++c)
        for (int r = 3; r < 7; ++r) {
            EXPECT_EQ(t.value[r][c], "中断のため未計算") << r;
            EXPECT_EQ(t.verdict[r][c], "×") << r;
        }
    EXPECT_EQ(t.value[kBearingLine][0], "地盤反力を算定できません");
    EXPECT_EQ(t.notes, (std::vector<std::string>{
                           "前回の計算は QUESTAL で中断しました。中断のため未計算の検討は × で示します。",
                           lifted, reaction}));
    // A stop the file does not name counts every row as not reached.
    const RunStop unknown;
    t = BuildResultsTable(&s, kGridForm, 0, &unknown);
    EXPECT_EQ(t.value[kSlidingLine][0], "中断のため未計算");
    EXPECT_EQ(t.value[kPullOutLine][0], "－");
    EXPECT_EQ(t.notes, (std::vector<std::string>{
                           "前回の計算は途中で中断しました。中断のため未計算の検討は × で示します。"}));
}

// A ground reaction held against no capacity (the bearing formula beyond its range) fails with the
// reason; a pull-out check that nothing pushes is satisfied without a factor: each says so in its cell
// and below the table, where the case was computed.
TEST(ResultsTable, ACapacityBeyondItsFormulaAndNothingPullingOutSaySo) {
    TempFolder folder;
    std::vector<std::string> lines(2 * kCheckRows, "0.000000,0.000000,0");
    lines[kShearRow] = lines[kCheckRows + kShearRow] = "120.000000,300.000000,0";
    lines[kShortWallShearRow] = lines[kCheckRows + kShortWallShearRow] = "80.000000,300.000000,0";
    lines[kGroundReactionRow] = "264.519000,-9999.990000,1";
    lines[kPullOutRow] = "9999.999000,-11.000000,-20.000000,1.200000,0";
    lines[kCheckRows + kPullOutRow] = "2.000000,-11.000000,-20.000000,1.000000,0";
    CheckSummaryCases s{};
    ASSERT_TRUE(put_and_read_summary(folder.path(), lines, s));
    const std::string beyond =
        "支持力（常時）：ｋ・Ｂ'／ｃ が４を超えるか改良体下端の粘着力 ｃ が０以下のため、実用式の適用範囲外で"
        "許容支持力を算定できません（支持力の帳票を参照）。";
    const std::string nothing_pulls =
        "抜け出し（常時）：どの検討深さにも無改良土を押し出す力がないため、抜け出しません（抜け出しの帳票を参"
        "照）"
        "。";

    ResultsTable t = BuildResultsTable(&s, kWallForm, 2);
    EXPECT_EQ(t.value[kBearingLine][0], "算定できません（適用範囲外）");
    EXPECT_EQ(t.verdict[kBearingLine][0], "×");
    EXPECT_EQ(t.value[kPullOutLine][0], "押し出す力なし");
    EXPECT_EQ(t.verdict[kPullOutLine][0], "○");
    EXPECT_EQ(t.value[kPullOutLine][1], "2.000 ≧ 1.000");
    EXPECT_EQ(t.notes, (std::vector<std::string>{beyond, nothing_pulls}));
    // The seismic case's start value is not a check made; nor is the pull-out of the grid form.
    lines[kPullOutRow] = "1.500000,-11.000000,-20.000000,1.200000,0";
    lines[kCheckRows + kPullOutRow] = "9999.999000,0.000000,0.000000,0.000000,0";
    ASSERT_TRUE(put_and_read_summary(folder.path(), lines, s));
    t = BuildResultsTable(&s, kWallForm, 0);
    EXPECT_EQ(t.value[kPullOutLine][1], "－");
    EXPECT_EQ(t.notes, (std::vector<std::string>{beyond}));
}

// The note on a case whose ground reaction, or the checks that need it, have no number names the cause
// that case shows: its sliding cell tells a base that lifts from a resultant outside the base, and a
// reaction with a number below 0 leaves only the checks after it without one. Cases of one cause share
// a note.
TEST(ResultsTable, NotesNameTheCauseOfEachCaseWithoutAReaction) {
    const std::string lifted =
        "地盤反力を算定できません（%s）：底面が浮き上がるため、底面に地盤反力が分布しません";
    const std::string outside =
        "地盤反力を算定できません（%s）：合力の作用位置が底面外のため、底面に地盤反力が分布しません";
    const std::string toe = "端趾圧・せん断（%s）：前趾の地盤反力が負のため、算定できません";
    auto note = [](std::string text, const std::string& cases) {
        text.replace(text.find("%s"), 2, cases);
        return text + "（地盤反力の帳票を参照）。";
    };
    const std::string slides = "1.500000,1.200000,0", lifts = "-9999.990000,1.200000,1";
    const std::string no_reaction = "-9999.990000,500.000000,1", below_0 = "-8.333000,500.000000,1";
    const std::string no_toe = "-9999.990000,600.000000,1", no_shear = "-9999.990000,300.000000,1";
    struct Case {
        const char* name;
        std::string sliding[2], reaction[2];
        std::vector<std::string> notes;
    };
    auto sliding_note = [](const std::string& cases) {
        return "滑動（" + cases + "）：鉛直力の合計が０以下で底面が浮き上がるため、安全率を算定できません。";
    };
    const Case cases[] = {
        {"lifted in both",
         {lifts, lifts},
         {no_reaction, no_reaction},
         {sliding_note("常時・地震時"), note(lifted, "常時・地震時")}},
        {"outside, then lifted",
         {slides, lifts},
         {no_reaction, no_reaction},
         {sliding_note("地震時"), note(lifted, "地震時"), note(outside, "常時")}},
        {"below 0 at the toe, then outside",
         {slides, slides},
         {below_0, no_reaction},
         {note(outside, "地震時"), note(toe, "常時")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::vector<std::string> lines(2 * kCheckRows, "0.000000,0.000000,0");
        for (int k = 0; k < 2; ++k) {
            lines[kCheckRows * k + kSlidingRow] = c.sliding[k];
            lines[kCheckRows * k + kOverturningRow] = "2.000000,1.200000,0";
            lines[kCheckRows * k + kGroundReactionRow] = c.reaction[k];
            lines[kCheckRows * k + kToePressureRow] = no_toe;
            lines[kCheckRows * k + kShearRow] = lines[kCheckRows * k + kShortWallShearRow] = no_shear;
            lines[kCheckRows * k + kPullOutRow] = "1.500000,-3.000000,-4.000000,1.200000,0";
        }
        CheckSummaryCases s{};
        ASSERT_TRUE(put_and_read_summary(folder.path(), lines, s));
        EXPECT_EQ(BuildResultsTable(&s, kGridForm, 2).notes, c.notes);
    }
}

// A base that lifts has no overturning factor either, and says so as sliding does; an internal stress
// without a number where the reaction has one was given up for want of an improvement ratio. Each note
// names its checks and its cases.
TEST(ResultsTable, OverturningOfALiftedBaseAndAStressWithoutARatioSaySo) {
    const std::string lifts = "-9999.990000,1.200000,1", passes = "2.000000,1.200000,0";
    const std::string no_stress = "-9999.990000,2000.000000,1";
    struct Case {
        const char* name;
        std::string sliding[2], overturning[2], reaction[2];
        std::array<std::string, 2> overturning_cells, stress_cells;
        std::vector<std::string> notes;
    };
    const std::string lifted_note = "：鉛直力の合計が０以下で底面が浮き上がるため、安全率を算定できません。";
    const std::string ratio_note =
        "内部応力（地震時）：改良率が０以下のため、改良柱体の応力度を算定できません（内部応力の帳票を参照）"
        "。";
    const std::string reaction_note =
        "地盤反力を算定できません（常時）：底面が浮き上がるため、底面に地盤反力が分布しません（地盤反力の帳票"
        "を参"
        "照）。";
    const Case cases[] = {
        {"normal case lifted, seismic without a ratio",
         {lifts, passes},
         {lifts, passes},
         {"-9999.990000,500.000000,1", "180.000000,300.000000,0"},
         {"算定できません（浮き上がり）", "2.000 ≧ 1.200"},
         {"算定できません（地盤反力）", "算定できません（改良率）"},
         {"滑動・転倒（常時）" + lifted_note, reaction_note, ratio_note}},
        {"a table that lifts only in its overturning row",
         {passes, passes},
         {lifts, passes},
         {"180.000000,300.000000,0", "180.000000,300.000000,0"},
         {"算定できません（浮き上がり）", "2.000 ≧ 1.200"},
         {"算定できません（改良率）", "算定できません（改良率）"},
         {"転倒（常時）" + lifted_note,
          "内部応力（常時・地震時）：改良率が０以下のため、改良柱体の応力度を算定できません（内部応力の帳票を"
          "参照"
          "）。"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TempFolder folder;
        std::vector<std::string> lines(16, "0.000000,0.000000,0");
        for (int c = 0; c < 2; ++c) {
            lines[8 * c + kSlidingRow] = k.sliding[c];
            lines[8 * c + kOverturningRow] = k.overturning[c];
            lines[8 * c + kGroundReactionRow] = k.reaction[c];
            lines[8 * c + kPullOutRow] = "0.000000,0.000000,0.000000,0.000000,0";
            lines[8 * c + kInternalStressRow] = no_stress;
        }
        CheckSummaryCases s{};
        ASSERT_TRUE(put_and_read_summary(folder.path(), lines, s));
        const ResultsTable t = BuildResultsTable(&s, 2, 2);
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(t.value[kOverturningLine][c], k.overturning_cells[c]) << c;
            EXPECT_EQ(t.value[kToePressureLine][c], k.stress_cells[c]) << c;
            EXPECT_EQ(t.verdict[kToePressureLine][c], "×") << c;
        }
        EXPECT_EQ(t.notes, k.notes);
    }
}

// The window reads the table as the engines do: what they would refuse shows no verdict at all.
TEST(CheckSummaryFile, ATableTheEnginesRefuseIsRefused) {
    TempFolder folder;
    std::vector<std::string> doubled = kSummaryLines;
    doubled.insert(doubled.begin() + 10, kSummaryLines[10]);  // line 11 twice: every row after it shifted
    doubled.pop_back();
    for (const std::vector<std::string>& damaged : std::vector<std::vector<std::string>>{
             doubled,
             {kSummaryLines.begin(), kSummaryLines.end() - 1},
         }) {
        write_bytes(folder / "CAL_ANZ.DAT", cp932_file(damaged));
        CheckSummaryCases kept{};
        EXPECT_FALSE(ReadCheckSummary(folder / "CAL_ANZ.DAT", kept));
    }
    for (const char* line : {"1.0 ,1.2,0", "1.0,1.2,2", "1D0,1.2,0", "1.0,1.2,0,0"}) {
        std::vector<std::string> lines = kSummaryLines;
        lines[kOverturningRow] = line;
        write_bytes(folder / "CAL_ANZ.DAT", cp932_file(lines));
        CheckSummaryCases kept{};
        EXPECT_FALSE(ReadCheckSummary(folder / "CAL_ANZ.DAT", kept)) << line;
    }
}

TEST(ResultsTable, AnUnreadableSummaryLeavesEveryCellEmpty) {
    const ResultsTable t = BuildResultsTable(nullptr, kBlockForm, 0);
    for (int r = 0; r < kResultsRows; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(t.value[r][c], "");
            EXPECT_EQ(t.verdict[r][c], "");
        }
    EXPECT_EQ(t.label7, "せん断 長壁");
    EXPECT_EQ(t.label8, "せん断 短壁");
}

// The export of kSummaryLines after a two-line "CAL_ANS.TXT" whose last line has no end.
std::string expected_export() {
    return cp932_file({
        "結果 1",
        "  2,3",
        "\"常時\"",
        "\"滑動\",1.523,1.200, 0 ",
        "\"転倒\",0.950,1.200, 1 ",
        "\"支持力\",180.000,300.000, 0 ",
        "\"端趾圧\",350.500,300.000, 1 ",
        "\"せん断(壁式の長壁)\",45.250,100.000, 0 ",
        "\"せん断(壁式の短壁)\",12.500,100.000, 0 ",
        "\"抜け出し\",2.500,1.200, 0 ,-3.000m～-10.000m",
        "\"内部応力(接円式)\",2500.000,2000.000, 1 ",
        "\"地震時\"",
        "\"滑動\",1.100,1.000, 0 ",
        "\"転倒\",1.235,1.100, 0 ",
        "\"支持力\",420.000,400.000, 1 ",
        "\"端趾圧\",-250.000,400.000, 1 ",
        "\"せん断(壁式の長壁)\",150.000,120.000, 1 ",
        "\"せん断(壁式の短壁)\",60.000,120.000, 0 ",
        "\"抜け出し\",0.800,1.000, 1 ,-2.500m～-8.250m",
        "\"内部応力(接円式)\",900.000,2000.000, 0 ",
    });
}

TEST(ResultsExport, CopiesTheResultantsTextAndAppendsTheVerdicts) {
    TempFolder folder;
    const CheckSummaryCases s = summary_of(folder.path());
    write_bytes(folder / "CAL_ANS.TXT", cp932_from_utf8("結果 1\r\n  2,3"));
    const std::optional<std::vector<std::string>> source = ReadExportSource(folder / "CAL_ANS.TXT");
    ASSERT_TRUE(source);
    EXPECT_TRUE(WriteResultsExport(*source, s, folder / "out.txt"));
    EXPECT_EQ(read_bytes(folder / "out.txt"), expected_export());
}

// Each row's flag agrees with the two numbers beside it: the limit with the digits it holds, and a shear
// stress as the magnitude its limit bounds; a row without a number keeps its mark.
TEST(ResultsExport, ALimitHasItsDigitsAndAShearStressItsMagnitude) {
    TempFolder folder;
    std::vector<std::string> lines = kSummaryLines;
    lines[4] = "-6.358000,6.357000,1";
    lines[5] = "-9999.990000,6.357000,1";
    lines[6] = "3.141000,-3.000000,-10.000000,3.141400,1";
    lines[7] = "508.280000,508.279600,1";
    lines[12] = "6.357000,6.357000,0";
    lines[13] = "-6.000000,6.357000,0";  // the short wall's line holds the shear limit of both rows
    CheckSummaryCases s{};
    ASSERT_TRUE(put_and_read_summary(folder.path(), lines, s));
    std::vector<std::string> rows;
    const std::string text = ResultsExportRows(s);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        rows.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[5], "\"せん断(壁式の長壁)\",6.358,6.357, 1 ");
    EXPECT_EQ(rows[6], "\"せん断(壁式の短壁)\",-9999.990,6.357, 1 ");
    EXPECT_EQ(rows[7], "\"抜け出し\",3.141,3.1414, 1 ,-3.000m～-10.000m");
    EXPECT_EQ(rows[8], "\"内部応力(接円式)\",508.280,508.2796, 1 ");
    EXPECT_EQ(rows[14], "\"せん断(壁式の長壁)\",6.357,6.357, 0 ");
    EXPECT_EQ(rows[15], "\"せん断(壁式の短壁)\",6.000,6.357, 0 ");
}

// A row's flag is the one its two numbers show, but in the rows README.md names, whose form has no room
// for the reason: a value without a number (-9999.990), a required factor of 0, a pull-out factor not
// found (9999.999) and a reaction below 0. Every other row that fails shows it by its numbers: the
// lifted base's factor, the capacity without a number, the magnitude of a shear stress.
TEST(ResultsExport, AFlagItsNumbersDoNotShowIsOneOfTheNamedRows) {
    TempFolder folder;
    CheckSummaryCases s{};
    ASSERT_TRUE(put_and_read_summary(folder.path(),
                                     {
                                         "4.713000,0.000000,1",
                                         "-9999.990000,1.200000,1",
                                         "-84.664000,2574.377000,1",
                                         "-9999.990000,600.000000,1",
                                         "-9999.990000,300.000000,1",
                                         "12.500000,300.000000,0",
                                         "9999.999000,-3.000000,-10.000000,1.200000,1",
                                         "-9999.990000,2000.000000,1",
                                         "1.100000,1.000000,0",
                                         "1.235000,0.000000,1",
                                         "420.000000,-9999.990000,1",
                                         "-250.000000,400.000000,0",
                                         "-150.000000,120.000000,1",
                                         "-60.000000,120.000000,0",
                                         "9999.999000,-2.500000,-8.250000,1.000000,0",
                                         "900.000000,2000.000000,0",
                                     },
                                     s));
    const std::string text = ResultsExportRows(s);
    std::vector<std::string> unexplained;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string row = text.substr(start, end - start);
        start = end + 1;
        if (row.find(',') == std::string::npos) continue;
        const std::size_t name_end = row.find("\",");
        const std::string name = row.substr(1, name_end - 1);
        char* rest = nullptr;
        const double value = std::strtod(row.c_str() + name_end + 2, &rest);
        const double limit = std::strtod(rest + 1, &rest);
        const int flag = static_cast<int>(std::strtol(rest + 1, nullptr, 10));
        const bool at_least = name == "滑動" || name == "転倒" || name == "抜け出し";
        if (flag == (at_least ? value < limit : value > limit)) continue;
        const char* reason = value == -9999.99                         ? "no number"
                             : at_least && limit == 0.0                ? "required factor 0"
                             : name == "抜け出し" && value == 9999.999 ? "no factor found"
                             : name == "支持力" && value < 0.0         ? "reaction below 0"
                                                                       : "none";
        unexplained.push_back(name + ": " + reason);
    }
    const std::vector<std::string> expected = {"滑動: required factor 0",   "支持力: reaction below 0",
                                               "端趾圧: no number",         "せん断(壁式の長壁): no number",
                                               "抜け出し: no factor found", "内部応力(接円式): no number",
                                               "転倒: required factor 0"};
    EXPECT_EQ(unexplained, expected);
}

TEST(ResultsExport, AFailureLeavesTheTargetAsItWas) {
    TempFolder folder;
    const CheckSummaryCases s = summary_of(folder.path());
    write_bytes(folder / "out.txt", "old");
    EXPECT_FALSE(ReadExportSource(folder / "CAL_ANS.TXT"));
    EXPECT_EQ(read_bytes(folder / "out.txt"), "old");
    write_bytes(folder / "CAL_ANS.TXT", "x\r\n");
    const std::optional<std::vector<std::string>> source = ReadExportSource(folder / "CAL_ANS.TXT");
    ASSERT_TRUE(source);
    EXPECT_FALSE(WriteResultsExport(*source, s, folder / "gone" / "out.txt"));
}

class ResultsWindow : public MainWindowTest {
  protected:
    // The window over the result files that `put` leaves after the start-up (which deletes them).
    std::unique_ptr<Form6> open(const std::function<void()>& put, const QString& command_line = QString()) {
        EXPECT_TRUE(load(command_line));
        put();
        return std::make_unique<Form6>(form->design(), svc.services, form.get());
    }
};

TEST_F(ResultsWindow, ShowsTheTableOfTheDesign) {
    auto w = open([this] { summary_of(folder.path()); });
    EXPECT_EQ(w->windowTitle(), QStringLiteral("安定計算結果"));
    EXPECT_TRUE(svc.prompt.boxes.empty());
    EXPECT_EQ(w->lbl_katu[0]->text(), QStringLiteral("1.523 ≧ 1.200"));
    EXPECT_EQ(w->lbl_sw1[1]->text(), QStringLiteral("×"));
    EXPECT_EQ(w->lbl_katu[1]->text(), QStringLiteral("－"));  // the default design has no seismic case
    EXPECT_EQ(w->Label7->text(), QStringLiteral("せん断"));   // and the block shape
    EXPECT_EQ(w->lbl_nuke[0]->text(), QStringLiteral("－"));
    EXPECT_FALSE(ShownFlag(w->Command2));
    EXPECT_EQ(TwipsOf(w->lbl_sw2[6]), (TwipsRect{8160, 600 + 240 * 6, 375, 255}));
    EXPECT_EQ(w->size(), QSize(596, 217));
    EXPECT_EQ(w->pos(), QPoint((1280 - 596) / 2, (1024 - 217) / 2));
}

TEST_F(ResultsWindow, AMalformedSummaryGivesItsMessageAndBlankCells) {
    auto w = open([this] { write_bytes(folder / "CAL_ANZ.DAT", cp932_file({"1.0,1.2,0"})); });
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "計算結果ﾌｧｲﾙ(CAL_ANZ.DAT)の内容が正しくありません。");
    EXPECT_EQ(svc.prompt.boxes[0].title, "ミルドア処理－係船岸");
    EXPECT_EQ(svc.prompt.boxes[0].style, 48u);
    EXPECT_EQ(w->lbl_katu[0]->text(), QString());
    EXPECT_EQ(w->lbl_sw2[0]->text(), QString());
    EXPECT_EQ(w->Label7->text(), QStringLiteral("せん断 長壁"));

    // Nor does its export write rows of verdicts it could not read.
    write_bytes(folder / "CAL_ANS.TXT", "x\r\n");
    svc.files.answers = {QString::fromStdString((folder / "out.txt").string())};
    w->Command2_Click();
    EXPECT_FALSE(fs::exists(folder / "out.txt"));
    EXPECT_TRUE(svc.files.calls.empty());  // said before a file is chosen
    ASSERT_EQ(svc.prompt.boxes.size(), 2u);
    EXPECT_EQ(svc.prompt.boxes[1].text, svc.prompt.boxes[0].text);
    EXPECT_EQ(svc.prompt.boxes[1].style, 48u);
}

// The notes stand below the table, the window grown by their height; the stop is said even without a
// table to show.
TEST_F(ResultsWindow, NotesBelowTheTable) {
    auto w = open([this] {
        std::vector<std::string> lines = kSummaryLines;
        lines[kGroundReactionRow] = "-9999.990000,300.000000,1";
        write_bytes(folder / "CAL_ANZ.DAT", cp932_file(lines));
        write_bytes(folder / "CAL_STOP.DAT", "QUESTAL\r\n");
    });
    EXPECT_TRUE(svc.prompt.boxes.empty());
    EXPECT_TRUE(ShownFlag(w->Label13));
    EXPECT_TRUE(w->Label13->text().startsWith(QStringLiteral("前回の計算は QUESTAL で中断しました。")));
    EXPECT_TRUE(w->Label13->text().contains(
        QStringLiteral("\n地盤反力を算定できません（常時）：合力の作用位置が底面外のため")));
    EXPECT_EQ(w->lbl_tan[0]->text(), QStringLiteral("中断のため未計算"));
    EXPECT_EQ(w->size(), QSize(596, 273));
    EXPECT_EQ(TwipsOf(w->Label13), (TwipsRect{360, 2340, 8175, 840}));
    EXPECT_EQ(TwipsOf(w->Command1), (TwipsRect{3600, 3480, 1575, 375}));
    // Three lines of notes fit their place.
    EXPECT_LE(3 * w->Label13->fontMetrics().lineSpacing(), w->Label13->height());

    // Notes of more lines than three grow their place, and the window with it: none is cut off.
    std::vector<std::string> many = kSummaryLines;
    many[0] = "-9999.990000,1.200000,1";
    many[2] = "-9999.990000,300.000000,1";
    many[4] = many[5] = "0.000000,0.000000,0";
    many[6] = "9999.999000,0.000000,0.000000,1.200000,1";
    write_bytes(folder / "CAL_ANZ.DAT", cp932_file(many));
    auto tall = std::make_unique<Form6>(form->design(), svc.services, form.get());
    EXPECT_GE(tall->Label13->height(), tall->Label13->heightForWidth(tall->Label13->width()));
    EXPECT_GT(tall->Label13->height(), w->Label13->height());
    EXPECT_EQ(tall->height() - w->height(), tall->Label13->height() - w->Label13->height());
    EXPECT_EQ(TwipsOf(tall->Command1).top, TwipsOf(tall->Label13).top + TwipsOf(tall->Label13).height + 300);

    fs::remove(folder / "CAL_ANZ.DAT");
    write_bytes(folder / "CAL_STOP.DAT", "HEMIRON\r\n");
    auto none = std::make_unique<Form6>(form->design(), svc.services, form.get());
    EXPECT_EQ(none->Label13->text(), QStringLiteral("前回の計算は HEMIRON で中断しました。"));
}

// The table of a run that stopped holds the checks it did not reach as passed, as the engine before
// left them: the export writes none of it and says why before the file dialog opens, so that no file is
// chosen in vain.
TEST_F(ResultsWindow, TheExportOfARunThatStoppedIsRefused) {
    auto w = open(
        [this] {
            summary_of(folder.path());
            write_bytes(folder / "CAL_ANS.TXT", cp932_from_utf8("結果 1\r\n"));
            write_bytes(folder / "CAL_STOP.DAT", "QUESTAL\r\n");
        },
        QStringLiteral("/td"));
    EXPECT_EQ(w->lbl_tan[0]->text(), QStringLiteral("中断のため未計算"));
    write_bytes(folder / "結果.txt", "old");
    svc.files.answers = {QString::fromStdString((folder / "結果.txt").string())};
    w->Command2_Click();
    EXPECT_TRUE(svc.files.calls.empty());
    EXPECT_EQ(read_bytes(folder / "結果.txt"), "old");
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text,
              "前回の計算は QUESTAL で中断しました。計算を終えていない検討があるため、ﾃｷｽﾄ出力できません。");
    EXPECT_EQ(svc.prompt.boxes[0].style, 48u);
}

// The resultants text the export copies is read before the file dialog opens: one that cannot be read,
// missing or holding a line beyond any such file, is said at once, no file is chosen and none is written.
TEST_F(ResultsWindow, AResultantsTextThatCannotBeReadIsSaidBeforeAFileIsChosen) {
    auto w = open([this] { summary_of(folder.path()); }, QStringLiteral("/td"));
    const std::string unreadable[] = {"", std::string(kLongestTextLine + 1, 'x') + "\r\n"};
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text.empty() ? "missing" : "a line beyond any");
        fs::remove(folder / "CAL_ANS.TXT");
        if (!text.empty()) write_bytes(folder / "CAL_ANS.TXT", text);
        svc.files.calls.clear();
        svc.prompt.boxes.clear();
        svc.files.answers = {QString::fromStdString((folder / "out.txt").string())};
        w->Command2_Click();
        EXPECT_TRUE(svc.files.calls.empty());
        EXPECT_FALSE(fs::exists(folder / "out.txt"));
        ASSERT_EQ(svc.prompt.boxes.size(), 1u);
        EXPECT_EQ(svc.prompt.boxes[0].text, "計算結果ﾌｧｲﾙ(CAL_ANS.TXT)が読み込み出来ません。");
        EXPECT_EQ(svc.prompt.boxes[0].style, 48u);
    }
}

TEST_F(ResultsWindow, TheTextExportBehindTheTestSwitch) {
    auto w = open(
        [this] {
            summary_of(folder.path());
            write_bytes(folder / "CAL_ANS.TXT", cp932_from_utf8("結果 1\r\n  2,3"));
        },
        QStringLiteral(" /TD "));
    EXPECT_TRUE(ShownFlag(w->Command2));
    EXPECT_EQ(w->Command2->toolTip(), QStringLiteral("検討結果をﾃｷｽﾄ形式で保存します"));
    // The picture above the caption, both inside the button's place.
    EXPECT_EQ(TwipsOf(w->Command2), (TwipsRect{360, 2400, 975, 615}));
    EXPECT_LE(w->Command2->sizeHint().width(), w->Command2->width());
    EXPECT_LE(w->Command2->iconSize().height() + w->Command2->fontMetrics().height(), w->Command2->height());

    w->Command2_Click();  // cancelled: nothing written
    ASSERT_EQ(svc.files.calls.size(), 1u);
    EXPECT_EQ(svc.files.calls[0].proposed, QStringLiteral(".txt"));  // no project yet
    EXPECT_EQ(svc.files.calls[0].filter, QStringLiteral("ﾃｷｽﾄ ﾌｧｲﾙ (*.txt)|*.txt"));

    svc.files.answers = {QString::fromStdString((folder / "結果.txt").string())};
    w->Command2_Click();
    EXPECT_EQ(read_bytes(folder / "結果.txt"), expected_export());

    svc.files.answers = {QString::fromStdString((folder / "gone" / "x.txt").string())};
    w->Command2_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text,
              "ﾃｷｽﾄﾌｧｲﾙ(" + (folder / "gone" / "x.txt").string() + ")に書き込み出来ません。");
}

}  // namespace
}  // namespace kova::test
