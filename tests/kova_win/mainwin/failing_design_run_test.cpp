// Designs that fail, run from the window with the eight real engines: every check the verdict table
// flags as not satisfied shows "×" in the results window, every comparison it shows is true of its
// numbers and says why where they do not show the failure, and the reports' verdicts agree. Over quays
// that fail for such reasons, or whose checks are not all made, the results table shows the same.
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <cstdio>
#include <regex>

#include "kova_win/design/design_numbers.h"
#include "kova_win/forms/qt_window_services.h"
#include "kova_win/mainwin/results_table.h"
#include "kova_win/mainwin/results_window.h"
#include "kova_win/pages/design_conditions_page.h"
#include "kova_win/pages/improved_body_page.h"
#include "main_window_test_kit.h"
#include "tests/engine_kit/calc_files_kit.h"

namespace kova::test {
namespace {

const fs::path kData = KOVA_DATA_SOURCE;

// A cell of the results window for row r with its mark: a comparison true of its numbers, and where the
// mark is "×" and the numbers pass, the reason after them; or a text in place of the numbers.
void expect_true_cell(const std::string& cell, const std::string& mark, int r) {
    SCOPED_TRACE(cell);
    static const std::regex comparison(
        R"(^(?:｜τ｜|｜τｓ｜)?(-?[0-9]+\.[0-9]+) (＜|≦|≧|＞) (-?[0-9.]+)(.*)$)");
    static const std::regex negative(R"(^-[0-9]+\.[0-9]+（(反力|端趾圧)が負）$)");
    std::smatch m;
    if (std::regex_match(cell, negative)) {
        EXPECT_EQ(mark, "×");
        EXPECT_TRUE(r == 2 || r == 3);
        return;
    }
    if (!std::regex_match(cell, m, comparison)) {
        EXPECT_TRUE(cell == "－" || cell == "検討なし" || cell == "地盤反力を算定できません" ||
                    cell == "算定できません（地盤反力）" || cell == "算定できません（浮き上がり）" ||
                    cell.rfind("算定できません 所要", 0) == 0);
        EXPECT_EQ(mark, cell == "－" || cell == "検討なし" ? "－" : "×");
        return;
    }
    const double v = std::stod(m[1].str()), l = std::stod(m[3].str());
    const std::string sign = m[2].str();
    EXPECT_TRUE(sign == "＜" ? v < l : sign == "＞" ? v > l : sign == "≦" ? v <= l : v >= l);
    EXPECT_FALSE(v == 0 && l == 0);
    const bool at_least = r == 0 || r == 1 || r == 6;
    const bool numbers_fail = at_least ? v < l : v > l;
    if (mark == "×" && !numbers_fail) {
        EXPECT_FALSE(m[4].str().empty()) << "a failure its numbers do not show, without its reason";
    }
    if (mark == "○") {
        EXPECT_FALSE(numbers_fail);
    }
}

// SAMPLE1 opened in a program folder of the real engines and the installed data; the results window's
// cells and marks are kept when it opens.
class FailingDesign : public MainWindowTest {
  protected:
    void SetUp() override {
        test_app();
        install_real_engines(folder);
        for (const char* name : {"SAMPLE1.MSJ", "SAMPLE1.MBJ"})
            fs::copy_file(kData / "samples" / name, folder / name);
        form = std::make_unique<Form1>(QString::fromStdString(folder.path().string()), services);
        ASSERT_TRUE(load());
        svc.files.answers = {QString::fromStdString((folder / "SAMPLE1.MSJ").string())};
        form->open_Click();
        svc.dialogs.actions["Form6"] = keep_results(cells, marks);
    }

    // Runs the changed design (not saved) and reads the verdict table it leaves.
    void run() {
        svc.prompt.answers = {IDNO};
        form->cal_Click();
        ASSERT_EQ(svc.prompt.boxes.size(), 1u);  // the save question alone
        ASSERT_EQ(svc.dialogs.shown, (std::vector<QString>{"Form6"}));
        ASSERT_TRUE(ReadCheckSummary(folder / "CAL_ANZ.DAT", summary));
    }

    // The text after the field number of the line of a print description that starts with it.
    std::string report_field(const char* name, int field) const {
        char number[16];
        std::snprintf(number, sizeof number, "%02d  ", field);
        for (const std::string& line : file_lines(folder / name))
            if (line.rfind(number, 0) == 0) return line;
        return "(no field " + std::string(number) + "in " + name + ")";
    }

