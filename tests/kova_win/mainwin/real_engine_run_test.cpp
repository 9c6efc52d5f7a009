// The four calculation engines run on the calculation files the window writes, in the program folder, and
// the results window shows the verdicts they left.
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include "kova_win/blocks/block_outline.h"
#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_numbers.h"
#include "kova_win/forms/qt_window_services.h"
#include "kova_win/mainwin/results_table.h"
#include "kova_win/mainwin/results_window.h"
#include "kova_win/pages/design_conditions_page.h"
#include "main_window_test_kit.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "verdict_table/row_comparison.h"

namespace kova::test {
namespace {

// A rectangle whose outline and label point the window's own builders give, as the block dialog does.
void outlined_rectangle(DesignData& d, int slot, int type, double x, double y, double w, double h) {
    WallBlock& b = d.wall_blk[slot];
    b.type = type;
    b.vtx.name = type == kBlockRectangle ? "上部工" : "改良体";
    b.vtx.origin_x = x;
    b.vtx.origin_y = y;
    b.vtx.vertex_count = 4;
    b.vtx.x[0] = w;
    b.vtx.y[0] = h;
    b.vtx.unit_weight[kWetUnitWeight] = b.vtx.unit_weight[kSaturatedUnitWeight] = 18.0;
    b.vtx.unit_weight[kSubmergedUnitWeight] = 8.0;
    ASSERT_TRUE(BuildBlockOutline(d, slot));
    CalcBlockLabelPoint(d, slot);
    d.blk_label[slot] = slot;
    ++d.blk_cnt;
}

// A wall block on a 12 m improved body over sandy bearing ground, straight ground surface, three
// layers behind the wall and two before it, filled into the window's own design (the run writes it).
void window_quay(DesignData& d, int improve_type, int seismic_sw) {
    d.project_name = "試験岸壁";
    d.seismic_sw = seismic_sw;
    d.improve_type = improve_type;
    d.improve_ratio = 78.5;
    d.tide_level = {2.0, 0.0, 1.0};
    d.water_gamma = 10.1;
    d.coh_datum = -12.0;
    d.seismic_coef.design_ep = 0.15;
    d.seismic_coef.design_inertia = 0.15;
    d.surf_load = {10.0, 5.0};
    d.body_dim = {0, -20, 12.0, -20, -20, 3.0, 1.0, 10.0, 0, 3.0, 2.0, 2.0};
    d.safety_fs = {{{1.2, 1.2, 3.0, 1.2}, {1.0, 1.1, 2.0, 1.0}}};
    d.allow_stress = {{{1000, 1500}, {200, 300}, {2000, 2000}}};
    d.bear_layer.bear_type = 0;
    d.bear_layer.gamma = 10.0;
    d.bear_layer.beta = 0.5;
    d.bear_layer.phi = 30.0;
    d.bear_layer.nr = 20.0;
    d.bear_layer.nq = 18.0;
    d.bear_layer.mu_opt = 0;
    d.bear_layer.mu = 0.6;
    d.bear_layer.landing = 0;
    const double active_y[4] = {3.0, -5.0, -12.0, -20.0}, passive_y[3] = {-8.0, -14.0, -20.0};
    d.action_pt[kActiveSide].count = 4;
    for (int i = 0; i < 4; ++i)
        d.action_pt[kActiveSide].x[i] = 12.0, d.action_pt[kActiveSide].y[i] = active_y[i];
    d.action_pt[kPassiveSide].count = 3;
    for (int i = 0; i < 3; ++i)
        d.action_pt[kPassiveSide].x[i] = 0.0, d.action_pt[kPassiveSide].y[i] = passive_y[i];
    d.soil_layer[kActiveSide][0] = layer(3.0, -5.0, 18.0, 10.0, 0, 30.0, 0, 0);
    d.soil_layer[kActiveSide][1] = layer(-5.0, -12.0, 19.0, 10.0, 0, 35.0, 0, 0);
    d.soil_layer[kActiveSide][2] = layer(-12.0, -20.0, 17.0, 7.0, 1, 0, 20.0, 2.0);
    d.soil_layer[kPassiveSide][0] = layer(-8.0, -14.0, 18.0, 9.0, 0, 30.0, 0, 0);
    d.soil_layer[kPassiveSide][1] = layer(-14.0, -20.0, 16.0, 6.0, 1, 0, 30.0, 1.0);
    outlined_rectangle(d, 0, kBlockImprovedRectangle, 0.0, -20.0, 12.0, 12.0);
    outlined_rectangle(d, 1, kBlockRectangle, 0.0, -8.0, 8.0, 10.0);
}

CustomData installation_options() {
    CustomData c{};
    c.WallFrictionAngle = 15.0;
    c.ClayCollapseAngle = {45.0, 45.0};
    c.ConsolidationCoefficient = 0.5;
    c.BackfillVerticalOption = 1;
    c.PassiveVerticalOption = 1;
    return c;
}

class RealEngineRun : public MainWindowTest {
  protected:
    void SetUp() override {
        test_app();
        for (const char* engine : {"TOMBARI", "HEMIRON", "DORIVEX", "QUESTAL"})
            fs::copy_file(fs::path(KOVA_PROGRAM_FOLDER) / engine, folder / engine);
        // The report engines are not part of this check: stand-ins that end well.
        for (const char* report : {"ZUMELTO", "WIRANDO", "FENTOLA", "SELUVOT"})
            fs::copy_file(KOVA_FAKE_ENGINE, folder / report);
        ASSERT_TRUE(WriteCustomDataFile(folder / "DUZ_DAT.CST", installation_options()));
        form = std::make_unique<Form1>(QString::fromStdString(folder.path().string()), services);
        ASSERT_TRUE(load());
        svc.dialogs.actions["Form6"] = keep_results(shown, marks);
    }

