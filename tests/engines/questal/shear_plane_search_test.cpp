// The shear-plane search over the engine's data: spread load, level, sloped and wall-form planes.
#include "engines/questal/shear_plane_search.h"

#include <gtest/gtest.h>

#include "design_record/design_items.h"
#include "design_record/improved_body_extent.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/questal/questal_run.h"
#include "tests/engines/questal/questal_fixtures.h"

using namespace kova::engine;

namespace {

// One improved rectangle from (0, -20), 10 wide and 15 high: top -5, sea-side edge 0. The check point
// (3, -2) lies 3 m landward of the edge and 3 m above the top; the seismic case spreads at 30 +- 10.
void level_design(QuestalRun& run) {
    reset_questal_design(run);
    block_rectangle(0, kBlockImprovedRectangle, "", 0, -20, 10, 15, 0);
    design.quay_ref.origin[kQuayOriginX] = 0;
    design.quay_ref.origin[kQuayOriginY] = -20;
    set_check_point(0, 3, -2, 2, 0, 100);
    set_check_point(1, 3, -2, 2, 10, 150);
}

class ShearPlaneSearch : public QuestalTest {};

TEST_F(ShearPlaneSearch, SpreadLoadAtTheTopOfTheImprovedBody) {
    level_design(run);
    double width[2];
    spread_load_at_depth(run, width);
    // h = 3; B' = (tan 30 + tan 30) x 3 + 2 = 5.4641 -> 5.464; q' = 2 / 5.464 x 100 = 36.6032 -> 36.603.
    EXPECT_DOUBLE_EQ(width[0], 5.464);
    EXPECT_DOUBLE_EQ(run.shear_check_data.spread_load[0], 36.603);
    // (tan 40 + tan 20) x 3 + 2 = 0.83910 + 0.36397 -> 5.6092 -> 5.609; 2 / 5.609 x 150 = 53.4855 -> 53.485.
    EXPECT_DOUBLE_EQ(width[1], 5.609);
    EXPECT_DOUBLE_EQ(run.shear_check_data.spread_load[1], 53.485);
    EXPECT_DOUBLE_EQ(run.shear_check_data.check_x, 3.0);
    EXPECT_DOUBLE_EQ(run.shear_check_data.check_y, -2.0);

    // The check point at the top with no distribution width: no width, no load.
    set_check_point(0, 3, -5, 0, 0, 100);
    spread_load_at_depth(run, width);
    EXPECT_DOUBLE_EQ(width[0], 0.0);
    EXPECT_DOUBLE_EQ(run.shear_check_data.spread_load[0], 0.0);
}

TEST_F(ShearPlaneSearch, LevelTopGivesThePlaneFromTheOffsetOfTheCheckPoint) {
    level_design(run);
    init_spread_load(run);
    double o1[2] = {-1, -1}, o2[2] = {-1, -1};
    EXPECT_EQ(find_shear_plane(run, o1, o2), -1);
    EXPECT_DOUBLE_EQ(o1[0], -1.0);  // untouched

    double d = 0, h = 0;
    find_shear_plane_level(run, d, h);
    EXPECT_DOUBLE_EQ(d, 3.0);
    EXPECT_DOUBLE_EQ(h, 3.0);
    // L = 3 - tan 30 x 3 = 1.26795 -> 1.268; seismic 3 - tan 40 x 3 = 0.48270 -> 0.483.
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_distance[0], 1.268);
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_distance[1], 0.483);
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_height[0], 15.0);
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_height[1], 15.0);
}

TEST_F(ShearPlaneSearch, SlopedTopGivesEachCaseItsOwnIntersection) {
    reset_questal_design(run);
    // Top from (0, -6) up to (10, -4): y = -6 + 0.2 x.
    block_polygon(0, kBlockImprovedPolygon, "", 0, -20, {0, 0, 10, 10}, {0, 14, 16, 0}, 0);
    design.quay_ref.origin[kQuayOriginX] = 0;
    design.quay_ref.origin[kQuayOriginY] = -20;
    set_check_point(0, 8, 0, 2, 0, 100);
    set_check_point(1, 8, 0, 2, 10, 100);
    init_spread_load(run);
    double o1[2], o2[2];
    ASSERT_EQ(find_shear_plane(run, o1, o2), 0);
    // Normal: from (8, 0) at 30 degrees, x = 8 - 0.5 t, y = -0.86603 t meets the top at t = 4.4 / 0.76603
    // = 5.74393: (5.12803, -4.97439). L = 5.128, Z = 15.026.
    EXPECT_NEAR(o1[0], 5.12803, 1e-5);
    EXPECT_NEAR(o2[0], -4.97439, 1e-5);
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_distance[0], 5.128);
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_height[0], 15.026);
    // Seismic, 40 degrees: t = 4.4 / (0.76604 - 0.2 x 0.64279) = 6.90210: (3.56341, -5.28732).
    EXPECT_NEAR(o1[1], 3.56341, 1e-5);
    EXPECT_NEAR(o2[1], -5.28732, 1e-5);
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_distance[1], 3.563);
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_height[1], 14.713);
}

TEST_F(ShearPlaneSearch, WallFormCountsTheShortWallsAboveTheirExtraDepth) {
    level_design(run);
    design.improve_type = kova::kWallForm;
    design.body_dim[kova::kBodyLs] = 2;
    design.body_dim[kova::kBodyDl] = 5;
    design.body_dim[kova::kBodyLl] = 3;
    design.body_dim[kova::kBodyBl1] = 1;
    init_spread_load(run);
    double top = 0, dx = 0, dh = 0;
    find_shear_plane_wall(run, top, dx, dh);
    EXPECT_DOUBLE_EQ(top, -5.0);
    EXPECT_DOUBLE_EQ(dx, 3.0);
    EXPECT_DOUBLE_EQ(dh, 3.0);
    // a = 0.6, s = 0.4, H = 15: Z = 15 x 0.6 + 10 x 0.4 = 13 in both cases.
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_height[0], 13.0);
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_height[1], 13.0);

    // Grid: the seismic plane (0.483) lies within the solid sea-side long wall (Bl1 = 1) and cuts the
    // full height; the normal one (1.268) does not.
    design.improve_type = kova::kGridForm;
    find_shear_plane_wall(run, top, dx, dh);
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_height[0], 13.0);
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_height[1], 15.0);

    // Ll = Ls: a = s = 0.5.
    design.body_dim[kova::kBodyLs] = design.body_dim[kova::kBodyLl] = 4;
    design.improve_type = kova::kWallForm;
    find_shear_plane_wall(run, top, dx, dh);
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_height[0], 12.5);
}

class ShearPlaneSearchFailure : public QuestalTest {};

TEST_F(ShearPlaneSearchFailure, WallFormWithoutWallLengthsIsRefused) {
    level_design(run);
    design.improve_type = kova::kWallForm;
    init_spread_load(run);
    double top, dx, dh;
    EXPECT_TRUE(failure_of([&] { find_shear_plane_wall(run, top, dx, dh); }).says("改良壁の長さの比率"));
}

TEST_F(ShearPlaneSearch, TopOfTheImprovedBodiesIsNotRounded) {
    reset_questal_design(run);
    EXPECT_DOUBLE_EQ(kova::improved_body_extent(design).top, -9999.999);
    block_rectangle(0, kBlockImprovedRectangle, "", 0, -20, 10, 15.0004, 0);
    block_polygon(1, kBlockImprovedPolygon, "", 10, -20, {0, 0, 5}, {0, 14, 0}, 0);
    EXPECT_DOUBLE_EQ(kova::improved_body_extent(design).top, -20 + 15.0004);
}

}  // namespace
