// The mouse editors inside the main window: clicks on the picture reach the editor of the visible
// page, which reads that page's mode buttons and fields, opens its dialogs through the dialog
// runner and writes its prompts into status panel 1.

#include <QLineEdit>

#include "kova_win/blocks/rectangle_block_dialog.h"
#include "kova_win/pages/dimension_line_page.h"
#include "kova_win/pages/earth_pressure_page.h"
#include "kova_win/pages/improved_body_page.h"
#include "kova_win/pages/superstructure_page.h"
#include "kova_win/view/section_transform.h"
#include "kova_win/view/section_view.h"
#include "main_window_test_kit.h"

namespace kova::test {
namespace {

// Each test starts from a loaded window holding one rectangle in block slot 0 and a view fitted to
// it, so clicks can be given in section metres and land on known corners.
class SectionMouseEditing : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(load());
        d = &form->design();
        // A rectangle from (0, -10) to (10, 2), its letter at (5, -4).
        WallBlock& b = d->wall_blk[0];
        b.type = kBlockRectangle;
        b.vtx.origin_x = 0, b.vtx.origin_y = -10;
        // Width and height measured from the origin: 10 across, and 2 - (-10) = 12 up.
        b.vtx.x[0] = 10, b.vtx.y[0] = 12;
        const double xs[] = {0, 0, 10, 10}, ys[] = {-10, 2, 2, -10};
        // Slots 10 to 13 hold the corners in order (0,-10), (0,2), (10,2), (10,-10); the clicks
        // below snap to these.
        for (int i = 0; i < 4; ++i) b.vtx.x[10 + i] = xs[i], b.vtx.y[10 + i] = ys[i];
        b.vtx.label_x = 5, b.vtx.label_y = -4;
        // The fit sets view_scale, view_xmin and view_ymax, which click() needs to convert section
        // points into picture positions.
        form->ViewAll();
    }

    // A click at section (X, Y), as the picture reports it.
    void click(double X, double Y, int button = 1) {
        const SectionViewState& v = form->section_state;
        // Picture y grows downward, so Y is measured down from view_ymax; a click at (view_xmin,
        // view_ymax) reaches the picture at (0, 0).
        form->section_view->pic_gm_MouseDown(button, 0, static_cast<float>((X - v.view_xmin) * v.view_scale),
                                             static_cast<float>((v.view_ymax - Y) * v.view_scale));
    }
    std::string status() const { return form->status_text(1).toStdString(); }

    DesignData* d = nullptr;
};

TEST_F(SectionMouseEditing, MovePromptsInTheStatusBarAndEndsWithTheModePrompt) {
    form->opt_menu_Click(1);
    SetValue(form->superstructure_page->opt_gm3[2], true);  // 移動
    // A click on the block's letter selects slot 0.
    click(5, -4);
    EXPECT_EQ(status(), "移動する壁体ブロックの基準点を選択してください。(右ボタンで終了)");
    EXPECT_EQ(form->edit_state().sel_blk, 0);
    // Near the corner (10, 2), the base point snaps onto that vertex rather than the click.
    click(9.8, 1.8);
    EXPECT_EQ(status(), "移動先を指定してください。(右ボタンで終了)");
    EXPECT_EQ(form->section_state.base_pt_x, 10);
    EXPECT_EQ(form->section_state.base_pt_y, 2);
    click(15, 6);  // far from every vertex: by the click less the base point
    const SectionViewState& v = form->section_state;
    // The whole block shifts with the base point: its origin stays 10 m to the left of it, and the
    // corner in slot 12 sits on it.
    EXPECT_DOUBLE_EQ(d->wall_blk[0].vtx.origin_x, v.base_pt_x - 10);
    EXPECT_DOUBLE_EQ(d->wall_blk[0].vtx.x[12], v.base_pt_x);
    // The tolerance is one picture unit in metres, because the click reaches the editor as a
    // picture position.
    EXPECT_NEAR(v.base_pt_x, 15, 1 / v.view_scale);
    // The right button ends the move and clears ed_mode.
    click(0, 0, 2);
    EXPECT_EQ(form->edit_state().ed_mode, 0);
    EXPECT_EQ(status(), "移動する壁体ブロックを選択してください。");
}

