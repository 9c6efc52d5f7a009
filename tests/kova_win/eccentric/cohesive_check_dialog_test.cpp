#include "kova_win/eccentric/cohesive_check_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kova_win/design/design_files.h"
#include "tests/engine_kit/unreadable_files.h"
#include "tests/kova_win/eccentric/check_dialog_fixture.h"

namespace kova::test {
namespace {

// Coefficients of the fixture table: a = 100e + 10t + 0.01j, b = a + 1.
class CohesiveDialog : public CheckDialogTest {
  protected:
    void SetUp() override {
        CheckDialogTest::SetUp();
        design->bear_layer.bear_type = 1;
        design->safety_fs[kNormalCase][kFsBearing] = 0;
        design->safety_fs[kSeismicCase][kFsBearing] = 2;
    }
    std::unique_ptr<Form8> open() { return std::make_unique<Form8>(*design, values, svc.services, nullptr); }
    static void choose(Form8& f, int t, int e, int j) {
        f.cb1->setCurrentIndex(t);
        f.cb2->setCurrentIndex(e);
        f.cb3->setCurrentIndex(j);
    }

    CohesiveCheckValues values;
};

TEST_F(CohesiveDialog, LoadingComputesBothCasesWithTheFirstClasses) {
    auto f = open();
    EXPECT_TRUE(svc.prompt.boxes.empty());
    // Bk/Co = 10·2.5/40
    EXPECT_EQ(f->lbl_1->text(), "0.123");
    EXPECT_EQ(f->lbl_2->text(), "0.350");
    EXPECT_EQ(f->lbl_3->text(), "0.625");
    EXPECT_EQ(f->lbl_4->text(), "0.251");
    EXPECT_EQ(f->lbl_5->text(), "0.450");
    EXPECT_EQ(f->lbl_6->text(), "0.625");
    // Classes 0, 0, 0: a 0, b 1, Nc 1. qa = 1·40/Fs + 12.345, Fs 0 taken as 1 (and kept as 1), then 2.
    EXPECT_EQ(f->lbl_a[0]->text(), "0.00");
    EXPECT_EQ(f->lbl_b[0]->text(), "1.00");
    EXPECT_EQ(f->txt_2[0]->text(), "1.00");
    EXPECT_EQ(f->lbl_q[0]->text(), "52.345");
    EXPECT_EQ(f->lbl_q[1]->text(), "32.345");
    EXPECT_EQ(design->safety_fs[kNormalCase][kFsBearing], 1);
    EXPECT_EQ(values.active, 0);
    EXPECT_EQ(f->cb1->currentIndex(), 0);
}

TEST_F(CohesiveDialog, TheListsServeOneRowAtATimeAndRememberEach) {
    auto f = open();
    choose(*f, 3, 2, 7);
    // a(2, 3, 7) = 230.07; Nc = 461.14, qa = 461.14·40 + 12.345
    EXPECT_EQ(f->lbl_a[0]->text(), "230.07");
    EXPECT_EQ(f->lbl_b[0]->text(), "231.07");
    EXPECT_EQ(f->txt_2[0]->text(), "461.14");
    EXPECT_EQ(f->lbl_q[0]->text(), "18457.945");

    f->txt_1_GotFocus(4);
    EXPECT_EQ(values.active, 1);
    EXPECT_EQ(f->txt_1[0]->text(), "0.15");
    EXPECT_EQ(f->txt_1[1]->text(), "0.4");
    EXPECT_EQ(f->txt_1[2]->text(), "5.0");
    EXPECT_EQ(TwipsOf(f->cb2).top, 1725);
    EXPECT_EQ(f->cb1->currentIndex(), 0);  // the row was never served
    f->cb1->setCurrentIndex(1);
    // a(0, 1, 0) = 10: Nc 21, qa = 21·40/2 + 12.345; the normal case is left as it was
    EXPECT_EQ(f->txt_2[1]->text(), "21.00");
    EXPECT_EQ(f->lbl_q[1]->text(), "432.345");
    EXPECT_EQ(f->txt_2[0]->text(), "461.14");

    f->txt_1_GotFocus(0);
    EXPECT_EQ(values.active, 0);
    EXPECT_EQ(f->txt_1[3]->text(), "0.05");
    EXPECT_EQ(f->cb3->currentText(), "5.0");
    EXPECT_EQ(TwipsOf(f->cb1).top, 285);
    // A field under the lists of its own row changes nothing.
    f->txt_1_GotFocus(1);
    EXPECT_EQ(f->txt_1[3]->text(), "0.05");

    // The choices outlive the dialog: the next opening starts from classes 0, and the seismic row
    // comes back with its own.
    f.reset();
    f = open();
    EXPECT_EQ(f->txt_2[1]->text(), "1.00");
    f->txt_1_GotFocus(3);
    EXPECT_EQ(f->cb1->currentIndex(), 1);
    EXPECT_EQ(f->txt_2[1]->text(), "21.00");
}

// Typed and left, Nc refuses what the other number fields refuse, with the box that says why, and gets
// back the text it held; the values at the edges stand.
TEST_F(CohesiveDialog, ATypedNcIsRefusedAsTheOtherNumberFieldsRefuseIt) {
    const struct {
        const char* typed;
        const char* refusal;  // empty: taken
        const char* shown;
    } cases[] = {
        {"1E+308", "値が大きすぎます。", nullptr},
        {"1e309", "値が大きすぎます。", nullptr},
        {"-Infinity", "値が大きすぎます。", nullptr},
        {"NaN", "数値ではありません。", nullptr},
        {"-0.5", "支持力係数は負の値にできません。", nullptr},
        {"-0.004", "", nullptr},
        {"0", "", "0.00"},
        {"1e100", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto f = open();
        f->cb1->setCurrentIndex(6);
        ASSERT_EQ(f->txt_2[0]->text(), "5.28");
        f->txt_2[0]->selectAll();
        f->txt_2[0]->insert(QString::fromLatin1(c.typed));  // as typed over it
        svc.prompt.boxes.clear();
        f->txt_2_LostFocus(0);
        if (*c.refusal) {
            ASSERT_EQ(svc.prompt.boxes.size(), 1u);
            EXPECT_EQ(svc.prompt.boxes[0].text, c.refusal);
            EXPECT_EQ(f->txt_2[0]->text(), "5.28");
        } else {
            EXPECT_TRUE(svc.prompt.boxes.empty());
        }
        if (c.shown) {
            EXPECT_EQ(f->txt_2[0]->text().toStdString(), c.shown);
        }
    }
}

TEST_F(CohesiveDialog, TheSteepClassAndATypedNc) {
    auto f = open();
    f->cb1->setCurrentIndex(6);
    // (1 − 0.35)/0.123 = 5.2845…
    EXPECT_EQ(f->lbl_a[0]->text(), "***");
    EXPECT_EQ(f->lbl_b[0]->text(), "***");
    EXPECT_EQ(f->txt_2[0]->text(), "5.28");
    f->cb1->setCurrentIndex(2);
    EXPECT_EQ(f->lbl_a[0]->text(), "20.00");
    // An Nc typed with three decimals counts whole until the box is left.
    f->txt_2[0]->setText("1.005");
    EXPECT_EQ(f->lbl_q[0]->text(), "52.545");
    f->txt_2_LostFocus(0);
    EXPECT_EQ(f->txt_2[0]->text(), "1.01");
    EXPECT_EQ(f->lbl_q[0]->text(), "52.745");
}

TEST_F(CohesiveDialog, ABaseThatCarriesNoCheckFailsWhateverNcAndNoClassOfItIsQuestioned) {
    // The seismic resultant behind the toe (|ε| 1.286) and no ground reaction from the run.
    std::vector<std::string> lines = eccentric_load_lines();
    lines[5] = "1.750000,6.430000";
    lines[6] = "0.350000,1.286000";
    lines[11] = "234.745000,-9999.990000";
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    auto f = open();
    EXPECT_EQ(f->lbl_note->text().toStdString(),
              "※地震時：合力が底面の外（|ε|≧1）。支持力の検討はＯＵＴです。");
    f->txt_2[1]->setText("500");
    svc.prompt.answers = {IDYES};
    f->Command2_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text.find("地震時"), std::string::npos) << svc.prompt.boxes[0].text;
    const std::vector<std::string> seismic = file_lines(folder / "DM106SHK.PDT");
    ASSERT_EQ(seismic.size(), 21u);
    EXPECT_EQ(seismic[17], "15  算定できません");
    EXPECT_EQ(seismic[18], "16  ＯＵＴ");
    EXPECT_EQ(seismic[19], "17  ※合力が底面の外（|ε|≧1）");
    // A base that carries the load leaves the note empty.
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(eccentric_load_lines()));
    EXPECT_EQ(open()->lbl_note->text(), "");
}

// A lifted seismic case (eccentric_test_kit.h): |ε| has no number, the case fails whatever Nc is typed,
// and the note and the report give the lift as the reason.
TEST_F(CohesiveDialog, ABaseThatLiftsHasNoEccentricityAndFailsWithTheLift) {
    for (const LiftedCase& l : kLiftedCases) {
        SCOPED_TRACE(l.what);
        write_bytes(folder / "CAL_HEN.DAT", cp932_file(lifted_seismic_case(l)));
        svc.prompt.boxes.clear();
        auto f = open();
        EXPECT_TRUE(svc.prompt.boxes.empty());
        EXPECT_EQ(f->lbl_5->text(), "***");
        // No load inclined on a lifted base: tanθ is not computed either.
        EXPECT_EQ(f->lbl_4->text(), "***");
        EXPECT_EQ(f->lbl_1->text(), "0.123");
        EXPECT_EQ(f->lbl_note->text().toStdString(), "※地震時：底面が浮き上がる。支持力の検討はＯＵＴです。");
        f->txt_2[1]->setText("500");
        svc.prompt.answers = {IDYES};
        f->Command2_Click();
        EXPECT_EQ(f->result(), QDialog::Accepted);
        const std::vector<std::string> seismic = file_lines(folder / "DM106SHK.PDT");
        for (const char* line : {"$1  DUZ_HKG3.PFM", "02     ***", "03     ***", "05     ***",
                                 "15  算定できません", "16  ＯＵＴ", "17  ※底面が浮き上がる"})
            EXPECT_NE(std::find(seismic.begin(), seismic.end(), line), seismic.end()) << line;
        for (const std::string& line : seismic) {
            EXPECT_EQ(line.find("9999"), std::string::npos) << line;
            EXPECT_EQ(line.find("127.000"), std::string::npos) << line;
            EXPECT_NE(line.substr(0, 4), "14  ") << line;
        }
    }
}

// A base without cohesion (Co 0, −0.001, −60; the run's bearing page gives "ｃ が ０ 以下"): no Bk/Co, no
// qa whatever Nc, so no pass from the overburden alone; the note, the verdict of both reports say why, and
// no class is questioned. Co 0 and Co −0.001 are shown alike.
TEST_F(CohesiveDialog, ABaseWithoutCohesionHasNoCapacityAndFailsWithItsReason) {
    const struct {
        const char* Co;
        const char* printed;  // report field 08
    } cases[] = {{"0.000000", "08    0.00"}, {"-0.001000", "08  -0.001"}, {"-60.000000", "08  -60.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Co);
        std::vector<std::string> lines = eccentric_load_lines();
        lines[8] = c.Co;
        write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
        svc.prompt.boxes.clear();
        auto f = open();
        EXPECT_TRUE(svc.prompt.boxes.empty());
        for (const QLabel* l : {f->lbl_3, f->lbl_6, f->lbl_q[0], f->lbl_q[1]}) EXPECT_EQ(l->text(), "***");
        EXPECT_EQ(f->lbl_note->text().toStdString(),
                  "※常時：底面の粘着力 Ｃo が ０ 以下。支持力の検討はＯＵＴです。\n"
                  "※地震時：底面の粘着力 Ｃo が ０ 以下。支持力の検討はＯＵＴです。");
        choose(*f, 0, 0, 10);
        f->txt_2[1]->setText("500");
        EXPECT_EQ(f->lbl_q[0]->text(), "***");
        EXPECT_EQ(f->lbl_q[1]->text(), "***");
        f->Command2_Click();
        EXPECT_TRUE(svc.prompt.boxes.empty());  // no class questioned
        EXPECT_EQ(f->result(), QDialog::Accepted);
        for (const char* name : {"DM006SHK.PDT", "DM106SHK.PDT"}) {
            SCOPED_TRACE(name);
            const std::vector<std::string> report = file_lines(folder / name);
            for (const char* line : {"$1  DUZ_HKG2.PFM", c.printed, "09     ***", "13        ***",
                                     "16  ＯＵＴ（底面の粘着力 Ｃo が ０ 以下）"})
                EXPECT_NE(std::find(report.begin(), report.end(), line), report.end()) << line;
            for (const std::string& line : report) EXPECT_NE(line.substr(0, 4), "14  ") << line;
        }
    }
}

TEST_F(CohesiveDialog, TheSteepClassWithoutInclinationCannotBeComputed) {
    std::vector<std::string> lines = eccentric_load_lines();
    lines[2] = "0.000000,200.500000";  // H 0: tanθ 0
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    auto f = open();
    f->cb1->setCurrentIndex(6);
    EXPECT_EQ(f->txt_2[0]->text(), "***");
    EXPECT_EQ(f->lbl_q[0]->text(), "***");
    // The seismic case's classes 0 lie on the unsafe side: written all the same.
    svc.prompt.answers = {IDYES};
    f->Command2_Click();
    const std::vector<std::string> report = file_lines(folder / "DM006SHK.PDT");
    EXPECT_EQ(report[13], "10     ***");
    // No qa to hold the reaction against: no sign; the design's factor of 0 was taken as 1 all the same.
    ASSERT_EQ(report.size(), 21u);
    EXPECT_EQ(report[18], "16  ＯＵＴ");
    EXPECT_EQ(report[19], "18  ※所要安全率が０の為、Ｆｓを１とした");
}

TEST_F(CohesiveDialog, WithoutTheSeismicCaseItsRowStaysEmptyButATypedNcCounts) {
    design->seismic_sw = 0;
    auto f = open();
    EXPECT_EQ(f->lbl_4->text(), "***");
    EXPECT_EQ(f->lbl_a[1]->text(), "***");
    EXPECT_EQ(f->txt_2[1]->text(), "0.00");
    f->txt_1_GotFocus(3);
    choose(*f, 2, 2, 2);
    EXPECT_EQ(f->txt_2[1]->text(), "0.00");
    f->txt_2[1]->setText("3");
    // 3·40/2 + 12.345
    EXPECT_EQ(f->lbl_q[1]->text(), "72.345");
    // Only the normal case's classes are asked about.
    svc.prompt.answers = {IDYES};
    f->Command2_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text.find("地震時"), std::string::npos);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(fs::exists(folder / "DM006SHK.PDT"));
    EXPECT_FALSE(fs::exists(folder / "DM106SHK.PDT"));
}

TEST_F(CohesiveDialog, OkWritesEachCaseWithTheDesignsSafetyFactor) {
    auto f = open();
    choose(*f, 3, 2, 7);
    svc.prompt.answers = {IDYES};
    f->Command2_Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    const std::vector<std::string> normal = file_lines(folder / "DM006SHK.PDT");
    ASSERT_EQ(normal.size(), 22u);
    EXPECT_EQ(normal[2], "$1  DUZ_HKG2.PFM");
    EXPECT_EQ(normal[12], "09    0.63");
    EXPECT_EQ(normal[13], "10  461.14");
    EXPECT_EQ(normal[14], "11   1.000");
    EXPECT_EQ(normal[16], "13  18457.945");
    EXPECT_EQ(normal[19], "16  Ｏ.Ｋ.");
    // The design's factor of 0 was taken as 1: the page says so beside Fs; the seismic factor 2 is its own.
    EXPECT_EQ(normal[20], "18  ※所要安全率が０の為、Ｆｓを１とした");
    const std::vector<std::string> seismic = file_lines(folder / "DM106SHK.PDT");
    EXPECT_EQ(std::count(seismic.begin(), seismic.end(), "18  ※所要安全率が０の為、Ｆｓを１とした"), 0);
    EXPECT_EQ(seismic[14], "11   2.000");
    // qa 32.345 against q1 300
    EXPECT_EQ(seismic[18], "14  ＜");
    EXPECT_FALSE(fs::exists(folder / "M_HSK06H.PZK"));
}

// A coefficient table that cannot be read, missing, short or no regular file, closes the dialog after its
// box, as the sandy dialog closes without its charts: the check has no Nc without it, and no coefficient
// of an earlier reading stands in for the table.
TEST_F(CohesiveDialog, ATableThatCannotBeReadClosesTheDialogAfterItsBox) {
    std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"missing", [&] { fs::remove(folder / "KS_AB.CSV"); }},
        {"short of its last number", [&] { write_bytes(folder / "KS_AB.CSV", "0,0.2,0.4,0.6,0.8\r\n"); }},
    };
    for (Unreadable u :
         {Unreadable::folder, Unreadable::fifo, Unreadable::endless_device, Unreadable::empty_device})
        cases.push_back(
            {unreadable_name(u), [this, u] { ASSERT_TRUE(put_unreadable(folder / "KS_AB.CSV", u)); }});
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(folder / "KS_AB.CSV");
        fill_check_folder(folder);
        spoil();
        svc.prompt.boxes.clear();
        values.table.a[0][0][0] = 4;  // of an earlier reading
        auto f = open();
        EXPECT_FALSE(f->StaysOpen());
        ASSERT_EQ(svc.prompt.boxes.size(), 1u);
        EXPECT_EQ(svc.prompt.boxes[0].text, "係数ﾌｧｲﾙ(KS_AB.CSV)が読み込み出来ません。");
        EXPECT_EQ(svc.prompt.boxes[0].style, 48u);
        // Nothing chosen or typed afterwards computes.
        choose(*f, 1, 1, 1);
        f->txt_2[0]->setText("500");
        EXPECT_EQ(f->lbl_a[0]->text(), "***");
        EXPECT_EQ(f->lbl_q[0]->text(), "***");
    }
}

