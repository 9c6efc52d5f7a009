// The picture, its scroll bars and the zoom modes, driven headless: what the grab shows, and what
// the status bar, the toolbar and the page editors are told.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kova_win/view/section_extents.h"
#include "kova_win/view/section_view.h"
#include "tests/design_kit/design_kit.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

namespace {

using kova::SectionView;

QApplication& app() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kova_view_widget_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the pointing device that the mouse events create must outlive it.
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

class SectionViewTest : public ::testing::Test {
  protected:
    SectionViewTest() {
        // A rectangle from (2, 2) to (6, 5), letter at its middle.
        kova::WallBlock& b = d->wall_blk[0];
        b.type = kova::kBlockRectangle;
        b.vtx.origin_x = 2, b.vtx.origin_y = 2;
        b.vtx.label_x = 4, b.vtx.label_y = 3.5;
        const double xs[] = {2, 2, 6, 6}, ys[] = {2, 5, 5, 2};
        for (int i = 0; i < 4; ++i) b.vtx.x[10 + i] = xs[i], b.vtx.y[10 + i] = ys[i];
        d->check_pt[kova::kNormalCase][kova::kCheckX] = 8;
        d->check_pt[kova::kNormalCase][kova::kCheckY] = 8;
        d->tide_level[kova::kRwl] = 2;

        view = std::make_unique<SectionView>(*d, state, &owner);
        view->pic_gm->setGeometry(0, 0, 300, 200);
        // Ten pixels a metre with section (-10, 10) at the drawing area's corner: pixel x = 10 (X + 10),
        // pixel y = 10 (10 - Y), plus the two-pixel border.
        view->view.view_xmin = -10;
        view->view.view_ymax = 10;
        view->view.view_scale = 150;
        view->view.sect_xmin = 2;
        view->view.sect_ymax = 5;
        view->view.sect_ymin = 2;
        QObject::connect(view.get(), &SectionView::ToolbarButtonPressed,
                         [this](int button, bool pressed) { toolbar.emplace_back(button, pressed); });
        QObject::connect(view.get(), &SectionView::StatusPanelText, [this](int panel, const QString& text) {
            status.emplace_back(panel, text.toStdString());
        });
        QObject::connect(view.get(), &SectionView::EditorMouseDown,
                         [this](int button, int, float x, float y) {
                             editor_clicks.push_back({static_cast<float>(button), x, y});
                         });
    }

