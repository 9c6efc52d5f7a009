/*
 * Tests the main window's calculation chain end to end: the fixture copies one fake engine binary
 * under the eight engine names, and the real QtProcessRunner starts them in order. Each fake
 * appends its name to FAKE_LOG.TXT and acts on the FAKE_SCRIPT.TXT lines that name it. Each test
 * drives a window command (run, results, print, eccentric), then checks the started order, the
 * boxes and dialogs recorded by the fake services, and which result files survived. SetUp must
 * come first: it leaves a design whose run asks no save question and hooks the results dialog.
 */
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "design_record/design_items.h"
#include "kova_win/forms/qt_window_services.h"
#include "kova_win/mainwin/results_window.h"
#include "kova_win/pages/design_conditions_page.h"
#include "main_window_test_kit.h"
#include "runnable_design.h"

namespace kova::test {
namespace {

// The chain's order: a full run's log must equal this list, and first(n) takes its first n names.
const std::vector<std::string> kEight = {"ZUMELTO", "WIRANDO", "TOMBARI", "FENTOLA",
                                         "HEMIRON", "SELUVOT", "DORIVEX", "QUESTAL"};

// The window over a program folder of fake engines, started and waited for by the real process runner.
class RunChain : public MainWindowTest {
  protected:
    // test_app comes before any widget is built, and load must succeed before blocks are given.
    // give_runnable_blocks stores and writes the design as the last opened, so cal_Click meets no
    // save question unless a test edits a field.
    void SetUp() override {
        test_app();
        form = std::make_unique<Form1>(QString::fromStdString(folder.path().string()), services);
        ASSERT_TRUE(load());
        give_runnable_blocks(*form, svc.prompt);
        svc.dialogs.actions["Form6"] = [this](QDialog& d) {
            // Read while the dialog is up: the first results cell, and whether the window stayed
            // enabled under it; returning 0 closes it.
            results_cell = static_cast<Form6&>(d).lbl_katu[0]->text().toStdString();
            window_enabled_under_results = window_enabled(*form);
            return 0;
        };
    }
    // copy_file throws when the target already exists, so a test that reinstalls must remove the
    // old copies first, as the failing-engine test does.
    void install(const std::vector<std::string>& names) {
        for (const auto& n : names) fs::copy_file(KOVA_FAKE_ENGINE, folder / n);
    }
    // Overwrites any earlier script; each line pairs an engine name with the action that engine
    // takes.
    void script(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines) text += l + "\n";
        write_bytes(folder / "FAKE_SCRIPT.TXT", text);
    }
    // An empty result is how the tests assert that no engine was started.
    std::vector<std::string> log() const {
        std::vector<std::string> lines;
        std::istringstream in(read_bytes(folder / "FAKE_LOG.TXT"));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    // n must not exceed 8, or the iterator runs past kEight.
    std::vector<std::string> first(std::size_t n) const { return {kEight.begin(), kEight.begin() + n}; }
    // Plants stale results; results_kept then proves a refused run deleted nothing, by CAL_ANZ.DAT
    // still reading "old" and DM000BLK.PDT still existing.
    void put_results() {
        for (const char* n : {"CAL_ANZ.DAT", "DM000BLK.PDT", "DAT_PRN1.DAT"}) write_bytes(folder / n, "old");
    }
    bool results_kept() const {
        return read_bytes(folder / "CAL_ANZ.DAT") == "old" && fs::exists(folder / "DM000BLK.PDT");
    }

    // Declared above services because members are built in declaration order and services takes
    // runner as an argument.
    QtProcessRunner runner;
    WindowServices services{svc.prompt, svc.dialogs, svc.files, runner, svc.settings, svc.help, svc.screen};
    std::string results_cell;
    bool window_enabled_under_results = false;
};

// Only the first row carries numbers: value 1.523, limit 1.2, flag 0, which the results dialog
// shows as "1.523 ≧ 1.200" with three decimals; every other row is zeros.
const std::vector<std::string> kSummary = {
    "1.523000,1.200000,0",
    "0,0,0",
    "0,0,0",
    "0,0,0",
    "0,0,0",
    "0,0,0",
    "0,0,0,0,0",
    "0,0,0",
    "0,0,0",
    "0,0,0",
    "0,0,0",
    "0,0,0",
    "0,0,0",
    "0,0,0",
    "0,0,0,0,0",
    "0,0,0",
};

// "QUESTAL anz" has the last engine write kSummary, so the run ends with the results dialog and no
// box.
TEST_F(RunChain, RunsTheEightInOrderAndShowsTheResults) {
    install(kEight);
    write_bytes(folder / "FAKE_ANZ.DAT", cp932_file(kSummary));
    script({"QUESTAL anz"});
    put_results();
    form->cal_Click();
    EXPECT_EQ(log(), kEight);
    EXPECT_TRUE(svc.prompt.boxes.empty());
    EXPECT_EQ(svc.dialogs.shown, (std::vector<QString>{"Form6"}));
    EXPECT_EQ(results_cell, "1.523 ≧ 1.200");
    EXPECT_TRUE(window_enabled_under_results);
    EXPECT_TRUE(window_enabled(*form));
    // The run deletes stale reports before starting, and these fakes write none back, so both are
    // gone afterwards.
    EXPECT_FALSE(fs::exists(folder / "DM000BLK.PDT"));
    EXPECT_FALSE(fs::exists(folder / "DAT_PRN1.DAT"));
    EXPECT_EQ(read_bytes(folder / "KOVAJKN.CAL"), read_bytes(folder / "KOVAJKN.EDT"));

    // The results command shows them again without a notice; after a change, with it.
    form->ans_Click();
    // Unchanged data since the run: the results are shown again with no notice.
    EXPECT_TRUE(svc.prompt.boxes.empty());
    // Editing a field makes the design differ from the one last run, so the next results command
    // warns first.
    form->design_conditions_page->txt_gm1[20]->setText("10.3");  // typed on page 0
    form->ans_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text,
              "前回の計算よりデータが更新されています。\n前回の計算結果の表示します。");
    EXPECT_EQ(svc.prompt.boxes[0].title, "結果表示");
    EXPECT_EQ(svc.prompt.boxes[0].style, 64u);
    // Three showings: one from the run and one from each results command.
    EXPECT_EQ(svc.dialogs.shown.size(), 3u);
}

TEST_F(RunChain, CancelOnTheSaveQuestionStartsAndDeletesNothing) {
    install(kEight);
    put_results();
    form->design_conditions_page->txt_gm1[20]->setText("10.3");  // typed on page 0
    // Answers are consumed in order; the cancel goes to the save question, the first box.
    svc.prompt.answers = {IDCANCEL};
    form->cal_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "検討条件が更新されています。保存しますか？");
    EXPECT_EQ(svc.prompt.boxes[0].style, 323u);
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(results_kept());
    // Cancelling comes before the calculation file is written.
    EXPECT_FALSE(fs::exists(folder / "KOVAJKN.CAL"));
}

