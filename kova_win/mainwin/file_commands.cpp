// The file commands of the main window: New, Open, Save, Save As and the recent files.
#include <QDir>
#include <QFileInfo>

#include "kova_win/design/design_files.h"
#include "kova_win/mainwin/main_window.h"

namespace kova {
namespace {

const char* const kProjectFilter = "ﾃﾞｰﾀ ﾌｧｲﾙ (*.msj)|*.msj";

}  // namespace

QString Form1::TitleOf(const QString& path) {
    return QFileInfo(path).fileName().section('.', 0, 0);
}

bool Form1::save_Click() {
    StoreVisiblePage();
    if (dlg1_FileName == QString::fromUtf8(kUntitled)) return add_save_Click();
    DesignData& d = *design_;
    int status = 0;
    WriteDesignFiles(d, d.file_base, 0, status, services_.prompt);
    if (status < 0) return false;
    QDir::setCurrent(QString::fromStdString(d.app_path));
    WriteDesignFiles(d, "ORG", 1, status, services_.prompt);
    return true;
}

bool Form1::add_save_Click() {
    StoreVisiblePage();
    QString path = services_.files.save_file(this, QString::fromUtf8(kProjectFilter), dlg1_FileName);
    if (path.isEmpty()) return false;
    // The project pair is the chosen name less its extension; a name typed without one gets it.
    if (!path.endsWith(QStringLiteral(".msj"), Qt::CaseInsensitive)) path += QStringLiteral(".msj");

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
    return true;
}

}  // namespace kova