// The seismic reaction cut inside, the file's last line: refused with that line named, never read as 5;
// the line whole without its end is read.
TEST_F(CohesiveDialog, AFileCutInsideItsLastLineIsRefusedAtThatLine) {
    const auto open_dialog = [this] { return open(); };
    open_on_unended_last_line(folder, "227.477000,5", true, open_dialog, svc.prompt);
    EXPECT_EQ(values.data.q1, (std::array<double, 2>{0, 0}));
    open_on_unended_last_line(folder, "227.477000,590.482000", false, open_dialog, svc.prompt);
    EXPECT_EQ(values.data.q1, (std::array<double, 2>{227.477, 590.482}));
}

// The same reading as the sandy dialog's: a refused file closes the dialog after its box, and nothing
// chosen or typed afterwards reads as a verdict or is written.
TEST_F(CohesiveDialog, ADamagedFileIsRefusedAndClosesTheDialog) {
    for (const DamagedEccentricLoadFile& file : damaged_eccentric_load_files()) {
        SCOPED_TRACE(file.what);
        write_bytes(folder / "CAL_HEN.DAT", cp932_file(file.lines));
        svc.prompt.boxes.clear();
        auto f = open();
        ASSERT_EQ(svc.prompt.boxes.size(), 1u);
        EXPECT_EQ(svc.prompt.boxes[0].text, file.box);
        EXPECT_EQ(svc.prompt.boxes[0].style, 48u);
        EXPECT_FALSE(f->StaysOpen());
        EXPECT_EQ(values.data.V, (std::array<double, 2>{0, 0}));
        choose(*f, 2, 1, 1);
        f->txt_1_GotFocus(3);
        f->txt_2[1]->setText("500");
        for (const QLabel* l : {f->lbl_1, f->lbl_2, f->lbl_3, f->lbl_4, f->lbl_5, f->lbl_6, f->lbl_a[0],
                                f->lbl_b[0], f->lbl_q[0], f->lbl_a[1], f->lbl_b[1], f->lbl_q[1]})
            EXPECT_EQ(l->text(), "***") << l->objectName().toStdString();
        EXPECT_EQ(f->lbl_note->text(), "");
        f->Command2_Click();
        EXPECT_NE(f->result(), QDialog::Accepted);
        EXPECT_FALSE(fs::exists(folder / "DM006SHK.PDT"));
    }
}

