#include "kova_win/forms/qt_translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>
#include <utility>

namespace kova {

void UseJapaneseLocale() {
    // Qt takes its system locale from the environment once, when it is first asked for it; the file
    // dialogs format their dates with that locale, not with the default one.
    const bool had = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray kept = qgetenv("LC_ALL");
    qputenv("LC_ALL", "ja_JP.UTF-8");
    QLocale::system();
    if (had)
        qputenv("LC_ALL", kept);
    else
        qunsetenv("LC_ALL");
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

bool InstallQtTranslations(QCoreApplication& app) {
    // Lives as long as the application.
    auto* qt_texts = new QTranslator(&app);
    if (!qt_texts->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt_texts;
        return false;
    }
    return app.installTranslator(qt_texts);
}

void FitFileDialogColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;  // the desktop's own dialog
    const QFontMetrics fm(view->font());
    const int margin = 2 * fm.horizontalAdvance(QLatin1Char('w'));
    const QString type = QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
    const QString date =
        QLocale::system().toString(QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59)), QLocale::ShortFormat);
    QHeaderView* header = view->header();
    for (auto [column, text] : {std::pair{2, type}, std::pair{3, date}})
        if (column < header->count())
            header->resizeSection(column,
                                  std::max(header->sectionSize(column), fm.horizontalAdvance(text) + margin));
    // Wide enough for every column beside the side bar, so that no date is cut off behind a scroll bar.
    const QWidget* sidebar = dialog.findChild<QWidget*>(QStringLiteral("sidebar"));
    const int wanted = header->length() + (sidebar ? sidebar->sizeHint().width() : 0) + 6 * margin;
    const QSize size = dialog.sizeHint();
    dialog.resize(std::max(size.width(), wanted), size.height());
}

QString RunFileDialog(QWidget* owner, const QString& title, const QString& proposed, const QString& filter,
                      bool save, bool hide_filter_details) {
    QFileDialog dialog(owner, title, proposed, filter);
    if (hide_filter_details) dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    FitFileDialogColumns(dialog);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.selectedFiles().value(0);
}

}  // namespace kova
