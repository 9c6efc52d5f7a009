// Pressure diagrams split into rectangle and triangle pieces with their forces and moments, the piece
// builders of each kind, and the other external forces.
#include "engines/hemiron/force_pieces.h"

#include <gtest/gtest.h>

#include <vector>

#include "engines/hemiron/case_calculations.h"
#include "engines/hemiron/force_table.h"
#include "engines/hemiron/hemiron_state.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;

struct Piece {
    std::int32_t kind;
    double cx, cy, arm, width, height, force, moment;
};

void expect_pieces(const HemironRun& run, std::int32_t count, const std::vector<Piece>& expected) {
    ASSERT_EQ(count, static_cast<std::int32_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ForcePiece& p = run.force_pieces[i];
        const Piece& e = expected[i];
        EXPECT_EQ(p.kind, e.kind) << i;
        EXPECT_NEAR(p.centroid_x, e.cx, 1e-12) << i;
        EXPECT_NEAR(p.centroid_y, e.cy, 1e-12) << i;
        EXPECT_NEAR(p.lever_arm, e.arm, 1e-12) << i;
        EXPECT_NEAR(p.width, e.width, 1e-12) << i;
        EXPECT_NEAR(p.height, e.height, 1e-12) << i;
        EXPECT_DOUBLE_EQ(p.force, e.force) << i;
        EXPECT_DOUBLE_EQ(p.moment, e.moment) << i;
    }
}

std::int32_t split(HemironRun& run, double top_p, double bottom_p, double base = -10.0) {
    const double x[4] = {0.0, top_p, 0.0, bottom_p};
    const double y[4] = {0.0, 0.0, -2.0, -2.0};
    std::int32_t count = 0;
    split_pressure_polygon(run, x, y, base, count);
    return count;
}

class SplitPressurePolygon : public HemironTest {};

TEST_F(SplitPressurePolygon, RectanglesAndTriangles) {
    reset_all();
    // Over 2 m from 0 to -2 with the base at -10.
    // equal: a rectangle 5 x 2, centroid (2.5, -1), arm 9, moment 90
    expect_pieces(run, split(run, 5, 5), {{1, 2.5, -1, 9, 5, 2, 10, 90}});
    // 0 at the top: one triangle with its side at the bottom, centroid (2, -1.333), arm 8.667,
    // force 0.5 x 6 x 2 = 6, moment 6 x 8.667 = 52.002
    expect_pieces(run, split(run, 0, 6), {{0, 2, -1.333, 8.667, 6, 2, 6, 52.002}});
    // 0 at the bottom: side at the top, centroid (2, -0.667), arm 9.333, moment 55.998
    expect_pieces(run, split(run, 6, 0), {{0, 2, -0.667, 9.333, 6, 2, 6, 55.998}});
    EXPECT_EQ(split(run, 0, 0), 0);
    // 10 and 20: 0.5 x 10 x 2 = 10 at centroid (3.333, -0.667), 0.5 x 20 x 2 = 20 at (10, -1.333)
    expect_pieces(run, split(run, 10, 20),
                  {{0, 3.333, -0.667, 9.333, 10, 2, 10, 93.33}, {0, 10, -1.333, 8.667, 20, 2, 20, 173.34}});
    // equal to the third decimal: one rectangle whose width is the bottom's, unrounded
    expect_pieces(run, split(run, 5.0001, 5.0004), {{1, 2.500125, -1, 9, 5.0004, 2, 10.001, 90.009}});
}

TEST_F(SplitPressurePolygon, VerticalPiecesTakeTheGivenArm) {
    reset_all();
    const double x[4] = {0.0, 10.0, 0.0, 20.0};
    const double y[4] = {0.0, 0.0, -2.0, -2.0};
    std::int32_t count = 0;
    split_vertical_polygon(run, x, y, 12.0, count);
    expect_pieces(run, count, {{0, 3.333, -0.667, 12, 10, 2, 10, 120}, {0, 10, -1.333, 12, 20, 2, 20, 240}});
}

class ForcePieces : public HemironTest {
  protected:
    // Land rows 1 (0 to -1), 2 (-1 to -3), 3 (-3 to -4), base -4; the sea base at -6.
    void land_layers_for_pieces() {
        reset_all();
        const double tops[5] = {999.99, 0.0, -1.0, -3.0, -4.0};
        for (int i = 0; i < 5; ++i)
            run.cal_ans.land_layers[i].top = run.earth_pressure.land_rows[i].top = tops[i];
        run.cal_ans.land_layer_cnt = run.earth_pressure.land_row_cnt = 5;
        run.earth_pressure.land_start = 1;
        run.cal_ans.sea_layer_cnt = run.earth_pressure.sea_row_cnt = 2;
        run.cal_ans.sea_layers[0].top = run.earth_pressure.sea_rows[0].top = -3.0;
        run.cal_ans.sea_layers[1].top = run.earth_pressure.sea_rows[1].top = -6.0;
        run.earth_pressure.sea_start = 0;
        run.base_width = 8.0;
        for (int i = 0; i < 4; ++i) run.earth_pressure.land_rows[i].phi_rad = 0.5;
    }
};

