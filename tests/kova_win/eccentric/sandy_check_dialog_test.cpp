#include "kova_win/eccentric/sandy_check_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "kova_win/forms/controls.h"
#include "tests/engine_kit/unreadable_files.h"
#include "tests/kova_win/eccentric/check_dialog_fixture.h"

namespace kova::test {
namespace {

class SandyDialog : public CheckDialogTest {
  protected:
    std::unique_ptr<Form7> open() { return std::make_unique<Form7>(*design, *values, svc.services, nullptr); }

    std::unique_ptr<SandyCheckValues> values = std::make_unique<SandyCheckValues>();
};

TEST_F(SandyDialog, LoadingShowsBothCasesWithNFromThe30DegreeChart) {
    auto f = open();
    EXPECT_TRUE(f->StaysOpen());
    EXPECT_TRUE(svc.prompt.boxes.empty());
    // 123.456/1000.5 → 0.123, 2·1.75/10; 200.5/800.25 → 0.251, 2·2.25/10
    EXPECT_EQ(f->lbl_1->text(), "0.123");
    EXPECT_EQ(f->lbl_3->text(), "0.350");
    EXPECT_EQ(f->lbl_2->text(), "0.251");
    EXPECT_EQ(f->lbl_4->text(), "0.450");
    EXPECT_EQ(f->cb_1->currentText(), "30");
    // (35, 12.3) between the curves at 20 and 40: N = 30 − 10·15/20; qa = 10·10·22.5/2 = 1125,
    // F = 1125/(1000.5/10) = 11.2443… cut
    EXPECT_EQ(f->txt_N1->text(), "22.50");
    EXPECT_EQ(f->lbl_5->text(), "11.244");
    // (45, 25.1) between 40 and 60: N = 20 − 10·5/20; qa 875, F = 875/80.025 = 10.9340…
    EXPECT_EQ(f->txt_N2->text(), "17.50");
    EXPECT_EQ(f->lbl_6->text(), "10.934");
    EXPECT_EQ(f->txt_f1->text(), "1.000");
    // Centred on the screen.
    EXPECT_EQ(f->x(), (1280 - f->width()) / 2);
}

TEST_F(SandyDialog, AnotherPhiOrATypedNChangesFAndOkWritesBothCases) {
    auto f = open();
    // The 35° chart has its curves 0.1 further right: (35, 12.3) between 30 and 50, N = 30 − 10·5/20.
    f->cb_1->setCurrentIndex(1);
    EXPECT_EQ(f->txt_N1->text(), "27.50");
    // qa = 1375, F = 1375/100.05 = 13.7431…
    EXPECT_EQ(f->lbl_5->text(), "13.743");
    f->txt_N1->setText("20.005");
    // qa = 1000.25, F = 9.9975… cut
    EXPECT_EQ(f->lbl_5->text(), "9.997");
    f->txt_N1_LostFocus();
    EXPECT_EQ(f->txt_N1->text(), "20.01");
    f->txt_f2->setText("11");
    f->txt_f2_LostFocus();
    EXPECT_EQ(f->txt_f2->text(), "11.000");

    f->cmd_ok_Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(svc.prompt.boxes.empty());
    const std::vector<std::string> normal = file_lines(folder / "DM006SHK.PDT");
    ASSERT_EQ(normal.size(), 17u);
    EXPECT_EQ(normal[2], "$1  DUZ_HKG1.PFM    M_HSK06H.PZK");
    EXPECT_EQ(normal[5], "02   0.123");
    EXPECT_EQ(normal[9], "06   20.01");
    EXPECT_EQ(normal[13], "13  10.000");
    EXPECT_EQ(normal[15], "11  ＯＫ");
    const std::vector<std::string> seismic = file_lines(folder / "DM106SHK.PDT");
    ASSERT_EQ(seismic.size(), 17u);
    EXPECT_EQ(seismic[10], "07  11.000");
    EXPECT_EQ(seismic[14], "10  ＜");
    EXPECT_EQ(file_lines(folder / "M_HSK06H.PZK")[size_t(59)], "φ＝35ﾟ");
    EXPECT_TRUE(fs::exists(folder / "M_HSK16H.PZK"));
}

TEST_F(SandyDialog, WithoutTheSeismicCaseOnlyTheNormalCaseCounts) {
    design->seismic_sw = 0;
    write_bytes(folder / "DM106SHK.PDT", "earlier");
    auto f = open();
    EXPECT_EQ(f->lbl_2->text(), "***");
    EXPECT_EQ(f->lbl_4->text(), "***");
    EXPECT_EQ(f->lbl_6->text(), "***");
    // N of the row is read at (0, 0): pair (1, 2) beyond the last curve, N = 10 + 10·60/20.
    EXPECT_EQ(f->txt_N2->text(), "40.00");
    f->txt_N2->setText("5");
    EXPECT_EQ(f->lbl_6->text(), "***");
    f->cmd_ok_Click();
    EXPECT_TRUE(fs::exists(folder / "DM006SHK.PDT"));
    EXPECT_EQ(read_bytes(folder / "DM106SHK.PDT"), "earlier");
}

TEST_F(SandyDialog, APointOutsideTheChartIsNotReadAndTheDialogSaysSo) {
    // The seismic point moved to |ε| 0.65: right of the 30° chart's curves (|ε| 0.6 at most), inside the
    // 35° chart's (0.7).
    std::vector<std::string> lines = eccentric_load_lines();
    lines[5] = "1.750000,3.250000";
    lines[6] = "0.350000,0.650000";
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    auto f = open();
    EXPECT_EQ(f->lbl_4->text(), "0.650");
    EXPECT_EQ(f->txt_N2->text(), "0.00");
    EXPECT_EQ(f->lbl_6->text(), "0.000");
    // Broken between phrases, never inside a word.
    EXPECT_EQ(f->lbl_note->text().toStdString(),
              "※地震時の点(|ε|,tanθ)は図表の範囲外の為、Ｎを0としました。\n"
              "設計基準の図表から読み取ったＮを入力して下さい。");
    EXPECT_EQ(f->txt_N1->text(), "22.50");
    // Once the user enters N from the chart of the standard the note says so, and so does the report.
    EXPECT_FALSE(f->txt_N2->isReadOnly());
    EXPECT_TRUE(f->txt_N2->isEnabled());
    f->txt_N2->setText("12.5");
    // qa = 10·10·12.5/2 = 625, F = 625/80.025 = 7.8100…
    EXPECT_EQ(f->lbl_6->text(), "7.810");
    EXPECT_EQ(f->lbl_note->text().toStdString(),
              "※地震時の点(|ε|,tanθ)は図表の範囲外の為、Ｎは入力された値です。");
    f->cmd_ok_Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    const std::vector<std::string> seismic = file_lines(folder / "DM106SHK.PDT");
    ASSERT_EQ(seismic.size(), 18u);
    EXPECT_EQ(seismic[8], "05   0.650");
    EXPECT_EQ(seismic[9], "06   12.50");
    EXPECT_EQ(seismic[15], "11  ＯＫ");
    EXPECT_EQ(seismic[16], "12  ※図表の範囲外の為、入力されたＮ");
    // The normal case's point lies inside: its report is as it was.
    EXPECT_EQ(file_lines(folder / "DM006SHK.PDT").size(), 17u);

    // As read, N 0 fails the check, and the report says why N is 0.
    auto g = open();
    g->cmd_ok_Click();
    EXPECT_EQ(file_lines(folder / "DM106SHK.PDT")[9], "06    0.00");
    EXPECT_EQ(file_lines(folder / "DM106SHK.PDT")[15], "11  ＯＵＴ");
    EXPECT_EQ(file_lines(folder / "DM106SHK.PDT")[16], "12  ※図表の範囲外の為、Ｎを0とした");
    // Another φ reads the chart again: N typed before no longer stands.
    g = open();
    g->txt_N2->setText("12.5");
    g->cb_2->setCurrentIndex(1);
    // (65, 25.1) between the curves at 50 and 70: N = 20 − 10·15/20
    EXPECT_EQ(g->txt_N2->text(), "12.50");
    EXPECT_EQ(g->lbl_note->text(), "");
}

// A refused N gives back, with the N its box held, where that N came from: N 0 of a point outside the
// chart stays "N 0" in the note and the report, and an N typed before stays typed.
TEST_F(SandyDialog, ARefusedNGivesBackWhereTheNItHeldCameFrom) {
    std::vector<std::string> lines = eccentric_load_lines();
    lines[5] = "1.750000,3.250000";
    lines[6] = "0.350000,0.650000";
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    const std::string as_read =
        "※地震時の点(|ε|,tanθ)は図表の範囲外の為、Ｎを0としました。\n"
        "設計基準の図表から読み取ったＮを入力して下さい。";
    const std::string entered = "※地震時の点(|ε|,tanθ)は図表の範囲外の為、Ｎは入力された値です。";
    auto type_and_leave = [](Form7& f, const char* text) {
        f.txt_N2->selectAll();
        f.txt_N2->insert(QString::fromUtf8(text));
        f.txt_N2_LostFocus();
    };
    auto f = open();
    type_and_leave(*f, "-1");
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(f->txt_N2->text(), "0.00");
    EXPECT_EQ(f->lbl_note->text().toStdString(), as_read);
    f->cmd_ok_Click();
    EXPECT_EQ(file_lines(folder / "DM106SHK.PDT")[16], "12  ※図表の範囲外の為、Ｎを0とした");

    auto g = open();
    type_and_leave(*g, "12.50");
    type_and_leave(*g, "1e309");
    EXPECT_EQ(g->txt_N2->text(), "12.50");
    EXPECT_EQ(g->lbl_note->text().toStdString(), entered);
    g->cmd_ok_Click();
    EXPECT_EQ(file_lines(folder / "DM106SHK.PDT")[16], "12  ※図表の範囲外の為、入力されたＮ");
}

TEST_F(SandyDialog, ABaseThatCarriesNoCheckFailsWhateverNIsTyped) {
    // The seismic resultant behind the toe (|ε| 1.286) and no ground reaction from the run.
    std::vector<std::string> lines = eccentric_load_lines();
    lines[5] = "1.750000,6.430000";
    lines[6] = "0.350000,1.286000";
    lines[11] = "234.745000,-9999.990000";
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    auto f = open();
    EXPECT_EQ(f->lbl_4->text(), "1.286");
    EXPECT_EQ(f->lbl_6->text(), "***");
    // The note gives the reason and invites no N.
    EXPECT_EQ(f->lbl_note->text().toStdString(),
              "※地震時：合力が底面の外（|ε|≧1）。支持力の検討はＯＵＴです。");
    f->txt_N2->setText("50");
    EXPECT_EQ(f->lbl_6->text(), "***");
    EXPECT_EQ(f->lbl_5->text(), "11.244");
    f->cmd_ok_Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    const std::vector<std::string> seismic = file_lines(folder / "DM106SHK.PDT");
    ASSERT_EQ(seismic.size(), 18u);
    EXPECT_EQ(seismic[9], "06   50.00");
    EXPECT_EQ(seismic[12], "09  算定できません");
    EXPECT_EQ(seismic[14], "11  ＯＵＴ");
    // The point lies off the chart: the page says beside N where it came from, not "from the figure".
    EXPECT_EQ(seismic[15], "12  ※図表の範囲外の為、入力されたＮ");
    EXPECT_EQ(seismic[16], "14  ※合力が底面の外（|ε|≧1）");
    EXPECT_EQ(file_lines(folder / "DM006SHK.PDT")[15], "11  ＯＫ");
    // Left as read, N 0 is said to be so.
    auto g = open();
    g->cmd_ok_Click();
    EXPECT_EQ(g->lbl_note->text().toStdString(),
              "※地震時：合力が底面の外（|ε|≧1）。支持力の検討はＯＵＴです。");
    EXPECT_EQ(file_lines(folder / "DM106SHK.PDT")[15], "12  ※図表の範囲外の為、Ｎを0とした");

    // The same file ending after line 11, without the reaction, is damaged: refused, not passed by |ε|.
    lines.pop_back();
    lines[5] = "1.750000,2.250000";
    lines[6] = "0.350000,0.450000";
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    svc.prompt.boxes.clear();
    EXPECT_FALSE(open()->StaysOpen());
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, eccentric_load_box(kNoLine12));
}

// A lifted seismic case: no |ε|, no N, no F whatever N is typed; the note and the report give the lift
// as the reason, print no sign, and no number of the mark nor an eccentricity the file gives beside a
// V below 0.
TEST_F(SandyDialog, ABaseThatLiftsHasNoEccentricityAndFailsWithTheLift) {
    for (const LiftedCase& l : kLiftedCases) {
        SCOPED_TRACE(l.what);
        write_bytes(folder / "CAL_HEN.DAT", cp932_file(lifted_seismic_case(l)));
        auto f = open();
        EXPECT_TRUE(svc.prompt.boxes.empty());
        EXPECT_EQ(f->lbl_4->text(), "***");
        EXPECT_EQ(f->lbl_3->text(), "0.350");
        // No load inclined on a lifted base: tanθ is not computed either.
        EXPECT_EQ(f->lbl_2->text(), "***");
        EXPECT_EQ(f->lbl_1->text(), "0.123");
        // No point to read the chart at: no N either.
        EXPECT_EQ(f->txt_N2->text(), "***");
        EXPECT_EQ(f->lbl_note->text().toStdString(), "※地震時：底面が浮き上がる。支持力の検討はＯＵＴです。");
        f->txt_N2->setText("50");
        EXPECT_EQ(f->lbl_6->text(), "***");
        f->cmd_ok_Click();
        EXPECT_EQ(f->result(), QDialog::Accepted);
        const std::vector<std::string> seismic = file_lines(folder / "DM106SHK.PDT");
        const std::vector<std::string> expected = {"02     ***", "03     ***",
                                                   "05     ***", "09  算定できません",
                                                   "11  ＯＵＴ", "14  ※底面が浮き上がる"};
        for (const std::string& line : expected)
            EXPECT_NE(std::find(seismic.begin(), seismic.end(), line), seismic.end()) << line;
        for (const std::string& line : seismic) {
            EXPECT_EQ(line.find("9999"), std::string::npos) << line;
            EXPECT_EQ(line.find("127.000"), std::string::npos) << line;
            EXPECT_NE(line.substr(0, 4), "10  ") << line;
        }
        // The figure shows the chart without a working point: no 2e/B boxed under it.
        const std::string figure = read_bytes(folder / "M_HSK16H.PZK");
        for (const char* value : {"9999", "18.143", "127.000"})
            EXPECT_EQ(figure.find(value), std::string::npos) << value;
        EXPECT_NE(read_bytes(folder / "M_HSK06H.PZK").find("\r\n0.350\r\n"), std::string::npos);
        EXPECT_EQ(file_lines(folder / "DM006SHK.PDT")[5], "02   0.123");
        EXPECT_EQ(file_lines(folder / "DM006SHK.PDT")[6], "03   1.750");
    }
}

// A chart that cannot be read, missing, damaged or no regular file, closes the dialog after its box (the
// installation's own for a missing one), as the cohesive dialog closes without its table: without its
// charts the check reads no N. N, qa and F of an earlier opening do not stay beside this run's loads.
TEST_F(SandyDialog, AChartThatCannotBeReadClosesTheDialogAfterItsBox) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* box;
        unsigned style;
    };
    const char* const refused = "ﾃﾞｰﾀﾌｧｲﾙ(FAI30.CSV)が読み込み出来ません。";
    std::vector<Case> cases = {
        {"40° chart missing", [&] { fs::remove(folder / "FAI40.CSV"); },
         "--- ERROR ---\n\r\n\rデータファイルFAI40.CSVが開けません!\n\r", 16},
        {"30° chart of one curve",
         [&] { write_bytes(folder / "FAI30.CSV", "1\r\n30,2,0,0,20,100,20,0\r\n"); }, refused, 48},
    };
    for (Unreadable u :
         {Unreadable::folder, Unreadable::fifo, Unreadable::endless_device, Unreadable::empty_device})
        cases.push_back({unreadable_name(u),
                         [this, u] { ASSERT_TRUE(put_unreadable(folder / "FAI30.CSV", u)); }, refused, 48});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder / "FAI30.CSV");
        fill_check_folder(folder);
        // The first opening reads N 22.50 and F 11.244 for the normal case.
        open().reset();
        ASSERT_TRUE(values->F[0]);
        svc.prompt.boxes.clear();
        c.spoil();
        auto f = open();
        EXPECT_FALSE(f->StaysOpen());
        ASSERT_EQ(svc.prompt.boxes.size(), 1u);
        EXPECT_EQ(svc.prompt.boxes[0].text.find(c.box), 0u) << svc.prompt.boxes[0].text;
        EXPECT_EQ(svc.prompt.boxes[0].style, c.style);
        EXPECT_FALSE(values->N[0] || values->qa[0] || values->F[0]);
        // Nothing chosen or typed afterwards computes.
        f->cb_1->setCurrentIndex(1);
        f->txt_N1->setText("50");
        EXPECT_EQ(f->lbl_5->text(), "***");
        EXPECT_FALSE(values->F[0]);
    }
}

