#include "engines/common/surcharge_strips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engines/common/wall_contour_test_kit.h"

using namespace kova::engine;

namespace {

using namespace wall_test;

struct Strip {
    double weight, arm, moment, inertia, height, inertia_moment;
};

class SurchargeStripLoads : public ::testing::Test {
  protected:
    void SetUp() override {
        clear_all();
        design.quay_ref.origin[kQuayOriginX] = 1.5;
        design.quay_ref.origin[kQuayOriginY] = -2.0;
        design.seismic_coef.design_inertia = 0.2;
    }

    void expect_strips(const std::vector<Strip>& expected) {
        ASSERT_EQ(strips().strip_count, static_cast<int>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(strips().strip_weight[i], expected[i].weight, 1e-9) << "strip " << i;
            EXPECT_NEAR(strips().strip_arm[i], expected[i].arm, 1e-9) << "strip " << i;
            EXPECT_NEAR(strips().strip_moment[i], expected[i].moment, 1e-9) << "strip " << i;
            EXPECT_NEAR(strips().strip_inertia[i], expected[i].inertia, 1e-9) << "strip " << i;
            EXPECT_NEAR(strips().strip_height[i], expected[i].height, 1e-9) << "strip " << i;
            EXPECT_NEAR(strips().strip_inertia_moment[i], expected[i].inertia_moment, 1e-9) << "strip " << i;
        }
    }
};

TEST_F(SurchargeStripLoads, ASurchargeOnALevelTopIsOneStripOfItsWidthTimesItsIntensity) {
    rectangle(0, 0, 0, 8, 3);
    surcharge(0, 2, 6, 10, 6);
    ASSERT_EQ(compute_surcharge_strips(kNormalCase, 0, strips()), 0);
    // 4 m x 10 = 40 at (2 + 6) / 2 - 1.5 = 2.5; no inertia in the normal case
    expect_strips({{40, 2.5, 100, 0, 0, 0}});
    ASSERT_EQ(compute_surcharge_strips(kSeismicCase, 0, strips()), 0);
    // 4 m x 6 = 24; inertia 0.2 x 24 = 4.8 at 3 - (-2) = 5
    expect_strips({{24, 2.5, 60, 4.8, 5, 24}});
}

TEST_F(SurchargeStripLoads, SwitchedOffThereAreNoStripsThoughTheContourIsTraced) {
    rectangle(0, 0, 0, 8, 3);
    surcharge(0, 2, 6, 10, 6);
    design.top_load_sw = 1;
    EXPECT_EQ(compute_surcharge_strips(kNormalCase, 0, strips()), -1);
    EXPECT_EQ(strips().strip_count, 0);
    // start, the end of the surcharge, the rear corner and the end of the slope
    EXPECT_EQ(strips().contour.contour_count, 4);
    EXPECT_EQ(strips().seg_count, 1);
}

TEST_F(SurchargeStripLoads, WithoutAContourStartOnlyTheRearCornerAndTheSlopeRemain) {
    rectangle(0, 0, 0, 8, 3);
    design.surf_angle = 5;
    surcharge(0, -5, -1, 10, 10);  // left of the block
    ASSERT_EQ(compute_surcharge_strips(kNormalCase, 0, strips()), 0);
    EXPECT_EQ(strips().strip_count, 0);
    ASSERT_EQ(strips().contour.contour_count, 2);
    EXPECT_DOUBLE_EQ(strips().contour.contour_x[0], 8);
    EXPECT_DOUBLE_EQ(strips().contour.contour_y[0], 3);
    EXPECT_DOUBLE_EQ(strips().contour.contour_x[1], 9999);
    EXPECT_NEAR(strips().contour.contour_y[1], 3 + std::tan(5 * M_PI / 180) * 9991, 1e-9);

    // right of the block: the surcharge lies on the slope behind the rear corner and gives no strip
    surcharge(0, 20, 25, 10, 10);
    ASSERT_EQ(compute_surcharge_strips(kNormalCase, 0, strips()), 0);
    EXPECT_EQ(strips().strip_count, 0);
    ASSERT_EQ(strips().seg_count, 1);
    EXPECT_DOUBLE_EQ(strips().seg_start_x[0], 20);
    EXPECT_NEAR(strips().seg_start_y[0], 3 + std::tan(5 * M_PI / 180) * 12, 1e-9);
}

TEST_F(SurchargeStripLoads, AStripRunningPastTheRearCornerIsCutThereWithItsEndHeightInterpolated) {
    // The top turns back at x 5, so the contour continues from (5, 2.5) up the 10 degree slope; the rear
    // corner is (8, 2).
    polygon(0, 0, 0, {{0, 0}, {0, 3}, {5, 3}, {5, 2.5}, {4, 2.5}, {4, 2}, {8, 2}, {8, 0}});
    design.surf_angle = 10;
    surcharge(0, 1, 10, 10, 10);
    design.quay_ref.origin[kQuayOriginY] = 0;
    ASSERT_EQ(compute_surcharge_strips(kSeismicCase, 0, strips()), 0);
    // first strip 1..5 on the top: 40 at 3 - 1.5, inertia 8 at 3
    // second strip 5..10 up the slope, cut at 8: 3 x 10 = 30 at 6.5 - 1.5 = 5; its end lies at
    // 2.5 + 3 tan 10deg = 3.02898 -> 3.029, the height (2.5 + 3.029) / 2 = 2.7645 -> 2.764 (a half goes
    // to the even neighbour); inertia 0.2 x 30 = 6, moment 6 x 2.764 = 16.584
    expect_strips({{40, 1.5, 60, 8, 3, 24}, {30, 5, 150, 6, 2.764, 16.584}});
}

TEST_F(SurchargeStripLoads, ASlopedTopIsWeighedByItsHorizontalWidth) {
    polygon(0, 0, 0, {{0, 0}, {0, 3}, {8, 5}, {8, 0}});
    surcharge(0, 2, 6, 10, 10);
    ASSERT_EQ(compute_surcharge_strips(kSeismicCase, 0, strips()), 0);
    // 4 m wide (the slope is 4.12 m long); it runs from y 3.5 to 4.5, height (3.5 + 4.5) / 2 + 2 = 6
    expect_strips({{40, 2.5, 100, 8, 6, 48}});
}

TEST_F(SurchargeStripLoads, AContourPointAtTheEndOfASurchargeIsNotLoadedByIt) {
    polygon(0, 0, 0, {{0, 0}, {0, 3}, {6, 3}, {8, 3}, {8, 0}});
    surcharge(0, 2, 6, 10, 10);
    ASSERT_EQ(compute_surcharge_strips(kNormalCase, 0, strips()), 0);
    expect_strips({{40, 2.5, 100, 0, 0, 0}});
}

TEST_F(SurchargeStripLoads, LevelSegmentsOfOneIntensityMergeIntoOneStrip) {
    struct Weight {
        double weight, arm, moment;
    };
    struct Case {
        const char* what;
        Points top;  // between (0, 0) and (8, 0)
        double load_start[2], load_end[2], intensity[2];
        std::vector<Weight> expected;
    };
    const Case cases[] = {
        {"a vertex under the surcharge", {{0, 3}, {4, 3}, {8, 3}}, {2, 0}, {6, 0}, {10, 0}, {{40, 2.5, 100}}},
        {"two surcharges side by side",
         {{0, 3}, {8, 3}},
         {2, 4},
         {4, 6},
         {10, 5},
         {{20, 1.5, 30}, {10, 3.5, 35}}},
        {"two of the same intensity", {{0, 3}, {8, 3}}, {2, 4}, {4, 6}, {10, 10}, {{40, 2.5, 100}}},
        {"beyond the rear corner on level ground",
         {{0, 3}, {8, 3}},
         {6, 0},
         {12, 0},
         {10, 0},
         {{20, 5.5, 110}}},
        {"a step down under the surcharge",
         {{0, 3}, {4, 3}, {4, 2}, {8, 2}},
         {2, 0},
         {6, 0},
         {10, 0},
         {{20, 1.5, 30}, {20, 3.5, 70}}},
    };
    for (const Case& c : cases) {
        clear_all();
        design.quay_ref.origin[kQuayOriginX] = 1.5;
        Points outline{{0, 0}};
        outline.insert(outline.end(), c.top.begin(), c.top.end());
        outline.push_back({8, 0});
        polygon(0, 0, 0, outline);
        for (int e = 0; e < 2; ++e) {
            if (c.intensity[e] != 0) surcharge(e, c.load_start[e], c.load_end[e], c.intensity[e], 0);
        }
        ASSERT_EQ(compute_surcharge_strips(kNormalCase, 0, strips()), 0) << c.what;
        ASSERT_EQ(strips().strip_count, static_cast<int>(c.expected.size())) << c.what;
        for (int i = 0; i < strips().strip_count; ++i) {
            EXPECT_NEAR(strips().strip_weight[i], c.expected[i].weight, 1e-9) << c.what;
            EXPECT_NEAR(strips().strip_arm[i], c.expected[i].arm, 1e-9) << c.what;
            EXPECT_NEAR(strips().strip_moment[i], c.expected[i].moment, 1e-9) << c.what;
        }
    }
}

TEST_F(SurchargeStripLoads, StripsOnTwoBlocksAreWeighedApart) {
    polygon(0, 1, 0, {{0, 0}, {0, 5}, {6, 5}, {6, 0}});
    rectangle(1, 6, 0, 4, 4);
    surcharge(0, 2, 9, 10, 10);
    ASSERT_EQ(compute_surcharge_strips(kNormalCase, 0, strips()), 0);
    // 2..6 on the front block, 6..9 on the rear block
    expect_strips({{40, 2.5, 100, 0, 0, 0}, {30, 6, 180, 0, 0, 0}});
}

TEST_F(SurchargeStripLoads, StripsFromTheImprovementWidthBehindTheRearCornerOnAreDropped) {
    rectangle(0, 0, 0, 8, 3);
    surcharge(0, 2, 6, 10, 10);
    surcharge(1, 8, 12, 5, 5);  // starts at the rear corner: lies behind the wall
    ASSERT_EQ(compute_surcharge_strips(kNormalCase, 0, strips()), 0);
    EXPECT_EQ(strips().seg_count, 1);
    expect_strips({{40, 2.5, 100, 0, 0, 0}});
    ASSERT_EQ(compute_surcharge_strips(kNormalCase, 1.0, strips()), 0);
    ASSERT_EQ(strips().seg_count, 2);
    EXPECT_DOUBLE_EQ(strips().seg_start_x[1], 8);
    EXPECT_DOUBLE_EQ(strips().seg_end_x[1], 12);
    EXPECT_DOUBLE_EQ(strips().seg_load[1], 5);
    expect_strips({{40, 2.5, 100, 0, 0, 0}});
}

TEST_F(SurchargeStripLoads, EveryCallStartsAfresh) {
    rectangle(0, 0, 0, 8, 3);
    surcharge(0, 2, 6, 10, 6);
    compute_surcharge_strips(kSeismicCase, 0, strips());
    surcharge(0, 3, 5, 10, 6);
    ASSERT_EQ(compute_surcharge_strips(kNormalCase, 0, strips()), 0);
    expect_strips({{20, 2.5, 50, 0, 0, 0}});
    EXPECT_EQ(strips().contour.contour_count,
              4);  // the start, the surcharge's end, the rear corner and the slope end
}

}  // namespace