TEST_F(RunChain, APreRunRefusalDeletesNothing) {
    install(kEight);
    put_results();
    form->design().body_dim[kBodyDh1] = -10;  // Dh1 below Dh2: the bearing layer would rise to the sea
    form->design().body_dim[kBodyDh2] = -12;
    // Without this the run's store would copy the unchanged page fields back over the edited
    // dimensions.
    form->ShowAllPages();  // as opening the design shows it: the run stores the pages first
    // The edited design raises the save question; NO lets the run go on to its checks, where it is
    // refused.
    svc.prompt.answers = {IDNO};
    form->cal_Click();
    EXPECT_EQ(svc.prompt.boxes.back().text, "支持層面が傾斜する場合は海側方向に下り傾斜として下さい。");
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(results_kept());
    // Only the run's refusal happened, so the planted results still count as shown results.
    form->ans_Click();  // the old results are still there to show
    EXPECT_EQ(svc.dialogs.shown, (std::vector<QString>{"Form6"}));
}

// A project may hold a catalogue larger than the engines read; its run is refused saying the limit, and
// a catalogue at the limit runs.
TEST_F(RunChain, ACatalogueBeyondTheEnginesIsRefusedSayingTheLimit) {
    install(kEight);
    put_results();
    form->design().shape_cnt = 1;
    // kShapeRows is past the engines' limit; the refusal names catalogue 1 and the limit 50.
    form->design().shape_cat[0].point_count = kShapeRows;
    svc.prompt.answers = {IDNO};
    form->cal_Click();
    EXPECT_EQ(svc.prompt.boxes.back().text,
              "形状ｶﾀﾛｸﾞ(1)の水没容積表の行数が計算できる最大値(50)を超えています。");
    EXPECT_EQ(svc.prompt.boxes.back().style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(results_kept());
    EXPECT_TRUE(window_enabled(*form));

    // At kEngineShapeRows the same catalogue passes and all eight engines run.
    form->design().shape_cat[0].point_count = kEngineShapeRows;
    svc.prompt.answers = {IDNO};
    form->cal_Click();
    EXPECT_EQ(log(), kEight);
}

TEST_F(RunChain, ADesignWithoutAWallOrAnImprovedSoilBlockIsRefusedSayingWhatIsMissing) {
    install(kEight);
    const std::string no_wall = "壁体ブロックが登録されていません。上部工で壁体ブロックを登録して下さい。";
    const std::string no_improved =
        "改良土ブロックが登録されていません。改良体で改良土ブロックを登録して下さい。";
    struct Case {
        const char* what;
        // An empty list keeps the design new_Click left; otherwise blocks are given and each slot
        // not listed is emptied.
        std::vector<int> kept;  // the block slots left of the runnable design (0 improved, 1 wall)
        std::string text;
    };
    const Case cases[] = {
        {"a new design", {}, no_wall + "\n" + no_improved},
        {"only the wall block", {1}, no_improved},
        {"only the improved-soil block", {0}, no_wall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed per case so the last assertion proves that this case wrote no calculation file.
        fs::remove(folder / "KOVAJKN.CAL");
        svc.prompt.boxes.clear();
        form->new_Click();  // 新規作成
        if (!c.kept.empty()) {
            give_runnable_blocks(*form, svc.prompt);
            for (int slot : {0, 1})
                if (std::find(c.kept.begin(), c.kept.end(), slot) == c.kept.end())
                    form->design().wall_blk[slot].type = kBlockEmpty;
            // Shows the emptied slot on the pages so the run's store does not bring it back.
            form->ShowAllPages();
        }
        put_results();
        svc.prompt.answers = {IDNO};
        form->cal_Click();
        ASSERT_FALSE(svc.prompt.boxes.empty());
        EXPECT_EQ(svc.prompt.boxes.back().text, c.text);
        EXPECT_EQ(svc.prompt.boxes.back().title, "ミルドア処理－係船岸");
        EXPECT_EQ(svc.prompt.boxes.back().style, 48u);
        // Nothing started, nothing deleted, no calculation file written.
        EXPECT_TRUE(log().empty());
        EXPECT_TRUE(results_kept());
        EXPECT_FALSE(fs::exists(folder / "KOVAJKN.CAL"));
        EXPECT_TRUE(window_enabled(*form));
        EXPECT_TRUE(svc.dialogs.shown.empty());
    }
}

TEST_F(RunChain, AnEngineEndingWithOneStopsTheChainQuietly) {
    install(kEight);
    // Exit code 1 is a quiet stop: TOMBARI, the third engine, is the last one logged.
    script({"TOMBARI exit 1"});
    form->cal_Click();
    EXPECT_EQ(log(), first(3));
    EXPECT_TRUE(svc.prompt.boxes.empty());
    EXPECT_TRUE(svc.dialogs.shown.empty());
    EXPECT_TRUE(window_enabled(*form));
    // The stop file keeps the stopping engine's name, ended by CR LF, for the later commands to
    // report.
    EXPECT_EQ(read_bytes(folder / "CAL_STOP.DAT"), "TOMBARI\r\n");
    form->ans_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text,
              "前回の計算は TOMBARI で中断しました。\n未計算の為、表示する結果はありません。");
    EXPECT_EQ(svc.prompt.boxes[0].title, "結果表示");
}

// QUESTAL stops after DORIVEX wrote its rows: the results and the print say where the run stopped, and
// the checks it did not reach are shown as not computed, never as not made or satisfied. The next run
// that goes through forgets it.
TEST_F(RunChain, AfterARunThatStoppedTheResultsAndThePrintSaySo) {
    // VODARUZ2 is installed only for the print command later in this test.
    install(kEight);
    install({"VODARUZ2"});
    write_bytes(folder / "FAKE_ANZ.DAT", cp932_file(kSummary));
    // DORIVEX writes the summary, then the last engine stops, so all eight appear in the log yet
    // no results dialog opens.
    script({"DORIVEX anz", "QUESTAL exit 1"});
    form->cal_Click();
    EXPECT_EQ(log(), kEight);
    EXPECT_TRUE(svc.prompt.boxes.empty());
    EXPECT_TRUE(svc.dialogs.shown.empty());
    EXPECT_EQ(read_bytes(folder / "CAL_STOP.DAT"), "QUESTAL\r\n");

    ShownRows cells, marks;
    std::string notes;
    // Replaces the SetUp hook; it captures locals by reference and serves the re-run too, while
    // they are still in scope.
    svc.dialogs.actions["Form6"] = [&](QDialog& d) {
        notes = static_cast<Form6&>(d).Label13->text().toStdString();
        return keep_results(cells, marks)(d);
    };
    form->ans_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text,
              "前回の計算は QUESTAL で中断しました。\n中断までの結果を表示します。");
    EXPECT_EQ(svc.prompt.boxes[0].title, "結果表示");
    EXPECT_EQ(svc.prompt.boxes[0].style, unsigned(MB_OK | MB_ICONEXCLAMATION));
    // The default design: the block form without a seismic case.
    EXPECT_EQ(cells[0], (std::vector<std::string>{"1.523 ≧ 1.200", "0.000 ≧ 0.000", "0.000 ≦ 0.000",
                                                  "中断のため未計算", "中断のため未計算", "－", "－"}));
    EXPECT_EQ(marks[0], (std::vector<std::string>{"○", "○", "○", "×", "×", "－", "－"}));
    EXPECT_EQ(notes, "前回の計算は QUESTAL で中断しました。中断のため未計算の検討は × で示します。");

    form->printout_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 2u);
    EXPECT_EQ(svc.prompt.boxes[1].text,
              "前回の計算は QUESTAL "
              "で中断しました。\n中断までに作られた帳票だけを印刷します（計算のまとめはありません）。");
    EXPECT_EQ(svc.prompt.boxes[1].title, "帳票印刷");
    // Even after a stopped run, printing still starts the viewer on the reports made up to the
    // stop.
    EXPECT_EQ(log().back(), "VODARUZ2 /PDTOPEN");

    script({"QUESTAL anz"});
    form->cal_Click();
    // A run that goes through removes the stop file, so the results command below raises no
    // further box.
    EXPECT_FALSE(fs::exists(folder / "CAL_STOP.DAT"));
    EXPECT_EQ(svc.prompt.boxes.size(), 2u);
    form->ans_Click();
    EXPECT_EQ(svc.prompt.boxes.size(), 2u);
}