TEST_F(SandyDialog, ValuesThatCannotBeComputedShowTheMark) {
    std::vector<std::string> lines = eccentric_load_lines();
    lines[1] = "0.000000,800.250000";  // V 0: the base lifts, so |ε| has no number either
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    auto f = open();
    EXPECT_TRUE(svc.prompt.boxes.empty());
    EXPECT_EQ(f->lbl_1->text(), "***");
    EXPECT_EQ(f->lbl_3->text(), "***");
    EXPECT_EQ(f->lbl_5->text(), "***");
    EXPECT_EQ(f->lbl_6->text(), "10.934");
}

TEST_F(SandyDialog, UnreadableDataIsReportedAndNothingIsWritten) {
    std::vector<std::string> lines = eccentric_load_lines();
    lines.resize(10);
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    auto f = open();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text,
              eccentric_load_box("11 行目：行がありません（ファイルが途中で終わっています）。"));
    EXPECT_EQ(svc.prompt.boxes[0].style, 48u);
    EXPECT_FALSE(f->StaysOpen());
    EXPECT_EQ(f->lbl_1->text(), "***");
    f->cmd_ok_Click();
    EXPECT_EQ(svc.prompt.boxes.size(), 2u);
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_FALSE(fs::exists(folder / "DM006SHK.PDT"));
}

