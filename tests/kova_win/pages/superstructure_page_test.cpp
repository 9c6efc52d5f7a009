/*
 * Drives the superstructure page of the main window through its own controls and checks the design
 * data, the dialogs shown and the message boxes. It covers four things: the check point stored
 * when the page is left, registering blocks into the lowest empty of twenty wall-block slots, the
 * register buttons being enabled only in register mode, and the block file written on save. Each
 * test switches to the page with opt_menu_Click(1) first. Dialogs are answered by lambdas stored
 * in svc.dialogs.actions under the dialog's name, and message boxes are only recorded in
 * svc.prompt.boxes.
 */
#include "kova_win/pages/superstructure_page.h"

#include "expected_block_file.h"
#include "kova_win/blocks/polygon_block_dialog.h"
#include "kova_win/blocks/rectangle_block_dialog.h"
#include "kova_win/forms/grid_control.h"
#include "page_test_kit.h"

namespace kova::test {
namespace {

class SuperstructurePageTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // ASSERT_TRUE inside SetUp ends the test before page is taken, so no test runs against a
        // page that failed to load.
        ASSERT_TRUE(load());
        page = form->superstructure_page;
    }
    DesignData& d() { return form->design(); }
    // The rectangle dialog, when shown, takes these texts (name, saturated, wet, submerged, width,
    // height, X, Y) and accepts.
    void answer_rectangle(std::array<const char*, 8> texts) {
        // The texts are captured by value, so the lambda stays valid after answer_rectangle
        // returns and can serve every later Form5 that is shown.
        svc.dialogs.actions["Form5"] = [texts](QDialog& dialog) {
            auto& f = static_cast<Form5&>(dialog);
            for (int i = 0; i < 8; ++i) f.txt_RA[i]->setText(QString::fromUtf8(texts[i]));
            f.cmd_gm_Click(0);
            return f.result();
        };
    }

    SuperstructurePage* page = nullptr;
};

TEST_F(SuperstructurePageTest, OneCheckPointIsStoredForBothCasesWhenThePageIsLeft) {
    d().check_pt[kNormalCase][kCheckX] = 1.2345;
    d().check_pt[kNormalCase][kCheckY] = -3;
    d().check_pt[kSeismicCase][kCheckX] = 7;
    d().check_pt[kSeismicCase][kCheckY] = 8;
    // Showing the page fills both boxes from the normal case only, so the seismic values 7 and 8
    // play no part in what is shown.
    form->opt_menu_Click(1);
    EXPECT_EQ(page->txt_gm3[0]->text(), "1.2345");
    EXPECT_EQ(page->txt_gm3[1]->text(), "-3.000");
    // The trailing "x" is dropped and the box is rewritten as "2.500", but the design data keeps
    // -3 until the page is left.
    type_and_leave(page->txt_gm3[1], "2.5x");
    EXPECT_EQ(page->txt_gm3[1]->text(), "2.500");
    EXPECT_EQ(d().check_pt[kNormalCase][kCheckY], -3);  // not yet
    // Leaving the page writes the one point shown into both the normal and the seismic case.
    form->opt_menu_Click(0);
    for (int c : {kNormalCase, kSeismicCase}) {
        EXPECT_EQ(d().check_pt[c][kCheckX], 1.2345) << c;
        EXPECT_EQ(d().check_pt[c][kCheckY], 2.5) << c;
    }
}

TEST_F(SuperstructurePageTest, RegistrationFillsTheLowestEmptySlotUpToTwenty) {
    form->opt_menu_Click(1);
    // Only slots 6 and 19 are left empty, so the first registration must pick 6, the lower of the
    // two.
    for (int s = 0; s < 20; ++s) d().wall_blk[s].type = s == 6 || s == 19 ? kBlockEmpty : kBlockPolygon;
    answer_rectangle({"", "1", "1", "1", "1", "1", "0", "0"});
    page->cmd_gm3[1]->click();
    EXPECT_EQ(form->edit_state().sel_blk, 6);
    EXPECT_EQ(d().wall_blk[6].type, kBlockRectangle);

    // A cancelled polygon dialog still moves sel_blk to the slot it was offered.
    svc.dialogs.actions["Form4"] = [](QDialog&) { return 0; };  // cancelled: the slot stays empty
    page->cmd_gm3[0]->click();
    EXPECT_EQ(form->edit_state().sel_blk, 19);
    EXPECT_EQ(d().wall_blk[19].type, kBlockEmpty);
    page->cmd_gm3[1]->click();  // the last free slot
    EXPECT_EQ(d().wall_blk[19].type, kBlockRectangle);
    EXPECT_EQ(svc.dialogs.shown, (std::vector<QString>{"Form5", "Form4", "Form5"}));
    EXPECT_TRUE(svc.prompt.boxes.empty());

    // All twenty slots are now filled, so no dialog opens (three remain shown) and one exclamation
    // box reports the limit instead.
    page->cmd_gm3[0]->click();
    EXPECT_EQ(svc.dialogs.shown.size(), 3u);
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "ﾌﾞﾛｯｸ数が最大値( 20)に達しています。これ以上の追加はできません。");
    EXPECT_EQ(svc.prompt.boxes[0].title, kApplicationTitle);
    EXPECT_EQ(svc.prompt.boxes[0].style, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(form->edit_state().sel_blk, 19);
}

