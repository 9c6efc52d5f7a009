// Which editor a click on the picture reaches, and a design edited through those clicks that is
// saved as a project and read back equal.

#include "kova_win/view/section_mouse_dispatch.h"

#include <gtest/gtest.h>

#include "kova_win/design/design_files.h"
#include "kova_win/view/action_point_editor.h"
#include "kova_win/view/dim_point_editor.h"
#include "kova_win/view/improved_block_editor.h"
#include "kova_win/view/wall_block_editor.h"
#include "tests/kova_win/design/design_test_kit.h"
#include "tests/kova_win/view/editor_test_kit.h"

namespace kova::test {
namespace {

class SectionMouseDispatchTest : public ::testing::Test {
  protected:
    // One mode per page 0 to 6: -1 on pages 0, 3 and 4, so the first test's clicks there change
    // nothing; edit on page 1, improved edit on page 2, upper dimension points on page 5 and
    // passive-side points on page 6.
    SectionMouseDispatchTest() { host.mode = {-1, kModeEdit, kImprovedEdit, -1, -1, kAddUpper, kAddPassive}; }
    // Takes the click in metres and hands it on in twips through twips_x and twips_y; button 1 is
    // the default, and the tests use 2 to end an editor's state.
    void click(int page, int sub_tab, double X, double Y, int button = 1) {
        SectionMouseDown(host, page, sub_tab, button, twips_x(X), twips_y(Y));
    }

