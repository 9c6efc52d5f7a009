// The improved-soil editor of page 2 driven by scripted clicks: a delete takes the chosen layer and
// every later one and lets the layer left lowest reach down to the body's lower limits again.
// Expected slots are worked out by hand (100 twips a metre, see editor_test_kit.h).

#include "kova_win/view/improved_block_editor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kova_win/view/wall_block_editor.h"
#include "tests/kova_win/view/editor_test_kit.h"

namespace kova::test {
namespace {

// A four-corner improved-soil layer (type 6) on the body's reference point (1, 0), vertices
// relative to it, with its letter where given.
void layer(DesignData& d, int slot, double top, double bottom_sea, double bottom_harbour, XY letter) {
    WallBlock& b = d.wall_blk[slot];
    b.type = kBlockImprovedPolygon;
    VertexLayout& v = b.vtx;
    v.origin_x = 1;
    v.origin_y = 0;
    v.vertex_count = 4;
    const XY c[] = {{0, top}, {10, top}, {10, bottom_harbour}, {0, bottom_sea}};
    for (int k = 0; k < 4; ++k) v.x[k] = c[k].x, v.y[k] = c[k].y;
    v.label_x = letter.x;
    v.label_y = letter.y;
    d.blk_label[slot] = slot;
}

class ImprovedBlockEditorTest : public ::testing::Test {
  protected:
    ImprovedBlockEditorTest() {
        rectangle_block(d, 0, {0, 0}, 4, 2);  // a wall block, letter (2, 1)
        layer(d, 1, -2, -4, -5, {5, -3});
        d.wall_blk[1].vtx.name = "改良A";
        d.wall_blk[1].vtx.unit_weight[kWetUnitWeight] = 18;
        rectangle_block(d, 2, {1, -8}, 10, 3, kBlockImprovedRectangle);  // letter (6, -6.5)
        layer(d, 4, -8, -9, -9.5, {5, -9});
        rectangle_block(d, 6, {1, -12}, 10, 2.5, kBlockImprovedRectangle);  // letter (6, -10.75)
        host.body = {1, 0, 10, -12, -12};
        host.mode[kImprovedBodyPage] = kImprovedDelete;
    }

    void click(double X, double Y, int button = 1) {
        EditImprovedBlockByMouse(host, button, twips_x(X), twips_y(Y));
    }
    int& ed_mode() { return host.s.ed_mode; }