// Nc −4444444, which its field takes: qa shows its whole value or "***", never a number cut at its edge,
// and the report prints it whole.
TEST_F(CohesiveDialog, AComputedCellShowsItsWholeValueOrTheMark) {
    auto f = open();
    f->txt_2[0]->setText("-4444444");
    // −4444444·40/1 + 12.345
    expect_whole_or_mark(f->lbl_q[0], "-177777747.655");
    expect_whole_or_mark(f->lbl_q[1], "32.345");
    svc.prompt.answers = {IDYES};
    f->Command2_Click();
    const std::vector<std::string> normal = file_lines(folder / "DM006SHK.PDT");
    ASSERT_EQ(normal.size(), 22u);
    EXPECT_EQ(normal[16], "13  -177777747.655");
    EXPECT_EQ(normal[18], "14  ＜");
    EXPECT_EQ(normal[19], "16  ＯＵＴ");
}

TEST_F(CohesiveDialog, AReportThatCannotBeWrittenKeepsTheDialogOpen) {
    fs::create_directory(folder / "DM006SHK.PDT");
    auto f = open();
    svc.prompt.answers = {IDYES};
    f->Command2_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 2u);
    EXPECT_EQ(svc.prompt.boxes[1].text, "帳票ﾌｧｲﾙ(DM006SHK.PDT)に書き込み出来ません。");
    EXPECT_NE(f->result(), QDialog::Accepted);
}

