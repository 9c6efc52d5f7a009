#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>

#include "../design/design_test_kit.h"
#include "forms_test_kit.h"
#include "kova_win/design/user_prompt.h"
#include "kova_win/forms/help_viewer.h"
#include "kova_win/forms/message_box_prompt.h"

namespace kova::test {
namespace {

// The help opens the program folder's help file; a folder without one is said so in a box, and the
// desktop is never handed a name it cannot find.
TEST(HelpContents, OpenTheProgramFoldersFileOrSayThatThereIsNone) {
    TempFolder folder;
    const QString app_path = QString::fromStdString(folder.path().string());
    {
        SCOPED_TRACE("no help file");
        RecordingHelpViewer viewer;
        RecordingPrompt prompt;
        ShowHelpContents(viewer, prompt, app_path, nullptr);
        EXPECT_TRUE(viewer.opened.empty());
        ASSERT_EQ(prompt.boxes.size(), 1u);
        EXPECT_EQ(prompt.boxes[0].text, "ヘルプファイル(KOVA_WIN.HLP)がプログラムのフォルダにありません。");
        EXPECT_EQ(prompt.boxes[0].title, kApplicationTitle);
        EXPECT_EQ(prompt.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
    }
    {
        SCOPED_TRACE("a folder under the help file's name");
        std::filesystem::create_directory(folder / "KOVA_WIN.HLP");
        RecordingHelpViewer viewer;
        RecordingPrompt prompt;
        ShowHelpContents(viewer, prompt, app_path, nullptr);
        EXPECT_TRUE(viewer.opened.empty());
        EXPECT_EQ(prompt.boxes.size(), 1u);
        std::filesystem::remove(folder / "KOVA_WIN.HLP");
    }
    write_bytes(folder / "KOVA_WIN.HLP", "help");
    const QString in_folder = QString::fromStdString((folder / "KOVA_WIN.HLP").string());
    for (const QString& path : {app_path, app_path + "/"}) {  // one separator only
        SCOPED_TRACE(path.toStdString());
        RecordingHelpViewer viewer;
        RecordingPrompt prompt;
        ShowHelpContents(viewer, prompt, path, nullptr);
        EXPECT_TRUE(prompt.boxes.empty());
        ASSERT_EQ(viewer.opened.size(), 1u);
        EXPECT_EQ(viewer.opened[0], in_folder);
    }
}

// A box of each kind shows its caption, text, icon and default button and answers with the button
// pressed.
TEST(MessageBoxPromptTest, ShowsTheBoxOfTheStyleAndAnswersTheButtonPressed) {
    test_app();
    struct Case {
        unsigned style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton default_button;
        QMessageBox::StandardButton press;
        int answer;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONEXCLAMATION, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, IDOK},
        {MB_OK | MB_ICONERROR, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, IDOK},
        {MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2, QMessageBox::Information, QMessageBox::No,
         QMessageBox::Cancel, IDCANCEL},
        {MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2, QMessageBox::Information, QMessageBox::No,
         QMessageBox::Yes, IDYES},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, QMessageBox::Yes, QMessageBox::No, IDNO},
        {MB_OKCANCEL, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Cancel, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        bool seen = false;
        when_shown<QMessageBox>([&](QMessageBox* box) {
            seen = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("保存確認"));
            EXPECT_EQ(box->text(), QStringLiteral("一行目\n二行目"));
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.default_button));
            box->button(c.press)->click();
        });
        MessageBoxPrompt prompt;
        EXPECT_EQ(prompt.show("一行目\n二行目", "保存確認", c.style), c.answer);
        EXPECT_TRUE(seen);
    }
}

// Qt's box would wrap a long Japanese line wherever a character ends ("下さ" / "い。"). Each line of the
// text stands whole on one line of the box; only a line too wide for the screen is broken, and then
// after the end of a sentence.
TEST(MessageBoxPromptTest, BreaksJapaneseLinesOnlyBetweenSentences) {
    test_app();
    const QString sentence = QStringLiteral("改良土ブロックが登録されていません。");
    const struct {
        QString text;
        bool broken;
    } cases[] = {
        {QStringLiteral("壁体ブロックが登録されていません。上部工で壁体ブロックを登録して下さい。\n"
                        "改良土ブロックが登録されていません。改良体で改良土ブロックを登録して下さい。"),
         false},
        {sentence.repeated(8), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        bool seen = false;
        when_shown<QMessageBox>([&](QMessageBox* box) {
            seen = true;
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            const QStringList lines = box->text().split(QLatin1Char('\n'));
            EXPECT_EQ(lines.join(QString()), QString(c.text).remove(QLatin1Char('\n')));
            if (c.broken) {
                EXPECT_GT(lines.size(), 1);
                for (const QString& line : lines) EXPECT_TRUE(line.endsWith(sentence)) << line.toStdString();
            } else {
                EXPECT_EQ(box->text(), c.text);
            }
            // As wide as its longest line: nothing left for Qt to wrap.
            QLabel whole(box->text());
            whole.setFont(label->font());
            whole.setIndent(label->indent());
            whole.setMargin(label->margin());
            whole.setContentsMargins(label->contentsMargins());
            EXPECT_GE(label->width(), whole.sizeHint().width());
            box->button(QMessageBox::Ok)->click();
        });
        MessageBoxPrompt prompt;
        prompt.show(c.text.toStdString(), "ミルドア処理－係船岸", MB_OK | MB_ICONEXCLAMATION);
        EXPECT_TRUE(seen);
    }
}

}  // namespace
}  // namespace kova::test