    QImage grab() const { return view->pic_gm->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // At picture pixel (x, y) of the drawing area.
    static QRgb at(const QImage& img, int x, int y) { return img.pixel(x + 2, y + 2); }

    // Whether some pixel of the area has the hue of the colour (text is smoothed against black).
    static bool has_hue(const QImage& img, QRect area, bool r, bool g, bool b) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = at(img, x, y);
                const int v = std::max({qRed(p), qGreen(p), qBlue(p)});
                if (v >= 128 && (qRed(p) == (r ? v : 0)) && (qGreen(p) == (g ? v : 0)) &&
                    (qBlue(p) == (b ? v : 0)))
                    return true;
            }
        return false;
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint widget_pixel) {
        QMouseEvent e(type, QPointF(widget_pixel), QPointF(widget_pixel), button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(view->pic_gm, &e);
    }

    QApplication& app_ = app();  // before any widget
    std::unique_ptr<kova::DesignData> d = kova::test::new_design();
    QWidget owner;
    kova::SectionViewState state;
    std::unique_ptr<SectionView> view;
    std::vector<std::pair<int, bool>> toolbar;
    std::vector<std::pair<int, std::string>> status;
    std::vector<std::vector<float>> editor_clicks;
};

constexpr QRgb kBlackRgb = 0xff000000, kWhiteRgb = 0xffffffff, kRed = 0xffff0000, kMagenta = 0xffff00ff,
               kYellowRgb = 0xffffff00;

TEST_F(SectionViewTest, TheGrabShowsThePaletteColoursWhereTheDrawingPutsThem) {
    const QImage img = grab();
    EXPECT_EQ(at(img, 5, 150), kBlackRgb);   // background
    EXPECT_EQ(at(img, 140, 50), kWhiteRgb);  // top of the outline at y 5
    EXPECT_EQ(at(img, 160, 65), kWhiteRgb);  // right side at x 6
    EXPECT_EQ(at(img, 119, 80), kRed);       // reference cross left of the corner (2, 2)
    EXPECT_EQ(at(img, 120, 81), kRed);       // and below it
    EXPECT_EQ(at(img, 178, 20), kMagenta);   // check-point box around (8, 8)
    EXPECT_EQ(at(img, 80, 80), kRed);        // line under the R.W.L. label at 2
    EXPECT_EQ(at(img, 80, 50), kRed);        // line under the top label at 5
    EXPECT_TRUE(has_hue(img, QRect(135, 60, 15, 15), true, false, true));   // letter A, magenta
    EXPECT_TRUE(has_hue(img, QRect(38, 68, 80, 10), false, true, false));   // R.W.L. text, green
    EXPECT_TRUE(has_hue(img, QRect(38, 38, 80, 10), false, true, true));    // top label, cyan
    EXPECT_FALSE(has_hue(img, QRect(38, 38, 80, 10), false, true, false));  // ... and not green

    // The chosen block on the wall-block page is drawn again in yellow.
    view->page_source = [] {
        kova::SectionPage page;
        page.visible_page = 1;
        page.ed_mode = 1;
        page.sel_blk = 0;
        return page;
    };
    const QImage chosen = grab();
    EXPECT_EQ(at(chosen, 140, 50), kYellowRgb);
    EXPECT_EQ(at(chosen, 119, 80), kYellowRgb);
    EXPECT_TRUE(has_hue(chosen, QRect(135, 60, 15, 15), true, true, false));
}

// A water level far off the picture (its coordinate beyond the int range) is held off it: the picture
// paints, without an overflow, and shows the rest of the section as before.
TEST_F(SectionViewTest, AWaterLevelFarOffThePicturePaintsTheRestAsBefore) {
    for (double rwl : {1e7, 1e8, -1e8, 1e300}) {
        SCOPED_TRACE(rwl);
        d->tide_level[kova::kRwl] = rwl;
        const QImage img = grab();
        EXPECT_EQ(at(img, 5, 150), kBlackRgb);
        EXPECT_EQ(at(img, 140, 50), kWhiteRgb);
        EXPECT_EQ(at(img, 80, 50), kRed);                                       // the top label's line
        EXPECT_FALSE(has_hue(img, QRect(38, 68, 80, 10), false, true, false));  // no R.W.L. text at 2
    }
}

TEST_F(SectionViewTest, ZoomModesSetThePointerAndToolbarAndARightClickEndsThem) {
    view->b_dsp_Click();
    EXPECT_EQ(view->view.bs_mode, 1);
    EXPECT_TRUE(view->pic_gm->testAttribute(Qt::WA_SetCursor));
    view->s_dsp_Click();
    EXPECT_EQ(view->view.bs_mode, 2);
    EXPECT_EQ(toolbar, (std::vector<std::pair<int, bool>>{{9, true}, {10, true}}));

    // A left click at pixel (100, 50) of the drawing area, section (0, 5), zooms out around it.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, {102, 52});
    EXPECT_DOUBLE_EQ(view->view.view_scale, 150 * 0.65);
    EXPECT_DOUBLE_EQ(view->view.view_xmin, 0 - 3397.5 / (150 * 0.65));
    EXPECT_DOUBLE_EQ(view->view.view_ymax, 5 + 3187.5 / (150 * 0.65));
    EXPECT_TRUE(editor_clicks.empty());

    toolbar.clear();
    mouse(QEvent::MouseButtonPress, Qt::RightButton, {102, 52});
    EXPECT_EQ(view->view.bs_mode, 0);
    EXPECT_FALSE(view->pic_gm->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(toolbar, (std::vector<std::pair<int, bool>>{{8, false}, {9, false}, {10, false}}));
    EXPECT_DOUBLE_EQ(view->view.view_scale, 150 * 0.65);

    // Outside the zoom modes a click goes to the page's editor, in twips.
    mouse(QEvent::MouseButtonPress, Qt::RightButton, {102, 52});
    ASSERT_EQ(editor_clicks.size(), 1u);
    EXPECT_EQ(editor_clicks[0], (std::vector<float>{2, 1500, 750}));
}

TEST_F(SectionViewTest, ViewAllEndsTheZoomResetsTheBarsAndRefits) {
    view->view.view_width = 4470;  // the picture less its border
    view->view.view_height = 2970;
    view->b_dsp_Click();
    view->hsb_gm->setValue(7);
    view->vsb_gm->setValue(-3);
    toolbar.clear();

    view->a_dsp_Click();
    // 8 pressed by the menu; view all releases it and the zoom button of the mode it ends.
    EXPECT_EQ(toolbar, (std::vector<std::pair<int, bool>>{{8, true}, {8, false}, {9, false}, {10, false}}));
    EXPECT_EQ(view->view.bs_mode, 0);
    EXPECT_EQ(view->hsb_gm->value(), 0);
    EXPECT_EQ(view->vsb_gm->value(), 0);
    EXPECT_EQ(view->view.hsb_last, 0);
    EXPECT_EQ(view->view.vsb_last, 0);
    EXPECT_FALSE(view->pic_gm->testAttribute(Qt::WA_SetCursor));
    kova::SectionViewState fresh;
    fresh.view_width = 4470;
    fresh.view_height = 2970;
    kova::CalcSectionExtents(fresh, *d);
    EXPECT_EQ(view->view.view_scale, fresh.view_scale);
    EXPECT_EQ(view->view.view_xmin, fresh.view_xmin);
    EXPECT_EQ(view->view.view_ymax, fresh.view_ymax);
    EXPECT_EQ(view->view.sect_xmin, 2);
}

TEST_F(SectionViewTest, DraggingAScrollBoxEndToEndMovesTheViewOneStep) {
    QScrollBar* bar = view->hsb_gm;
    bar->setSliderDown(true);
    for (int pos = 0; pos <= 32767; pos += 4096) bar->setSliderPosition(pos);
    bar->setSliderPosition(32767);
    bar->setSliderDown(false);
    EXPECT_EQ(bar->value(), 32767);
    EXPECT_DOUBLE_EQ(view->view.view_xmin, -10 + 200.0 / 150);
    EXPECT_EQ(view->view.hsb_last, 32767);

    // One arrow click down the vertical bar: the view moves down the section.
    view->vsb_gm->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_DOUBLE_EQ(view->view.view_ymax, 10 - 200.0 / 150);
}

TEST_F(SectionViewTest, ThePointerReadOutGoesToStatusPanelTwoWhileABlockExists) {
    mouse(QEvent::MouseMove, Qt::NoButton, {102, 52});
    mouse(QEvent::MouseMove, Qt::NoButton, {133, 77});  // (131, 75) px: section (3.1, 2.5)
    EXPECT_EQ(status, (std::vector<std::pair<int, std::string>>{{2, "X:   0.00 Y:   5.00"},
                                                                {2, "X:   3.10 Y:   2.50"}}));
    d->wall_blk[0].type = kova::kBlockEmpty;
    mouse(QEvent::MouseMove, Qt::NoButton, {12, 12});
    EXPECT_EQ(status.size(), 2u);
}

// A page without the section hides the picture: the read-out of a point in it goes too, once.
TEST_F(SectionViewTest, HidingThePictureClearsThePointerReadOut) {
    mouse(QEvent::MouseMove, Qt::NoButton, {133, 77});
    view->pic_gm->hide();
    view->pic_gm->hide();
    EXPECT_EQ(status, (std::vector<std::pair<int, std::string>>{{2, "X:   3.10 Y:   2.50"}, {2, ""}}));
    view->pic_gm->show();
    EXPECT_EQ(status.size(), 2u);
}

}  // namespace
