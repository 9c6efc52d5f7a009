#include "engines/common/wall_contour.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp932_codec.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engines/common/wall_contour_test_kit.h"

using namespace kova::engine;

namespace {
using kova::test::failure_of;

using namespace wall_test;

class WallContour : public ::testing::Test {
  protected:
    void SetUp() override { clear_all(); }

    void expect_contour(const Points& expected) {
        ASSERT_EQ(strips().contour.contour_count, static_cast<int>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(strips().contour.contour_x[i], expected[i].first, 1e-9) << "point " << i;
            EXPECT_NEAR(strips().contour.contour_y[i], expected[i].second, 1e-9) << "point " << i;
        }
    }

    void trace() {
        find_rear_top_corner(strips().contour);
        trace_wall_contour(strips().load_present, strips().contour);
    }
};

TEST_F(WallContour, RearCornerIsTheRightmostVertexAndTheHighestThereAcrossSlots) {
    rectangle(0, 0, 0, 8, 3);                          // (8, 3) then (8, 0)
    caisson(2, {{2, 0}, {2, 3.5}, {8, 3.5}, {8, 0}});  // a later slot, as high as 3.5 at the same x
    design.wall_blk[1].type = kBlockEmpty;
    design.wall_blk[1].vtx.vertex_count = 1;
    design.wall_blk[1].vtx.x[0] = 50;  // an empty slot is not looked at
    find_rear_top_corner(strips().contour);
    EXPECT_DOUBLE_EQ(strips().contour.rear_corner.x, 8);
    EXPECT_DOUBLE_EQ(strips().contour.rear_corner.y, 3.5);
}

TEST_F(WallContour, RunsAlongTheTopFromTheSurchargeStartToTheRearCorner) {
    rectangle(0, 0, 0, 8, 3);
    surcharge(0, 2, 6, 10, 10);
    trace();
    expect_contour({{2, 3}, {8, 3}});
}

TEST_F(WallContour, StartingOnAVertexItFollowsTheEdgeRisingToTheRight) {
    // the line at x 4 meets the top at the vertex (4, 3), the end of one edge and the start of the next
    polygon(0, 0, 0, {{0, 0}, {0, 3}, {4, 3}, {8, 3.5}, {8, 0}});
    surcharge(0, 4, 7, 10, 10);
    std::int32_t slot = -1, index = -1;
    double x = 0, y = 0;
    ASSERT_EQ(find_contour_start(strips().load_present, slot, index, x, y), 0);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(index, 3);
    EXPECT_DOUBLE_EQ(x, 4);
    EXPECT_DOUBLE_EQ(y, 3);
    trace();
    expect_contour({{4, 3}, {8, 3.5}});
}

TEST_F(WallContour, StepsDownFromOneBlockOntoTheNextBehindIt) {
    polygon(0, 1, 0, {{0, 0}, {0, 5}, {6, 5}, {6, 0}});  // stored relative to (1, 0)
    rectangle(1, 6, 0, 4, 4);
    surcharge(0, 2, 9, 10, 10);
    trace();
    expect_contour({{2, 5}, {6, 5}, {6, 4}, {10, 4}});
}

TEST_F(WallContour, AtACornerSharedByTwoBlocksItTurnsUpTheFaceOfTheHigherOne) {
    rectangle(0, 0, 0, 6, 3);
    rectangle(1, 6, 0, 3, 3);  // behind the front block, as high
    rectangle(2, 6, 3, 3, 2);  // on top of it, its corner (6, 3) shared with the lower block
    surcharge(0, 2, 9, 10, 10);
    trace();
    expect_contour({{2, 3}, {6, 3}, {6, 5}, {9, 5}});
}

TEST_F(WallContour, StopsWhereTheTopTurnsBackToTheLeft) {
    polygon(0, 0, 0, {{0, 0}, {0, 3}, {5, 3}, {5, 2.5}, {4, 2.5}, {4, 2}, {8, 2}, {8, 0}});
    surcharge(0, 1, 10, 10, 10);
    trace();
    EXPECT_DOUBLE_EQ(strips().contour.rear_corner.x, 8);
    EXPECT_DOUBLE_EQ(strips().contour.rear_corner.y, 2);
    expect_contour({{1, 3}, {5, 3}, {5, 2.5}});
}

TEST_F(WallContour, TakesTheLaterSurchargeWhenTheFirstMissesEveryBlock) {
    rectangle(0, 0, 0, 8, 3);
    surcharge(0, -5, -1, 10, 10);
    surcharge(2, 3, 4, 10, 10);
    trace();
    expect_contour({{3, 3}, {8, 3}});
}

TEST_F(WallContour, HasNoStartWhenNoBlockMeetsASurchargeStart) {
    rectangle(0, 0, 0, 8, 3);
    std::int32_t slot, index;
    double x, y;
    for (double start : {20.0, -5.0}) {  // right of every vertex; left of every block
        surcharge(0, start, start + 4, 10, 10);
        EXPECT_EQ(find_contour_start(strips().load_present, slot, index, x, y), -1) << start;
        find_rear_top_corner(strips().contour);
        EXPECT_EQ(trace_wall_contour(strips().load_present, strips().contour), -1) << start;
        EXPECT_EQ(strips().contour.contour_count, 0);
    }
    // whether the wall reaches right of the surcharges is judged by the first entry alone
    surcharge(0, 20, 25, 10, 10);
    surcharge(1, 3, 4, 10, 10);
    EXPECT_EQ(find_contour_start(strips().load_present, slot, index, x, y), -1);
}

TEST_F(WallContour, ACaissonOutlineIsReadBackToTheMillimetre) {
    // 2.345 has no exact single-precision form; the contour holds it as given
    caisson(0, {{0, 0}, {0, 2.345}, {6.789, 2.345}, {6.789, 0}});
    surcharge(0, 1, 2, 10, 10);
    trace();
    expect_contour({{1, 2.345}, {6.789, 2.345}});
    EXPECT_EQ(strips().contour.contour_y[1], 2.345);
}

TEST(WallContourBound, AContourOfMoreThan128PointsFailsTheRunNamingTheBlock) {
    clear_all();
    // a saw-toothed top of 146 vertices
    Points outline{{0, 0}};
    for (int i = 0; i < 146; ++i) outline.push_back({0.1 * i, i % 2 == 0 ? 3.0 : 3.5});
    outline.push_back({14.5, 0});
    caisson(0, outline);
    std::string name = kova::cp932_from_utf8("ケーソン");
    name_block(0, name.c_str());
    surcharge(0, 0.05, 10, 10, 10);
    find_rear_top_corner(strips().contour);
    EXPECT_EQ(failure_of([] { trace_wall_contour(strips().load_present, strips().contour); }).box(),
              "error:  ERROR:壁体輪郭 \\n《ケーソン》");
}

TEST(WallContourBound, A128PointContourStillFits) {
    clear_all();
    Points outline{{0, 0}};
    for (int i = 0; i < 128; ++i) outline.push_back({0.1 * i, i % 2 == 0 ? 3.0 : 3.5});
    outline.push_back({12.7, 0});
    caisson(0, outline);
    surcharge(0, 0.05, 10, 10, 10);
    find_rear_top_corner(strips().contour);
    ASSERT_EQ(trace_wall_contour(strips().load_present, strips().contour), 0);
    // the start and the 127 top vertices after it, the last the rear corner
    EXPECT_EQ(strips().contour.contour_count, 128);
    EXPECT_DOUBLE_EQ(strips().contour.contour_x[127], 12.7);
    EXPECT_DOUBLE_EQ(strips().contour.contour_y[127], 3.5);
}

}  // namespace
