// Designs that fail, run from the window with the eight real engines: every check the verdict table
// flags as not satisfied shows "×" in the results window, every comparison it shows is true of its
// numbers and says why where they do not show the failure, and the reports' verdicts agree. Over quays
// that fail for such reasons, or whose checks are not all made, the results table shows the same.
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <cstdio>
#include <regex>
#include <utility>

#include "kova_win/design/design_numbers.h"
#include "kova_win/eccentric/cohesive_check_dialog.h"
#include "kova_win/eccentric/sandy_check_dialog.h"
#include "kova_win/forms/qt_window_services.h"
#include "kova_win/mainwin/results_table.h"
#include "kova_win/mainwin/results_window.h"
#include "kova_win/pages/design_conditions_page.h"
#include "kova_win/pages/improved_body_page.h"
#include "main_window_test_kit.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "verdict_table/row_comparison.h"

namespace kova::test {
namespace {

const fs::path kData = KOVA_DATA_SOURCE;

// A cell of the results window for row r with its mark: a comparison true of its numbers, and where the
// mark is "×" and the numbers pass, the reason after them; or a text in place of the numbers.
void expect_true_cell(const std::string& cell, const std::string& mark, ResultsRow r, CheckRow row) {
    SCOPED_TRACE(cell);
    static const std::regex comparison(
        R"(^(?:｜τ｜|｜τｓ｜)?(-?[0-9]+\.[0-9]+) (＜|≦|≧|＞) (-?[0-9.]+)(.*)$)");
    static const std::regex negative(R"(^-[0-9]+\.[0-9]+（(反力|端趾圧)が負）$)");
    std::smatch m;
    if (std::regex_match(cell, negative)) {
        EXPECT_EQ(mark, "×");
        EXPECT_TRUE(r == kBearingLine || r == kToePressureLine);
        return;
    }
    if (!std::regex_match(cell, m, comparison)) {
        EXPECT_TRUE(cell == "－" || cell == "検討なし" || cell == "地盤反力を算定できません" ||
                    cell == "算定できません（地盤反力）" || cell == "算定できません（浮き上がり）" ||
                    cell == "算定できません（適用範囲外）" || cell == "押し出す力なし" ||
                    cell.rfind("算定できません 所要", 0) == 0);
        EXPECT_EQ(mark, cell == "－" || cell == "検討なし" ? "－" : cell == "押し出す力なし" ? "○" : "×");
        return;
    }
    const double v = std::stod(m[1].str()), l = std::stod(m[3].str());
    const std::string sign = m[2].str();
    EXPECT_TRUE(sign == "＜" ? v < l : sign == "＞" ? v > l : sign == "≦" ? v <= l : v >= l);
    EXPECT_FALSE(v == 0 && l == 0);
    const bool at_least = kRowComparisons[row].at_least;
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
        for (const char* ext : {".MSJ", ".MBJ"})
            fs::copy_file(kData / "samples" / (sample() + ext), folder / (sample() + ext));
        form = std::make_unique<Form1>(QString::fromStdString(folder.path().string()), services);
        ASSERT_TRUE(load());
        svc.files.answers = {QString::fromStdString((folder / (sample() + ".MSJ")).string())};
        form->open_Click();
        svc.dialogs.actions["Form6"] = [this, keep = keep_results(cells, marks)](QDialog& d) {
            notes = static_cast<Form6&>(d).Label13->text().toStdString();
            return keep(d);
        };
    }

    virtual std::string sample() const { return "SAMPLE1"; }

    // Types an external force into row k of case cs on the design-conditions page.
    void type_force(int cs, int k, const char* name, const char* v, const char* h, const char* x,
                    const char* y) {
        DesignConditionsPage& page = *form->design_conditions_page;
        const int i = 15 * cs + 5 * k;
        const char* texts[5] = {name, v, h, x, y};
        for (int f = 0; f < 5; ++f) page.txt_gm19[i + f]->setText(texts[f]);
    }