// A file cut inside the reaction's line, its last, is refused with that line named; the line whole without
// its end is read.
TEST_F(SandyDialog, AFileCutInsideItsLastLineIsRefusedAtThatLine) {
    const auto open_dialog = [this] { return open(); };
    open_on_unended_last_line(folder, "227.477000,5", true, open_dialog, svc.prompt);
    open_on_unended_last_line(folder, "227.477000,590.482000", false, open_dialog, svc.prompt);
}

// A damaged file is refused whatever line is damaged, a file that ends after line 11 included: never
// read without the reaction that would fail a base whose reaction the run could not compute.
TEST_F(SandyDialog, ADamagedFileIsRefusedWhateverLineIsDamaged) {
    for (const DamagedEccentricLoadFile& file : damaged_eccentric_load_files()) {
        SCOPED_TRACE(file.what);
        write_bytes(folder / "CAL_HEN.DAT", cp932_file(file.lines));
        svc.prompt.boxes.clear();
        auto f = open();
        ASSERT_EQ(svc.prompt.boxes.size(), 1u);
        EXPECT_EQ(svc.prompt.boxes[0].text, file.box);
        EXPECT_EQ(svc.prompt.boxes[0].style, 48u);
        // Nothing of the refused file is shown as a check: the dialog closes after its box.
        EXPECT_FALSE(f->StaysOpen());
        EXPECT_EQ(values->data.V, (std::array<double, 2>{0, 0}));
        // Whatever is chosen or typed, nothing reads as a verdict, and OK writes nothing.
        f->cb_1->setCurrentIndex(1);
        f->txt_N2->setText("50");
        for (const QLabel* l : {f->lbl_1, f->lbl_2, f->lbl_3, f->lbl_4, f->lbl_5, f->lbl_6})
            EXPECT_EQ(l->text(), "***") << l->objectName().toStdString();
        EXPECT_EQ(f->txt_N1->text(), "");
        EXPECT_EQ(f->lbl_note->text(), "");
        f->cmd_ok_Click();
        EXPECT_NE(f->result(), QDialog::Accepted);
        EXPECT_FALSE(fs::exists(folder / "DM006SHK.PDT"));
        EXPECT_FALSE(fs::exists(folder / "M_HSK06H.PZK"));
    }
}

