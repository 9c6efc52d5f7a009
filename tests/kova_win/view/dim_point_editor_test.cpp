// The dimension-point editor of page 5 driven by scripted clicks. Blocks of the fixture: a rectangle
// with corners (0,0) (0,2) (4,2) (4,0) and a polygon with vertices (6,0) (8,0) (8,3).

#include "kova_win/view/dim_point_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/kova_win/view/editor_test_kit.h"

namespace kova::test {
namespace {

class DimPointEditorTest : public ::testing::Test {
  protected:
    // Both fixture blocks are built by the kit, so their vertices are the ones listed in the
    // file's header comment.
    DimPointEditorTest() {
        rectangle_block(d, 0, {0, 0}, 4, 2);
        polygon_block(d, 1, {6, 0}, {{0, 0}, {2, 0}, {2, 3}});
    }

    // Positions are given in metres and converted with the kit's 100-twips-per-metre view before
    // they reach the editor.
    void click(int mode, double X, double Y, int button = 1) {
        host.mode[kDimensionLinePage] = mode;
        EditDimPointByMouse(host, button, twips_x(X), twips_y(Y));
    }
    // Only the first pts.size() slots are written, and the count is set to match, so later slots
    // keep whatever they held.
    void points(int l, const std::vector<XY>& pts) {
        d.dim_cnt[l] = static_cast<int>(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) d.dim_x[l][i] = pts[i].x, d.dim_y[l][i] = pts[i].y;
    }
    void expect_points(int l, const std::vector<XY>& pts) {
        ASSERT_EQ(d.dim_cnt[l], static_cast<int>(pts.size())) << "list " << l;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            EXPECT_EQ(d.dim_x[l][i], pts[i].x) << "list " << l << " point " << i;
            EXPECT_EQ(d.dim_y[l][i], pts[i].y) << "list " << l << " point " << i;
        }
    }

    ScriptedEditorHost host;
    DesignData& d = *host.d;
};

TEST_F(DimPointEditorTest, AddTakesAVertexWithin1mOncePerList) {
    click(kAddUpper, 0.5, 0.5);   // 0.71 m from (0, 0)
    click(kAddUpper, 2, 1);       // 2.2 m from every vertex: nothing
    click(kAddUpper, 0.2, -0.2);  // (0, 0) again: nothing
    // The click lies 0.71 m from (8, 3), so that vertex becomes the list's second point.
    click(kAddUpper, 7.5, 2.5);
    expect_points(0, {{0, 0}, {8, 3}});
    click(kAddLower, 0.1, 0.1);  // the same vertex may stand in both lists
    expect_points(1, {{0, 0}});
    click(kAddLower, 4, 2, 2);  // the right button does nothing
    expect_points(1, {{0, 0}});
    EXPECT_TRUE(host.boxes.boxes.empty());
}

TEST_F(DimPointEditorTest, FiftyFirstPointIsRefusedButADuplicateSilently) {
    std::vector<XY> full{{0, 0}};
    for (int i = 1; i < 50; ++i) full.push_back({100.0 + i, 0});
    points(0, full);
    // (0, 0) is already in the full list: the duplicate is dropped without a message box, so the
    // duplicate check comes before the limit.
    click(kAddUpper, 0.1, 0);
    EXPECT_TRUE(host.boxes.boxes.empty());
    // (4, 2) is new, and the list already holds fifty points, so it is refused with a message box.
    click(kAddUpper, 4, 2.1);
    ASSERT_EQ(host.boxes.boxes.size(), 1u);
    EXPECT_EQ(host.boxes.boxes[0].text,
              "寸法線用変化点数が最大値(50)に達しています。これ以上の登録はできません。");
    EXPECT_EQ(host.boxes.boxes[0].title, kApplicationTitle);
    EXPECT_EQ(host.boxes.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(d.dim_cnt[0], 50);
}

TEST_F(DimPointEditorTest, RemoveTakesTheNearestPointOfItsListWithin1m) {
    points(0, {{4, 2}});
    points(1, {{0, 0}, {4, 2}, {6, 0}});
    // The click is 0.71 m from (4, 2). Only the lower list loses the point, and (6, 0) moves down
    // into slot 1.
    click(kRemoveLower, 4.5, 2.5);
    expect_points(1, {{0, 0}, {6, 0}});
    EXPECT_EQ(d.dim_x[1][2], 0);  // the vacated slot
    EXPECT_EQ(d.dim_y[1][2], 0);
    expect_points(0, {{4, 2}});
    click(kRemoveLower, 3, 5);  // nothing within 1 m
    expect_points(1, {{0, 0}, {6, 0}});
    // The click is 0.5 m from the upper list's only point, so removing it leaves that list empty.
    click(kRemoveUpper, 4, 1.5);
    expect_points(0, {});
}

}  // namespace
}  // namespace kova::test
