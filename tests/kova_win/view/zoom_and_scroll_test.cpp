// The transform, the zoom click, the scroll steps and the pointer read-out, on the view state alone.

#include "kova_win/view/zoom_and_scroll.h"

#include <gtest/gtest.h>

#include "kova_win/view/pointer_readout.h"
#include "kova_win/view/section_transform.h"

namespace {

using kova::SectionViewState;
using kova::ZoomClickResult;

SectionViewState view_at(double xmin, double ymax, double scale) {
    SectionViewState v;
    v.view_xmin = xmin;
    v.view_ymax = ymax;
    v.view_scale = scale;
    return v;
}

TEST(SectionTransform, TruncatesTowardZeroExceptTheFloorOfCatalogueSegments) {
    const SectionViewState v = view_at(-2, 10, 100);
    EXPECT_EQ(kova::PictureX(v, 1.5), 350);
    EXPECT_EQ(kova::PictureY(v, 1.5), 850);
    // 0.3 m left of the picture edge and 0.0025 m beyond: -30.25 and -0.25 twips.
    EXPECT_EQ(kova::PictureX(v, -2.3025), -30);
    EXPECT_EQ(kova::PictureFloorX(v, -2.3025), -31);
    EXPECT_EQ(kova::PictureY(v, 10.0025), 0);
    EXPECT_EQ(kova::PictureFloorY(v, 10.0025), -1);
    EXPECT_EQ(kova::PictureFloorX(v, 1.5), 350);
    // Far off, the coordinate is held at kFarTwips, with room left for the offsets of marks and labels.
    const SectionViewState zoomed = view_at(0, 0, 10000);
    EXPECT_EQ(kova::PictureX(zoomed, 1e9), kova::kFarTwips);
    EXPECT_EQ(kova::PictureY(zoomed, 1e9), -kova::kFarTwips);
    EXPECT_EQ(kova::PictureX(zoomed, 5e4), 500000000);
    EXPECT_EQ(kova::PictureFloorY(zoomed, -1e300), kova::kFarTwips);

    // Back from the picture, unrounded.
    EXPECT_DOUBLE_EQ(kova::SectionX(v, 350.5f), 1.505);
    EXPECT_DOUBLE_EQ(kova::SectionY(v, 850.5f), 1.495);
}

TEST(ZoomClick, CentresOnTheClickAndHoldsTheScaleWithinItsLimits) {
    SectionViewState v = view_at(-3, 12, 100);
    v.bs_mode = 1;
    // (400, 500) twips is the section point (1, 7).
    EXPECT_EQ(kova::ZoomClick(v, true, 1, 400, 500), ZoomClickResult::Zoomed);
    EXPECT_DOUBLE_EQ(v.view_scale, 135);
    EXPECT_DOUBLE_EQ(v.view_xmin, 1 - 3397.5 / 135);
    EXPECT_DOUBLE_EQ(v.view_ymax, 7 + 3187.5 / 135);
    EXPECT_EQ(v.bs_mode, 1);  // the mode stays on

    // Repeated clicks stop at 10000 twips per metre and still centre.
    for (int i = 0; i < 40; ++i) kova::ZoomClick(v, true, 1, 0, 0);
    EXPECT_EQ(v.view_scale, 10000);
    const double X = kova::SectionX(v, 6795), Y = kova::SectionY(v, 6375);
    kova::ZoomClick(v, true, 4, 6795, 6375);  // any button but the right one zooms
    EXPECT_EQ(v.view_scale, 10000);
    EXPECT_DOUBLE_EQ(v.view_xmin, X - 3397.5 / 10000);
    EXPECT_DOUBLE_EQ(v.view_ymax, Y + 3187.5 / 10000);

    v.bs_mode = 2;
    kova::ZoomClick(v, true, 1, 0, 0);
    EXPECT_DOUBLE_EQ(v.view_scale, 6500);
    for (int i = 0; i < 80; ++i) kova::ZoomClick(v, true, 1, 0, 0);
    EXPECT_EQ(v.view_scale, 0.00001);
}

TEST(ZoomClick, RightClickEndsTheModeAndALeftClickWithoutBlocksDoesNothing) {
    SectionViewState v = view_at(-3, 12, 100);
    v.bs_mode = 2;
    EXPECT_EQ(kova::ZoomClick(v, false, 1, 400, 500), ZoomClickResult::Ignored);
    EXPECT_EQ(v.bs_mode, 2);
    EXPECT_EQ(v.view_scale, 100);
    EXPECT_EQ(v.view_xmin, -3);
    EXPECT_EQ(kova::ZoomClick(v, false, 2, 400, 500), ZoomClickResult::ModeEnded);
    EXPECT_EQ(v.bs_mode, 0);
    EXPECT_EQ(v.view_scale, 100);
    EXPECT_EQ(v.view_ymax, 12);
}

TEST(Scroll, EveryChangeMovesTwoHundredTwipsInItsDirection) {
    SectionViewState v = view_at(-3, 12, 80);
    // However far the bar moved, one step of 200 / 80 = 2.5 m.
    EXPECT_TRUE(kova::ScrollHorizontal(v, 32767));
    EXPECT_DOUBLE_EQ(v.view_xmin, -0.5);
    EXPECT_EQ(v.hsb_last, 32767);
    EXPECT_TRUE(kova::ScrollHorizontal(v, 5));
    EXPECT_DOUBLE_EQ(v.view_xmin, -3);
    // Down the bar shows lower parts of the section.
    EXPECT_TRUE(kova::ScrollVertical(v, 1));
    EXPECT_DOUBLE_EQ(v.view_ymax, 9.5);
    EXPECT_TRUE(kova::ScrollVertical(v, 1));  // not above the last value: up
    EXPECT_DOUBLE_EQ(v.view_ymax, 12);
    EXPECT_EQ(v.vsb_last, 1);

    // Before the first fit nothing moves and the last value is kept.
    SectionViewState unfitted;
    EXPECT_FALSE(kova::ScrollHorizontal(unfitted, 3));
    EXPECT_FALSE(kova::ScrollVertical(unfitted, 3));
    EXPECT_EQ(unfitted.hsb_last, 0);
    EXPECT_EQ(unfitted.vsb_last, 0);
    EXPECT_EQ(unfitted.view_xmin, 0);
}

TEST(PointerReadout, RightAlignsEachNumberInSevenCharactersAfterItsColon) {
    EXPECT_EQ(kova::PointerReadout(3.14159, -2.5), "X:   3.14 Y:  -2.50");
    EXPECT_EQ(kova::PointerReadout(-1234.5, 1234.5), "X:-999.99 Y: 999.99");
    EXPECT_EQ(kova::PointerReadout(0, -0.004), "X:   0.00 Y:   0.00");
    EXPECT_EQ(kova::PointerReadout(12.345, 99.995), "X:  12.35 Y: 100.00");
}

}  // namespace
