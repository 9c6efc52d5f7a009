// The section view inside the main window: it draws with the window's drawing-area size, the
// visible page and the shared editing state, and writes its read-out into status panel 2.

#include <QImage>

#include "kova_win/view/pointer_readout.h"
#include "kova_win/view/section_extents.h"
#include "kova_win/view/section_transform.h"
#include "kova_win/view/section_view.h"
#include "main_window_test_kit.h"

namespace kova::test {
namespace {

using SectionViewSlot = MainWindowTest;

bool has_colour(const QImage& img, QRgb colour) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) return true;
    return false;
}

TEST_F(SectionViewSlot, DrawsWhatTheVisiblePageAsksForAtTheWindowsScale) {
    ASSERT_TRUE(load());
    DesignData& d = form->design();
    WallBlock& b = d.wall_blk[0];
    b.type = kBlockRectangle;
    b.vtx.origin_x = 0, b.vtx.origin_y = -10;
    b.vtx.x[0] = 10, b.vtx.y[0] = 12;
    const double xs[] = {0, 0, 10, 10}, ys[] = {-10, 2, 2, -10};
    for (int i = 0; i < 4; ++i) b.vtx.x[10 + i] = xs[i], b.vtx.y[10 + i] = ys[i];
    ActionPointList& active = d.action_pt[kActiveSide];
    active.count = 1;
    active.x[0] = 10, active.y[0] = 0;
    form->ViewAll();

    // The fit used the drawing area that the layout left: 12 m high with margins, 14.2 m wide.
    ASSERT_EQ(form->view_width, 12000 - 5280 - 60);
    ASSERT_EQ(form->view_height, 9000 - 2625 - 60);
    SectionViewState fresh;
    fresh.view_width = form->view_width;
    fresh.view_height = form->view_height;
    CalcSectionExtents(fresh, d);
    EXPECT_EQ(form->section_state.view_scale, fresh.view_scale);
    EXPECT_EQ(form->section_state.view_xmin, fresh.view_xmin);

    // The top of the action point's box crosses the block's right side; two pixels of border.
    const SectionViewState& v = form->section_state;
    const QPoint box_top((PictureX(v, 10)) / kTwipsPerPixel + 2, (PictureY(v, 0) - 45) / kTwipsPerPixel + 2);
    form->opt_menu_Click(4);  // bearing layer: no action points
    QImage img = form->pic_gm->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(img.pixel(box_top), 0xffffffff);
    form->opt_menu_Click(6);  // earth-pressure action points, sub-tab 0
    img = form->pic_gm->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(img.pixel(box_top), 0xff00ffff);

    // The block chosen by the page editors is drawn yellow on the superstructure page.
    form->opt_menu_Click(1);
    form->edit_state().ed_mode = 1;
    form->edit_state().sel_blk = 0;
    img = form->pic_gm->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(has_colour(img, 0xffffff00));
}

TEST_F(SectionViewSlot, ThePointerReadOutGoesToStatusPanelTwo) {
    ASSERT_TRUE(load());
    DesignData& d = form->design();
    d.wall_blk[3].type = kBlockFourCorner;
    form->ViewAll();
    form->opt_menu_Click(3);
    const SectionViewState& v = form->section_state;
    // The drawing area's corner is (view_xmin, view_ymax).
    form->section_view->pic_gm_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(form->status_text(2).toStdString(), PointerReadout(v.view_xmin, v.view_ymax));
    EXPECT_EQ(form->status_text(2).size(), 19);
}

TEST_F(SectionViewSlot, ZoomCommandsPressAndReleaseTheToolbarButtons) {
    ASSERT_TRUE(load());
    form->design().wall_blk[0].type = kBlockFourCorner;
    auto pressed = [this](int b) { return form->toolbar_button[b]->isChecked(); };
    form->b_dsp_Click();
    EXPECT_EQ(form->bs_mode, 1);
    EXPECT_TRUE(pressed(9));
    EXPECT_TRUE(form->pic_gm->testAttribute(Qt::WA_SetCursor));
    form->section_view->pic_gm_MouseDown(2, 0, 100, 100);  // right click: the mode ends
    EXPECT_EQ(form->bs_mode, 0);
    EXPECT_FALSE(pressed(8) || pressed(9) || pressed(10));
    EXPECT_FALSE(form->pic_gm->testAttribute(Qt::WA_SetCursor));

    form->s_dsp_Click();
    EXPECT_TRUE(pressed(10));
    form->a_dsp_Click();  // presses 8, and view all releases it and the zoom button
    EXPECT_EQ(form->bs_mode, 0);
    EXPECT_FALSE(pressed(8) || pressed(9) || pressed(10));

    // New starts the bars and the zoom mode afresh.
    form->b_dsp_Click();
    form->hsb_gm->setValue(5);
    form->new_Click();
    EXPECT_EQ(form->bs_mode, 0);
    EXPECT_EQ(form->hsb_gm->value(), 0);
    EXPECT_EQ(form->section_state.hsb_last, 0);
    EXPECT_FALSE(form->pic_gm->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(pressed(9));
}

}  // namespace
}  // namespace kova::test
