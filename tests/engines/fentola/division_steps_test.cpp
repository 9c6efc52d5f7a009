// The drawing steps of the division figures, each on a page whose numbers are worked out by hand:
// page x = X0 - trunc((elevation - ymin) s), page y = Y0 - trunc((x - xmin) s).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/fentola/block_division_figure.h"
#include "engines/fentola/dimension_chain.h"
#include "engines/fentola/division_levels.h"
#include "engines/fentola/division_outlines.h"
#include "engines/fentola/division_scale.h"
#include "engines/fentola/shear_plane.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/division_drawing_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;
using kova::DrawingFile;

namespace {
using kova::test::drawn;
using kova::test::lines_of;
using kova::test::rectangle_labelled_in_middle;
using kova::test::water_level_mark;
using Lines = std::vector<std::string>;

Lines joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

class DivisionSteps : public ::testing::Test {
  protected:
    void SetUp() override { kova::test::blank_record(design); }

    // s = 100 from (xmin, ymin) at (3600, 4895).
    static FigurePage page(double xmin, double xmax, double ymin, double ymax) {
        FigurePage p;
        p.xmin = xmin;
        p.xmax = xmax;
        p.ymin = ymin;
        p.ymax = ymax;
        p.s = 100;
        p.X0 = 3600;
        p.Y0 = 4895;
        return p;
    }
};

TEST_F(DivisionSteps, ScaleFitsTheLongerSideAndCentresTheSection) {
    struct Case {
        double width, height, s;
        int Y0;
    };
    // 40 x 10: sx 4000 / 40 = 100 < sy 2600 / 10 = 260; w = 4000; Y0 = 6100 - (5700 - 4000 - 710) / 2 - 710
    // 20 x 20: sx 200 > sy 130; w = 2600; Y0 = 6100 - 2390 / 2 - 710
    for (const Case& c : {Case{40, 10, 100, 4895}, Case{20, 20, 130, 4195}}) {
        FigurePage p;
        p.xmin = -5;
        p.xmax = -5 + c.width;
        p.ymin = -12;
        p.ymax = -12 + c.height;
        ASSERT_TRUE(division_extent_usable(p));
        fit_division_scale(p);
        EXPECT_DOUBLE_EQ(p.s, c.s) << c.width;
        EXPECT_EQ(p.Y0, c.Y0) << c.width;
        EXPECT_EQ(p.X0, 3600);
    }
    FigurePage p;
    p.xmin = 0;
    p.xmax = 40;
    p.ymin = -5;
    p.ymax = 5;
    fit_division_scale(p);
    EXPECT_EQ(p.page_y(40), 895);  // the section spans page y 895 to 4895
    EXPECT_EQ(p.page_x(5), 2600);  // and page x 2600 to 3600
}

TEST_F(DivisionSteps, ExtentTakesTheWaterLevelsAndAZeroExtentIsRefused) {
    rectangle_labelled_in_middle(design, 0, kBlockRectangle, 0, -10, 8, 6);
    design.tide_level[kHwl] = 2.5;  // above the block
    FigurePage p;
    find_division_extent(p);
    EXPECT_EQ(p.ymax, 2.5);
    EXPECT_EQ(p.ymin, -10);
    EXPECT_EQ(p.xmax, 8);
    EXPECT_TRUE(division_extent_usable(p));

    for (WallBlock& b : block_slots(design)) b.type = kBlockEmpty;
    find_division_extent(p);  // no blocks: x keeps its start values
    EXPECT_FALSE(division_extent_usable(p));
    rectangle_labelled_in_middle(design, 0, kBlockRectangle, 3, -10, 0, 6);  // a block of no width
    find_division_extent(p);
    EXPECT_FALSE(division_extent_usable(p));
}

// The improved body (0, -20) 12 x 10 has a level top at -10; the check point (10, 2) with no extra angle
// spreads at 30 degrees: S = (10 - tan 30 x 12, -10) = (3.0717968, -10).
class ShearFigure : public DivisionSteps {
  protected:
    void SetUp() override {
        DivisionSteps::SetUp();
        rectangle_labelled_in_middle(design, 0, kBlockImprovedRectangle, 0, -20, 12, 10);
        design.check_pt[kNormalCase][kCheckX] = 10;
        design.check_pt[kNormalCase][kCheckY] = 2;
        design.check_pt[kSeismicCase][kCheckX] = 10;
        design.check_pt[kSeismicCase][kCheckY] = 2;
        design.check_pt[kSeismicCase][kCheckSpreadAngle] =
            15;  // 45 degrees in the seismic case: S = (10 - 12, -10)
    }
};

TEST_F(ShearFigure, ALevelTopPutsSOnItAtTheDispersionLinesReach) {
    const ShearPlane normal = find_shear_plane(0);
    EXPECT_TRUE(shear_plane_drawable(normal));
    EXPECT_EQ(normal.ax, 12);
    EXPECT_EQ(normal.ay, -10);
    EXPECT_EQ(normal.bx, 0);
    EXPECT_EQ(normal.by, -10);
    EXPECT_NEAR(normal.sx, 10 - std::tan(M_PI / 6) * 12, 1e-9);
    EXPECT_NEAR(normal.sy, -10, 1e-9);
    const ShearPlane seismic = find_shear_plane(1);
    EXPECT_NEAR(seismic.sx, -2, 1e-9);
}

TEST_F(ShearFigure, CornersOnOneCentimetreAreTheHigherAndOfEqualOnesTheLater) {
    // An improved polygon whose vertices 12.004 and 12.009 share the key 1200 with the body's corner:
    // the highest of them at that x is A; -9.9991 and -9.9999 share a key with each other.
    WallBlock& b = design.wall_blk[1];
    b.type = kBlockImprovedPolygon;
    b.vtx.vertex_count = 3;
    const double x[3] = {12.004, 12.009, 11.0}, y[3] = {-9.999, -9.991, -15};
    for (int i = 0; i < 3; ++i) {
        b.vtx.x[i] = x[i];
        b.vtx.y[i] = y[i];
    }
    ShearPlane p = find_shear_plane(0);
    EXPECT_EQ(p.ax, 12.009);  // key of -9.991 is -999, above -1000 of -10 and -9.999
    EXPECT_EQ(p.ay, -9.991);
    b.vtx.y[1] = -9.999;   // now all three keys at x 1200 are -999 or -1000
    b.vtx.y[0] = -9.9991;  // rounded to -9.999: the same key -999 as the later vertex
    p = find_shear_plane(0);
    EXPECT_EQ(p.ax, 12.009);  // of equal keys the later one
    EXPECT_EQ(p.ay, -9.999);
}

TEST_F(ShearFigure, OutlinesEndWithTheDispersionLineAndThePlaneDownToTheBottom) {
    FigurePage pg = page(0, 12, -20, 2);
    const Lines zero = drawn([&](DrawingFile& d) { draw_block_outlines(d, pg, 0); });
    const Lines two = drawn([&](DrawingFile& d) { draw_block_outlines(d, pg, 2); });
    ASSERT_EQ(two.size(), zero.size() + 2);
    // C (10, 2) -> (1400, 3895); S (3.0718, -10) -> (2600, 4895 - 307)
    EXPECT_EQ(two[two.size() - 2], "L 1400 3895 2600 4588 2 1");
    EXPECT_EQ(two.back(), "L 2600 4588 3600 4588 1 1");

    // Without improved ground there is no plane: the shear figure's section is the plain one.
    design.wall_blk[0].type = kBlockRectangle;
    EXPECT_FALSE(find_shear_plane(0).has_improved_ground);
    const Lines plain = drawn([&](DrawingFile& d) { draw_block_outlines(d, pg, 2); });
    EXPECT_EQ(plain.size(), zero.size());
    EXPECT_TRUE(drawn([&](DrawingFile& d) { EXPECT_EQ(draw_shear_division(d, pg, 2), -1); }).empty());
}

TEST_F(ShearFigure, AConcaveBlockCrossedFourTimesGetsThreePlaneLinesThenTheDimension) {
    // A C shape open to the right from (0, -10): the plane x = 3.0718 crosses its top (-7), both inner
    // edges (-8, -9) and its bottom (-10), in this order along the outline.
    kova::test::polygon(design, 1, kBlockPolygon, "", 0, -10, {0, 0, 5, 5, 1, 1, 5, 5},
                        {0, 3, 3, 2, 2, 1, 1, 0}, 18, 0, 18);
    FigurePage pg = page(0, 12, -20, 2);
    const Lines lines = drawn([&](DrawingFile& d) { EXPECT_EQ(draw_shear_division(d, pg, 2), 0); });
    Lines plane;
    for (const std::string& l : lines)
        if (l.size() > 4 && l.compare(l.size() - 4, 4, " 2 1") == 0 && l[0] == 'L') plane.push_back(l);
    // page x of -7, -8, -9, -10: 3600 - 1300, 1200, 1100, 1000; page y of 3.0718: 4588
    const Lines expected_plane = {"L 2300 4588 2400 4588 2 1", "L 2400 4588 2500 4588 2 1",
                                  "L 2500 4588 2600 4588 2 1"};
    EXPECT_EQ(plane, expected_plane);
    EXPECT_EQ(lines.front(), expected_plane.front());  // written while the block is cut, before its pieces
    // The dimension one metre above the check point: P = 3600 - trunc((2 + 1 + 20) x 100) = 1300, from
    // the sea-side end (4895) to the plane (4588); the text 3.072 at trunc(4741.5 + 5 x 60 / 4) = 4816.
    const Lines dimension(lines.end() - 5, lines.end());
    const Lines expected_dimension = {"L 1288 4895 1312 4895 0 2", "L 1288 4588 1312 4588 0 2",
                                      "Y 1300 4895 1300 4588   40   20 2", "K 1276 4816   60   60   90 2",
                                      "3.072"};
    EXPECT_EQ(dimension, expected_dimension);
}

// A 4 x 4 polygon block from (0, -2) cut by the residual water level 0: above it the piece (2, 1), below
// it (2, -1). Page: ymin -2, so page x = 3600 - trunc((y + 2) 100).
class WaterCut : public DivisionSteps {
  protected:
    void SetUp() override {
        DivisionSteps::SetUp();
        kova::test::polygon(design, 0, kBlockPolygon, "", 0, -2, {0, 0, 4, 4}, {0, 4, 4, 0}, 18, 0, 20);
    }
    FigurePage pg = page(0, 4, -2, 2);
};

TEST_F(WaterCut, BlockFigureNumbersThePartAboveTheWaterFirst) {
    const Lines lines = drawn([&](DrawingFile& d) { draw_block_division(d, pg, 0); });
    const Lines expected = {// (2, 1) -> (3300, 4695) and (2, -1) -> (3500, 4695), each + 25 and + 12
                            "K 3325 4707   50   50   90 2", "1", "K 3525 4707   50   50   90 2", "2",
                            // each rectangle's top, right side and bottom, part above first
                            "L 3200 4895 3200 4495 1 1", "L 3200 4495 3400 4495 1 1",
                            "L 3400 4495 3400 4895 1 1", "L 3400 4895 3400 4495 1 1",
                            "L 3400 4495 3600 4495 1 1", "L 3600 4495 3600 4895 1 1"};
    EXPECT_EQ(lines, expected);

    design.wall_blk[0].head().unit_weight[kSaturatedUnitWeight] =
        18;  // equal unit weights: one piece, not split
    const Lines whole = drawn([&](DrawingFile& d) { draw_block_division(d, pg, 0); });
    ASSERT_EQ(whole.size(), 5u);
    EXPECT_EQ(whole[1], "1");
}

TEST_F(WaterCut, BuoyancyFigureDrawsTheLevelOnceInPlaceOfCutLinesAlongIt) {
    design.wall_blk[0].head().unit_weight[kSaturatedUnitWeight] = 18;  // whatever the unit weights
    const Lines lines = drawn([&](DrawingFile& d) { draw_block_division(d, pg, 1); });
    const Lines expected = {"K 3525 4707   50   50   90 2", "1",
                            // the top of the lower part lies on the level: left out
                            "L 3400 4495 3600 4495 1 1", "L 3600 4495 3600 4895 1 1",
                            // the level from xmin to xmax, line type 3
                            "L 3400 4895 3400 4495 3 1"};
    EXPECT_EQ(lines, expected);

    design.tide_level[kRwl] =
        -5;  // the block lies wholly above the water: nothing of it, only the level line
    const Lines dry = drawn([&](DrawingFile& d) { draw_block_division(d, pg, 1); });
    EXPECT_EQ(dry, Lines{"L 3900 4895 3900 4495 3 1"});
}

// H.W.L. = R.W.L. = 1, L.W.L. 0, top 5, bottom -10; ymin -10, so page x = 3600 - trunc((y + 10) 100);
// the labels start at Ys = 4895 + 100.
TEST_F(DivisionSteps, WaterLevelsFallWithEqualLevelsPushedOn) {
    design.tide_level[kHwl] = 1;
    design.tide_level[kLwl] = 0;
    design.tide_level[kRwl] = 1;
    FigurePage pg = page(0, 12, -10, 5);
    pg.zt = 5;
    pg.zb = -10;
    const Lines lines = drawn([&](DrawingFile& d) { draw_division_water_levels(d, pg); });
    const Lines expected = joined({
        // top: column 2100, short leader to 4995 + 70 + 35 x 11
        {"L 2100 4995 2100 5450 0 2", "K 2086 5100   70   70   90 2", "       +5.000"},
        // R.W.L. at 2500, 400 beyond: its own column, leader to 4995 + 70 + 35 x 17 + 150 = 5810
        {"L 2500 4995 2500 5810 0 2", "K 2486 5100   70   70   90 2", "R.W.L  +1.000"},
        water_level_mark(2500, 5700),
        // H.W.L. at the same column: pushed to 2500 + 112 with a bent leader
        {"L 2500 4995 2500 5030 0 2", "L 2500 5030 2612 5065 0 2", "L 2612 5065 2612 5810 0 2",
         "K 2598 5100   70   70   90 2", "H.W.L  +1.000"},
        water_level_mark(2612, 5700),
        // L.W.L. at 2600 lies 12 before the previous column: to 2724
        {"L 2600 4995 2600 5030 0 2", "L 2600 5030 2724 5065 0 2", "L 2724 5065 2724 5810 0 2",
         "K 2710 5100   70   70   90 2", "L.W.L  +0.000"},
        water_level_mark(2724, 5700),
        {"L 3600 4995 3600 5450 0 2", "K 3586 5100   70   70   90 2", "      -10.000"},
    });
    EXPECT_EQ(lines, expected);
}

TEST_F(DivisionSteps, DimensionChainAboveTheTopWithItsOverallDimension) {
    design.dim_cnt[0] = 3;
    design.dim_x[0][0] = 0;
    design.dim_x[0][1] = 5;
    design.dim_x[0][2] = 12.5;
    FigurePage pg = page(0, 12.5, -10, 5);
    pg.zt = 5;  // line column D = 3600 - 1500 - 150 = 1950
    const Lines lines = drawn([&](DrawingFile& d) { EXPECT_EQ(draw_level_marks(d, pg, 0), 0); });
    const Lines expected = {
        "L 1938 4895 1962 4895 0 2",
        // 5.000: 500 units, an arrow; text at (4895 + 4395) / 2 + 5 x 60 / 4 = 4720 in column D - 24
        "L 1938 4395 1962 4395 0 2", "Y 1950 4895 1950 4395   40   20 2", "K 1926 4720   60   60   90 2",
        "5.000",
        // 7.500 at (4395 + 3645) / 2 + 75 = 4095, below the free mark 4720 - 150 - 30
        "L 1938 3645 1962 3645 0 2", "Y 1950 4395 1950 3645   40   20 2", "K 1926 4095   60   60   90 2",
        "7.500",
        // overall 150 further out: 12.500 at (4895 + 3645) / 2 + 6 x 60 / 4 = 4360
        "L 1788 4895 1812 4895 0 2", "L 1788 3645 1812 3645 0 2", "Y 1800 4895 1800 3645   40   20 2",
        "K 1776 4360   60   60   90 2", "12.500"};
    EXPECT_EQ(lines, expected);
}

TEST_F(DivisionSteps, ShortDimensionsAreLinesAndCrowdedTextsGoAcrossThenAlong) {
    design.dim_cnt[1] = 4;
    const double v[4] = {0, 1, 1.5, 1.8};
    for (int k = 0; k < 4; ++k) design.dim_x[1][k] = v[k];
    FigurePage pg = page(0, 12, -10, 5);
    pg.zb = -10;  // below the bottom: D = 3600 + 150 = 3750, columns 3726 and 3834
    const Lines lines = drawn([&](DrawingFile& d) { EXPECT_EQ(draw_level_marks(d, pg, 1), 0); });
    const Lines expected = {
        "L 3738 4895 3762 4895 0 2",
        // 100 units: a line; text at 4845 + 75 = 4920, under the free mark 5045 - 30; the mark becomes 4770
        "L 3738 4795 3762 4795 0 2", "L 3750 4895 3750 4795 0 2", "K 3726 4920   60   60   90 2", "1.000",
        // 4770 + 75 = 4845 is not under 4770 - 30: across the line, column 3834; its mark becomes 4695
        "L 3738 4745 3762 4745 0 2", "L 3750 4795 3750 4745 0 2", "K 3834 4845   60   60   90 2", "0.500",
        // 4730 + 75 = 4805 fits neither side: along column 3726 at 4770 - 30 = 4740
        "L 3738 4715 3762 4715 0 2", "L 3750 4745 3750 4715 0 2", "K 3726 4740   60   60   90 2", "0.300",
        // overall 180 units: an arrow at 3900, text at 4805 + 75
        "L 3888 4895 3912 4895 0 2", "L 3888 4715 3912 4715 0 2", "Y 3900 4895 3900 4715   40   20 2",
        "K 3876 4880   60   60   90 2", "1.800"};
    EXPECT_EQ(lines, expected);
}

TEST_F(DivisionSteps, DimensionListsWithoutARiseDrawNothingAndNeverLookPastTheirCount) {
    FigurePage pg = page(0, 12, -10, 5);
    struct Case {
        int count;
        std::vector<double> v;  // v beyond count lies in the array but is no point of the list
        int result;
        std::size_t lines;
    };
    for (const Case& c : {Case{1, {0, 5}, -1, 0}, Case{2, {3, 3, 9}, -1, 0}, Case{3, {4, 2, 1}, -1, 0},
                          // two points: one dimension (ticks, arrow, text) and no overall one
                          Case{2, {0, 5, 9}, 0, 5}}) {
        design.dim_cnt[0] = c.count;
        for (std::size_t k = 0; k < c.v.size(); ++k) design.dim_x[0][k] = c.v[k];
        int result = 0;
        const Lines lines = drawn([&](DrawingFile& d) { result = draw_level_marks(d, pg, 0); });
        EXPECT_EQ(result, c.result) << c.count;
        EXPECT_EQ(lines.size(), c.lines) << c.count;
    }
}

// Sea side one layer top -10, land side one layer from 2 down to -12, the next entry holding a stale
// top of 0, the wall form with Ds 3 under an improved top of -10. ymin -20: page x = 3600 - trunc((y +
// 20) 100); Ys = 4995 and Yl = 4895 - 1200 - 100 = 3595.
TEST_F(DivisionSteps, ElevationLabelsOfBothSidesWithTheShortWallBottom) {
    rectangle_labelled_in_middle(design, 0, kBlockImprovedRectangle, 0, -20, 12, 10);
    design.improve_type = kova::kWallForm;
    design.body_dim[kova::kBodyDs] = 3;
    design.layer_cnt[kPassiveSide] = 1;
    design.soil_layer[kPassiveSide][0].top = -10;
    design.layer_cnt[kActiveSide] = 1;
    design.soil_layer[kActiveSide][0].top = 2;
    design.soil_layer[kActiveSide][0].bottom = -12;
    design.soil_layer[kActiveSide][1].top = 0;  // what the window leaves beyond the layers: never drawn
    FigurePage pg = page(0, 12, -20, 2);
    const Lines lines = drawn([&](DrawingFile& d) { draw_elevation_labels(d, pg, 0); });
    const Lines expected = {// sea side: leader 70 + 35 x 11 = 455 long, text 35 back from its end
                            "L 2600 4995 2600 5450 0 2", "K 2586 5415   70   70   90 2", " -10.000",
                            "L 2900 4995 2900 5450 0 2", "K 2886 5415   70   70   90 2", " -13.000",
                            // land side: leader toward smaller page y, text at 3595 - 455 + 315; the
                            // top of the layer, then its bottom
                            "L 1400 3595 1400 3140 0 2", "K 1386 3455   70   70   90 2", "  +2.000",
                            "L 2800 3595 2800 3140 0 2", "K 2786 3455   70   70   90 2", " -12.000",
                            "L 2900 3595 2900 3140 0 2", "K 2886 3455   70   70   90 2", " -13.000"};
    EXPECT_EQ(lines, expected);

    // Fifteen land layers: their tops and the bottom of the last; the entry after the last does not
    // exist and is not read.
    design.improve_type = kova::kBlockForm;
    design.layer_cnt[kPassiveSide] = 0;
    design.layer_cnt[kActiveSide] = kSoilLayerCapacity;
    design.soil_layer[kActiveSide][kSoilLayerCapacity - 1].bottom = -19;
    const Lines full = drawn([&](DrawingFile& d) { draw_elevation_labels(d, pg, 0); });
    ASSERT_EQ(full.size(), 3u * (kSoilLayerCapacity + 1));
    EXPECT_EQ(full.back(), " -19.000");
    // Without land layers there is no bottom to label.
    design.layer_cnt[kActiveSide] = 0;
    EXPECT_TRUE(drawn([&](DrawingFile& d) { draw_elevation_labels(d, pg, 0); }).empty());
}

TEST_F(ShearFigure, ShearFiguresLabelWhereThePlaneCrossesTheWallBlocks) {
    // xp = r(10 - tan 30 x (2 + 10)) = 3.072 at the improved top -10.
    rectangle_labelled_in_middle(design, 1, kBlockRectangle, 0, -10, 6, 12);  // 0 < 3.072 < 6
    kova::test::polygon(design, 2, kBlockPolygon, "", 2, -10, {0, 0, 3, 3}, {0, 3, 1, 0}, 18, 0, 18);
    design.layer_cnt[kPassiveSide] = design.layer_cnt[kActiveSide] = -1;  // no soil layers
    FigurePage pg = page(0, 12, -20, 2);
    const Lines lines = drawn([&](DrawingFile& d) { draw_elevation_labels(d, pg, 2); });
    const Lines expected = {
        // the rectangle: bottom -10 and top 2, then the plane through it at page y 4895 - 307
        "L 2600 4995 2600 5450 0 2", "K 2586 5415   70   70   90 2", " -10.000", "L 1400 4995 1400 5450 0 2",
        "K 1386 5415   70   70   90 2", "  +2.000", "L 2600 4588 1400 4588 1 1",
        // the polygon's sloping top from (2, -7) to (5, -9) at x 3.072: -7.714667, page x 3600 - 1228;
        // then its bottom at -10
        "L 2372 4995 2372 5450 0 2", "K 2358 5415   70   70   90 2", "  -7.715", "L 2600 4995 2600 5450 0 2",
        "K 2586 5415   70   70   90 2", " -10.000"};
    EXPECT_EQ(lines, expected);
}

}  // namespace
