#include "kova_win/forms/qt_translations.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <cstdlib>

#include "forms_test_kit.h"
#include "kova_win/forms/controls.h"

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
