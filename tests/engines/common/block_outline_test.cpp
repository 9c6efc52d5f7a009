// The outline of every block type through one pair of accessors.
#include "engines/common/block_outline.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engines/common/engine_block_data.h"
#include "tests/design_kit/design_kit.h"

using namespace kova::engine;

namespace {

// Before each test the shared global `design` is handed to kova::test::blank_record, and
// afterwards it is reset to a default DesignRecord, so blocks set in one test never reach the
// next.
class BlockOutline : public ::testing::Test {
  protected:
    void SetUp() override { kova::test::blank_record(design); }
    void TearDown() override { design = DesignRecord{}; }

    // Sets only the type and the origin of wall_blk[slot] in the global design, and returns the
    // block so the test can fill that type's own arrays. Slot and type are independent, and the
    // tests often reuse the type constant as the slot number.
    static WallBlock& block(int slot, int type, double ox, double oy) {
        WallBlock& b = design.wall_blk[slot];
        b.type = static_cast<std::int16_t>(type);
        b.head().origin_x = ox;
        b.head().origin_y = oy;
        return b;
    }
};

struct Vertex {
    double x, y;
};

// The range outputs start at -9 so that a call which leaves them untouched fails. Vertices are
// then read from `first` upward, one per listed expectation, and each is compared exactly.
void expect_outline(int slot, int first, int end, std::initializer_list<Vertex> vertices) {
    std::int32_t f = -9, e = -9;
    EXPECT_EQ(get_outline_range(slot, f, e), 0);
    EXPECT_EQ(f, first) << slot;
    EXPECT_EQ(e, end) << slot;
    int index = first;
    for (const Vertex& v : vertices) {
        double x = -1, y = -1;
        EXPECT_EQ(get_block_vertex(slot, index, x, y), 0);
        EXPECT_EQ(x, v.x) << slot << " " << index;
        EXPECT_EQ(y, v.y) << slot << " " << index;
        ++index;
    }
}

TEST_F(BlockOutline, PolygonsAreShiftedByTheirOriginAndRectanglesTakeTheirAbsoluteCorners) {
    for (int type : {kBlockPolygon, kBlockImprovedPolygon}) {
        // Polygon vertices are offset by the origin. For example, (0.5, 1.0) + (10, -5) gives
        // (10.5, -4.0), and the unset vertex 1 comes back as the origin itself.
        WallBlock& b = block(type, type, 10.0, -5.0);
        b.vtx.vertex_count = 3;
        b.vtx.x[0] = 0.5, b.vtx.y[0] = 1.0;
        b.vtx.x[2] = -2.0, b.vtx.y[2] = 0.25;
        expect_outline(type, 0, 3, {{10.5, -4.0}, {10.0, -5.0}, {8.0, -4.75}});
    }
    for (int type : {kBlockRectangle, kBlockImprovedRectangle}) {
        WallBlock& b = block(type, type, 10.0, -5.0);
        // Rectangle corners always sit at indices 10 to 13 and are returned without the origin
        // offset.
        b.vtx.vertex_count = 7;  // the count plays no part
        for (int j = 10; j < 14; ++j) {
            b.vtx.x[j] = j + 0.5;
            b.vtx.y[j] = -j;
        }
        expect_outline(type, 10, 14, {{10.5, -10}, {11.5, -11}, {12.5, -12}, {13.5, -13}});
    }
}

TEST_F(BlockOutline, CaissonVerticesComeBackAtTheMillimetreTheFileGave) {
    for (int type : {kBlockCaisson, kBlockCaissonNoSlab}) {
        WallBlock& b = block(type, type, 100.0, 100.0);
        b.cais.outline_count = 3;
        b.cais.outline_x[0] = 12.345f;
        b.cais.outline_y[0] = -7.001f;
        b.cais.outline_x[2] = 148.999f;
        b.cais.outline_y[2] = 0.0005f;  // half a millimetre goes to the even neighbour, 0
        // The float cannot hold 12.345 exactly, so reading it back as exactly 12.345 shows that
        // the accessor rounds to the millimetre instead of only widening the float.
        ASSERT_NE(static_cast<double>(b.cais.outline_x[0]), 12.345);
        // The origin of 100 is not added here, so the unset vertex 1 reads as (0, 0).
        expect_outline(type, 0, 3, {{12.345, -7.001}, {0.0, 0.0}, {148.999, 0.0}});
    }
}

TEST_F(BlockOutline, FourCornerCatalogueAndLShapedBlocksUseTheirOwnArrays) {
    // Four-corner and catalogue blocks both report the range 0 to 4 from their corner arrays, and
    // their origin of 50 is ignored.
    WallBlock& quad = block(4, kBlockFourCorner, 50.0, 50.0);
    WallBlock& cat = block(8, kBlockCatalogue, 50.0, 50.0);
    for (int j = 0; j < 4; ++j) {
        quad.quad.corner_x[j] = j;
        quad.quad.corner_y[j] = j * 0.5;
        cat.cat.corner_x[j] = -j;
        cat.cat.corner_y[j] = j * 0.25;
    }
    expect_outline(4, 0, 4, {{0, 0}, {1, 0.5}, {2, 1.0}, {3, 1.5}});
    expect_outline(8, 0, 4, {{0, 0}, {-1, 0.25}, {-2, 0.5}, {-3, 0.75}});

    WallBlock& l = block(5, kBlockLShaped, 50.0, 50.0);
    // With 74 outline points the range ends at 74, and the last index, 73, is read at full double
    // precision.
    l.lblk.outline_count = 74;
    l.lblk.outline_x[73] = 12.3456789;  // double precision, not rounded
    l.lblk.outline_y[73] = -1.0000001;
    std::int32_t first = 0, end = 0;
    get_outline_range(5, first, end);
    EXPECT_EQ(end, 74);
    double x = 0, y = 0;
    EXPECT_EQ(get_block_vertex(5, 73, x, y), 0);
    EXPECT_EQ(x, 12.3456789);
    EXPECT_EQ(y, -1.0000001);
}

TEST_F(BlockOutline, SlotsIndexesAndCountsOutsideTheArraysAreRefused) {
    std::int32_t first = 5, end = 5;
    double x = 1, y = 1;
    // A refused range returns -1 and zeroes both outputs, which were preset to 5.
    EXPECT_EQ(get_outline_range(-1, first, end), -1);
    EXPECT_EQ(get_outline_range(20, first, end), -1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(get_outline_range(3, first, end), -1);  // an empty slot
    EXPECT_EQ(get_block_vertex(20, 0, x, y), -1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);

    WallBlock& rect = block(1, kBlockRectangle, 0, 0);
    rect.vtx.x[9] = 5;
    // Index 9 is refused even though it was set, because only 10 to 13 belong to a rectangle, and
    // 14 is one past them.
    EXPECT_EQ(get_block_vertex(1, 9, x, y), -1);
    EXPECT_EQ(get_block_vertex(1, 14, x, y), -1);

    // Counts set beyond the arrays (the reader never leaves them so) are held to the arrays.
    block(0, kBlockPolygon, 0, 0).vtx.vertex_count = 30000;
    block(2, kBlockCaisson, 0, 0).cais.outline_count = 149;
    block(5, kBlockLShaped, 0, 0).lblk.outline_count = -3;
    get_outline_range(0, first, end);
    // Out-of-array counts are clamped: 30000 becomes kVertexCapacity, 149 becomes
    // kCaissonOutlineCapacity, and -3 becomes 0, which then leaves no readable vertex.
    EXPECT_EQ(end, kVertexCapacity);
    get_outline_range(2, first, end);
    EXPECT_EQ(end, kCaissonOutlineCapacity);
    EXPECT_EQ(get_block_vertex(2, kCaissonOutlineCapacity, x, y), -1);
    get_outline_range(5, first, end);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(get_block_vertex(5, 0, x, y), -1);
}

}  // namespace