TEST_F(RunChain, AnEngineThatFailsOtherwiseIsNamedInOneBox) {
    struct Case {
        std::vector<std::string> script;
        std::vector<std::string> installed;
        std::size_t ran;
        std::string text;
    };
    const Case cases[] = {
        {{"TOMBARI kill"}, kEight, 3, "プログラム TOMBARI が異常終了しました。"},
        {{"HEMIRON exit 3"}, kEight, 5, "プログラム HEMIRON が終了コード 3 で終了しました。"},
        {{},
         {"ZUMELTO", "WIRANDO", "TOMBARI", "HEMIRON", "SELUVOT", "DORIVEX", "QUESTAL"},
         3,
         "プログラム FENTOLA がプログラムのフォルダにありません。"},
    };
    for (const Case& c : cases) {
        // All names and the log are removed first, since install throws on an existing file and
        // log() must hold only this case.
        for (const auto& n : kEight) fs::remove(folder / n);
        fs::remove(folder / "FAKE_LOG.TXT");
        svc.prompt.boxes.clear();
        install(c.installed);
        script(c.script);
        form->cal_Click();
        EXPECT_EQ(log(), first(c.ran)) << c.text;
        ASSERT_EQ(svc.prompt.boxes.size(), 1u) << c.text;
        EXPECT_EQ(svc.prompt.boxes[0].text, c.text);
        EXPECT_EQ(svc.prompt.boxes[0].title, "ミルドア処理－係船岸");
        EXPECT_EQ(svc.prompt.boxes[0].style, 16u);
        EXPECT_TRUE(window_enabled(*form));
        EXPECT_TRUE(svc.dialogs.shown.empty());
    }
}

