// The wall-block editor of page 1 driven by scripted clicks: the states, their prompts and what each
// move, copy, delete, letter move and edit leaves in the slots. Expected coordinates are worked out
// by hand from the fixture below (100 twips a metre, see editor_test_kit.h).

#include "kova_win/view/wall_block_editor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/kova_win/view/editor_test_kit.h"

namespace kova::test {
namespace {

class WallBlockEditorTest : public ::testing::Test {
  protected:
    WallBlockEditorTest() {
        rectangle_block(d, 0, {0, 0}, 4, 2);  // corners (0,0) (0,2) (4,2) (4,0), letter (2,1)
        polygon_block(d, 1, {6, 0}, {{0, 0}, {2, 0}, {2, 3}});  // (6,0) (8,0) (8,3), letter (22/3, 1)
        d.wall_blk[3].type = kBlockCaisson;                     // no points; letter at (10, 5)
        d.wall_blk[3].cais.label_x = 10;
        d.wall_blk[3].cais.label_y = 5;
        host.mode[kWallBlockPage] = kModeMove;
    }

    void click(double X, double Y, int button = 1) {
        EditWallBlockByMouse(host, button, twips_x(X), twips_y(Y));
    }
    int& ed_mode() { return host.s.ed_mode; }
    const VertexLayout& vtx(int slot) { return d.wall_blk[slot].vtx; }
    void expect_corners(int slot, XY lower_left, double w, double h) {
        const VertexLayout& v = vtx(slot);
        const XY c[] = {lower_left,
                        {lower_left.x, lower_left.y + h},
                        {lower_left.x + w, lower_left.y + h},
                        {lower_left.x + w, lower_left.y}};
        for (int k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(v.x[10 + k], c[k].x) << "corner " << 10 + k;
            EXPECT_DOUBLE_EQ(v.y[10 + k], c[k].y) << "corner " << 10 + k;
        }
    }