// SAMPLE1's run with the installed charts, its reaction the mark of one the run could not compute: the
// check fails in both cases. The same file with that mark damaged in its last digit is refused, not
// read without the reaction, which would pass the normal case.
TEST_F(SandyDialog, Sample1WithoutAReactionFailsAndWithItDamagedIsRefused) {
    for (const char* chart : {"FAI30.CSV", "FAI35.CSV", "FAI40.CSV", "FAI45.CSV"})
        fs::copy_file(fs::path(KOVA_DATA_SOURCE) / "files" / chart, folder / chart,
                      fs::copy_options::overwrite_existing);
    std::vector<std::string> lines = {"23,11,14,22,13,20,サンプル1 ブロック式",
                                      "2850.000000,2850.000000",
                                      "933.260000,2108.241000",
                                      "27960.699000,26597.668000",
                                      "14.000000",
                                      "0.080000,4.730000",
                                      "0.011000,0.676000",
                                      "0.000000",
                                      "0.000000",
                                      "10.000000",
                                      "100.000000",
                                      "-9999.990000,-9999.990000"};
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    auto f = open();
    ASSERT_TRUE(svc.prompt.boxes.empty());
    EXPECT_EQ(f->lbl_1->text(), "0.327");
    EXPECT_EQ(f->lbl_3->text(), "0.011");
    EXPECT_EQ(f->lbl_5->text(), "***");
    EXPECT_EQ(f->lbl_note->text().toStdString(),
              "※常時：地盤反力を算定できません。支持力の検討はＯＵＴです。\n"
              "※地震時：地盤反力を算定できません。支持力の検討はＯＵＴです。");
    f->cmd_ok_Click();
    ASSERT_EQ(f->result(), QDialog::Accepted);
    const std::vector<std::string> normal = file_lines(folder / "DM006SHK.PDT");
    EXPECT_NE(std::find(normal.begin(), normal.end(), "09  算定できません"), normal.end());
    EXPECT_NE(std::find(normal.begin(), normal.end(), "11  ＯＵＴ"), normal.end());

    fs::remove(folder / "DM006SHK.PDT");
    lines[11] = "-9999.990000,-9999.99000x";
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    auto g = open();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, eccentric_load_box("12 行目：数値ではありません。"));
    EXPECT_FALSE(g->StaysOpen());
    EXPECT_EQ(g->lbl_5->text(), "***");
    g->cmd_ok_Click();
    EXPECT_NE(g->result(), QDialog::Accepted);
    EXPECT_FALSE(fs::exists(folder / "DM006SHK.PDT"));
}