TEST_F(RunChain, AnEnginesBoxesReachTheEngineerAndTheAnswerReachesTheEngine) {
    install(kEight);
    script({"HEMIRON ask", "SELUVOT tell"});
    // The engine's question is answered YES, which reaches the engine as 6 in its log line; the
    // second run answers NO and logs 7.
    svc.prompt.answers = {IDYES};
    form->cal_Click();
    std::vector<std::string> expected = first(5);
    expected.push_back("HEMIRON answered 6");
    expected.push_back("SELUVOT");
    EXPECT_EQ(log(), expected);
    ASSERT_EQ(svc.prompt.boxes.size(), 2u);
    EXPECT_EQ(svc.prompt.boxes[0].title, "waring");
    EXPECT_EQ(svc.prompt.boxes[0].text, "続けますか？");
    EXPECT_EQ(svc.prompt.boxes[0].style, unsigned(MB_YESNO | MB_ICONQUESTION));
    // The box of an engine that ends at once after it is still shown; its exit code 1 ends the chain.
    EXPECT_EQ(svc.prompt.boxes[1].title, "error");
    EXPECT_EQ(svc.prompt.boxes[1].text, "計算できません。");
    EXPECT_TRUE(svc.dialogs.shown.empty());

    // Removing the log makes index 5 the first line after this run's five names.
    fs::remove(folder / "FAKE_LOG.TXT");
    svc.prompt.answers = {IDNO};
    // Without SELUVOT's tell, this run goes on past HEMIRON.
    script({"HEMIRON ask"});
    form->cal_Click();
    EXPECT_EQ(log()[5], "HEMIRON answered 7");
}