// SAMPLE3 as its run leaves it, with the installed coefficient table: tanθ 0.466 and 0.874, |ε| 0.097
// and 0.602, Bk/Co 0.450; Co 80, Σγh 100, q1 227.477 and 590.482; Fs 2.5 in the normal case.
class Sample3Dialog : public CohesiveDialog {
  protected:
    void SetUp() override {
        CohesiveDialog::SetUp();
        RecordingPrompt quiet;
        ReadProjectFiles(*design, (fs::path(KOVA_DATA_SOURCE) / "samples" / "SAMPLE3").string(), quiet);
        ASSERT_TRUE(quiet.boxes.empty());
        design->app_path = folder.path().string();
        write_bytes(folder / "CAL_HEN.DAT",
                    cp932_file({"23,11,14,22,13,20,サンプル3 接円式", "3170.000000,3170.000000",
                                "1476.952000,2769.952000", "36540.699000,35177.668000", "18.000000",
                                "0.875000,5.421000", "0.097000,0.602000", "2.000000", "80.000000", "7.000000",
                                "100.000000", "227.477000,590.482000"}));
        fs::copy_file(fs::path(KOVA_DATA_SOURCE) / "files" / "KS_AB.CSV", folder / "KS_AB.CSV",
                      fs::copy_options::overwrite_existing);
    }
};