    ScriptedEditorHost host;
    DesignData& d = *host.d;
};

TEST_F(ImprovedBlockEditorTest, DeletingSlot2EmptiesTheLaterLayersAndRebuildsSlot1AsARectangle) {
    const WallBlock wall = d.wall_blk[0];
    click(6, -6.5);
    EXPECT_EQ(host.status.back(), "左ボタンで削除／右ボタンで終了");
    EXPECT_EQ(host.s.sel_blk, 2);
    click(0, 9);
    EXPECT_EQ(ed_mode(), kEdIdle);
    for (int s : {2, 4, 6}) {
        EXPECT_EQ(d.wall_blk[s].type, kBlockEmpty) << "slot " << s;
        EXPECT_EQ(d.blk_label[s], s);
    }
    EXPECT_TRUE(d.wall_blk[0] == wall);

    // Top -2 level and Dh1 = Dh2 = -12: a rectangle 10 wide and 10 high with its foot at (1, -12).
    const WallBlock& b = d.wall_blk[1];
    const VertexLayout& v = b.vtx;
    EXPECT_EQ(b.type, kBlockImprovedRectangle);
    EXPECT_EQ(v.vertex_count, 2);
    EXPECT_EQ(v.x[0], 10);
    EXPECT_EQ(v.y[0], 10);
    EXPECT_EQ(v.origin_x, 1);
    EXPECT_EQ(v.origin_y, -12);
    const XY corners[] = {{1, -12}, {1, -2}, {11, -2}, {11, -12}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(v.x[10 + k], corners[k].x);
        EXPECT_EQ(v.y[10 + k], corners[k].y);
    }
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(v.x[k], kNoVertex);
    EXPECT_EQ(v.label_x, 6);
    EXPECT_EQ(v.label_y, -7);
    EXPECT_EQ(host.s.vtx_cnt, 4);  // the corners pass through the shared vertex buffer
    EXPECT_EQ(host.s.vtx_buf[2].Y, -12);
    EXPECT_EQ(v.name, "改良A");  // name and weights stay
    EXPECT_EQ(v.unit_weight[kWetUnitWeight], 18);
}

TEST_F(ImprovedBlockEditorTest, UnequalLimitsLeaveAFourCornerLayer) {
    host.body = {1, 0, 10, -12, -11};
    click(6, -6.5);
    click(0, 9);
    const WallBlock& b = d.wall_blk[1];
    const VertexLayout& v = b.vtx;
    EXPECT_EQ(b.type, kBlockImprovedPolygon);
    EXPECT_EQ(v.vertex_count, 4);
    const XY c[] = {{0, -2}, {10, -2}, {10, -11}, {0, -12}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(v.x[k], c[k].x);
        EXPECT_EQ(v.y[k], c[k].y);
    }
    EXPECT_EQ(v.x[4], kNoVertex);
    EXPECT_EQ(v.y[117], kNoVertex);
    EXPECT_EQ(v.label_x, 6);  // (0 + 10 + 10 + 0) / 4 + 1
    EXPECT_EQ(v.label_y, -6.75);
}

TEST_F(ImprovedBlockEditorTest, DeletingTheOnlyLayerRebuildsNothing) {
    for (int s : {1, 2, 4}) d.wall_blk[s].type = kBlockEmpty;
    const auto before = std::make_unique<DesignData>(d);
    click(6, -10.75);
    click(0, 9);
    EXPECT_EQ(d.wall_blk[6].type, kBlockEmpty);
    EXPECT_EQ(d.wall_blk[6].vtx.x[10], kNoVertex);
    before->wall_blk[6] = d.wall_blk[6];
    EXPECT_TRUE(d == *before);
}

TEST_F(ImprovedBlockEditorTest, ASelectionUnderEditIsDeletedUnderDelete) {
    host.mode[kImprovedBodyPage] = kImprovedEdit;
    click(5, -9);
    EXPECT_EQ(host.status.back(), "左ボタンで編集／右ボタンで終了");
    EXPECT_EQ(host.s.sel_blk, 4);
    host.mode[kImprovedBodyPage] = kImprovedDelete;
    click(0, 9);
    EXPECT_EQ(d.wall_blk[4].type, kBlockEmpty);
    EXPECT_EQ(d.wall_blk[6].type, kBlockEmpty);
    // Slot 2 is the lowest layer now: from its level top -5 down to the level limits -12.
    EXPECT_EQ(d.wall_blk[2].type, kBlockImprovedRectangle);
    EXPECT_EQ(d.wall_blk[2].vtx.origin_y, -12);
    EXPECT_EQ(d.wall_blk[2].vtx.y[0], 7);
    EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(ImprovedBlockEditorTest, EditOpensTheLayerDialogAndWallBlocksAreNotSelected) {
    host.mode[kImprovedBodyPage] = kImprovedEdit;
    click(2, 1);  // the wall block: the selection ends
    EXPECT_EQ(host.s.sel_blk, 0);
    EXPECT_EQ(ed_mode(), kEdIdle);
    EXPECT_EQ(host.repaints, 0);
    click(5, -3);
    click(0, 9);
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0], BlockDialog::ImprovedSoil);
    EXPECT_EQ(host.s.sel_blk, 1);
    EXPECT_EQ(ed_mode(), kEdIdle);
}

TEST_F(ImprovedBlockEditorTest, LetterMovesToEachClick) {
    host.mode[kImprovedBodyPage] = kImprovedLetter;
    click(5, -3);
    EXPECT_EQ(host.status.back(), "壁体ブロックNoの移動位置を設定してください。(右ボタンで終了)");
    click(3.5, -1.25);
    EXPECT_EQ(d.wall_blk[1].vtx.label_x, 3.5);
    EXPECT_EQ(d.wall_blk[1].vtx.label_y, -1.25);
    EXPECT_EQ(ed_mode(), kEdSelected);
    click(2, -2.5);
    EXPECT_EQ(d.wall_blk[1].vtx.label_x, 2);
}

TEST_F(ImprovedBlockEditorTest, RightButtonEndsAndShowsThePromptOfTheChosenButton) {
    click(5, -3);
    EXPECT_EQ(ed_mode(), kEdSelected);
    click(5, -3, 2);
    EXPECT_EQ(ed_mode(), kEdIdle);
    EXPECT_EQ(host.mode_prompts, std::vector<int>{kImprovedBodyPage});
    EXPECT_EQ(d.wall_blk[1].type, kBlockImprovedPolygon);
}

}  // namespace
}  // namespace kova::test