    // Both eccentric checks opened on the run's "CAL_HEN.DAT": the note each gives below its rows.
    std::pair<std::string, std::string> eccentric_notes() {
        SandyCheckValues sandy;
        Form7 f7(form->design(), sandy, services, nullptr);
        CohesiveCheckValues cohesive;
        Form8 f8(form->design(), cohesive, services, nullptr);
        return {f7.lbl_note->text().toStdString(), f8.lbl_note->text().toStdString()};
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
            for (ResultsRow r :
                 {kSlidingLine, kOverturningLine, kBearingLine, kToePressureLine, kShearLine}) {
                SCOPED_TRACE(testing::Message() << "case " << c << " row " << r);
                const CheckRow row = ResultsLineRecord(r, form->design().improve_type);
                const bool out = check_row(summary[c], row).flag != 0;
                EXPECT_EQ(marks[c][r], out ? "×" : "○");
                expect_true_cell(cells[c][r], marks[c][r], r, row);
                // "DMMCALAS.PDT": the verdicts 02, 05, 08, 11, 14, 23 further on in the seismic case.
                const int verdict = 2 + 3 * r + 23 * c;
                std::string line = std::to_string(verdict);
                if (line.size() < 2) line.insert(line.begin(), '0');
                line.append(out ? "  OUT" : "  ");
                EXPECT_EQ(report_field("DMMCALAS.PDT", verdict).rfind(line, 0), 0u);
            }
            const std::string digit = std::to_string(c);
            const bool bearing = check_row(summary[c], kGroundReactionRow).flag;
            const bool toe = check_row(summary[c], kToePressureRow).flag;
            const bool shear = check_row(summary[c], kShearRow).flag;
            const bool reaction = check_row(summary[c], kGroundReactionRow).value != kNoCheckValue;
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
    std::string notes;  // below the results window's table
    CheckSummaryCases summary{};
};

class FailingSample2 : public FailingDesign {
  protected:
    std::string sample() const override { return "SAMPLE2"; }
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
    EXPECT_EQ(cells[1][kShearLine], format_fixed(shear.value, 3) + " ＜ " + format_fixed(shear.limit, 3));
    EXPECT_EQ(marks[1][kShearLine], "○");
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
        EXPECT_EQ(check_row(summary[c], kGroundReactionRow).value, kNoCheckValue);
        EXPECT_EQ(check_row(summary[c], kGroundReactionRow).flag, 1);
        EXPECT_EQ(check_row(summary[c], kToePressureRow).value, kNoCheckValue);
        EXPECT_EQ(check_row(summary[c], kToePressureRow).flag, 1);
        EXPECT_EQ(cells[c][kBearingLine], "地盤反力を算定できません");
        EXPECT_EQ(cells[c][kToePressureLine], "算定できません（地盤反力）");
        EXPECT_EQ(marks[c][kBearingLine], "×");
        EXPECT_EQ(marks[c][kToePressureLine], "×");
        const std::string digit = std::to_string(c);
        EXPECT_EQ(report_field(("DM" + digit + "07TAN.PDT").c_str(), 3), "03  ＯＵＴ（底面が浮き上がる）");
        // Nor does friction resist the sliding of a base that lifts: no safety factor, not satisfied.
        EXPECT_EQ(check_row(summary[c], kSlidingRow).value, kNoCheckValue);
        EXPECT_EQ(check_row(summary[c], kSlidingRow).flag, 1);
        EXPECT_EQ(cells[c][kSlidingLine], "算定できません（浮き上がり）");
        EXPECT_EQ(marks[c][kSlidingLine], "×");
        EXPECT_EQ(report_field(("DM" + digit + "03KAT.PDT").c_str(), 17), "17  ＯＵＴ（底面が浮き上がる）");
        EXPECT_EQ(report_field("DMMCALAS.PDT", 2 + 23 * c),
                  std::string(c == 0 ? "02" : "25") + "  OUT 底面が浮き上がる");
    }
}

// SAMPLE1 with one seismic vertical force of -2850 kN/m at x = 2.287425 m: the vertical forces sum to
// exactly 0, a base that lifts as one below 0 does. The run reaches its end; the seismic case fails its
// sliding, reaction, bearing, toe pressure and shear for that reason on every page, the normal case keeps
// its passing checks, and the eccentric data mark the seismic eccentricity and reaction as without a
// number, so both eccentric checks fail that case and say why.
TEST_F(FailingDesign, AVerticalSumOf0IsABaseThatLifts) {
    type_force(1, 0, "揚力", "-2850", "0", "2.287425", "0");
    run();
    ASSERT_NO_FATAL_FAILURE(expect_every_verdict_agrees());
    EXPECT_FALSE(fs::exists(folder / "CAL_STOP.DAT"));
    // The normal case keeps its passing checks; the seismic one fails them all.
    for (int r = kSlidingRow; r <= kShearRow; ++r) {
        EXPECT_EQ(marks[0][r], "○") << r;
        EXPECT_EQ(marks[1][r], "×") << r;
    }
    EXPECT_EQ(cells[1][kSlidingLine], "算定できません（浮き上がり）");
    EXPECT_EQ(cells[1][kBearingLine], "地盤反力を算定できません");
    EXPECT_EQ(cells[1][kToePressureLine], "算定できません（地盤反力）");
    EXPECT_EQ(cells[1][kShearLine], "算定できません（地盤反力）");
    EXPECT_EQ(report_field("DM103KAT.PDT", 40), "40      0.000");
    EXPECT_EQ(report_field("DM103KAT.PDT", 17), "17  ＯＵＴ（底面が浮き上がる）");
    const std::vector<std::string> seismic_reaction = file_lines(folder / "DM105HAN.PDT");
    ASSERT_GE(seismic_reaction.size(), 3u);
    EXPECT_EQ(seismic_reaction[seismic_reaction.size() - 3], "$0  JJ_HAN07.PFM");
    EXPECT_EQ(seismic_reaction[seismic_reaction.size() - 2], "00      0.000");
    EXPECT_EQ(seismic_reaction.back(), "01  ΣＶ");
    // Nor is a floating body safe against overturning: no safety factor, and the reason.
    EXPECT_EQ(cells[1][kOverturningLine], "算定できません（浮き上がり）");
    EXPECT_EQ(report_field("DM104TEN.PDT", 14), "14  ＯＵＴ（底面が浮き上がる）");
    EXPECT_EQ(report_field("DM106SIJ.PDT", 0), "00  ＯＵＴ（底面が浮き上がる）");
    EXPECT_EQ(report_field("DM107TAN.PDT", 3), "03  ＯＵＴ（底面が浮き上がる）");
    EXPECT_EQ(report_field("DM108SEN.PDT", 24), "24  ＯＵＴ（底面が浮き上がる）");
    for (int field : {25, 31, 34, 37})
        EXPECT_EQ(report_field("DMMCALAS.PDT", field).substr(4), "OUT 底面が浮き上がる");
    EXPECT_NE(notes.find("地盤反力を算定できません（地震時）：底面が浮き上がるため"), std::string::npos)
        << notes;

    const std::vector<std::string> hen = file_lines(folder / "CAL_HEN.DAT");
    ASSERT_EQ(hen.size(), 12u);
    EXPECT_TRUE(hen[1].ends_with(",0.000000")) << hen[1];
    for (int line : {5, 6, 11}) {
        EXPECT_TRUE(hen[line].ends_with(",-9999.990000")) << hen[line];
        EXPECT_EQ(hen[line].find("-9999.99"), hen[line].find(',') + 1)
            << hen[line];  // the normal case has its number
    }
    const auto [sandy, cohesive] = eccentric_notes();
    // Both eccentric checks give the lift as the reason, as every page of the run does; the cohesive one
    // also fails the normal case of this base without cohesion (Co 0), as the run's bearing page does.
    EXPECT_EQ(sandy, "※地震時：底面が浮き上がる。支持力の検討はＯＵＴです。");
    EXPECT_EQ(cohesive, "※常時：底面の粘着力 Ｃo が ０ 以下。支持力の検討はＯＵＴです。\n" + sandy);
}

// SAMPLE2 (wall form) with vertical forces that bring the walls' vertical sum V' to -100 kN/m in the
// normal case and to 0 in the seismic case, while the unimproved soil (312 kN/m) still places the
// resultant on the base: the walls lift. Sliding and the ground reaction judge it alike, and every check
// that needs the reaction fails for that reason on its page, in the summary, the results window and its
// notes, and both eccentric checks.
TEST_F(FailingSample2, WallsWhoseVerticalSumIs0OrLessLiftForEveryCheck) {
    type_force(0, 2, "揚力", "-2944", "0", "8.5", "3");
    type_force(1, 1, "揚力", "-2844", "0", "1", "3");
    run();
    EXPECT_FALSE(fs::exists(folder / "CAL_STOP.DAT"));
    const char* const lifted = "ＯＵＴ（底面が浮き上がる）";
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        for (CheckRow row : {kSlidingRow, kGroundReactionRow, kToePressureRow, kShearRow}) {
            EXPECT_EQ(check_row(summary[c], row).value, kNoCheckValue) << row;
            EXPECT_EQ(check_row(summary[c], row).flag, 1) << row;
        }
        EXPECT_EQ(cells[c][kSlidingLine], "算定できません（浮き上がり）");
        EXPECT_EQ(cells[c][kBearingLine], "地盤反力を算定できません");
        EXPECT_EQ(cells[c][kToePressureLine], "算定できません（地盤反力）");
        EXPECT_EQ(cells[c][kShearLine], "算定できません（地盤反力）");
        for (int r : {0, 2, 3, 4}) EXPECT_EQ(marks[c][r], "×") << r;
        const std::string d = "DM" + std::to_string(c);
        EXPECT_EQ(report_field((d + "03KAT.PDT").c_str(), 40), c == 0 ? "40   -100.000" : "40      0.000");
        EXPECT_EQ(report_field((d + "03KAT.PDT").c_str(), 17), std::string("17  ") + lifted);
        const std::vector<std::string> reaction = file_lines(folder / (d + "05HAN.PDT"));
        ASSERT_GE(reaction.size(), 3u);
        EXPECT_EQ(reaction[reaction.size() - 3], "$0  JJ_HAN07.PFM");
        EXPECT_EQ(reaction[reaction.size() - 2], c == 0 ? "00   -100.000" : "00      0.000");
        EXPECT_EQ(reaction.back(), "01  ΣＶ'");
        EXPECT_EQ(cells[c][1], "算定できません（浮き上がり）");
        EXPECT_EQ(report_field((d + "04TEN.PDT").c_str(), c == 0 ? 13 : 14),
                  std::string(c == 0 ? "13  " : "14  ") + lifted);
        // The wall form's capacity on sandy ground needs no reaction: it stands, with the reason beside
        // its verdict.
        EXPECT_EQ(report_field((d + "06SIJ.PDT").c_str(), 28), std::string("28  ") + lifted);
        EXPECT_EQ(report_field((d + "07TAN.PDT").c_str(), 3), std::string("03  ") + lifted);
        EXPECT_EQ(report_field((d + "08SEN.PDT").c_str(), 24), std::string("24  ") + lifted);
        const int summary_shift = 23 * c;
        for (int field : {2, 8, 11, 14})
            EXPECT_EQ(report_field("DMMCALAS.PDT", field + summary_shift).substr(4), "OUT 底面が浮き上がる")
                << field;
    }
    EXPECT_NE(notes.find("地盤反力を算定できません（常時・地震時）：底面が浮き上がるため"), std::string::npos)
        << notes;
    EXPECT_EQ(notes.find("底面外"), std::string::npos) << notes;
    EXPECT_EQ(notes.find("前趾"), std::string::npos) << notes;

