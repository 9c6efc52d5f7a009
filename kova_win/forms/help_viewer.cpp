#include "kova_win/forms/help_viewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kova {

QString HelpFilePath(const QString& app_path) {
    const QString in_folder = QDir(app_path).filePath(QString::fromLatin1(kHelpFileName));
    if (QFileInfo(in_folder).isFile()) return in_folder;
    return QString::fromLatin1(kHelpFileName);
}

void DesktopHelpViewer::open(const QString& help_file, QWidget*) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(help_file));
}

void ShowHelpContents(HelpViewer& viewer, const QString& app_path, QWidget* owner) {
    viewer.open(HelpFilePath(app_path), owner);
}

}  // namespace kova
