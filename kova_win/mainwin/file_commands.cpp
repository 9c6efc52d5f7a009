// The file commands of the main window: New, Open, a recent file, Save and Save As, and the return to
// the first page that ends New, Open and a recent file.
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QToolButton>

#include "kova_win/design/design_files.h"
#include "kova_win/design/quay_wall_import.h"
#include "kova_win/forms/tide_case_dialog.h"
#include "kova_win/mainwin/main_window.h"
#include "kova_win/mainwin/result_files.h"
#include "kova_win/pages/earth_pressure_page.h"

namespace kova {
namespace {

const char* const kProjectFilter = "ﾃﾞｰﾀ ﾌｧｲﾙ (*.msj)|*.msj";
const char* const kOpenFilter = "ﾃﾞｰﾀ ﾌｧｲﾙ (*.msj)|*.msj|重力式係船岸ﾃﾞｰﾀ ﾌｧｲﾙ (*.tj2)|*.tj2";

// Passes the reader's boxes on and notes whether one of them reported a fault: the readers show a
// box only when a file could not be read.
class FaultWatch : public UserPrompt {
  public:
    explicit FaultWatch(UserPrompt& inner) : inner_(inner) {}
    int show(std::string_view text, std::string_view title, unsigned style) override {
        const unsigned icon = style & MB_ICON_MASK;
        if (icon == MB_ICONEXCLAMATION || icon == MB_ICONERROR) fault = true;
        return inner_.show(text, title, style);
    }
    bool fault = false;