    const std::vector<std::string> hen = file_lines(folder / "CAL_HEN.DAT");
    ASSERT_EQ(hen.size(), 12u);
    // e and 2e/B of walls that lift have no number, though the whole force would place a resultant.
    for (int line : {5, 6, 11}) EXPECT_EQ(hen[line], "-9999.990000,-9999.990000") << line;
    const auto [sandy, cohesive] = eccentric_notes();
    // Both dialogs give the lift as the reason.
    EXPECT_EQ(sandy,
              "※常時：底面が浮き上がる。支持力の検討はＯＵＴです。\n"
              "※地震時：底面が浮き上がる。支持力の検討はＯＵＴです。");
    EXPECT_EQ(cohesive, sandy);
}

// Quays that fail for a reason their comparisons do not show, or whose checks are not all made: the
// results table of each verdict table the engines leave shows every comparison true, the reason of a
// failure its numbers do not show, and "検討なし" or "－" for what is not checked.
TEST(FailingQuays, TheResultsTableShowsEveryComparisonTrueAndEveryReason) {
    const std::vector<std::pair<std::string, std::unique_ptr<DesignData>>> designs = [] {
        std::vector<std::pair<std::string, std::unique_ptr<DesignData>>> d;
        for (const int shape : kEveryImprovementShape) {
            d.emplace_back("pushed over " + std::to_string(shape), quay_pushed_over("転倒", shape));
            d.emplace_back("lifted " + std::to_string(shape), quay_lifted("浮上", shape));
        }
        d.emplace_back("block without a plane", quay_without_shear_plane("せん断面なし", kova::kBlockForm));
        d.emplace_back("wall without a plane", quay_without_shear_plane("せん断面なし", kova::kWallForm));
        d.emplace_back("pull-out given up", quay_with_mismatched_layers("抜け出し中止"));
        d.emplace_back("nothing pulls out", quay_without_pull_out_force("抜け出す力なし"));
        d.emplace_back("bearing beyond its formula",
                       quay_beyond_bearing_formula("支持力 範囲外", kova::kBlockForm, 1));
        d.emplace_back("grid, its reaction below 0 at the toe", layered_quay("格子式", kova::kGridForm, 2));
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
            for (ResultsRow r : kResultsRowOrder) {
                SCOPED_TRACE(testing::Message() << "case " << c << " row " << r);
                const std::string& v = t.value[r][c];
                expect_true_cell(v, t.verdict[r][c], r, ResultsLineRecord(r, design->improve_type));
                ++seen[v.rfind("算定できません 所要", 0) == 0  ? "given up"
                       : v.find("が負）") != std::string::npos ? "negative"
                       : v.find(" ") != std::string::npos      ? "comparison"
                                                               : v];
            }
    }
    // every kind of cell is among them
    for (const char* kind : {"comparison", "－", "検討なし", "地盤反力を算定できません",
                             "算定できません（地盤反力）", "算定できません（浮き上がり）",
                             "算定できません（適用範囲外）", "押し出す力なし", "given up", "negative"})
        EXPECT_GT(seen[kind], 0) << kind;
}

}  // namespace
}  // namespace kova::test