TEST_F(Sample3Dialog, OkAsOpenedNamesTheClassesOnTheUnsafeSideBeforeWriting) {
    auto f = open();
    ASSERT_TRUE(svc.prompt.boxes.empty());
    EXPECT_EQ(f->lbl_1->text(), "0.466");
    EXPECT_EQ(f->lbl_q[0]->text(), "264.480");
    svc.prompt.answers = {IDNO};
    f->Command2_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text,
              "次の区分は計算値より危険側です。\n"
              "常時　tanθ＝0.466　区分 0（該当区分 0.25以上）\n"
              "地震時　tanθ＝0.874　区分 0（該当区分 0.25以上）\n"
              "地震時　|ε|＝0.602　区分 0（該当区分 0.6）\n"
              "このまま帳票を作成しますか？");
    EXPECT_EQ(svc.prompt.boxes[0].title, kApplicationTitle);
    EXPECT_EQ(svc.prompt.boxes[0].style, unsigned(MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2));
    // No: back to the dialog, nothing written.
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_FALSE(fs::exists(folder / "DM006SHK.PDT"));
    EXPECT_FALSE(fs::exists(folder / "DM106SHK.PDT"));
    // Yes: written as chosen.
    svc.prompt.answers = {IDYES};
    f->Command2_Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    const std::vector<std::string> normal = file_lines(folder / "DM006SHK.PDT");
    ASSERT_EQ(normal.size(), 21u);
    EXPECT_EQ(normal[16], "13    264.480");
    EXPECT_EQ(normal[19], "16  Ｏ.Ｋ.");
}

