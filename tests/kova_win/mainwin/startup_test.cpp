#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

#include "design_record/design_items.h"
#include "kova_win/design/bearing_factors.h"
#include "kova_win/design/design_files.h"
#include "kova_win/pages/bearing_layer_page.h"
#include "kova_win/pages/design_conditions_page.h"
#include "main_window_test_kit.h"
#include "tests/engine_kit/unreadable_files.h"

namespace kova::test {
namespace {

using StartUp = MainWindowTest;

TEST_F(StartUp, DeletesTheResultsOfEarlierRunsAndOnlyThose) {
    const std::vector<std::string> stale = {"DM000BLK.PDT", "dmmatome.pdt", "CAL_ANS.DAT", "CAL_ANZ.DAT",
                                            "CAL_HEN.DAT",  "DAT_PRN1.DAT", "DAT_ANS.DAT"};
    const std::vector<std::string> kept = {"CAL_ANS.TXT", "BLKVV_00.PFM", "M_BLKDV.PZK", "CAL_AN10.DAT",
                                           "XDAT_1.DAT",  "KOVAJKN.CAL",  "DUZ_CHEK.TMP"};
    for (const auto& n : stale) write_bytes(folder / n, "x");
    for (const auto& n : kept) write_bytes(folder / n, "x");
    fs::create_directory(folder / "DAT_DIR.DAT");

    ASSERT_TRUE(load());
    for (const auto& n : stale) EXPECT_FALSE(fs::exists(folder / n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(folder / n)) << n;
    EXPECT_TRUE(fs::is_directory(folder / "DAT_DIR.DAT"));
}

TEST_F(StartUp, WritesTheReferencePairOfTheDefaultDesign) {
    ASSERT_TRUE(load());
    TempFolder other;
    auto expected = new_design(other.path());
    expected->body_dim[kBodyDl] =
        (-9999.999 - 9999.999) - expected->body_dim[kBodyDs];  // Dl as page 2 stores it
    int status = 1;
    RecordingPrompt quiet;
    WriteDesignFiles(*expected, "ORG", 1, status, quiet);
    ASSERT_EQ(status, 0);
    for (const char* name : {"KOVAJKN.ORG", "KOVABLK.ORG"})
        EXPECT_EQ(read_bytes(folder / name), read_bytes(other / name)) << name;
    EXPECT_TRUE(svc.prompt.boxes.empty());
}

TEST_F(StartUp, ShowsTheFirstPageOfAnUntitledProject) {
    write_bytes(folder / "SYSVER.DAT", cp932_file({"\"2.1, 第２版\",2006"}));
    ASSERT_TRUE(load());

    EXPECT_EQ(form->windowTitle(), QStringLiteral("ミルドア処理システム－係船岸"));
    EXPECT_EQ(form->dlg1_FileName, QStringLiteral("無題"));
    EXPECT_EQ(form->design().file_path, "無題");
    EXPECT_EQ(form->design().sys_ver, "2.1, 第２版");
    EXPECT_EQ(form->tab_no, 0);
    EXPECT_EQ(form->tabs, 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ShownFlag(form->tab_gm[i]), i == 0) << i;
        EXPECT_EQ(form->tab_gm[i]->isEnabled(), i == 0) << i;
        EXPECT_EQ(TwipsOf(form->tab_gm[i]).left, i == 0 ? 120 : 7380) << i;
        EXPECT_EQ(TwipsOf(form->tab_gm[i]).top, 1020) << i;
    }
    EXPECT_TRUE(form->opt_menu[0]->isChecked());
    EXPECT_FALSE(ShownFlag(form->pic_gm));
    EXPECT_FALSE(form->isVisible());  // never shown: the rules hold without a screen
    // The drawing area as the layout of an 800 x 600 window leaves it.
    EXPECT_EQ(form->view_width, 12000 - 5280 - 60);
    EXPECT_EQ(form->view_height, 9000 - 2625 - 60);
    EXPECT_EQ(form->size(), QSize(800, 600));
    EXPECT_EQ(form->pos(), QPoint((1280 - 800) / 2, (1024 - 600) / 2));
}

TEST_F(StartUp, WithoutVersionFileTheVersionIsEmpty) {
    ASSERT_TRUE(load());
    EXPECT_EQ(form->design().sys_ver, "");
}

// The bearing-factor table is read at start-up and on every change of the friction angle; the version
// text only at start-up. Something other than a regular file in their place (a folder once aborted the
// program, an endless device made it read without end) gives the table's box, or for the version no
// text, and the window goes on. A file that may not be read is refused by the same reader
// (bearing_factors_test).
TEST_F(StartUp, AnInstalledFileThatCannotBeReadGivesItsBoxAndTheWindowGoesOn) {
    for (Unreadable u :
         {Unreadable::folder, Unreadable::fifo, Unreadable::endless_device, Unreadable::empty_device}) {
        SCOPED_TRACE(unreadable_name(u));
        form.reset();
        svc.prompt.boxes.clear();
        fs::remove(folder / "KOVAJKN.ORG");
        ASSERT_TRUE(put_unreadable(folder / "sj_keisu", u));
        ASSERT_TRUE(put_unreadable(folder / "SYSVER.DAT", u));
        form = std::make_unique<Form1>(QString::fromStdString(folder.path().string()), svc.services);
        ASSERT_TRUE(load());
        EXPECT_TRUE(fs::exists(folder / "KOVAJKN.ORG"));
        EXPECT_EQ(form->design().sys_ver, "");
        ASSERT_EQ(svc.prompt.boxes.size(), 1u);
        EXPECT_EQ(svc.prompt.boxes[0].text, kBearingTableReadError);
        // A new angle looks the table up again (the page tells a cause once), and the window goes on.
        form->bearing_layer_page->txt_gm11[3]->setText("33");
        EXPECT_EQ(form->bearing_layer_page->txt_gm11[3]->text(), "33");
        for (const auto& box : svc.prompt.boxes) EXPECT_EQ(box.text, kBearingTableReadError);
    }
}

TEST_F(StartUp, TheTestSwitchShowsItsControls) {
    const std::pair<const char*, bool> cases[] = {
        {"/td", true},  {"  /TD  ", true}, {"/Td", true},   {"/td x", false},
        {"-td", false}, {"", false},       {"/tdx", false},
    };
    for (auto [line, shown] : cases) {
        TempFolder f;
        ScriptedWindowServices s;
        Form1 w(QString::fromStdString(f.path().string()), s.services);
        ASSERT_TRUE(w.Form_Load(QString::fromUtf8(line)));
        EXPECT_EQ(ShownFlag(w.design_conditions_page->chk_gm1_2), shown) << line;
        EXPECT_EQ(ShownFlag(w.design_conditions_page->lbl_gm1[27]), shown) << line;
        EXPECT_EQ(w.design().cmd_line, QString::fromUtf8(line).trimmed().toStdString());
    }
}

TEST_F(StartUp, ASecondInstanceIsRefusedAndEndsWithoutAQuestion) {
    ASSERT_TRUE(load());
    ScriptedWindowServices second_svc;
    Form1 second(QString::fromStdString(folder.path().string()), second_svc.services);
    EXPECT_FALSE(second.Form_Load(QString()));
    ASSERT_EQ(second_svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(second_svc.prompt.boxes[0].text, "このアプリケーションは既に起動しています。");
    EXPECT_EQ(second_svc.prompt.boxes[0].title, "ロードエラー");
    EXPECT_EQ(second_svc.prompt.boxes[0].style, 16u);
    EXPECT_FALSE(second.Form_QueryUnload());
    EXPECT_EQ(second_svc.prompt.boxes.size(), 1u);
    // The first instance's work is untouched, and once it has ended a new start succeeds.
    EXPECT_TRUE(fs::exists(folder / "KOVAJKN.ORG"));
    form.reset();
    ScriptedWindowServices third_svc;
    Form1 third(QString::fromStdString(folder.path().string()), third_svc.services);
    EXPECT_TRUE(third.Form_Load(QString()));
}

TEST_F(StartUp, AProgramFolderThatCannotBeWrittenIsReported) {
    const fs::path gone = folder / "gone";
    Form1 w(QString::fromStdString(gone.string()), svc.services);
    EXPECT_FALSE(w.Form_Load(QString()));
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "プログラムのフォルダ(" + gone.string() + ")に書き込み出来ません。");
    EXPECT_EQ(svc.prompt.boxes[0].style, 16u);
    EXPECT_FALSE(w.second_instance);
    EXPECT_FALSE(fs::exists(gone));
}

}  // namespace
}  // namespace kova::test