  private:
    UserPrompt& inner_;
};

}  // namespace

QString Form1::TitleOf(const QString& path) {
    return QFileInfo(path).fileName().section('.', 0, 0);
}

bool Form1::AskToSaveBeforeReplacing() {
    DesignData& d = *design_;
    QDir::setCurrent(QString::fromStdString(d.app_path));
    StoreAllPages();
    int status = 0;
    WriteDesignFiles(d, "EDT", 1, status, services_.prompt);
    if (!DesignFilesDiffer(d, "EDT", "ORG")) return true;
    const int answer = services_.prompt.show("現在開いているデータが保存されていません。保存しますか？",
                                             "保存確認", MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2);
    if (answer == IDCANCEL) return false;
    if (answer == IDYES) {
        // A cancelled Save As or a failed save ends the command: the design it would replace is kept.
        return dlg1_FileName != QString::fromUtf8(kUntitled) ? save_Click() : add_save_Click();
    }
    return true;
}

bool Form1::ReadIntoDesign(const QString& base, bool import) {
    const DesignData& d = *design_;
    auto scratch = std::make_unique<DesignData>();
    scratch->app_path = d.app_path;
    scratch->file_path = d.file_path;
    scratch->file_base = d.file_base;
    scratch->sys_ver = d.sys_ver;
    scratch->cmd_line = d.cmd_line;
    scratch->cst_value = d.cst_value;
    FaultWatch watch(services_.prompt);
    if (import) {
        ResetDesignData(*scratch);
        ImportQuayWallData(*scratch, base.toStdString(), quay_case_, watch,
                           MakeTideCaseDialog(services_.dialogs, this));
    } else {
        ReadProjectFiles(*scratch, base.toStdString(), watch);
    }
    if (watch.fault) return false;
    *design_ = std::move(*scratch);
    return true;
}

void Form1::ReturnToFirstPage(bool update_file_menu) {
    SetStatusText(QString());  // the prompt of the page left ends with it
    tab_gm[tab_no]->hide();
    tab_gm[tab_no]->setEnabled(false);
    tab_no = 0;
    SetValue(opt_menu[0], true);
    pic_gm->hide();
    for (QAbstractButton* passive : {earth_pressure_page->opt_gm4[0], earth_pressure_page->opt_gm5[0]}) {
        SetValue(passive, false);
        SetValue(passive, true);
    }
    ShowAllPages();
    StoreAllPages();
    int status = 0;
    WriteDesignFiles(*design_, "ORG", 1, status, services_.prompt);
    DeleteResultFiles(QString::fromStdString(design_->app_path));
    tab_gm[0]->show();
    tab_gm[0]->setEnabled(true);
    if (update_file_menu) UpdateFileMenu(dlg1_FileName);
    ResetSectionView();
}

void Form1::new_Click() {
    if (!AskToSaveBeforeReplacing()) return;
    setWindowTitle(QString::fromUtf8(kMainCaption) + QStringLiteral(" - ") + QString::fromUtf8(kUntitled));
    ResetDesignData(*design_);
    dlg1_FileName = QString::fromUtf8(kUntitled);
    ReturnToFirstPage(false);
}

void Form1::open_Click() {
    if (!AskToSaveBeforeReplacing()) return;
    const QString proposed = dlg1_FileName == QString::fromUtf8(kUntitled) ? QString() : dlg1_FileName;
    const QString path = services_.files.open_file(this, QString::fromUtf8(kOpenFilter), proposed);
    if (path.isEmpty()) return;
    const bool project = path.endsWith(QStringLiteral(".msj"), Qt::CaseInsensitive);
    const bool import = path.endsWith(QStringLiteral(".tj2"), Qt::CaseInsensitive);
    if (!project && !import) {
        services_.prompt.show("ファイルオープンエラー", "エラー", MB_OK | MB_ICONERROR);
        return;
    }
    const QString base = path.left(path.size() - 4);
    if (!ReadIntoDesign(base, import)) return;

    DesignData& d = *design_;
    d.file_path = path.toStdString();
    d.file_base = base.toStdString();
    // One form of the caption for every command: the title after " - ".
    setWindowTitle(QString::fromUtf8(kMainCaption) + QStringLiteral(" - ") + TitleOf(path));
    // An import is named by its bare title, and is kept out of the recent files.
    dlg1_FileName = import ? TitleOf(path) : path;
    ReturnToFirstPage(project);
}

void Form1::mnuRecentFile_Click(int index) {
    if (index < 1 || index > 5) return;
    if (!AskToSaveBeforeReplacing()) return;
    const QString path = recent_caption_[index];
    const QString base = path.left(path.size() - 4);
    if (!ReadIntoDesign(base, false)) return;

    DesignData& d = *design_;
    dlg1_FileName = path;
    d.file_path = path.toStdString();
    d.file_base = base.toStdString();
    setWindowTitle(QString::fromUtf8(kMainCaption) + QStringLiteral(" - ") + TitleOf(path));
    ReturnToFirstPage(true);
}

bool Form1::save_Click() {
    StoreVisiblePage();
    if (dlg1_FileName == QString::fromUtf8(kUntitled)) return add_save_Click();
    DesignData& d = *design_;
    int status = 0;
    WriteDesignFiles(d, d.file_base, 0, status, services_.prompt);
    if (status < 0) return false;  // reported; the design stays changed
    QDir::setCurrent(QString::fromStdString(d.app_path));
    WriteDesignFiles(d, "ORG", 1, status, services_.prompt);
    return true;
}

bool Form1::add_save_Click() {
    StoreVisiblePage();
    QString path = services_.files.save_file(this, QString::fromUtf8(kProjectFilter), dlg1_FileName);
    if (path.isEmpty()) return false;
    // The project pair is the chosen name less its extension (a name typed without one is the base
    // itself), written with the extensions ".MSJ" and ".MBJ": the window and the recent files name the
    // conditions file as it was written.
    if (path.endsWith(QStringLiteral(".msj"), Qt::CaseInsensitive)) path.chop(4);
    path += QStringLiteral(".MSJ");

    DesignData& d = *design_;
    const QString title = TitleOf(path);
    const std::string kept_title = d.file_title;
    d.file_title = title.toStdString();
    int status = 0;
    WriteDesignFiles(d, path.left(path.size() - 4).toStdString(), 0, status, services_.prompt);
    if (status < 0) {
        // Reported by the writer; the window keeps its project and the design stays changed.
        d.file_title = kept_title;
        return false;
    }
    d.file_path = path.toStdString();
    d.file_base = path.left(path.size() - 4).toStdString();
    dlg1_FileName = path;
    setWindowTitle(QString::fromUtf8(kMainCaption) + QStringLiteral(" - ") + title);
    QDir::setCurrent(QString::fromStdString(d.app_path));
    WriteDesignFiles(d, "ORG", 1, status, services_.prompt);
    UpdateFileMenu(dlg1_FileName);
    return true;
}

}  // namespace kova