    ScriptedEditorHost host;
    DesignData& d = *host.d;
};

TEST_F(WallBlockEditorTest, MoveSnapsToAVertexThenFollowsTheClick) {
    click(2, 1.2);  // select
    EXPECT_EQ(ed_mode(), kEdSelected);
    EXPECT_EQ(host.s.sel_blk, 0);
    EXPECT_EQ(host.status.back(), "移動する壁体ブロックの基準点を選択してください。(右ボタンで終了)");

    click(3.9, 1.8);  // base point: the block's corner (4, 2)
    EXPECT_EQ(ed_mode(), kEdBasePoint);
    EXPECT_EQ(host.status.back(), "移動先を指定してください。(右ボタンで終了)");
    EXPECT_EQ(host.v.base_pt_x, 4);
    EXPECT_EQ(host.v.base_pt_y, 2);

    // 0.14 m from the polygon's vertex (6, 0), within 45 twips: the target is that vertex; by (2, -2).
    click(5.9, 0.1);
    EXPECT_EQ(ed_mode(), kEdMoving);
    EXPECT_EQ(vtx(0).origin_x, 2);
    EXPECT_EQ(vtx(0).origin_y, -2);
    EXPECT_EQ(vtx(0).label_x, 4);
    EXPECT_EQ(vtx(0).label_y, -1);
    EXPECT_EQ(vtx(0).aux_x, 2);
    EXPECT_EQ(vtx(0).aux_y, -2);
    expect_corners(0, {2, -2}, 4, 2);
    EXPECT_EQ(host.v.base_pt_x, 6);
    EXPECT_EQ(host.v.base_pt_y, 0);

    // Far from every vertex the block goes exactly by the click: (10.25, 7.5) - (6, 0).
    const std::size_t prompts = host.status.size();
    click(10.25, 7.5);
    EXPECT_EQ(ed_mode(), kEdMoving);
    EXPECT_EQ(vtx(0).origin_x, 6.25);
    EXPECT_EQ(vtx(0).origin_y, 5.5);
    expect_corners(0, {6.25, 5.5}, 4, 2);
    EXPECT_EQ(host.status.size(), prompts);  // the move itself says nothing

    click(0, 0, 2);
    EXPECT_EQ(ed_mode(), kEdIdle);
    EXPECT_EQ(vtx(0).origin_x, 6.25);
}

TEST_F(WallBlockEditorTest, MovePolygonCarriesItsVerticesAndStoresTinyCoordinatesAsZero) {
    for (int s : {0, 1, 3}) d.wall_blk[s].type = kBlockEmpty;
    polygon_block(d, 5, {0.5, 0.5}, {{0, 0}, {1, 0}, {1, 1}});  // letter (7/6, 5/6)
    click(1, 1);
    click(0.5, 0.4);  // base (0.5, 0.5)
    // Target 0.00004 right of and 0.00006 above the origin, 0.7 m from any vertex: the reference
    // point lands within 0.0001 of zero and is stored as exactly zero.
    EditWallBlockByMouse(host, 1, 0.004f, 1000 - 0.006f);
    const VertexLayout& v = vtx(5);
    EXPECT_EQ(v.origin_x, 0.0);
    EXPECT_EQ(v.origin_y, 0.0);
    EXPECT_NEAR(v.label_x, 7.0 / 6 - 0.5 + 0.00004, 1e-6);
    EXPECT_NEAR(v.aux_y, -0.5 + 0.00006, 1e-6);
    EXPECT_EQ(v.x[1], 1);  // relative vertices stay; they follow the reference point
    EXPECT_EQ(v.y[2], 1);
}

TEST_F(WallBlockEditorTest, CopyTakesTheFirstEmptySlotAndIsMovedThere) {
    host.mode[kWallBlockPage] = kModeCopy;
    d.blk_label[0] = 9;
    click(2, 1);
    EXPECT_EQ(ed_mode(), kEdSelected);
    EXPECT_EQ(host.status.back(), "複写する壁体ブロックの基準点を選択してください。(右ボタンで終了)");
    click(0.1, 0.1);  // base (0, 0)
    EXPECT_EQ(host.status.back(), "複写先を指定してください。(右ボタンで終了)");
    click(-5, 2.5);
    EXPECT_EQ(ed_mode(), kEdMoving);
    EXPECT_EQ(host.s.sel_blk, 2);  // slot 2 lies empty between used slots
    EXPECT_EQ(d.wall_blk[2].type, kBlockRectangle);
    EXPECT_EQ(d.blk_label[2], 2);
    expect_corners(2, {-5, 2.5}, 4, 2);
    EXPECT_EQ(vtx(2).label_x, -3);
    EXPECT_EQ(vtx(2).label_y, 3.5);
    expect_corners(0, {0, 0}, 4, 2);  // the original stays
    EXPECT_EQ(d.blk_label[0], 9);

    click(-4, 2.5);  // a further click moves the copy on
    expect_corners(2, {-4, 2.5}, 4, 2);
    EXPECT_EQ(d.wall_blk[4].type, kBlockEmpty);
}

TEST_F(WallBlockEditorTest, CopyWithEverySlotUsedIsRefusedAtTheRequest) {
    for (int s = 4; s < kBlockSlots; ++s) rectangle_block(d, s, {20.0 + s, 0}, 1, 1);
    rectangle_block(d, 2, {30, 30}, 1, 1);
    const auto before = std::make_unique<DesignData>(d);
    host.mode[kWallBlockPage] = kModeCopy;
    click(2, 1);
    ASSERT_EQ(host.boxes.boxes.size(), 1u);
    EXPECT_EQ(host.boxes.boxes[0].text, "ﾌﾞﾛｯｸ数が最大値( 20)に達しています。これ以上の追加はできません。");
    EXPECT_EQ(host.boxes.boxes[0].title, kApplicationTitle);
    EXPECT_EQ(host.boxes.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(ed_mode(), kEdIdle);
    EXPECT_TRUE(d == *before);

    // A copy pending at its target click when the slots ran full meanwhile: the same box, no copy.
    ed_mode() = kEdBasePoint;
    host.s.sel_blk = 0;
    click(-5, 2.5);
    EXPECT_EQ(host.boxes.boxes.size(), 2u);
    EXPECT_EQ(ed_mode(), kEdIdle);
    EXPECT_TRUE(d == *before);
}

TEST_F(WallBlockEditorTest, DeleteEmptiesTheSlotAndKeepsItsLabelNumber) {
    host.mode[kWallBlockPage] = kModeDelete;
    d.blk_label[1] = 7;
    d.wall_blk[1].vtx.name = "上部工";
    d.wall_blk[1].vtx.unit_weight[kSaturatedUnitWeight] = 20;
    click(7.3, 1);
    EXPECT_EQ(host.status.back(), "左ボタンで削除／右ボタンで終了");
    EXPECT_EQ(host.s.sel_blk, 1);
    EXPECT_EQ(d.wall_blk[1].type, kBlockPolygon);  // the first click only selects
    click(0, 9);
    EXPECT_EQ(ed_mode(), kEdIdle);
    const VertexLayout& v = vtx(1);
    EXPECT_EQ(d.wall_blk[1].type, kBlockEmpty);
    EXPECT_EQ(v.name, "");
    EXPECT_EQ(v.unit_weight[kSaturatedUnitWeight], 0);
    EXPECT_EQ(v.origin_x, 0);
    EXPECT_EQ(v.label_x, 0);
    EXPECT_EQ(v.vertex_count, 0);
    EXPECT_EQ(v.x[0], kNoVertex);
    EXPECT_EQ(v.y[117], kNoVertex);
    EXPECT_EQ(d.blk_label[1], 7);
    EXPECT_EQ(d.wall_blk[0].type, kBlockRectangle);
}

TEST_F(WallBlockEditorTest, EditOpensTheDialogOfTheBlockType) {
    host.mode[kWallBlockPage] = kModeEdit;
    click(7.3, 1);
    EXPECT_EQ(host.status.back(), "左ボタンで編集／右ボタンで終了");
    click(0, 9);
    click(2, 1);
    click(0, 9);
    ASSERT_EQ(host.dialogs.size(), 2u);
    EXPECT_EQ(host.dialogs[0], BlockDialog::Polygon);
    EXPECT_EQ(host.dialogs[1], BlockDialog::Rectangle);
    EXPECT_EQ(host.s.sel_blk, 0);  // the dialog edits this slot
    EXPECT_EQ(ed_mode(), kEdIdle);
}

TEST_F(WallBlockEditorTest, LetterMovesToTheClickUnsnappedAndAgainOnTheNextClick) {
    host.mode[kWallBlockPage] = kModeLetter;
    click(2, 1);
    EXPECT_EQ(host.status.back(), "壁体ブロックNoの移動位置を設定してください。(右ボタンで終了)");
    click(4.25, 2.25);  // next to the corner (4, 2), not snapped
    EXPECT_EQ(vtx(0).label_x, 4.25);
    EXPECT_EQ(vtx(0).label_y, 2.25);
    EXPECT_EQ(ed_mode(), kEdSelected);
    click(3.5, 7.25);
    EXPECT_EQ(vtx(0).label_x, 3.5);
    EXPECT_EQ(vtx(0).label_y, 7.25);
    EXPECT_EQ(vtx(0).origin_x, 0);
}

TEST_F(WallBlockEditorTest, ABlockOfAnotherPageEndsTheSelectionWithoutRepaint) {
    click(10, 5);
    EXPECT_EQ(host.s.sel_blk, 3);
    EXPECT_EQ(ed_mode(), kEdIdle);
    EXPECT_EQ(host.repaints, 0);
    // 登録 has no row: a left click leaves the state as it is.
    host.mode[kWallBlockPage] = kModeRegister;
    click(2, 1);
    EXPECT_EQ(ed_mode(), kEdIdle);
    EXPECT_EQ(host.s.sel_blk, 3);
}

TEST_F(WallBlockEditorTest, RightButtonEndsAnyStateAndShowsThePromptOfTheChosenButton) {
    for (int state : {kEdSelected, kEdBasePoint, kEdMoving, kEdLetter}) {
        ed_mode() = state;
        const int repaints = host.repaints;
        click(2, 1, 2);
        EXPECT_EQ(ed_mode(), kEdIdle);
        EXPECT_EQ(host.repaints, repaints + 1);
        EXPECT_EQ(host.s.sel_blk, -1);  // nothing is selected by it
    }
    EXPECT_EQ(host.mode_prompts, std::vector<int>(4, kWallBlockPage));
    EXPECT_TRUE(host.status.empty());
}

}  // namespace
}  // namespace kova::test