class ActivePieces : public ForcePieces {};
class VerticalPieces : public ForcePieces {};
class PassivePieces : public ForcePieces {};
class WaterPieces : public ForcePieces {};

TEST_F(ActivePieces, ATensionZoneAtTheTopCarriesNoForce) {
    land_layers_for_pieces();
    run.cur_case = 0;
    const double p[3][2] = {{-1.0, 2.0}, {-5.0, 0.0}, {4.0, 4.0}};
    for (int i = 0; i < 3; ++i) {
        run.earth_pressure.active_results[i + 1].p_h[0] = p[i][0];
        run.earth_pressure.active_results[i + 1].p_h[1] = p[i][1];
    }
    run.earth_pressure.pressure_common.piece_force_sum[0] = 99.0;
    build_active_force_items(run);
    // Row 1: 0 at z = -1 + 1 x 2 / 3 = -0.333, a triangle 2 wide and 0.667 high: 0.667; centroid
    // ((0 + 2 + 0) / 3, (-0.333 - 1 - 1) / 3) = (0.667, -0.778), arm 5.222, moment 3.483.
    // Row 2 (-5 and 0) gives nothing; row 3 a rectangle 4 x 1 at -3.5, arm 2.5.
    expect_pieces(run, run.piece_cnt[0],
                  {{0, 0.667, -0.778, 5.222, 2, 0.667, 0.667, 3.483}, {1, 2, -3.5, 2.5, 4, 1, 4, 10}});
    // the builder starts its sums afresh
    EXPECT_DOUBLE_EQ(run.earth_pressure.pressure_common.piece_force_sum[0], 4.667);
    EXPECT_DOUBLE_EQ(run.earth_pressure.pressure_common.piece_moment_sum[0], 13.483);
}

TEST_F(VerticalPieces, SkippedForClayAndWhereTheLiquefiedPressureGoverns) {
    land_layers_for_pieces();
    run.cur_case = 1;
    for (int i = 1; i <= 3; ++i)
        run.earth_pressure.active_results[i].p_v[0] = run.earth_pressure.active_results[i].p_v[1] = 2.0;
    run.earth_pressure.land_rows[2].phi_rad = 0.0;  // clay
    run.earth_pressure.land_rows[3].liquefied = 1;
    run.earth_pressure.active_results[3].p_h_own[1] = 5.0;
    run.earth_pressure.active_results[3].p_liq[1] = 6.0;
    design.liquefy_opt = 0;
    build_active_vertical_items(run);
    // rows 1 and 3: rectangles 2 x 1 with the arm of the base width 8
    expect_pieces(run, run.piece_cnt[1], {{1, 1, -0.5, 8, 2, 1, 2, 16}, {1, 1, -3.5, 8, 2, 1, 2, 16}});
    design.liquefy_opt = 1;
    build_active_vertical_items(run);
    EXPECT_EQ(run.piece_cnt[1], 1);
    design.liquefy_opt = 2;
    build_active_vertical_items(run);
    EXPECT_EQ(run.piece_cnt[1], 0);
}

TEST_F(PassivePieces, HorizontalAndVerticalFromTheSeaRows) {
    land_layers_for_pieces();
    run.cur_case = 0;
    run.earth_pressure.passive_results[0].p_h[0] = 0.0;
    run.earth_pressure.passive_results[0].p_h[1] = 30.0;
    run.earth_pressure.passive_results[0].p_v[0] = 0.0;
    run.earth_pressure.passive_results[0].p_v[1] = -8.0;
    run.earth_pressure.sea_rows[0].phi_rad = 0.5;
    build_passive_force_items(run);
    // 0.5 x 30 x 3 = 45 at (10, -5), arm 1, moment 45
    expect_pieces(run, run.piece_cnt[0], {{0, 10, -5, 1, 30, 3, 45, 45}});
    build_passive_vertical_items(run);
    // 0.5 x (-8) x 3 = -12, arm 0
    expect_pieces(run, run.piece_cnt[0], {{0, -2.667, -5, 0, -8, 3, -12, 0}});
    run.earth_pressure.sea_rows[0].phi_rad = 0.0;  // clay: no vertical piece
    build_passive_vertical_items(run);
    EXPECT_EQ(run.piece_cnt[0], 0);
}

