// A new user's session on each installed sample, through the main window's commands with the eight
// real engines: open, step through the pages, run, read the verdicts, the eccentric check, print,
// save under a new name and open that again.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "kova_win/design/design_numbers.h"
#include "kova_win/eccentric/sandy_check_dialog.h"
#include "kova_win/forms/qt_window_services.h"
#include "kova_win/mainwin/results_table.h"
#include "kova_win/mainwin/results_window.h"
#include "main_window_test_kit.h"
#include "verdict_table/row_comparison.h"

namespace kova::test {
namespace {

const fs::path kData = KOVA_DATA_SOURCE;

struct Sample {
    const char* name;
    const char* eccentric_form;  // by the bearing layer: sandy Form7, cohesive Form8
    // The verdict marks of the seven rows, normal then seismic case, as data/README.md describes the
    // sample: the rows the improvement shape has are "○" but the one check not satisfied; the others
    // carry no verdict.
    std::array<std::array<const char*, kResultsRows>, 2> marks;
    // Sandy ground: the seismic case's eccentric inclined load (tanθ and |ε|) lies above every curve of
    // the 30° to 40° charts, far beyond N 1.
    const char* seismic_tan = nullptr;
    const char* seismic_eps = nullptr;
};

const char* const o = "○";
const char* const x = "×";
const char* const none = "－";
const Sample kSamples[] = {
    // Block form: sliding, overturning, bearing, toe pressure, shear.
    {"SAMPLE1", "Form7", {{{o, o, o, o, o, none, none}, {o, o, o, o, o, none, none}}}, "0.740", "0.676"},
    // Wall form: every row, the seismic toe pressure not satisfied.
    {"SAMPLE2", "Form7", {{{o, o, o, o, o, o, o}, {o, o, o, x, o, o, o}}}, "0.851", "0.731"},
    // Tangent circles: sliding, overturning, bearing, internal stress; the seismic bearing capacity
    // not satisfied.
    {"SAMPLE3", "Form8", {{{o, o, o, o, none, none, none}, {o, o, x, o, none, none, none}}}},
};

class SampleSession : public MainWindowTest, public ::testing::WithParamInterface<Sample> {
  protected:
    void SetUp() override {
        test_app();
        // The installed tables come with the engines, and the custom data the samples' verdicts were
        // described with.
        install_real_engines(folder);
        fs::copy_file(KOVA_FAKE_ENGINE, folder / "VODARUZ2");  // logs how it was started
        fs::create_directory(folder / "samples");
        for (const char* ext : {".MSJ", ".MBJ"})
            fs::copy_file(kData / "samples" / (std::string(GetParam().name) + ext),
                          folder / "samples" / (std::string(GetParam().name) + ext));
        start();
        svc.dialogs.actions["Form6"] = keep_results(cells, marks);
        // The sandy-ground check: the seismic row's N on the 30°, 35° and 40° charts, then OK on 35°.
        svc.dialogs.actions["Form7"] = [this](QDialog& d) {
            auto& w = static_cast<Form7&>(d);
            seismic_point = w.lbl_2->text().toStdString() + " " + w.lbl_4->text().toStdString();
            for (int phi : {0, 1, 2}) {
                w.cb_2->setCurrentIndex(phi);
                seismic_N.push_back(w.txt_N2->text().toStdString());
            }
            w.cb_2->setCurrentIndex(1);
            w.cmd_ok_Click();
            return w.result();
        };
    }

    // The program as started anew in the same folder.
    void start() {
        form = std::make_unique<Form1>(QString::fromStdString(folder.path().string()), services);
        ASSERT_TRUE(load());
    }

    void open(const fs::path& path) {
        svc.files.answers = {QString::fromStdString(path.string())};
        form->open_Click();
    }

    // Every page chosen in turn, the last left again for the first, as a user looks the design over.
    void step_through_pages() {
        for (int page : {0, 1, 2, 3, 4, 5, 6, 0}) form->opt_menu_Click(page);
    }

    void run() {
        cells = {};
        marks = {};
        form->cal_Click();
    }

    std::vector<std::string> box_texts() const {
        std::vector<std::string> t;
        for (const auto& b : svc.prompt.boxes) t.push_back(b.title + ": " + b.text);
        return t;
    }

