#include "kova_win/forms/qt_translations.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include "forms_test_kit.h"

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

}  // namespace
}  // namespace kova::test