// N −4444444, which its field takes, and a normal case of V 0.001: the computed cells show their whole
// value or "***", never a number cut at their edge; the report prints the whole values, tanθ as computed
// whatever its cell could show.
// Typed and left, N and the design safety factor refuse what the other number fields refuse, with the
// box that says why, and get back the text they held; the values at the edges stand.
TEST_F(SandyDialog, TypedValuesAreRefusedAsTheOtherNumberFieldsRefuseThem) {
    const struct {
        const char* what;
        QLineEdit* Form7::*box;
        void (Form7::*leave)();
        const char* typed;
        const char* refusal;  // empty: taken, rounded to the field
        const char* shown;    // taken: the text it shows; refused: the text it held before
    } cases[] = {
        {"N beyond any design", &Form7::txt_N1, &Form7::txt_N1_LostFocus, "1E+308", "値が大きすぎます。",
         nullptr},
        {"N beyond the range of a double", &Form7::txt_N1, &Form7::txt_N1_LostFocus, "1e400",
         "値が大きすぎます。", nullptr},
        {"N spelt as NaN", &Form7::txt_N2, &Form7::txt_N2_LostFocus, "nan", "数値ではありません。", nullptr},
        {"N with a comma between digits", &Form7::txt_N1, &Form7::txt_N1_LostFocus, "1,500",
         kCommaNotReadReason, nullptr},
        {"safety factor below the range of a double", &Form7::txt_f1, &Form7::txt_f1_LostFocus, "-1e309",
         "値が大きすぎます。", nullptr},
        {"safety factor spelt as infinity", &Form7::txt_f2, &Form7::txt_f2_LostFocus, "inf",
         "値が大きすぎます。", nullptr},
        {"N negative", &Form7::txt_N1, &Form7::txt_N1_LostFocus, "-2", "支持力係数は負の値にできません。",
         nullptr},
        {"N just below 0, held as 0", &Form7::txt_N2, &Form7::txt_N2_LostFocus, "-0.004", "", nullptr},
        {"N of 1e100", &Form7::txt_N2, &Form7::txt_N2_LostFocus, "1e100", "", nullptr},
        {"safety factor negative", &Form7::txt_f1, &Form7::txt_f1_LostFocus, "-1",
         "安全率は負の値にできません。", nullptr},
        {"safety factor beyond any design", &Form7::txt_f2, &Form7::txt_f2_LostFocus, "-1e101",
         "値が大きすぎます。", nullptr},
        {"safety factor 0", &Form7::txt_f2, &Form7::txt_f2_LostFocus, "0", "", "0.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = open();
        QLineEdit* box = (*f).*c.box;
        const QString held = box->text();
        box->selectAll();
        box->insert(QString::fromLatin1(c.typed));  // as typed over it
        svc.prompt.boxes.clear();
        ((*f).*c.leave)();
        if (*c.refusal) {
            ASSERT_EQ(svc.prompt.boxes.size(), 1u);
            EXPECT_EQ(svc.prompt.boxes[0].text, c.refusal);
            EXPECT_EQ(box->text(), held);
        } else {
            EXPECT_TRUE(svc.prompt.boxes.empty());
        }
        if (c.shown) {
            EXPECT_EQ(box->text().toStdString(), c.shown);
        }
    }
}

TEST_F(SandyDialog, AComputedCellShowsItsWholeValueOrTheMark) {
    auto f = open();
    f->txt_N2->setText("-4444444");
    // qa = 10·10·−4444444/2 = −222222200; F = −222222200/80.025 = −2776909.7157… cut
    expect_whole_or_mark(f->lbl_6, "-2776909.715");
    f->cmd_ok_Click();
    const std::vector<std::string> seismic = file_lines(folder / "DM106SHK.PDT");
    ASSERT_EQ(seismic.size(), 17u);
    EXPECT_EQ(seismic[11], "08  -222222200.000");
    EXPECT_EQ(seismic[12], "09  -2776909.715");
    EXPECT_EQ(seismic[14], "10  ＜");
    EXPECT_EQ(seismic[15], "11  ＯＵＴ");

    std::vector<std::string> lines = eccentric_load_lines();
    lines[1] = "0.001000,800.250000";
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    auto g = open();
    // tanθ = 123.456/0.001
    expect_whole_or_mark(g->lbl_1, "123456.000");
    expect_whole_or_mark(g->lbl_3, "0.350");
    ASSERT_TRUE(values->F[0]);
    expect_whole_or_mark(g->lbl_5, FormatPattern(*values->F[0], "##0.000").toStdString());
    g->cmd_ok_Click();
    EXPECT_EQ(file_lines(folder / "DM006SHK.PDT")[5], "02  123456.000");
}

TEST_F(SandyDialog, AReportThatCannotBeWrittenKeepsTheDialogOpen) {
    fs::create_directory(folder / "DM106SHK.PDT");
    auto f = open();
    f->cmd_ok_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "帳票ﾌｧｲﾙ(DM106SHK.PDT)に書き込み出来ません。");
    EXPECT_NE(f->result(), QDialog::Accepted);
    f->Command1_Click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
}

}  // namespace
}  // namespace kova::test
