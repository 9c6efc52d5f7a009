// Designs that fail, run from the window with the eight real engines: every check the verdict table
// flags as not satisfied shows "×" in the results window, and no comparison sign or verdict in the
// results window or the reports says otherwise.
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <cstdio>

#include "kova_win/design/design_numbers.h"
#include "kova_win/forms/qt_window_services.h"
#include "kova_win/mainwin/check_summary_file.h"
#include "kova_win/mainwin/results_window.h"
#include "kova_win/pages/design_conditions_page.h"
#include "kova_win/pages/improved_body_page.h"
#include "main_window_test_kit.h"

namespace kova::test {
namespace {

const fs::path kData = KOVA_DATA_SOURCE;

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
        char number[8];
        std::snprintf(number, sizeof number, "%02d  ", field);
        for (const std::string& line : file_lines(folder / name))
            if (line.rfind(number, 0) == 0) return line;
        return "(no field " + std::string(number) + "in " + name + ")";
    }

    // Rows 0 to 4 of both cases (the block form's checks): the results window's sign and mark, and the
    // signs and verdicts of the summary report and of the bearing, toe-pressure and shear reports, all
    // as the flag says.
    void expect_every_verdict_agrees() const {
        const char* pass_sign[5] = {"≧", "≧", "＜", "＜", "＜"};
        const char* fail_sign[5] = {"＜", "＜", "≧", "≧", "≧"};
        for (int c = 0; c < 2; ++c) {
            for (int r = 0; r < 5; ++r) {
                SCOPED_TRACE(testing::Message() << "case " << c << " row " << r);
                const CheckRecord& rec = summary[c][r];
                const bool out = rec.flag != 0;
                const double shown = r == 4 ? std::fabs(rec.value) : rec.value;
                EXPECT_EQ(cells[c][r], format_fixed(shown, 3) + " " + (out ? fail_sign[r] : pass_sign[r]) +
                                           " " + format_fixed(rec.limit, 3));
                EXPECT_EQ(marks[c][r], out ? "×" : "○");
                // "DMMCALAS.PDT": the verdicts 02, 05, 08, 11, 14 and the signs 40 to 44, 23 and 5 further
                // on in the seismic case.
                const int verdict = 2 + 3 * r + 23 * c, sign = 40 + r + 5 * c;
                char line[16];
                std::snprintf(line, sizeof line, "%02d  %s", verdict, out ? "OUT" : "");
                EXPECT_EQ(report_field("DMMCALAS.PDT", verdict), line);
                EXPECT_EQ(report_field("DMMCALAS.PDT", sign),
                          std::to_string(sign) + "   " + (out ? fail_sign[r] : pass_sign[r]));
            }
            const std::string digit = std::to_string(c);
            const bool bearing = summary[c][2].flag, toe = summary[c][3].flag, shear = summary[c][4].flag;
            EXPECT_EQ(report_field(("DM" + digit + "06SIJ.PDT").c_str(), 11),
                      bearing ? "11  ＜ " : "11  ＞ ");
            EXPECT_EQ(report_field(("DM" + digit + "06SIJ.PDT").c_str(), 14),
                      bearing ? "14  ＯＵＴ" : "14  Ｏ.Ｋ.");
            EXPECT_EQ(report_field(("DM" + digit + "07TAN.PDT").c_str(), 1), toe ? "01  ＞ " : "01  ＜ ");
            EXPECT_EQ(report_field(("DM" + digit + "07TAN.PDT").c_str(), 3),
                      toe ? "03  ＯＵＴ" : "03  Ｏ.Ｋ.");
            EXPECT_EQ(report_field(("DM" + digit + "08SEN.PDT").c_str(), 22), shear ? "22  ＞ " : "22  ＜ ");
            EXPECT_EQ(report_field(("DM" + digit + "08SEN.PDT").c_str(), 24),
                      shear ? "24  ＯＵＴ" : "24  Ｏ.Ｋ.");
        }
    }

    QtProcessRunner runner;
    WindowServices services{svc.prompt, svc.dialogs, svc.files, runner, svc.settings, svc.help, svc.screen};
    ShownRows cells, marks;
    CheckSummary summary{};
};

// SAMPLE1 (block form) with its improved body narrowed from 14 m to 6 m: in the seismic case the shear
// block carries far more than the reaction under it, and the shear stress acts the other way, twice the
// allowable in magnitude.
TEST_F(FailingDesign, ANarrowedBodyFailsItsShearWhateverTheDirection) {
    form->opt_menu_Click(2);
    ImprovedBodyPage& page = *form->improved_body_page;
    page.txt_gm6_GotFocus(2);
    page.txt_gm6[2]->setText("6");
    page.txt_gm6_LostFocus(2);
    run();
    ASSERT_NO_FATAL_FAILURE(expect_every_verdict_agrees());
    EXPECT_LT(summary[1][4].value, -summary[1][4].limit);
    EXPECT_EQ(summary[1][4].flag, 1);
    // The results window compares the magnitude; the report keeps the sign.
    EXPECT_EQ(cells[1][4],
              format_fixed(-summary[1][4].value, 3) + " ≧ " + format_fixed(summary[1][4].limit, 3));
    EXPECT_EQ(marks[1][4], "×");
    EXPECT_EQ(report_field("DM108SEN.PDT", 21), "21  " + format_fixed(summary[1][4].value, 3));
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
        EXPECT_LT(summary[c][2].value, 0);  // q1
        EXPECT_EQ(summary[c][2].flag, 1);
        EXPECT_LT(summary[c][3].value, 0);  // the toe pressure
        EXPECT_EQ(summary[c][3].flag, 1);
        EXPECT_EQ(marks[c][2], "×");
        EXPECT_EQ(marks[c][3], "×");
    }
}

}  // namespace
}  // namespace kova::test