TEST_F(SuperstructurePageTest, TheRegisterButtonsServeOnlyTheRegisterMode) {
    form->opt_menu_Click(1);
    EXPECT_TRUE(page->opt_gm3[0]->isChecked());
    EXPECT_TRUE(page->fra_gm3->isEnabled());
    // Setting a move mode here shows that choosing another option button resets ed_mode to 0.
    form->edit_state().ed_mode = 3;  // a move under way
    SetValue(page->opt_gm3[2], true);
    EXPECT_FALSE(page->fra_gm3->isEnabled());
    EXPECT_FALSE(page->cmd_gm3[0]->isEnabled());
    EXPECT_EQ(form->edit_state().ed_mode, 0);
    page->opt_gm3_GotFocus(2);
    EXPECT_EQ(form->status_text(1), "移動する壁体ブロックを選択してください。");

    // Out of the register mode a dialog edits the block in sel_blk.
    d().wall_blk[4].type = kBlockRectangle;
    form->edit_state().sel_blk = 4;
    int mode = -1;
    svc.dialogs.actions["Form5"] = [&mode](QDialog& dialog) {
        mode = static_cast<Form5&>(dialog).blk_sw;
        return 0;
    };
    // Argument 1 reaches the dialog as blk_sw; returning 0 cancels, so sel_blk's block is left as
    // it was.
    page->ShowWallBlockDialog(1);
    EXPECT_EQ(mode, 1);
    SetValue(page->opt_gm3[0], true);
    EXPECT_TRUE(page->cmd_gm3[1]->isEnabled());
}

TEST_F(SuperstructurePageTest, BlocksRegisteredThroughBothDialogsAndSavedGiveTheBlockFile) {
    form->opt_menu_Click(1);
    // Width 4 and height 3 at (2, -5) give corners (2, -5) to (6, -2) and a label at (2 + 4/2, -5
    // + 3/2) = (4, -3.5).
    answer_rectangle({"上部工", "23", "21", "13", "4", "3", "2", "-5"});
    page->cmd_gm3_Click(1);
    svc.dialogs.actions["Form4"] = [](QDialog& dialog) {
        auto& f = static_cast<Form4&>(dialog);
        f.txt_NB[0]->setText(QStringLiteral("擁壁"));
        f.txt_NB[1]->setText("20");
        f.txt_NB[2]->setText("18");
        f.txt_NB[3]->setText("10");
        f.txt_NB[5]->setText("-2");
        const double xy[4][2] = {{0, 0}, {0, 3}, {4, 3}, {4, 0}};
        for (int k = 0; k < 4; ++k) {
            f.Aflg_NB->setTextMatrix(k + 1, 1, QString::number(xy[k][0]));
            f.Aflg_NB->setTextMatrix(k + 1, 2, QString::number(xy[k][1]));
        }
        // The signal is raised as a user edit of the grid would raise it, before the accept button
        // is clicked.
        emit f.Aflg_NB->Edited();
        f.cmd_NB_Click(0);
        return f.result();
    };
    page->cmd_gm3_Click(0);
    EXPECT_TRUE(svc.prompt.boxes.empty());

    const std::string base = (folder.path() / "walls").string();
    // The queued answer is the file name the save asks for; the block file is then read from the
    // same base with the .MBJ extension.
    svc.files.answers.push_back(QString::fromStdString(base + ".MSJ"));
    ASSERT_TRUE(form->add_save_Click());

    // The rectangle: size in vertex 0, corners in 10 to 13, label in its middle, the point after
    // the label at its reference point.
    VertexSection rect{"1", "上部工"};
    rect.origin_x = "2";
    rect.origin_y = "-5";
    // The weights were typed as saturated 23, wet 21, submerged 13, and the file lists them as 21,
    // 13, 23.
    rect.weights = "21,13,23,0,0,0";
    rect.label = "4,-3.5";
    rect.aux = "2,-5";
    rect.x = {"4",    "9999", "9999", "9999", "9999", "9999", "9999",
              "9999", "9999", "9999", "2",    "2",    "6",    "6"};
    rect.y = {"3",    "9999", "9999", "9999", "9999", "9999", "9999",
              "9999", "9999", "9999", "-5",   "-2",   "-2",   "-5"};
    // The polygon: its vertices relative to the reference point, its label at their mean.
    VertexSection poly{"0", "擁壁"};
    poly.origin_y = "-2";
    poly.weights = "18,10,20,0,0,0";
    // The mean of the vertices is (2, 1.5); added to the reference point (0, -2), it gives (2,
    // -0.5).
    poly.label = "2,-0.5";
    poly.count = "4";
    poly.x = {"0", "0", "4", "4"};
    poly.y = {"0", "3", "3", "0"};
    EXPECT_EQ(read_bytes(base + ".MBJ"),
              cp932_file(block_file({{0, rect}, {1, poly}}, "0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")));
}

}  // namespace
}  // namespace kova::test
