// The action-point editor of page 6 driven by scripted clicks. Blocks of the fixture: a rectangle
// with corners (0,0) (0,2) (4,2) (4,0) and a polygon with vertices (6,0) (8,0) (8,3).

#include "kova_win/view/action_point_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/kova_win/view/editor_test_kit.h"

namespace kova::test {
namespace {

class ActionPointEditorTest : public ::testing::Test {
  protected:
    ActionPointEditorTest() {
        rectangle_block(d, 0, {0, 0}, 4, 2);
        polygon_block(d, 1, {6, 0}, {{0, 0}, {2, 0}, {2, 3}});
    }

    void click(int mode, double X, double Y, int button = 1) {
        host.mode[kEarthPressurePage] = mode;
        EditActionPointByMouse(host, button, twips_x(X), twips_y(Y));
    }
    void points(int side, const std::vector<XY>& pts) {
        ActionPointList& l = d.action_pt[side];
        l.count = static_cast<int>(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) l.x[i] = pts[i].x, l.y[i] = pts[i].y;
    }
    void expect_points(int side, const std::vector<XY>& pts) {
        const ActionPointList& l = d.action_pt[side];
        ASSERT_EQ(l.count, static_cast<int>(pts.size())) << "side " << side;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            EXPECT_EQ(l.x[i], pts[i].x) << "side " << side << " point " << i;
            EXPECT_EQ(l.y[i], pts[i].y) << "side " << side << " point " << i;
        }
    }

    ScriptedEditorHost host;
    DesignData& d = *host.d;
};

TEST_F(ActionPointEditorTest, AddTakesTheNearestVertexAnywhereOncePerSide) {
    click(kAddPassive, 20, 9);  // far from every block: still the nearest vertex, (8, 3)
    expect_points(kPassiveSide, {{8, 3}});
    EXPECT_EQ(host.shown_numbers, std::vector<int>{1});
    EXPECT_EQ(host.s.cur_side, kPassiveSide);

    click(kAddPassive, 7.9, 2.9);  // the same vertex again: nothing
    expect_points(kPassiveSide, {{8, 3}});
    EXPECT_EQ(host.shown_numbers.size(), 1u);

    click(kAddActive, 8.1, 3);  // the same vertex may be a point of the other side
    click(kAddActive, 0.3, 1.6);
    expect_points(kActiveSide, {{8, 3}, {0, 2}});
    EXPECT_EQ(host.shown_numbers, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(host.s.cur_side, kActiveSide);
    EXPECT_TRUE(host.boxes.boxes.empty());

    click(-1, 3.8, 0.1);  // no button chosen: passive
    expect_points(kPassiveSide, {{8, 3}, {4, 0}});
}

TEST_F(ActionPointEditorTest, SixteenthPointIsRefusedEvenForADuplicate) {
    std::vector<XY> full;
    for (int i = 0; i < 15; ++i) full.push_back({8, 3.0 - i});
    points(kPassiveSide, full);
    host.s.cur_side = kActiveSide;
    click(kAddPassive, 8, 3);
    ASSERT_EQ(host.boxes.boxes.size(), 1u);
    EXPECT_EQ(host.boxes.boxes[0].text,
              "土圧作用点数が最大値(15)に達しています。これ以上の登録はできません。");
    EXPECT_EQ(host.boxes.boxes[0].title, kApplicationTitle);
    EXPECT_EQ(host.boxes.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(d.action_pt[kPassiveSide].count, 15);
    EXPECT_EQ(host.s.cur_side, kPassiveSide);
    EXPECT_TRUE(host.shown_numbers.empty());
}

TEST_F(ActionPointEditorTest, DeleteTakesTheNearestPointOfEachSideWithin1m) {
    points(kPassiveSide, {{0, 0}, {4, 2}, {8, 3}});
    points(kActiveSide, {{0, 0}, {4, 3}, {5, 5}});
    host.s.cur_pt = 2;
    click(kDeletePoints, 4, 2.25);  // 0.25 m from (4, 2), 0.75 m from (4, 3)
    expect_points(kPassiveSide, {{0, 0}, {8, 3}});
    expect_points(kActiveSide, {{0, 0}, {5, 5}});
    for (int side : {0, 1}) {
        EXPECT_EQ(d.action_pt[side].x[2], 0);  // the vacated slot
        EXPECT_EQ(d.action_pt[side].y[2], 0);
    }
    // The passive point 3 was current and is gone: point 2 became current, and stays so.
    EXPECT_EQ(host.s.cur_pt, 1);
    EXPECT_EQ(host.shown_numbers, (std::vector<int>{2, 2}));
    EXPECT_EQ(host.s.cur_side, kActiveSide);

    const int repaints = host.repaints;
    click(kDeletePoints, 2, 6);   // nothing within 1 m
    click(kAddPassive, 4, 2, 2);  // the right button does nothing
    expect_points(kPassiveSide, {{0, 0}, {8, 3}});
    EXPECT_EQ(host.repaints, repaints);
}

TEST_F(ActionPointEditorTest, DeleteKeepsTheCurrentPointOneTheSideHas) {
    points(kPassiveSide, {{0, 0}, {4, 2}, {8, 3}});
    host.s.cur_side = kActiveSide;
    host.s.cur_pt = 9;  // a point of the active side
    click(kDeletePoints, 0.5, 0);
    expect_points(kPassiveSide, {{4, 2}, {8, 3}});
    EXPECT_EQ(host.s.cur_side, kPassiveSide);
    EXPECT_EQ(host.s.cur_pt, 1);
    EXPECT_EQ(host.shown_numbers, std::vector<int>{2});

    points(kPassiveSide, {{4, 2}});
    host.s.cur_pt = 0;
    click(kDeletePoints, 4, 2);
    EXPECT_EQ(d.action_pt[kPassiveSide].count, 0);
    EXPECT_EQ(host.s.cur_pt, -1);
    EXPECT_EQ(host.shown_numbers.back(), 0);
}

}  // namespace
}  // namespace kova::test
