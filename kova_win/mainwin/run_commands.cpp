// The calculation run of the eight engines, and the commands on the results of the last run:
// the results window, the eccentric inclined load check and printing through the report viewer.
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>

#include "kova_win/design/design_files.h"
#include "kova_win/mainwin/main_window.h"
#include "kova_win/mainwin/result_files.h"
#include "kova_win/mainwin/results_window.h"
#include "kova_win/mainwin/run_precheck.h"
#include "kova_win/mainwin/run_state.h"

namespace kova {

// A copy of the shared chain of eight engine names, which cal_Click runs in this order.
const std::array<const char*, 8> Form1::kEngineChain = kCalculationChain;

// Disables only the menu bar and the central widget; the window itself stays enabled while an
// outside program runs.
void Form1::SetWindowEnabled(bool enabled) {
    menuBar()->setEnabled(enabled);
    centralWidget()->setEnabled(enabled);
}

// Runs a program from the program folder, with that folder as its working folder, and waits for
// it. It returns true only for exit code 0 or 1, which is then written to exit_code. Every other
// outcome is reported in an error box and returns false, leaving exit_code unchanged.
bool Form1::RunAndWait(const QString& name, const QStringList& arguments, int& exit_code) {
    const QString folder = QString::fromStdString(design_->app_path);
    const QString program = QDir(folder).filePath(name);
    const std::string named = name.toStdString();
    auto report = [this](const std::string& text) {
        services_.prompt.show(text, kApplicationTitle, MB_OK | MB_ICONERROR);
        return false;
    };
    if (!QFileInfo(program).isFile())
        return report("プログラム " + named + " がプログラムのフォルダにありません。");

    outside_program_running_ = true;
    const ProcessOutcome outcome =
        services_.processes.run_and_wait(program, arguments, folder, services_.prompt);
    outside_program_running_ = false;
    switch (outcome.kind) {
        case ProcessOutcome::kFailedToStart:
            return report("プログラム " + named + " を起動出来ません。(" + outcome.detail.toStdString() +
                          ")");
        case ProcessOutcome::kCrashed:
            return report("プログラム " + named + " が異常終了しました。");
        case ProcessOutcome::kExited:
            break;
    }
    if (outcome.exit_code != 0 && outcome.exit_code != 1)
        return report("プログラム " + named + " が終了コード " + std::to_string(outcome.exit_code) +
                      " で終了しました。");
    exit_code = outcome.exit_code;
    return true;
}

void Form1::StorePagesForResults() {
    // Sets the current folder to the program folder, stores the pages into the design and writes
    // it as the EDT files; the write status is not checked here.
    QDir::setCurrent(QString::fromStdString(design_->app_path));
    StoreAllPages();
    int status = 0;
    WriteDesignFiles(*design_, "EDT", 1, status, services_.prompt);
}

void Form1::cal_Click() {
    DesignData& d = *design_;
    StorePagesForResults();
    // A difference between the EDT files just written and the ORG files brings up the save
    // question; Cancel ends the command before anything is run.
    if (DesignFilesDiffer(d, "EDT", "ORG")) {
        const int answer = services_.prompt.show("検討条件が更新されています。保存しますか？", "保存確認",
                                                 MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2);
        if (answer == IDCANCEL) return;
        // The run goes on whatever the save did: the design stays in the window.
        if (answer == IDYES) {
            // An untitled design is saved through the save-as command; a named one is saved in
            // place.
            if (dlg1_FileName != QString::fromUtf8(kUntitled))
                save_Click();
            else
                add_save_Click();
        }
    }
    // Refused like the checks of the calculation files: nothing deleted, nothing started.
    const std::string missing = MissingBlocksText(d);
    if (!missing.empty()) {
        services_.prompt.show(missing, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    int status = 0;
    // The design is written again as the CAL files. A negative status stops the command before the
    // old results are deleted.
    WriteDesignFiles(d, "CAL", 1, status, services_.prompt);
    if (status < 0) return;
    const QString app_path = QString::fromStdString(d.app_path);
    // Results of the previous run are removed first, so no file left over from it can be taken for
    // this run's.
    DeleteResultFiles(app_path);

    const std::filesystem::path folder(d.app_path);
    SetWindowEnabled(false);
    bool chain_done = true;
    for (const char* engine : kEngineChain) {
        // Named before it starts: a run that ends anywhere short of the last engine is known as stopped.
        if (!MarkEngineStarting(folder, engine)) {
            services_.prompt.show(std::string("計算状態ﾌｧｲﾙ(") + kRunStateFile + ")に書き込み出来ません。",
                                  kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
            chain_done = false;
            break;
        }
        int code = 0;
        // A start failure, a crash, an unexpected exit code or exit code 1 all end the chain, and
        // the later engines are not started.
        if (!RunAndWait(QString::fromLatin1(engine), {}, code) || code != 0) {
            chain_done = false;  // exit code 1: the engine has shown its own message
            break;
        }
    }
    // Only a chain in which every engine exited with 0 is marked finished; otherwise the last
    // engine marked as starting stays recorded.
    if (chain_done) MarkChainFinished(folder);
    SetWindowEnabled(true);
    activateWindow();
    if (!chain_done) return;
    Form6 results(d, services_, this);
    services_.dialogs.exec(results);
}

bool Form1::ResultsAvailable(const char* result_file, const char* missing_text, const char* changed_text,
                             const char* title, const char* stopped_text) {
    // Pages are stored first so the EDT files hold the current edits for the comparison with CAL
    // below.
    StorePagesForResults();
    const DesignData& d = *design_;
    const std::optional<RunStop> stop = LastRunStop(d.app_path);
    const std::string stopped = stop ? RunStopText(*stop) + "\n" : std::string();
    if (!QFileInfo(QDir(QString::fromStdString(d.app_path)).filePath(QString::fromLatin1(result_file)))
             .isFile()) {
        // When the result file is missing, the missing text is shown, preceded by the stop text if
        // the last run stopped, and the method returns false.
        services_.prompt.show(stopped + missing_text, title, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // What the run left is not all of its results: said before anything is shown or printed.
    if (stop) services_.prompt.show(stopped + stopped_text, title, MB_OK | MB_ICONEXCLAMATION);
    // CAL holds what the last run read and EDT holds the design as now edited. A difference only
    // informs the user; the method still returns true.
    if (DesignFilesDiffer(d, "CAL", "EDT"))
        services_.prompt.show(std::string("前回の計算よりデータが更新されています。\n") + changed_text, title,
                              MB_OK | MB_ICONINFORMATION);
    return true;
}

void Form1::ans_Click() {
    if (!ResultsAvailable("CAL_ANZ.DAT", "未計算の為、表示する結果はありません。",
                          "前回の計算結果の表示します。", "結果表示", "中断までの結果を表示します。"))
        return;
    Form6 results(*design_, services_, this);
    services_.dialogs.exec(results);
}

void Form1::hensin_Click() {
    if (!ResultsAvailable("CAL_HEN.DAT", "未計算の為、偏心傾斜による検討は出来ません。",
                          "前回の計算結果を使って検討をします。", "偏心傾斜",
                          "中断までの結果を使って検討をします。"))
        return;
    // Here the presence of CAL_HEN.DAT is checked, where the other two commands check CAL_ANZ.DAT.
    ShowEccentricCheck();
}

void Form1::printout_Click() {
    if (!ResultsAvailable("CAL_ANZ.DAT", "未計算の為、印刷する帳票はありません。",
                          "前回の計算結果の印刷を行います。", "帳票印刷",
                          "中断までに作られた帳票だけを印刷します（計算のまとめはありません）。"))
        return;
    SetWindowEnabled(false);
    int code = 0;
    // The window is disabled while the report viewer runs. Its exit code, and any failure already
    // reported by RunAndWait, do not change what follows.
    RunAndWait(QStringLiteral("VODARUZ2"), {QStringLiteral("/PDTOPEN")}, code);
    SetWindowEnabled(true);
}

}  // namespace kova