TEST_F(WaterPieces, TriangleToTheLowWaterLevelThenUniform) {
    land_layers_for_pieces();
    run.cur_case = 0;
    // R.W.L. 0.5, L.W.L. -2.0, pw = 2.5 x 10 = 25; the ground top 0.0 lies between them
    design.tide_level[kRwl] = 0.5;
    design.tide_level[kLwl] = -2.0;
    run.earth_pressure.pressure_common.pw = 25.0;
    run.earth_pressure.pressure_common.piece_force_sum[0] = 5.0;
    build_water_force_items(run);
    // at 0.0: 25 x 0.5 / 2.5 = 5; at -1.0: 25 x 1.5 / 2.5 = 15; at -3.0 and at the base: 25
    EXPECT_DOUBLE_EQ(run.earth_pressure.active_results[1].p_water[0], 5.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.active_results[1].p_water[1], 15.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.active_results[2].p_water[0], 15.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.active_results[2].p_water[1], 25.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.active_results[3].p_water[1], 25.0);
    // From the ground top 0.0 (5) to the L.W.L. -2 (25): 0.5 x 5 x 2 = 5 and 0.5 x 25 x 2 = 25;
    // then 25 x 2 down to the base -4: 50, centroid -3, arm 3, moment 150.
    expect_pieces(run, run.piece_cnt[0],
                  {{0, 1.667, -0.667, 5.333, 5, 2, 5, 26.665},
                   {0, 10, -1.333, 4.667, 25, 2, 25, 116.675},
                   {1, 12.5, -3, 3, 25, 2, 50, 150}});
    // the running sums go on from the pieces before
    EXPECT_DOUBLE_EQ(run.earth_pressure.pressure_common.piece_force_sum[0], 85.0);

    // the ground top above the R.W.L.: the triangle starts at the R.W.L.
    design.tide_level[kRwl] = 2.0;
    design.tide_level[kLwl] = 0.0;
    run.earth_pressure.pressure_common.pw = 20.0;
    build_water_force_items(run);
    // 0.5 x 20 x 2 = 20 with its centroid at (2 + 0 + 0) / 3 = 0.667; then 20 x 4 = 80
    expect_pieces(run, run.piece_cnt[0],
                  {{0, 6.667, 0.667, 6.667, 20, 2, 20, 133.34}, {1, 10, -2, 4, 20, 4, 80, 320}});

    // the last layer's bottom is taken at the base: with the L.W.L. -3.5 between its top -3 and the
    // base -4 (pw 40), 40 x 3.5 / 4 = 35 at its top, 40 at the base
    design.tide_level[kRwl] = 0.5;
    design.tide_level[kLwl] = -3.5;
    run.earth_pressure.pressure_common.pw = 40.0;
    build_water_force_items(run);
    EXPECT_DOUBLE_EQ(run.earth_pressure.active_results[3].p_water[0], 35.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.active_results[3].p_water[1], 40.0);

    // equal water levels: no residual water, no piece
    design.tide_level[kRwl] = design.tide_level[kLwl] = 0.0;
    run.earth_pressure.pressure_common.pw = 0.0;
    build_water_force_items(run);
    EXPECT_EQ(run.piece_cnt[0], 0);
}

class OtherForces : public HemironTest {};

TEST_F(OtherForces, SummedWithTheirMomentsAboutTheOrigin) {
    reset_all();
    design.quay_ref.origin[kQuayOriginX] = 1.0;
    design.quay_ref.origin[kQuayOriginY] = -2.0;
    run.cur_case = 1;
    design.force_cnt[kSeismicCase] = 3;
    design.ext_force[kSeismicCase][0] = {"", 10.0, 5.0, 3.0, 4.0};
    design.ext_force[kSeismicCase][1] = {"", -2.0, 1.5, 1.0, -1.0};
    design.ext_force[kSeismicCase][2] = {"", 0.0, 0.3333, 1.0, 1.0};
    add_other_external_forces(run);
    // arms (2, 6), (0, 1), (0, 3); H moments 30, 1.5, 0.9999 -> 1.0 rounded before it is added
    EXPECT_DOUBLE_EQ(run.earth_pressure.pressure_common.other_h_sum[1], 6.8333);
    EXPECT_DOUBLE_EQ(run.earth_pressure.pressure_common.other_h_moment[1], 32.5);
    EXPECT_DOUBLE_EQ(run.earth_pressure.pressure_common.other_v_sum[1], 8.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.pressure_common.other_v_moment[1], 20.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.pressure_common.other_y_arm[1], 3.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.pressure_common.other_x_arm[1], 0.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.other_forces[2].h_moment, 0.3333 * 3.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.other_forces[0].v_moment, 20.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.other_forces[1].y_arm, 1.0);

    // no force in the normal case: zero sums, no row written
    run.earth_pressure.other_forces[3].y_arm = 7.0;
    run.earth_pressure.pressure_common.other_h_sum[0] = 4.0;
    run.cur_case = 0;
    design.force_cnt[kNormalCase] = 0;
    add_other_external_forces(run);
    EXPECT_EQ(run.earth_pressure.pressure_common.other_h_sum[0], 0.0);
    EXPECT_EQ(run.earth_pressure.other_forces[3].y_arm, 7.0);
}

}  // namespace
