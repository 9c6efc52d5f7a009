/*
 * Checks the main window's layout in twips: expected_for gives each control's rectangle as a
 * function of the window size W x H, each test resizes the form through Form_Resize and compares,
 * and a width of 5200 or less or a height of 2100 or less leaves every control where the last
 * resize put it.
 */
#include <QScrollBar>

#include "main_window_test_kit.h"

namespace kova::test {
namespace {

using Layout = MainWindowTest;

// Every control of the layout, as the table places it for W x H twips.
struct Expected {
    TwipsRect vsb, hsb, pic, page0, page1;
    int view_width, view_height;
};

Expected expected_for(int W, int H) {
    return {{360, 1080, W - 5280, H - 2145},
            {120, 1320, W - 4800, H - 2625},
            {360, 1320, W - 5280, H - 2625},
            {120, 1020, W - 325, H - 2085},
            {W - 4500, 1020, 4335, H - 2145},
            W - 5340,
            H - 2685};
}

void expect_layout(Form1& f, const Expected& e) {
    EXPECT_EQ(TwipsOf(f.vsb_gm), e.vsb);
    EXPECT_EQ(TwipsOf(f.hsb_gm), e.hsb);
    EXPECT_EQ(TwipsOf(f.pic_gm), e.pic);
    EXPECT_EQ(TwipsOf(f.tab_gm[0]), e.page0);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(TwipsOf(f.tab_gm[i]), e.page1) << i;
    EXPECT_EQ(f.view_width, e.view_width);
    EXPECT_EQ(f.view_height, e.view_height);
}

TEST_F(Layout, FollowsTheWindowSize) {
    ASSERT_TRUE(load());
    // 5201 is one twip past the widest size that leaves the layout alone.
    for (auto [W, H] : {std::pair{15000, 10500}, std::pair{5201, 2101 + 2625}, std::pair{9000, 12000}}) {
        form->Form_Resize(W, H);
        expect_layout(*form, expected_for(W, H));
    }
    // Pixels follow the twips at 15 a pixel.
    form->Form_Resize(15000, 10500);
    // At 15000 x 10500 the picture is {360, 1320, 9720, 7875} twips, which divided by 15 gives 24,
    // 88, 648 and 525.
    EXPECT_EQ(form->pic_gm->geometry(), QRect(24, 88, 648, 525));
}

TEST_F(Layout, AtAndBelowTheLimitsNothingMoves) {
    ASSERT_TRUE(load());
    form->Form_Resize(15000, 10500);
    const Expected before = expected_for(15000, 10500);
    for (auto [W, H] : {std::pair{5200, 10500}, std::pair{15000, 2100}, std::pair{3000, 1000}}) {
        form->Form_Resize(W, H);
        expect_layout(*form, before);
    }
}

// Every margin is 240 twips: left 360 - 120, right (W - 4680) - (W - 4920), and the same on the
// top and bottom against the vertical bar.
TEST_F(Layout, ThePictureHidesAllButTheScrollArrows) {
    ASSERT_TRUE(load());
    form->Form_Resize(15000, 10500);
    const TwipsRect pic = TwipsOf(form->pic_gm), h = TwipsOf(form->hsb_gm), v = TwipsOf(form->vsb_gm);
    EXPECT_EQ(pic.left - h.left, 240);
    EXPECT_EQ(h.left + h.width - (pic.left + pic.width), 240);
    EXPECT_EQ(pic.top - v.top, 240);
    EXPECT_EQ(v.top + v.height - (pic.top + pic.height), 240);
}

}  // namespace
}  // namespace kova::test