    // Rows 0 to 4 of both cases (the block form's checks): the results window's cells true of their
    // numbers and its marks as the flags say, and the verdicts of the summary report and of the
    // bearing, toe-pressure and shear reports as the flags say, with their reasons where the numbers do
    // not show them.
    void expect_every_verdict_agrees() const {
        for (int c = 0; c < 2; ++c) {
            for (int r = 0; r < 5; ++r) {
                SCOPED_TRACE(testing::Message() << "case " << c << " row " << r);
                const bool out = check_row(summary[c], static_cast<CheckRow>(r)).flag != 0;
                EXPECT_EQ(marks[c][r], out ? "×" : "○");
                expect_true_cell(cells[c][r], marks[c][r], r);
                // "DMMCALAS.PDT": the verdicts 02, 05, 08, 11, 14, 23 further on in the seismic case.
                const int verdict = 2 + 3 * r + 23 * c;
                char line[16];
                std::snprintf(line, sizeof line, "%02d  %s", verdict, out ? "OUT" : "");
                EXPECT_EQ(report_field("DMMCALAS.PDT", verdict).rfind(line, 0), 0u);
            }
            const std::string digit = std::to_string(c);
            const bool bearing = check_row(summary[c], kGroundReactionRow).flag;
            const bool toe = check_row(summary[c], kToePressureRow).flag;
            const bool shear = check_row(summary[c], kShearRow).flag;
            const bool reaction = check_row(summary[c], kGroundReactionRow).value != -9999.99;
            EXPECT_EQ(report_field(("DM" + digit + "06SIJ.PDT").c_str(), reaction ? 14 : 0)
                          .rfind(bearing ? (reaction ? "14  ＯＵＴ" : "00  ＯＵＴ（") : "14  Ｏ.Ｋ.", 0),
                      0u);
            EXPECT_EQ(report_field(("DM" + digit + "07TAN.PDT").c_str(), 3)
                          .rfind(toe ? "03  ＯＵＴ" : "03  Ｏ.Ｋ.", 0),
                      0u);
            EXPECT_EQ(report_field(("DM" + digit + "08SEN.PDT").c_str(), 24)
                          .rfind(shear ? "24  ＯＵＴ" : "24  Ｏ.Ｋ.", 0),
                      0u);
        }
    }

