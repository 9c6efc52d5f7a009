// Start-up and shut-down of the main window.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

#include "kova_win/design/design_files.h"
#include "kova_win/design/system_version_file.h"
#include "kova_win/mainwin/main_window.h"
#include "kova_win/mainwin/result_files.h"
#include "kova_win/mainwin/splash_window.h"
#include "kova_win/pages/design_conditions_page.h"

namespace kova {
namespace {

constexpr const char* kLockFileName = "KOVA_WIN.LCK";

std::string UnwritableFolderText(const std::string& app_path) {
    return "プログラムのフォルダ(" + app_path + ")に書き込み出来ません。";
}

}  // namespace

bool Form1::ProgramFolderWritable() {
    const QString app_path = QString::fromStdString(design_->app_path);
    // The work files, the custom data and every result file are made there; a file that can be made
    // and removed again says so whoever runs the program, root included.
    QTemporaryFile probe(QDir(app_path).filePath(QStringLiteral("KOVA_WIN.XXXXXX")));
    // The probe file is removed when probe goes out of scope, so a successful check leaves nothing
    // behind.
    if (probe.open()) return true;
    services_.prompt.show(UnwritableFolderText(design_->app_path), kApplicationTitle, MB_OK | MB_ICONERROR);
    return false;
}

bool Form1::TakeInstanceLock() {
    const QString app_path = QString::fromStdString(design_->app_path);
    instance_lock_ = std::make_unique<QLockFile>(QDir(app_path).filePath(QString::fromLatin1(kLockFileName)));
    // Held for as long as the program runs; a lock left by a crashed instance is taken over.
    instance_lock_->setStaleLockTime(0);
    // tryLock(0) does not wait: it either takes the lock at once or fails.
    if (instance_lock_->tryLock(0)) return true;
    // LockFailedError means another process holds the lock; any other error is reported as an
    // unwritable folder.
    if (instance_lock_->error() == QLockFile::LockFailedError) {
        // With second_instance set, Form_QueryUnload returns false at once, so this window closes
        // without writing or comparing design files.
        second_instance = true;
        services_.prompt.show("このアプリケーションは既に起動しています。", "ロードエラー",
                              MB_OK | MB_ICONERROR);
    } else {
        services_.prompt.show(UnwritableFolderText(design_->app_path), kApplicationTitle,
                              MB_OK | MB_ICONERROR);
    }
    // On failure the lock object is discarded, so instance_lock_ holds a value only while the lock
    // is held.
    instance_lock_.reset();
    return false;
}

void Form1::ShowSplashBriefly() {
    frmSplash splash(QString::fromStdString(design_->sys_ver));
    splash.show();
    splash.repaint();
    // Events are processed once, without user input, so the splash is drawn before it closes; it
    // lives on the stack and is shown for no longer than this call.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    splash.close();
}

bool Form1::Form_Load(const QString& command_line) {
    // The lock is tried only after the folder has proved writable; either failure stops the start
    // before the design or the result files are touched.
    if (!ProgramFolderWritable() || !TakeInstanceLock()) return false;

    DesignData& d = *design_;
    const QString app_path = QString::fromStdString(d.app_path);
    d.cmd_line = command_line.trimmed().toStdString();
    view_width = 6795;
    view_height = 6375;
    // From here on, relative file names such as the work files resolve against the program folder.
    QDir::setCurrent(app_path);
    // The version is read before the splash is shown, because the splash displays it.
    d.sys_ver = ReadSystemVersion(std::filesystem::path(d.app_path) / "SYSVER.DAT");
    ShowSplashBriefly();

    // 800 by 600 pixels, centred on the screen.
    const QSize screen = services_.screen.screen_pixels();
    resize(800, 600);
    move((screen.width() - 800) / 2, (screen.height() - 600) / 2);
    // Form_Resize takes twips, so the 800 by 600 pixel size is converted through kTwipsPerPixel.
    Form_Resize(800 * kTwipsPerPixel, 600 * kTwipsPerPixel);

    GetRecentFiles();

    tabs = 7;
    for (InputPage* p : tab_gm) {
        // Page 0 sits at left 120 twips and every other page at 7380; all pages are hidden and
        // disabled, then only page 0 is enabled and shown.
        SetTwips(p, {p->index() == 0 ? 120 : 7380, 1020, TwipsOf(p).width, TwipsOf(p).height});
        p->hide();
        p->setEnabled(false);
    }
    setWindowTitle(QString::fromUtf8(kMainCaption));
    tab_gm[0]->setEnabled(true);
    tab_gm[0]->show();
    tab_no = 0;

    DeleteResultFiles(app_path);
    ResetDesignData(d);
    ShowAllPages();
    StoreAllPages();
    int status = 0;
    // The 'ORG' files are the baseline that Form_QueryUnload compares its 'EDT' files against;
    // status is filled by the call but not read here.
    WriteDesignFiles(d, "ORG", 1, status, services_.prompt);

    dlg1_FileName = QString::fromUtf8(kUntitled);
    d.file_path = kUntitled;
    // Only the switch /td, in any letter case and after trimming, shows the otherwise hidden check
    // box and its label.
    if (QString::fromStdString(d.cmd_line).toLower() == QStringLiteral("/td")) {
        design_conditions_page->chk_gm1_2->show();
        design_conditions_page->lbl_gm1[27]->show();
    }
    return true;
}

// Returns true to keep the window open and false to let it close.
bool Form1::Form_QueryUnload() {
    // Once a close has been checked, a later close request passes without asking again.
    if (second_instance || closing_checked_) return false;
    DesignData& d = *design_;
    QDir::setCurrent(QString::fromStdString(d.app_path));
    StoreAllPages();
    int status = 0;
    WriteDesignFiles(d, "EDT", 1, status, services_.prompt);
    // The pages are stored and written as 'EDT' files; only a difference from 'ORG' raises the
    // question, whose default button is No.
    if (DesignFilesDiffer(d, "EDT", "ORG")) {
        const int answer = services_.prompt.show("検討条件が更新されています。保存しますか？", "保存確認",
                                                 MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2);
        // Cancel keeps the window and its data.
        if (answer == IDCANCEL) return true;
        if (answer == IDYES) {
            // An untitled design goes through Save As, a named one through Save.
            const bool saved =
                dlg1_FileName != QString::fromUtf8(kUntitled) ? save_Click() : add_save_Click();
            // A cancelled Save As or a failed save keeps the window and its data.
            if (!saved) return true;
        }
    }
    closing_checked_ = true;
    return false;
}

}  // namespace kova
