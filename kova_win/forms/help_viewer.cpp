/*
 * Finds the help file in the program folder and hands it to the viewer, or tells the user in a box
 * when it is not there.
 */
#include "kova_win/forms/help_viewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "kova_win/design/user_prompt.h"

namespace kova {

void DesktopHelpViewer::open(const QString& help_file, QWidget*) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(help_file));
}

void ShowHelpContents(HelpViewer& viewer, UserPrompt& prompt, const QString& app_path, QWidget* owner) {
    const QString help_file = QDir(app_path).filePath(QString::fromLatin1(kHelpFileName));
    // A folder that has the help file's name fails this test as well.
    if (!QFileInfo(help_file).isFile()) {
        prompt.show(kHelpFileMissing, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    viewer.open(help_file, owner);
}

}  // namespace kova