TEST_F(Sample3Dialog, WithTheClassesHoldingTheValuesOrNcTypedNothingIsAsked) {
    auto f = open();
    // 常時: 0.25以上, 0, 0.2; 地震時: 0.25以上, 0.6, 0.2
    choose(*f, 6, 0, 1);
    // (1 − 0.097)/0.466 = 1.94, qa = 1.94·80/2.5 + 100
    EXPECT_EQ(f->lbl_q[0]->text(), "162.080");
    f->txt_1_GotFocus(3);
    choose(*f, 6, 3, 1);
    f->Command2_Click();
    EXPECT_TRUE(svc.prompt.boxes.empty());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    const std::vector<std::string> normal = file_lines(folder / "DM006SHK.PDT");
    ASSERT_EQ(normal.size(), 21u);
    EXPECT_EQ(normal[19], "16  ＯＵＴ");

    // An Nc typed owes nothing to the classes, which stay as opened; one class chosen again brings
    // its case back into the question.
    auto g = open();
    g->txt_2[0]->setText("2.5");
    g->txt_2[1]->setText("1.5");
    g->Command2_Click();
    EXPECT_TRUE(svc.prompt.boxes.empty());
    EXPECT_EQ(file_lines(folder / "DM006SHK.PDT")[13], "10    2.50");
    auto h = open();
    h->txt_2[0]->setText("2.5");
    h->txt_1_GotFocus(3);
    h->cb3->setCurrentIndex(2);
    svc.prompt.answers = {IDNO};
    h->Command2_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text,
              "次の区分は計算値より危険側です。\n"
              "地震時　tanθ＝0.874　区分 0（該当区分 0.25以上）\n"
              "地震時　|ε|＝0.602　区分 0（該当区分 0.6）\n"
              "地震時　Bk/Co＝0.450　区分 0.5（該当区分 0.2）\n"
              "このまま帳票を作成しますか？");
}