TEST_F(RunChain, PrintingStartsTheViewerOnTheResults) {
    install({"VODARUZ2"});
    form->printout_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "未計算の為、印刷する帳票はありません。");
    EXPECT_EQ(svc.prompt.boxes[0].title, "帳票印刷");
    EXPECT_TRUE(log().empty());

    // Any CAL_ANZ.DAT counts as results to print, even one with no valid content.
    write_bytes(folder / "CAL_ANZ.DAT", "x");
    form->printout_Click();
    EXPECT_EQ(log(), (std::vector<std::string>{"VODARUZ2 /PDTOPEN"}));
    EXPECT_EQ(svc.prompt.boxes.size(), 2u);  // the notice: no run wrote "CAL" for these data
    EXPECT_TRUE(window_enabled(*form));

    // With the viewer gone, printing names it as missing and still gives the window back.
    fs::remove(folder / "VODARUZ2");
    form->printout_Click();
    EXPECT_EQ(svc.prompt.boxes.back().text, "プログラム VODARUZ2 がプログラムのフォルダにありません。");
    EXPECT_TRUE(window_enabled(*form));
}

TEST_F(RunChain, TheEccentricCheckNeedsItsData) {
    // No run has happened in a fresh folder, so the check refuses before opening any dialog.
    form->hensin_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "未計算の為、偏心傾斜による検討は出来ません。");
    EXPECT_EQ(svc.prompt.boxes[0].title, "偏心傾斜");
    EXPECT_EQ(svc.prompt.boxes[0].style, 64u);
}

}  // namespace
}  // namespace kova::test