TEST_F(SectionMouseEditing, EditOpensTheRectangleDialogOnTheSelectedSlotThroughTheRunner) {
    form->opt_menu_Click(1);
    SetValue(form->superstructure_page->opt_gm3[1], true);  // 編集
    int blk_sw = -1;
    // The dialog is rejected, so only its blk_sw setting is observed and the block stays as it is.
    svc.dialogs.actions["Form5"] = [&blk_sw](QDialog& dialog) {
        blk_sw = static_cast<Form5&>(dialog).blk_sw;
        return int(QDialog::Rejected);
    };
    click(5, -4);
    EXPECT_EQ(status(), "左ボタンで編集／右ボタンで終了");
    // The second left click lands off the block and still opens the editor.
    click(-3, 8);
    EXPECT_EQ(svc.dialogs.shown, std::vector<QString>{QStringLiteral("Form5")});
    EXPECT_EQ(blk_sw, 1);  // it edits the block in sel_blk
    EXPECT_EQ(form->edit_state().ed_mode, 0);
}

TEST_F(SectionMouseEditing, ActionPointsShowInThePagesFields) {
    form->opt_menu_Click(6);  // 受働 chosen
    EarthPressurePage* page = form->earth_pressure_page;
    // The point snaps to the corner (10, 2) and is added to the passive side's list, so the fields
    // show 10.000 and 2.000.
    click(9.7, 1.6);
    EXPECT_EQ(d->action_pt[kPassiveSide].count, 1);
    EXPECT_EQ(page->lbl_gm4[0]->caption(), "1");
    EXPECT_EQ(page->txt_gm4[0]->text(), "10.000");
    EXPECT_EQ(page->txt_gm4[1]->text(), "2.000");
    EXPECT_EQ(form->edit_state().cur_pt, 0);

    SetValue(page->opt_gm4[2], true);  // 削除
    // In delete mode, a click near the stored point removes it; the fields fall back to zero and
    // no point is current.
    click(9.5, 2.5);
    EXPECT_EQ(d->action_pt[kPassiveSide].count, 0);
    EXPECT_EQ(page->lbl_gm4[0]->caption(), "0");
    EXPECT_EQ(page->txt_gm4[0]->text(), "0.000");
    EXPECT_EQ(form->edit_state().cur_pt, -1);
}

TEST_F(SectionMouseEditing, ImprovedLayerDeleteReshapesDownToThePagesLowerLimits) {
    d->body_dim = {0, 0, 10, -20, -20};
    // Slot 1 spans -10 to -14 and slot 2 spans -14 to -17, stacked below the rectangle.
    for (int s : {1, 2}) {
        WallBlock& b = d->wall_blk[s];
        const double top = s == 1 ? -10 : -14, bottom = s == 1 ? -14 : -17;
        b.type = kBlockImprovedRectangle;
        b.vtx.origin_y = bottom;
        b.vtx.x[0] = 10, b.vtx.y[0] = top - bottom;
        const double xs[] = {0, 0, 10, 10}, ys[] = {bottom, top, top, bottom};
        for (int i = 0; i < 4; ++i) b.vtx.x[10 + i] = xs[i], b.vtx.y[10 + i] = ys[i];
        b.vtx.label_x = 5, b.vtx.label_y = (top + bottom) / 2;
    }
    form->opt_menu_Click(2);
    SetValue(form->improved_body_page->opt_gm6[2], true);  // 削除
    // y = -15.5 lies inside slot 2 only.
    click(5, -15.5);
    EXPECT_EQ(status(), "左ボタンで削除／右ボタンで終了");
    click(-3, 8);
    EXPECT_EQ(d->wall_blk[2].type, kBlockEmpty);
    const VertexLayout& v = d->wall_blk[1].vtx;
    EXPECT_EQ(d->wall_blk[1].type, kBlockImprovedRectangle);
    EXPECT_EQ(v.origin_y, -20);
    // Slot 1 now reaches from its top at -10 down to -20, a height of 10.
    EXPECT_EQ(v.y[0], 10);
    EXPECT_EQ(v.y[10], -20);
}

TEST_F(SectionMouseEditing, DimensionPointsFollowThePagesModeButtons) {
    form->opt_menu_Click(5);  // 上部登録 chosen
    // The page opens in top registration, so this click snaps to the corner (0, 2) in list 0; the
    // next one, after the switch, snaps to (10, -10) in list 1.
    click(0.2, 1.7);
    SetValue(form->dimension_line_page->opt_gm12[2], true);  // 下部登録
    click(10.3, -9.6);
    EXPECT_EQ(d->dim_cnt[0], 1);
    EXPECT_EQ(d->dim_x[0][0], 0);
    EXPECT_EQ(d->dim_y[0][0], 2);
    EXPECT_EQ(d->dim_cnt[1], 1);
    EXPECT_EQ(d->dim_x[1][0], 10);
    EXPECT_EQ(d->dim_y[1][0], -10);
}

}  // namespace
}  // namespace kova::test