    ScriptedEditorHost host;
    DesignData& d = *host.d;
};

TEST_F(SectionMouseDispatchTest, TheVisiblePageAndSubTabChooseTheEditor) {
    click(1, 0, 2, 1);  // no block yet: nothing on any page
    click(6, 0, 2, 1);
    EXPECT_EQ(host.s.ed_mode, kEdIdle);
    EXPECT_EQ(d.action_pt[kPassiveSide].count, 0);

    // Slot 0 is a 4 by 2 wall block with its letter at (2, 1); slot 1 is an improved body from (0,
    // -5) to (4, 0), so its letter is at (2, -2.5).
    rectangle_block(d, 0, {0, 0}, 4, 2);
    rectangle_block(d, 1, {0, -5}, 4, 5, kBlockImprovedRectangle);
    struct Case {
        int page, sub_tab;
        XY at;
        int ed_mode, passive_points, upper_points;
    };
    // Each click lies on the letter of the block its page edits and near the vertex (0, 0).
    const XY wall{2, 1}, improved{2, -2.5}, vertex{0.1, 0.1};
    // Only page 1 sub-tab 0 and page 2 select a block, page 6 sub-tab 0 adds one passive point and
    // page 5 sub-tab 1 adds one upper point; every other page or sub-tab leaves all three
    // unchanged.
    const Case cases[] = {
        {1, 1, wall, kEdIdle, 0, 0},         {0, 0, wall, kEdIdle, 0, 0},   {3, 0, wall, kEdIdle, 0, 0},
        {4, 0, wall, kEdIdle, 0, 0},         {6, 1, vertex, kEdIdle, 0, 0}, {1, 0, wall, kEdSelected, 0, 0},
        {2, 0, improved, kEdSelected, 0, 0}, {6, 0, vertex, kEdIdle, 1, 0}, {5, 1, vertex, kEdIdle, 0, 1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE("page " + std::to_string(t.page) + " sub-tab " + std::to_string(t.sub_tab));
        // State, passive points and upper points are reset before each case, so a count of 1 comes
        // from that case alone.
        host.s = {};
        d.action_pt[kPassiveSide].count = 0;
        d.dim_cnt[0] = 0;
        click(t.page, t.sub_tab, t.at.x, t.at.y);
        EXPECT_EQ(host.s.ed_mode, t.ed_mode);
        EXPECT_EQ(d.action_pt[kPassiveSide].count, t.passive_points);
        EXPECT_EQ(d.dim_cnt[0], t.upper_points);
    }
}

TEST_F(SectionMouseDispatchTest, ADesignEditedByMouseIsSavedAndReadBackEqual) {
    TempFolder folder;
    rectangle_block(d, 0, {0, 0}, 4, 2);
    polygon_block(d, 1, {6, 0}, {{0, 0}, {2, 0}, {2, 3}, {0, 3}});  // letter (7, 1.5)
    for (int s : {0, 1}) {
        d.wall_blk[s].vtx.name = s == 0 ? "上部工" : "胸壁";
        d.wall_blk[s].vtx.unit_weight = {18, 10, 20};
    }
    rectangle_block(d, 2, {0, -6}, 8, 6, kBlockImprovedRectangle);
    d.wall_blk[2].vtx.name = "改良体";

    // The left click selects the rectangle at its letter, the second takes the corner (0, 0) as
    // base point and the third is the target.
    host.mode[kWallBlockPage] = kModeMove;  // the rectangle goes by (0.25, 0.5)
    click(1, 0, 2, 1);
    click(1, 0, 0, 0);
    click(1, 0, 0.25, 0.5);
    // The right click ends the move; the polygon is selected near its letter and its vertex (6, 0)
    // becomes the base point, so the copy lands in slot 3, the first empty slot.
    host.mode[kWallBlockPage] = kModeCopy;  // the polygon is copied to (-4, 4)
    click(1, 0, 7.3, 1, 2);
    click(1, 0, 7.3, 1);
    click(1, 0, 6, 0.1);
    click(1, 0, -4, 4);
    host.mode[kWallBlockPage] = kModeLetter;
    // The right click ends the copy; the rectangle, now at (0.25, 0.5), has its letter at (2.25,
    // 1.5), so the next click selects it and the third moves the letter to (1.75, 3.25).
    click(1, 0, 0, 0, 2);
    click(1, 0, 2.25, 1.5);
    click(1, 0, 1.75, 3.25);
    host.s.ed_mode = kEdIdle;  // as choosing page 2 leaves it
    host.mode[kImprovedBodyPage] = kImprovedLetter;
    click(2, 0, 4, -3);
    click(2, 0, 4.5, -2.5);
    click(6, 0, 8.25, 3);
    host.mode[kEarthPressurePage] = kAddActive;
    click(6, 0, -4, 4);
    // An upper point at the improved body's lower corner, then a lower point; the two together
    // make the dim_cnt sum of 2 checked below.
    click(5, 0, 8, -6);
    host.mode[kDimensionLinePage] = kAddLower;
    click(5, 0, 4.25, 2.5);
    EXPECT_EQ(d.wall_blk[3].type, kBlockPolygon);
    EXPECT_EQ(d.wall_blk[0].vtx.label_x, 1.75);
    EXPECT_EQ(d.dim_cnt[0] + d.dim_cnt[1], 2);

    int status = -1;
    const std::string base = (folder / "P").string();
    // status comes back 0 when the write succeeds; the same boxes collect any message the read
    // raises, so it must stay empty.
    WriteDesignFiles(d, base, 0, status, host.boxes);
    ASSERT_EQ(status, 0);
    auto back = new_design();
    ReadProjectFiles(*back, base, host.boxes);
    EXPECT_TRUE(host.boxes.boxes.empty());
    // Each slot is compared, so empty slots and the labels kept by copy are checked as well.
    for (int s = 0; s < kBlockSlots; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_EQ(back->wall_blk[s].type, d.wall_blk[s].type);
        EXPECT_TRUE(back->wall_blk[s].vtx == d.wall_blk[s].vtx);
        EXPECT_EQ(back->blk_label[s], d.blk_label[s]);
    }
    EXPECT_TRUE(back->action_pt == d.action_pt);
    EXPECT_EQ(back->dim_cnt, d.dim_cnt);
    EXPECT_EQ(back->dim_x, d.dim_x);
    EXPECT_EQ(back->dim_y, d.dim_y);
}

}  // namespace
}  // namespace kova::test