    QtProcessRunner runner;
    WindowServices services{svc.prompt, svc.dialogs, svc.files, runner, svc.settings, svc.help, svc.screen};
    ShownRows cells, marks;
    CheckSummaryCases summary{};
};

// SAMPLE1 (block form) with its improved body narrowed from 14 m to 6 m: in the seismic case the ground
// reaction is a triangle that ends short of the shear plane. Beyond its width the reaction is 0, not the
// line from q1 to q2 carried on below 0, so the shear block takes the reaction over that width alone and
// the shear stress is the one these numbers give: within the allowable, as the window and the page say.
TEST_F(FailingDesign, ANarrowedBodyTakesNoReactionBeyondItsWidth) {
    form->opt_menu_Click(2);
    ImprovedBodyPage& page = *form->improved_body_page;
    page.txt_gm6[2]->setText("6");
    page.txt_gm6_LostFocus(2);
    run();
    ASSERT_NO_FATAL_FAILURE(expect_every_verdict_agrees());
    const CheckRowView shear = check_row(summary[1], kShearRow);
    EXPECT_GT(shear.value, 0.0);
    EXPECT_LT(shear.value, shear.limit);
    EXPECT_EQ(shear.flag, 0);
    EXPECT_EQ(cells[1][4], format_fixed(shear.value, 3) + " ＜ " + format_fixed(shear.limit, 3));
    EXPECT_EQ(marks[1][4], "○");
    EXPECT_EQ(report_field("DM108SEN.PDT", 10), "10     0.000");  // no reaction at the plane
    EXPECT_EQ(report_field("DM108SEN.PDT", 22), "22  ＜ ");
    EXPECT_EQ(report_field("DM108SEN.PDT", 24), "24  Ｏ.Ｋ.");
}

// SAMPLE1 with an upward external force larger than the weight in both cases: the body no longer bears
// on its base.
TEST_F(FailingDesign, ABodyLiftedByAnExternalForceFailsItsGroundReactionAndToePressure) {
    DesignConditionsPage& page = *form->design_conditions_page;
    for (int cs = 0; cs < 2; ++cs) {
        const int i = 15 * cs;
        page.txt_gm19[i]->setText("揚力");
        page.txt_gm19[i + 1]->setText("-10000");
        page.txt_gm19[i + 3]->setText("7");
        page.txt_gm19[i + 4]->setText("0");
    }
    run();
    ASSERT_NO_FATAL_FAILURE(expect_every_verdict_agrees());
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        // q1 and the toe pressure have no number: not computed, and not satisfied.
        EXPECT_EQ(check_row(summary[c], kGroundReactionRow).value, -9999.99);
        EXPECT_EQ(check_row(summary[c], kGroundReactionRow).flag, 1);
        EXPECT_EQ(check_row(summary[c], kToePressureRow).value, -9999.99);
        EXPECT_EQ(check_row(summary[c], kToePressureRow).flag, 1);
        EXPECT_EQ(cells[c][2], "地盤反力を算定できません");
        EXPECT_EQ(cells[c][3], "算定できません（地盤反力）");
        EXPECT_EQ(marks[c][2], "×");
        EXPECT_EQ(marks[c][3], "×");
        const std::string digit = std::to_string(c);
        EXPECT_EQ(report_field(("DM" + digit + "07TAN.PDT").c_str(), 3), "03  ＯＵＴ（底面が浮き上がる）");
        // Nor does friction resist the sliding of a base that lifts: no safety factor, not satisfied.
        EXPECT_EQ(check_row(summary[c], kSlidingRow).value, -9999.99);
        EXPECT_EQ(check_row(summary[c], kSlidingRow).flag, 1);
        EXPECT_EQ(cells[c][0], "算定できません（浮き上がり）");
        EXPECT_EQ(marks[c][0], "×");
        EXPECT_EQ(report_field(("DM" + digit + "03KAT.PDT").c_str(), 17), "17  ＯＵＴ（底面が浮き上がる）");
        EXPECT_EQ(report_field("DMMCALAS.PDT", 2 + 23 * c),
                  std::string(c == 0 ? "02" : "25") + "  OUT 底面が浮き上がる");
    }
}

// Quays that fail for a reason their comparisons do not show, or whose checks are not all made: the
// results table of each verdict table the engines leave shows every comparison true, the reason of a
// failure its numbers do not show, and "検討なし" or "－" for what is not checked.
TEST(FailingQuays, TheResultsTableShowsEveryComparisonTrueAndEveryReason) {
    const std::vector<std::pair<std::string, std::unique_ptr<DesignData>>> designs = [] {
        std::vector<std::pair<std::string, std::unique_ptr<DesignData>>> d;
        for (int shape = 0; shape <= 3; ++shape) {
            d.emplace_back("pushed over " + std::to_string(shape), quay_pushed_over("転倒", shape));
            d.emplace_back("lifted " + std::to_string(shape), quay_lifted("浮上", shape));
        }
        d.emplace_back("block without a plane", quay_without_shear_plane("せん断面なし", 0));
        d.emplace_back("wall without a plane", quay_without_shear_plane("せん断面なし", 1));
        d.emplace_back("pull-out given up", quay_with_mismatched_layers("抜け出し中止"));
        d.emplace_back("grid, its reaction below 0 at the toe", layered_quay("格子式", 3, 2));
        return d;
    }();
    std::map<std::string, int> seen;
    for (const auto& [name, design] : designs) {
        SCOPED_TRACE(name);
        EngineFolder folder;
        write_calc_files(*design, folder.path());
        ASSERT_NO_FATAL_FAILURE(run_engines(folder));
        CheckSummaryCases s{};
        ASSERT_TRUE(ReadCheckSummary(folder.path() / "CAL_ANZ.DAT", s));
        const ResultsTable t = BuildResultsTable(&s, design->improve_type, design->seismic_sw);
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 7; ++r) {
                SCOPED_TRACE(testing::Message() << "case " << c << " row " << r);
                const std::string& v = t.value[r][c];
                expect_true_cell(v, t.verdict[r][c], r);
                ++seen[v.rfind("算定できません 所要", 0) == 0  ? "given up"
                       : v.find("が負）") != std::string::npos ? "negative"
                       : v.find(" ") != std::string::npos      ? "comparison"
                                                               : v];
            }
    }
    // every kind of cell is among them
    for (const char* kind :
         {"comparison", "－", "検討なし", "地盤反力を算定できません", "算定できません（地盤反力）",
          "算定できません（浮き上がり）", "given up", "negative"})
        EXPECT_GT(seen[kind], 0) << kind;
}

}  // namespace
}  // namespace kova::test
