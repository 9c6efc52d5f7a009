#include "qt_japanese/qt_translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QListView>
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

namespace {

// The texts that Qt shows in the program's dialogs but its Japanese catalogue lacks: the kinds of the
// file dialog's entries (Qt moved them to a context of their own that the catalogue does not have yet)
// and the double-sided options of the print dialog.
class MissingQtTexts : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int) const override {
        struct Text {
            const char* context;
            const char* source;
            const char* japanese;
        };
        static const Text texts[] = {
            {"QAbstractFileIconProvider", "Drive", "ドライブ"},
            {"QAbstractFileIconProvider", "File", "ファイル"},
            {"QAbstractFileIconProvider", "Folder", "フォルダ"},
            {"QAbstractFileIconProvider", "Shortcut", "ショートカット"},
            {"QAbstractFileIconProvider", "Unknown", "不明"},
            {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
            {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
            {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
            {"QPrintSettingsOutput", "Off", "オフ"},
            {"QPrintSettingsOutput", "Pages", "ページ"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
             "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "ページまたは範囲をカンマで区切って指定します。範囲は二つの数をハイフンでつなぎます。"
             "例: 3,5-7,9 は 3、5、6、7、9 ページを印刷します。"},
        };
        (void)disambiguation;  // each text here has one meaning
        if (!context || !source) return QString();
        for (const Text& t : texts)
            if (qstrcmp(context, t.context) == 0 && qstrcmp(source, t.source) == 0)
                return QString::fromUtf8(t.japanese);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

bool InstallQtTranslations(QCoreApplication& app) {
    // Both live as long as the application. The last installed is asked first; it answers only for
    // its own few texts.
    auto* qt_texts = new QTranslator(&app);
    const bool loaded =
        qt_texts->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded)
        app.installTranslator(qt_texts);
    else
        delete qt_texts;
    app.installTranslator(new MissingQtTexts(&app));
    return loaded;
}

void FitFileDialogColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;  // the desktop's own dialog
    const QFontMetrics fm(view->font());
    const int margin = 2 * fm.horizontalAdvance(QLatin1Char('w'));
    const QString bytes = QLocale::system().formattedDataSize(qint64(999.99 * 1024 * 1024));
    const QString type = QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
    const QString date =
        QLocale::system().toString(QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59)), QLocale::ShortFormat);
    QHeaderView* header = view->header();
    for (auto [column, text] : {std::pair{1, bytes}, std::pair{2, type}, std::pair{3, date}})
        if (column < header->count())
            header->resizeSection(column,
                                  std::max(header->sectionSize(column), fm.horizontalAdvance(text) + margin));
    // The side bar as wide as its places' names ("コンピュータ"), which Qt would cut short.
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (sidebar && sidebar->model()) {
        const QFontMetrics side_fm(sidebar->font());
        int widest = 0;
        for (int row = 0; row < sidebar->model()->rowCount(); ++row)
            widest = std::max(widest,
                              side_fm.horizontalAdvance(sidebar->model()->index(row, 0).data().toString()));
        sidebar->setMinimumWidth(widest + sidebar->iconSize().width() + margin);
    }
    // Wide enough for every column beside the side bar, so that no date is cut off behind a scroll bar.
    const int side = sidebar ? std::max(sidebar->minimumWidth(), sidebar->sizeHint().width()) : 0;
    const int wanted = header->length() + side + 6 * margin;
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
