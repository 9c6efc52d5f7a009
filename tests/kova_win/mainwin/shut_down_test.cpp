/*
 * Tests closing the main window. Form_QueryUnload returns true to keep the window and false to let
 * it close. An unchanged design closes silently, while a changed one asks through the prompt
 * service, whose scripted answers choose cancel, discard or save. Saving an untitled project goes
 * through the file service's save dialog, and a failed write leaves the design still marked as
 * changed. While the engine chain runs, the window is disabled and refuses to close.
 */
#include <QLineEdit>

#include "kova_win/design/design_files.h"
#include "kova_win/pages/design_conditions_page.h"
#include "main_window_test_kit.h"
#include "runnable_design.h"

namespace kova::test {
namespace {

using ShutDown = MainWindowTest;

// The style the save question must carry, compared as one whole value.
constexpr unsigned kSaveQuestion = 323;

TEST_F(ShutDown, AnUnchangedDesignClosesWithoutAQuestion) {
    ASSERT_TRUE(load());
    EXPECT_FALSE(form->Form_QueryUnload());
    EXPECT_TRUE(svc.prompt.boxes.empty());
    // The check writes the working file even when nothing has changed.
    EXPECT_TRUE(fs::exists(folder / "KOVAJKN.EDT"));
}

TEST_F(ShutDown, AChangedDesignAsksAndCancelKeepsTheWindow) {
    ASSERT_TRUE(load());
    form->design_conditions_page->txt_gm1[20]->setText("10.3");  // typed on page 0
    svc.prompt.answers = {IDCANCEL};
    EXPECT_TRUE(form->Form_QueryUnload());
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "検討条件が更新されています。保存しますか？");
    EXPECT_EQ(svc.prompt.boxes[0].title, "保存確認");
    EXPECT_EQ(svc.prompt.boxes[0].style, kSaveQuestion);
    // The typed value is already in the design, even though the close was cancelled.
    EXPECT_EQ(form->design().water_gamma, 10.3);

    svc.prompt.answers = {IDNO};
    // No closes without saving, so no file dialog is opened.
    EXPECT_FALSE(form->Form_QueryUnload());
    EXPECT_TRUE(svc.files.calls.empty());
}

TEST_F(ShutDown, YesOnAnUntitledProjectOpensSaveAs) {
    ASSERT_TRUE(load());
    form->design_conditions_page->txt_gm1[20]->setText("10.3");  // typed on page 0

    // The dialog cancelled: nothing written, the window stays.
    svc.prompt.answers = {IDYES};
    // No file answer is scripted, so the save dialog returns nothing.
    EXPECT_TRUE(form->Form_QueryUnload());
    ASSERT_EQ(svc.files.calls.size(), 1u);
    EXPECT_TRUE(svc.files.calls[0].save);
    EXPECT_EQ(svc.files.calls[0].proposed, QStringLiteral("無題"));
    EXPECT_EQ(svc.files.calls[0].filter, QStringLiteral("ﾃﾞｰﾀ ﾌｧｲﾙ (*.msj)|*.msj"));

    // A name chosen: the pair is written and the window closes.
    const fs::path project = folder / "quay.msj";
    svc.prompt.answers = {IDYES};
    svc.files.answers = {QString::fromStdString(project.string())};
    EXPECT_FALSE(form->Form_QueryUnload());
    // The name was chosen with a lower-case extension, but the pair is written with upper-case
    // ones.
    EXPECT_TRUE(fs::exists(folder / "quay.MSJ"));
    EXPECT_TRUE(fs::exists(folder / "quay.MBJ"));
    EXPECT_EQ(form->dlg1_FileName, QString::fromStdString((folder / "quay.MSJ").string()));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ミルドア処理システム－係船岸 - quay"));
}

TEST_F(ShutDown, AFailedSaveKeepsTheWindowAndItsData) {
    ASSERT_TRUE(load());
    const fs::path locked = folder / "gone";                     // a folder that does not exist takes no file
    form->design_conditions_page->txt_gm1[20]->setText("10.3");  // typed on page 0
    svc.prompt.answers = {IDYES};
    svc.files.answers = {QString::fromStdString((locked / "quay.msj").string())};
    EXPECT_TRUE(form->Form_QueryUnload());
    // The save question plus the write error.
    ASSERT_EQ(svc.prompt.boxes.size(), 2u);
    EXPECT_EQ(svc.prompt.boxes[1].text, "条件ﾌｧｲﾙ(.MSJ)に書き込み出来ません。");
    EXPECT_EQ(form->dlg1_FileName, QStringLiteral("無題"));
    // The working copy still differs from the reference pair, which is why the next close asks
    // again.
    EXPECT_TRUE(DesignFilesDiffer(form->design(), "EDT", "ORG"));
    // Asked again on the next try.
    svc.prompt.answers = {IDNO};
    EXPECT_FALSE(form->Form_QueryUnload());
    EXPECT_EQ(svc.prompt.boxes.size(), 3u);
}

TEST_F(ShutDown, TheWindowTakesNoInputAndStaysWhileAnEngineRuns) {
    ASSERT_TRUE(load());
    give_runnable_blocks(*form, svc.prompt);
    // One empty file for each program of the chain, so each can be found and run.
    for (const char* n : Form1::kEngineChain) write_bytes(folder / n, "");
    std::vector<bool> enabled, closed;
    // Runs during each program, recording whether the window accepted input and whether close()
    // succeeded at that moment.
    svc.processes.on_run = [&](const ScriptedProcessRunner::Call& call) {
        EXPECT_EQ(call.folder.toStdString(), folder.path().string());
        EXPECT_TRUE(call.arguments.isEmpty());
        enabled.push_back(window_enabled(*form));
        closed.push_back(form->close());
    };
    form->cal_Click();
    EXPECT_EQ(enabled, std::vector<bool>(8, false));
    EXPECT_EQ(closed, std::vector<bool>(8, false));
    // Input returns once the chain is over.
    EXPECT_TRUE(window_enabled(*form));
    ASSERT_EQ(svc.processes.calls.size(), 8u);
    EXPECT_EQ(svc.processes.calls[7].program.toStdString(), (folder / "QUESTAL").string());
    // The chain ended well; the results window then finds no summary (the stand-ins wrote none).
    EXPECT_EQ(svc.dialogs.shown, (std::vector<QString>{"Form6"}));
    EXPECT_EQ(svc.prompt.boxes.back().text, "計算結果ﾌｧｲﾙ(CAL_ANZ.DAT)が読み込み出来ません。");
}

}  // namespace
}  // namespace kova::test