// A refused Nc gives back, with the Nc its box held, the classes it came from: the question before
// writing names them again. An Nc typed before stays typed, owing nothing to the classes.
TEST_F(Sample3Dialog, ARefusedNcGivesBackTheClassesItCameFrom) {
    auto type_and_leave = [](Form8& f, const char* text) {
        f.txt_2[0]->selectAll();
        f.txt_2[0]->insert(QString::fromUtf8(text));
        f.txt_2_LostFocus(0);
    };
    const std::string both_cases =
        "次の区分は計算値より危険側です。\n"
        "常時　tanθ＝0.466　区分 0（該当区分 0.25以上）\n"
        "地震時　tanθ＝0.874　区分 0（該当区分 0.25以上）\n"
        "地震時　|ε|＝0.602　区分 0（該当区分 0.6）\n"
        "このまま帳票を作成しますか？";
    const std::string seismic_only =
        "次の区分は計算値より危険側です。\n"
        "地震時　tanθ＝0.874　区分 0（該当区分 0.25以上）\n"
        "地震時　|ε|＝0.602　区分 0（該当区分 0.6）\n"
        "このまま帳票を作成しますか？";
    for (const bool typed_before : {false, true}) {
        SCOPED_TRACE(typed_before ? "typed before" : "as opened");
        auto f = open();
        if (typed_before) type_and_leave(*f, "2.50");
        const QString held = f->txt_2[0]->text();
        svc.prompt.boxes.clear();
        type_and_leave(*f, "-1");
        ASSERT_EQ(svc.prompt.boxes.size(), 1u);
        EXPECT_EQ(f->txt_2[0]->text(), held);
        svc.prompt.answers = {IDNO};
        f->Command2_Click();
        ASSERT_EQ(svc.prompt.boxes.size(), 2u);
        EXPECT_EQ(svc.prompt.boxes[1].text, typed_before ? seismic_only : both_cases);
    }
}

}  // namespace
}  // namespace kova::test