    QtProcessRunner runner;
    WindowServices services{svc.prompt, svc.dialogs, svc.files, runner, svc.settings, svc.help, svc.screen};
    ShownRows shown, marks;
};

TEST_F(RealEngineRun, TheVerdictsOfTheEnginesReachTheResultsWindow) {
    window_quay(form->design(), kWallForm, 2);
    form->ShowAllPages();         // as opening the design shows it: the run stores the pages first
    svc.prompt.answers = {IDNO};  // the design is new: do not save it
    form->cal_Click();
    ASSERT_EQ(svc.dialogs.shown, (std::vector<QString>{"Form6"}));
    ASSERT_FALSE(svc.prompt.boxes.empty());
    EXPECT_EQ(svc.prompt.boxes[0].title, "保存確認");
    // The engines' own notices on this design reach the engineer; the window itself reports nothing.
    for (const auto& b : svc.prompt.boxes) EXPECT_NE(b.title, "ミルドア処理－係船岸") << b.text;

    CheckSummaryCases s{};
    ASSERT_TRUE(ReadCheckSummary(folder / "CAL_ANZ.DAT", s));
    for (int c = 0; c < 2; ++c) {
        for (ResultsRow r : kResultsRowOrder) {
            const CheckRow row = ResultsLineRecord(r, kWallForm);
            const CheckRowView rec = check_row(s[c], row);
            // The external checks are computed for both cases; the shown value is the file's.
            if (row <= kGroundReactionRow) {
                EXPECT_NE(rec.limit, 0) << c << " " << r;
            }
            // A shear check without a plane in the body is not made.
            if ((row == kShearRow || row == kShortWallShearRow) && rec.value == 0 && rec.limit == 0) {
                EXPECT_EQ(shown[c][r], "検討なし") << c << " " << r;
                EXPECT_EQ(marks[c][r], "－") << c << " " << r;
                continue;
            }
            // A pull-out check that found no safety factor says so, with the factor it required.
            if (row == kPullOutRow && rec.value == kNoSafetyFactorFound && rec.flag) {
                EXPECT_EQ(shown[c][r], "算定できません 所要" + format_fixed(rec.limit, 3)) << c;
                EXPECT_EQ(marks[c][r], "×") << c;
                continue;
            }
            // The sign the two numbers shown satisfy.
            const char* sign = row_sign(row, rec.value < rec.limit ? -1 : rec.value > rec.limit ? 1 : 0);
            const std::string expected =
                format_fixed(rec.value, 3) + " " + sign + " " + format_fixed(rec.limit, 3);
            EXPECT_EQ(shown[c][r], expected) << c << " " << r;
            EXPECT_EQ(marks[c][r], rec.flag ? "×" : "○") << c << " " << r;
        }
    }
    EXPECT_EQ(read_bytes(folder / "KOVAJKN.CAL"), read_bytes(folder / "KOVAJKN.EDT"));
    EXPECT_TRUE(fs::exists(folder / "CAL_HEN.DAT"));
}

// A required safety factor of 0 typed into its field as a user types it, then a run: the check that uses
// it fails with that reason in its row, every other row stands as it was, and a 0 the design does not use
// (the seismic case off) changes no row. The window saves the 0 as it holds it.
TEST_F(RealEngineRun, ARequiredFactorOfZeroTypedFailsOnlyItsCheckWithThatReason) {
    auto run = [&](int field, int seismic_sw, ShownRows& rows, ShownRows& row_marks) {
        window_quay(form->design(), kWallForm, seismic_sw);
        form->ShowAllPages();
        if (field >= 0) {
            form->show();
            form->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
            form->opt_menu_Click(0);
            QLineEdit* box = form->design_conditions_page->txt_gm1[field];
            QTest::mouseClick(box, Qt::LeftButton);
            EXPECT_EQ(QApplication::focusWidget(), box);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, "0");
        }
        svc.prompt.answers = {IDNO};  // do not save the new design
        shown = marks = {};
        form->cal_Click();
        rows = shown, row_marks = marks;
    };
    ShownRows sound, sound_marks;
    run(-1, 2, sound, sound_marks);
    const struct {
        const char* what;
        int field;  // txt_gm1: 12 + 2 x factor (+ 1 seismic)
        int seismic_sw;
        int load_case;
        ResultsRow line;  // the row that fails; kResultsRows: none
        const char* ending;
    } cases[] = {
        {"sliding, normal", 12, 2, 0, kSlidingLine, "（所要安全率が０）"},
        {"overturning, seismic", 15, 2, 1, kOverturningLine, "（所要安全率が０）"},
        {"bearing, normal", 16, 2, 0, kBearingLine, "算定不可（所要安全率が０）"},
        {"sliding, seismic", 13, 2, 1, kSlidingLine, "（所要安全率が０）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShownRows rows, row_marks;
        run(c.field, c.seismic_sw, rows, row_marks);
        EXPECT_EQ(form->design().safety_fs[c.load_case][(c.field - 12) / 2], 0.0);
        for (int k = 0; k < 2; ++k)
            for (ResultsRow r : kResultsRowOrder) {
                if (k == c.load_case && r == c.line) {
                    EXPECT_TRUE(rows[k][r].ends_with(c.ending)) << rows[k][r];
                    EXPECT_EQ(row_marks[k][r], "×");
                } else {
                    EXPECT_EQ(rows[k][r], sound[k][r]) << k << " " << r;
                    EXPECT_EQ(row_marks[k][r], sound_marks[k][r]) << k << " " << r;
                }
            }
    }
    // Without the seismic case its factors take no part: a 0 in any of the four changes no row.
    ShownRows normal_only, normal_marks;
    run(-1, 0, normal_only, normal_marks);
    for (int field : {13, 15, 17, 19}) {
        SCOPED_TRACE(field);
        ShownRows rows, row_marks;
        run(field, 0, rows, row_marks);
        EXPECT_EQ(rows, normal_only);
        EXPECT_EQ(row_marks, normal_marks);
    }
}

// A bearing factor held beyond six decimals (only a hand-edited project holds one) is taken by the engines
// as printed: 0.0000004 prints 0.000000 and sets no requirement, and the results window says so rather
// than calling the base beyond the practical formula.
TEST_F(RealEngineRun, ABearingFactorBeyondSixDecimalsIsExplainedAsTheEnginesTookIt) {
    window_quay(form->design(), kWallForm, 2);
    form->design().safety_fs[kSeismicCase][kFsBearing] = 0.0000004;
    form->ShowAllPages();
    svc.prompt.answers = {IDNO};  // do not save the new design
    form->cal_Click();
    ASSERT_EQ(svc.dialogs.shown, (std::vector<QString>{"Form6"}));
    EXPECT_EQ(form->design().safety_fs[kSeismicCase][kFsBearing], 0.0000004);
    EXPECT_EQ(shown[1][kBearingLine], "算定不可（所要安全率が０）");
    EXPECT_EQ(marks[1][kBearingLine], "×");
}

// The results window explains the run that made its table, not the design as edited since: with 0 typed
// for the seismic sliding and bearing factors and a run, then other factors typed without a run, the rows
// and notes still tell the factors of 0 that the run judged by.
TEST_F(RealEngineRun, TheResultsAreExplainedByTheFactorsOfTheRunNotThoseEditedSince) {
    window_quay(form->design(), kWallForm, 2);
    form->ShowAllPages();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->opt_menu_Click(0);
    auto type = [&](int field, const char* text) {
        QLineEdit* box = form->design_conditions_page->txt_gm1[field];
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };
    type(13, "0");                // sliding, seismic
    type(17, "0");                // bearing, seismic
    svc.prompt.answers = {IDNO};  // do not save the new design
    form->cal_Click();
    ASSERT_EQ(svc.dialogs.shown, (std::vector<QString>{"Form6"}));
    const ShownRows after_run = shown, marks_after_run = marks;
    EXPECT_EQ(after_run[1][kBearingLine], "算定不可（所要安全率が０）");
    EXPECT_TRUE(after_run[1][kSlidingLine].ends_with("（所要安全率が０）")) << after_run[1][kSlidingLine];

    type(17, "1.5");
    type(13, "1.0");
    std::string notes;
    svc.dialogs.actions["Form6"] = [&](QDialog& d) {
        keep_results(shown, marks)(d);
        notes = static_cast<Form6&>(d).Label13->text().toStdString();
        return 0;
    };
    shown = marks = {};
    form->ans_Click();
    // The design holds the factors typed since (opening the results stores the pages).
    EXPECT_EQ(form->design().safety_fs[kSeismicCase][kFsBearing], 1.5);
    EXPECT_EQ(form->design().safety_fs[kSeismicCase][kFsSliding], 1.0);
    EXPECT_EQ(shown, after_run);
    EXPECT_EQ(marks, marks_after_run);
    EXPECT_NE(notes.find("滑動・支持力（地震時）：所要安全率 ０ は何も要求しないため"), std::string::npos)
        << notes;
    EXPECT_EQ(notes.find("実用式の適用範囲外"), std::string::npos) << notes;
}

}  // namespace
}  // namespace kova::test
