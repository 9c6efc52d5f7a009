/*
 * Checks the main window's menus and toolbar against the scripted services of MainWindowTest.
 * Captions and titles are read back from each QMenu, and the toolbar buttons by index with their
 * tips and icons. The commands that those buttons and the help and version items start are seen
 * through what the services record: message boxes, file-dialog calls, opened help files and dialog
 * actions. Each test loads the form first, except that the version test writes SYSVER.DAT before
 * loading, because the version shown is read from that file.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include "kova_win/mainwin/about_box.h"
#include "kova_win/mainwin/splash_window.h"
#include "main_window_test_kit.h"
#include "runnable_design.h"

namespace kova::test {
namespace {

using Menus = MainWindowTest;

// A separator is written as "-", so each menu compares as one flat list with its separators in
// place.
std::vector<std::string> captions(const QMenu* menu) {
    std::vector<std::string> out;
    for (const QAction* a : menu->actions()) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return out;
}

TEST_F(Menus, TheMenuBarInFull) {
    ASSERT_TRUE(load());
    EXPECT_EQ(captions(form->mnu_file),
              (std::vector<std::string>{"新規作成（&N）", "開く（&O）", "-", "上書き保存（&S）",
                                        "名前を付けて保存（&A）", "-", "帳票印刷（&P）", "-", "RecentFile1",
                                        "RecentFile2", "RecentFile3", "RecentFile4", "RecentFile5", "-",
                                        "システムの終了"}));
    // All six recent-file entries, indexes 0 to 5, start hidden on a fresh load even though five
    // of them have captions.
    for (int i = 0; i <= 5; ++i) EXPECT_FALSE(form->mnuRecentFile[i]->isVisible()) << i;
    EXPECT_EQ(captions(form->mnu_opt), (std::vector<std::string>{"カスタマイズ"}));
    EXPECT_EQ(captions(form->mnu_dsp), (std::vector<std::string>{"全体", "拡大", "縮小"}));
    EXPECT_EQ(captions(form->mnu_inp), (std::vector<std::string>{"設計条件", "本体工", "改良体", "地表面",
                                                                 "支持層", "土圧作用点", "寸法線"}));
    EXPECT_EQ(captions(form->mnu_cal),
              (std::vector<std::string>{"実行", "結果表示", "-", "偏心傾斜による検討"}));
    EXPECT_EQ(captions(form->mnu_hlp),
              (std::vector<std::string>{"ミルドア処理システムのヘルプ", "-", "ﾊﾞｰｼﾞｮﾝ情報(&A)"}));
    std::vector<std::string> tops;
    for (QMenu* m :
         {form->mnu_file, form->mnu_opt, form->mnu_dsp, form->mnu_inp, form->mnu_cal, form->mnu_hlp})
        tops.push_back(m->title().toStdString());
    EXPECT_EQ(tops, (std::vector<std::string>{"ファイル", "オプション", "表示", "データ入力", "安定計算",
                                              "ヘルプ"}));
}

TEST_F(Menus, TheToolbarButtonsAndTheirTips) {
    ASSERT_TRUE(load());
    // tips is indexed by button number, with index 0 unused; an empty tip at 4, 7 or 11 marks a
    // separator, which has no button.
    const std::vector<std::string> tips = {"", "新規",   "開く", "上書き保存", "", "計算",  "印刷",
                                           "", "全表示", "拡大", "縮小",       "", "ヘルプ"};
    for (int i = 1; i <= 12; ++i) {
        if (tips[i].empty()) {
            EXPECT_EQ(form->toolbar_button[i], nullptr) << i;
            continue;
        }
        ASSERT_NE(form->toolbar_button[i], nullptr) << i;
        EXPECT_EQ(form->toolbar_button[i]->toolTip().toStdString(), tips[i]);
        EXPECT_FALSE(form->toolbar_button[i]->icon().isNull()) << i;
    }
    // 420 twips is 28 pixels at the 15 twips a pixel of the layout.
    EXPECT_EQ(TwipsOf(form->Toolbar1).height, 420);
}

TEST_F(Menus, ToolbarButtonsRunTheirCommands) {
    ASSERT_TRUE(load());
    // Button 1 starts a new design, so the title ends in the untitled name.
    form->Toolbar1_ButtonClick(1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ミルドア処理システム－係船岸 - 無題"));
    form->Toolbar1_ButtonClick(2);
    ASSERT_EQ(svc.files.calls.size(), 1u);
    EXPECT_FALSE(svc.files.calls[0].save);
    form->Toolbar1_ButtonClick(3);  // an untitled project: Save As
    ASSERT_EQ(svc.files.calls.size(), 2u);
    EXPECT_TRUE(svc.files.calls[1].save);

    // Button 6 prints, and with nothing computed there is nothing to print.
    form->Toolbar1_ButtonClick(6);
    EXPECT_EQ(svc.prompt.boxes.back().text, "未計算の為、印刷する帳票はありません。");
    form->Toolbar1_ButtonClick(5);  // a new design has no block to run
    EXPECT_EQ(svc.prompt.boxes.back().text,
              "壁体ブロックが登録されていません。上部工で壁体ブロックを登録して下さい。\n"
              "改良土ブロックが登録されていません。改良体で改良土ブロックを登録して下さい。");
    // The calculation file is written only once the design has blocks, and it is written before
    // the missing engine is reported.
    EXPECT_FALSE(fs::exists(folder / "KOVAJKN.CAL"));
    give_runnable_blocks(*form, svc.prompt);
    form->Toolbar1_ButtonClick(5);  // no engine in the folder
    EXPECT_EQ(svc.prompt.boxes.back().text, "プログラム ZUMELTO がプログラムのフォルダにありません。");
    EXPECT_TRUE(fs::exists(folder / "KOVAJKN.CAL"));

    // Buttons 9 and 10 set bs_mode to 1 and 2 and stay checked; button 8 sets it back to 0,
    // scrolls the horizontal bar home and is left unchecked.
    form->Toolbar1_ButtonClick(9);
    EXPECT_EQ(form->bs_mode, 1);
    EXPECT_TRUE(form->toolbar_button[9]->isChecked());
    form->Toolbar1_ButtonClick(10);
    EXPECT_EQ(form->bs_mode, 2);
    EXPECT_TRUE(form->toolbar_button[10]->isChecked());
    form->hsb_gm->setValue(5);
    form->Toolbar1_ButtonClick(8);
    EXPECT_EQ(form->bs_mode, 0);
    EXPECT_EQ(form->hsb_gm->value(), 0);
    EXPECT_FALSE(form->toolbar_button[8]->isChecked());

    form->Toolbar1_ButtonClick(12);
    EXPECT_EQ(svc.prompt.boxes.back().text,
              "ヘルプファイル(KOVA_WIN.HLP)がプログラムのフォルダにありません。");

    // Separators and unknown indexes do nothing.
    const std::size_t boxes = svc.prompt.boxes.size(), files = svc.files.calls.size();
    // 0, 4, 7 and 11 are the separator slots and 13 is past the last button.
    for (int i : {0, 4, 7, 11, 13}) form->Toolbar1_ButtonClick(i);
    EXPECT_EQ(svc.prompt.boxes.size(), boxes);
    EXPECT_EQ(svc.files.calls.size(), files);
    EXPECT_EQ(form->bs_mode, 0);
}

TEST_F(Menus, HelpOpensTheHelpFileOfTheProgramFolder) {
    ASSERT_TRUE(load());
    form->help_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "ヘルプファイル(KOVA_WIN.HLP)がプログラムのフォルダにありません。");
    EXPECT_EQ(svc.prompt.boxes[0].style, 48u);
    EXPECT_TRUE(svc.help.opened.empty());

    write_bytes(folder / "KOVA_WIN.HLP", "help");
    form->help_Click();
    ASSERT_EQ(svc.help.opened.size(), 1u);
    EXPECT_EQ(svc.help.opened[0].toStdString(), (folder / "KOVA_WIN.HLP").string());
    // With the file present, help opens it and shows no further box.
    EXPECT_EQ(svc.prompt.boxes.size(), 1u);
}

TEST_F(Menus, TheVersionBoxAndTheSplashShowTheSameVersion) {
    // The file holds the version text in quotes, encoded as CP932.
    write_bytes(folder / "SYSVER.DAT", cp932_file({"\"3.1, 改訂\""}));
    ASSERT_TRUE(load());
    QString version, title;
    // The dialog action stands in for the modal run: it reads the box, presses OK and hands back
    // the dialog's result.
    svc.dialogs.actions["frmAbout"] = [&](QDialog& d) {
        auto& box = static_cast<frmAbout&>(d);
        version = box.lblVersion->text();
        title = box.windowTitle();
        EXPECT_TRUE(box.cmdOK->isDefault());
        box.cmdOk_Click();
        return box.result();
    };
    form->ver_Click();
    EXPECT_EQ(svc.dialogs.shown, (std::vector<QString>{"frmAbout"}));
    // The label puts "ﾊﾞｰｼﾞｮﾝ " before the text without its quotes.
    EXPECT_EQ(version, QStringLiteral("ﾊﾞｰｼﾞｮﾝ 3.1, 改訂"));
    EXPECT_EQ(title, QStringLiteral("ミルドア処理－係船岸のﾊﾞｰｼﾞｮﾝ情報"));

    // The splash is built from the design's sys_ver, which Form_Load filled from the same file.
    frmSplash splash(QString::fromStdString(form->design().sys_ver));
    EXPECT_EQ(splash.lblVersion->text(), version);
    EXPECT_EQ(splash.lblProductName->text(), QStringLiteral("ミルドア処理－係船岸"));
    EXPECT_EQ(splash.size(), QSize(320, 200));
}

}  // namespace
}  // namespace kova::test