    QtProcessRunner runner;
    WindowServices services{svc.prompt, svc.dialogs, svc.files, runner, svc.settings, svc.help, svc.screen};
    ShownRows cells, marks;
    std::string seismic_point;
    std::vector<std::string> seismic_N;
};

TEST_P(SampleSession, OpensRunsShowsPrintsAndSavesAsANewProject) {
    const Sample& s = GetParam();
    const fs::path msj = folder / "samples" / (std::string(s.name) + ".MSJ");
    const fs::path mbj = folder / "samples" / (std::string(s.name) + ".MBJ");
    open(msj);
    step_through_pages();
    run();

    // Looking at the pages changes nothing: the run asks no save question, the engines show no box,
    // and the calculation files are the sample pair byte for byte.
    EXPECT_EQ(box_texts(), std::vector<std::string>{});
    ASSERT_EQ(svc.dialogs.shown, (std::vector<QString>{"Form6"}));
    EXPECT_EQ(read_bytes(folder / "KOVAJKN.CAL"), read_bytes(msj));
    EXPECT_EQ(read_bytes(folder / "KOVABLK.CAL"), read_bytes(mbj));
    EXPECT_TRUE(window_enabled(*form));

    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(marks[c], std::vector<std::string>(s.marks[c].begin(), s.marks[c].end())) << "case " << c;
    // Each cell with a verdict shows the file's value and limit around the sign that goes with its mark.
    CheckSummaryCases summary{};
    ASSERT_TRUE(ReadCheckSummary(folder / "CAL_ANZ.DAT", summary));
    for (int c = 0; c < 2; ++c)
        // the external checks stand in the same rows for every shape
        for (ResultsRow r : {kSlidingLine, kOverturningLine, kBearingLine}) {
            const CheckRow row = ResultsLineRecord(r, form->design().improve_type);
            const CheckRowView rec = check_row(summary[c], row);
            // A pass puts the value on the side of its limit its row passes on, a failure on the other.
            const RowComparison& comparison = kRowComparisons[row];
            const bool above = (rec.flag == 0) == comparison.at_least;
            EXPECT_EQ(cells[c][r], format_fixed(rec.value, 3) + " " +
                                       (above ? comparison.above : comparison.below) + " " +
                                       format_fixed(rec.limit, 3))
                << c << " " << r;
        }
    // Every engine left its reports.
    for (const char* report : {"DM0000JK.PDT", "DM0000JZ.PDT", "DM1000JZ.PDT", "DMBLOCKZ.PDT", "DM000BLK.PDT",
                               "DM102DAT.PDT", "DM103KAT.PDT", "DMMCALAS.PDT"})
        EXPECT_TRUE(fs::exists(folder / report)) << report;

    // The eccentric check of the run's bearing layer opens without a notice.
    form->hensin_Click();
    EXPECT_EQ(svc.dialogs.shown, (std::vector<QString>{"Form6", s.eccentric_form}));
    EXPECT_EQ(box_texts(), std::vector<std::string>{});
    if (s.seismic_tan) {
        // A working point off every curve lies outside the chart: no bearing capacity, and the report
        // says so, and why N is 0.
        EXPECT_EQ(seismic_point, std::string(s.seismic_tan) + " " + s.seismic_eps);
        EXPECT_EQ(seismic_N, (std::vector<std::string>{"0.00", "0.00", "0.00"}));
        const std::vector<std::string> report = file_lines(folder / "DM106SHK.PDT");
        ASSERT_EQ(report.size(), 18u);
        EXPECT_EQ(report[16], "12  ※図表の範囲外の為、Ｎを0とした");
        EXPECT_EQ(report[9], "06    0.00");
        EXPECT_EQ(report[11], "08     0.000");
        EXPECT_EQ(report[12], "09   0.000");
        EXPECT_EQ(report[14], "10  ＜");
        EXPECT_EQ(report[15], "11  ＯＵＴ");
    }

    // Printing starts the viewer in the program folder and gives the window back.
    form->printout_Click();
    EXPECT_EQ(read_bytes(folder / "FAKE_LOG.TXT"), "VODARUZ2 /PDTOPEN\n");
    EXPECT_TRUE(window_enabled(*form));

    // Saved under a new name, the project differs from the sample only in its title line.
    fs::create_directory(folder / "projects");
    svc.files.answers = {QString::fromStdString((folder / "projects" / "岸壁A.msj").string())};
    form->add_save_Click();
    EXPECT_EQ(form->windowTitle().toStdString(), "ミルドア処理システム－係船岸 - 岸壁A");
    std::vector<std::string> expected_msj = file_lines(msj);
    ASSERT_GT(expected_msj.size(), 2u);
    expected_msj[1] = "岸壁A";
    EXPECT_EQ(read_bytes(folder / "projects" / "岸壁A.MSJ"), cp932_file(expected_msj));
    EXPECT_EQ(read_bytes(folder / "projects" / "岸壁A.MBJ"), read_bytes(mbj));
    const std::string first_verdicts = read_bytes(folder / "CAL_ANZ.DAT");

    // Closed without a question, started again, the new project opened and run: the same verdicts.
    EXPECT_FALSE(form->Form_QueryUnload());
    EXPECT_EQ(box_texts(), std::vector<std::string>{});
    form.reset();
    svc.dialogs.shown.clear();
    start();
    EXPECT_FALSE(fs::exists(folder / "CAL_ANZ.DAT"));  // the start clears the last run's results
    open(folder / "projects" / "岸壁A.MSJ");
    step_through_pages();
    run();
    EXPECT_EQ(box_texts(), std::vector<std::string>{});
    EXPECT_EQ(svc.dialogs.shown, (std::vector<QString>{"Form6"}));
    EXPECT_EQ(read_bytes(folder / "CAL_ANZ.DAT"), first_verdicts);
}

INSTANTIATE_TEST_SUITE_P(Installed, SampleSession, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kova::test
