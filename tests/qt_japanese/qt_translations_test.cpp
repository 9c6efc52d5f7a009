#include "qt_japanese/qt_translations.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTreeView>
#include <cstdlib>

#include "kova_win/forms/controls.h"
#include "kova_win/forms/qt_window_services.h"
#include "tests/kova_win/forms/forms_test_kit.h"

namespace kova::test {
namespace {

// The standard buttons of Qt's own dialogs speak Japanese once the translations are in.
TEST(QtTranslations, StandardButtonsSpeakJapanese) {
    test_app();
    ASSERT_TRUE(InstallQtTranslations(*QCoreApplication::instance()));
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
}

// Texts that Qt's Japanese catalogue lacks: the kind of a folder in the file dialogs, the double-sided
// options of the print dialog.
TEST(QtTranslations, TheTextsTheCatalogueLacksSpeakJapaneseToo) {
    test_app();
    InstallQtTranslations(*QCoreApplication::instance());
    QFileIconProvider kinds;
    EXPECT_EQ(kinds.type(QFileInfo(QDir::tempPath())), QStringLiteral("フォルダ"));
    EXPECT_EQ(kinds.type(QFileInfo(QStringLiteral("/"))), QStringLiteral("ドライブ"));
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Double Sided Printing"),
              QStringLiteral("両面印刷"));
    // What the catalogue has is still its own.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Folder"), QStringLiteral("フォルダ"));
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Date Modified"), QStringLiteral("更新日"));
}

// The size, type and date columns of Qt's own file dialog are wide enough for their texts in Qt's
// locale.
TEST(QtFileDialog, ColumnsFitTheirTexts) {
    test_app();
    QFileDialog dialog(nullptr, QString(), QString(), QtFilterOf(QStringLiteral("ﾃﾞｰﾀ ﾌｧｲﾙ (*.msj)|*.msj")));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    const QFontMetrics fm(view->font());
    const QString type = QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
    const QString date =
        QLocale::system().toString(QDateTime(QDate(2026, 12, 12), QTime(22, 37, 26)), QLocale::ShortFormat);
    const QString size = QLocale::system().formattedDataSize(2470);
    const int name_width = view->header()->sectionSize(0);
    FitFileDialogColumns(dialog);
    EXPECT_GT(view->header()->sectionSize(1), fm.horizontalAdvance(size));
    EXPECT_GT(view->header()->sectionSize(2), fm.horizontalAdvance(type));
    EXPECT_GT(view->header()->sectionSize(3), fm.horizontalAdvance(date));
    EXPECT_EQ(view->header()->sectionSize(0), name_width);
    // The places of the side bar keep their whole names.
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    ASSERT_GT(sidebar->model()->rowCount(), 0);
    for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
        const QString place = sidebar->model()->index(row, 0).data().toString();
        EXPECT_GT(sidebar->minimumWidth(),
                  QFontMetrics(sidebar->font()).horizontalAdvance(place) + sidebar->iconSize().width())
            << place.toStdString();
    }
}

// Qt's system locale is fixed once per process, so this runs in a process of its own: a user whose
// locale writes numbers with "," gets Japanese dates in Qt's dialogs, while the program's numbers keep
// their "." and the programs it starts get the user's environment.
TEST(QtLocale, JapaneseForQtNumbersKeepTheirPoint) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qputenv("LANG", "de_DE.UTF-8");
            qunsetenv("LC_ALL");
            UseJapaneseLocale();
            test_app();
            const QDateTime when(QDate(2026, 12, 12), QTime(9, 5));
            const bool ok = QLocale::system().language() == QLocale::Japanese &&
                            QLocale::system().toString(when, QLocale::ShortFormat) == "2026/12/12 9:05" &&
                            QLocale().language() == QLocale::Japanese && qgetenv("LANG") == "de_DE.UTF-8" &&
                            !qEnvironmentVariableIsSet("LC_ALL") &&
                            ReadNumber(QStringLiteral("2.5")) == 2.5 &&
                            FormatPattern(-1234.5, "###0.000") == "-1234.500" &&
                            QString::number(2.5) == "2.5" && QStringLiteral("0.25").toDouble() == 0.25;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kova::test
