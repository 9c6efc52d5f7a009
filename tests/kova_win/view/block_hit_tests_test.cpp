// Which block and which vertex a click hits: the nearest within the radius, the later candidate on a
// tie, and the vertices each block type offers.

#include "kova_win/view/block_hit_tests.h"

#include <gtest/gtest.h>

#include "tests/kova_win/view/editor_test_kit.h"

namespace kova::test {
namespace {

class BlockHitTest : public ::testing::Test {
  protected:
    ScriptedEditorHost host;
    DesignData& d = *host.d;
};

TEST_F(BlockHitTest, NearestLetterWinsAndTheHigherSlotOnATie) {
    polygon_block(d, 0, {0, 0}, {{0, 0}, {2, 2}});  // letter at (1, 1)
    d.wall_blk[3].type = kBlockCaisson;             // letter in the caisson's own head
    d.wall_blk[3].cais.label_x = 3;
    d.wall_blk[3].cais.label_y = 1;
    d.wall_blk[3].vtx.label_x = 50;  // the polygon head of a caisson slot takes no part
    d.wall_blk[3].vtx.label_y = 50;

    EXPECT_EQ(FindNearestBlock(d, 2, 1, 9999.9), 3);  // 1 m from both letters
    EXPECT_EQ(FindNearestBlock(d, 1.9, 1, 9999.9), 0);
    EXPECT_EQ(FindNearestBlock(d, 2, 1, 0.999), -1);
    EXPECT_EQ(FindNearestBlock(d, 2, 1, 1), 3);  // at the radius still counts
    EXPECT_EQ(FindNearestBlock(d, 50, 50, 1), -1);
}

TEST_F(BlockHitTest, VertexRangeAndPlaceByType) {
    // Polygon: relative to its reference point; an unset vertex reads 9999.
    polygon_block(d, 0, {10, 5}, {{0, 0}, {1, 0}, {kNoVertex, 2}});
    // Rectangle: the corners as stored in slots 10 to 13.
    rectangle_block(d, 1, {-2, -3}, 2, 1);
    // Caisson: every point used, outline, cells and dotted pairs.
    WallBlock& c = d.wall_blk[2];
    c.type = kBlockCaissonNoSlab;
    c.cais.outline_count = 4;
    c.cais.tail_value = 6;
    c.cais.outline_x[5] = 7.5;
    c.cais.outline_y[5] = -1.5;
    // Four-corner block and L-shaped block.
    WallBlock& q = d.wall_blk[3];
    q.type = kBlockFourCorner;
    q.quad.corner_x[3] = 4.25;
    q.quad.corner_y[3] = 8;
    WallBlock& l = d.wall_blk[4];
    l.type = kBlockLShaped;
    l.lblk.outline_count = 9;
    l.lblk.outline_x[8] = -6;
    l.lblk.outline_y[8] = 2;
    // Catalogue block, mirrored about its width 4: entry vertex (1, 2) lies at (10 + 4 - 1, 0 + 2).
    d.shape_cnt = 1;
    ShapeCatalogEntry& e = d.shape_cat[0];
    e.pair_count = 5;
    e.pair_a[2] = 1;
    e.pair_b[2] = 2;
    WallBlock& k = d.wall_blk[5];
    k.type = kBlockCatalogue;
    k.cat.origin_x = 10;
    k.cat.quad_value[kQuadWidth] = 4;
    k.cat.mirror = 1;

    struct Case {
        int slot, first, end, i;
        double x, y;
    };
    const Case cases[] = {
        {0, 0, 3, 1, 11, 5},    {0, 0, 3, 2, kNoVertex, kNoVertex},
        {1, 10, 14, 12, 0, -2}, {2, 0, 6, 5, 7.5, -1.5},
        {3, 0, 4, 3, 4.25, 8},  {4, 0, 9, 8, -6, 2},
        {5, 1, 5, 2, 13, 2},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE("slot " + std::to_string(t.slot));
        int first = -1, end = -1;
        GetVertexRange(d, t.slot, first, end);
        EXPECT_EQ(first, t.first);
        EXPECT_EQ(end, t.end);
        double x = 0, y = 0;
        GetBlockVertex(d, t.slot, t.i, x, y);
        EXPECT_EQ(x, t.x);
        EXPECT_EQ(y, t.y);
    }
    k.cat.mirror = 0;
    double x = 0, y = 0;
    GetBlockVertex(d, 5, 2, x, y);
    EXPECT_EQ(x, 11);
}

TEST_F(BlockHitTest, NearestVertexOfOneSlotOrOfAll) {
    rectangle_block(d, 0, {0, 0}, 2, 2);
    rectangle_block(d, 1, {5, 0}, 1, 1);
    double x = -1, y = -1;
    // The chosen slot's nearest vertex however far the click lies.
    EXPECT_EQ(FindNearestVertex(d, 5.2, 0.9, 9999.9, 0, x, y), 1);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(FindNearestVertex(d, 5.2, 0.9, 9999.9, -1, x, y), 1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 1);
    // None within the radius: the out-arguments keep what they held.
    EXPECT_EQ(FindNearestVertex(d, 3.5, 0.5, 1, -1, x, y), -1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 1);
    // An unset corner is no candidate.
    d.wall_blk[1].vtx.x[11] = kNoVertex;
    EXPECT_EQ(FindNearestVertex(d, 5.4, 1.1, 0.7, -1, x, y), 1);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, 1);
}

TEST_F(BlockHitTest, CatalogueBlockLastDrawingVertexIsNoTarget) {
    d.shape_cnt = 1;
    ShapeCatalogEntry& e = d.shape_cat[0];
    e.pair_count = 3;
    const XY pts[] = {{0, 0}, {0, 0}, {3, 0}, {3, 3}};  // vertices 1 to 3; 3 closes nothing
    for (int i = 1; i <= 3; ++i) e.pair_a[i] = pts[i].x, e.pair_b[i] = pts[i].y;
    d.wall_blk[0].type = kBlockCatalogue;
    double x = 0, y = 0;
    EXPECT_EQ(FindNearestVertex(d, 3, 3, 1, -1, x, y), -1);
    EXPECT_EQ(FindNearestVertex(d, 3, 3, 3.5, -1, x, y), 1);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 0);
}

}  // namespace
}  // namespace kova::test
