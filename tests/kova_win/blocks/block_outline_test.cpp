/*
 * Checks how BuildBlockOutline and CalcBlockLabelPoint fill slot 6 of a design whose every
 * wall-block slot first holds distinct bytes. Each test sets the slot's inputs, snapshots all
 * slots with keep(), runs the calls, writes the expected results into the kept copy and compares
 * the slot byte for byte, then checks that no other slot moved. Rectangles, four-corner and
 * catalogue blocks get four clockwise corners and a label point; polygons, empty and unknown types
 * pass through Build untouched; out-of-range slots and missing catalogue shapes are refused
 * without any write. Loops call SetUp again so every case starts from freshly filled slots.
 */
#include "kova_win/blocks/block_outline.h"

#include <gtest/gtest.h>

#include "block_fixture.h"

namespace {
using namespace kova;
using kova::test::BlockSlotTest;
using kova::test::slot_bytes;

class BlockOutline : public BlockSlotTest {};

TEST_F(BlockOutline, RectanglesGetTheirCornersClockwiseAndTheirCentreAsLabel) {
    for (int type : {kBlockRectangle, kBlockImprovedRectangle}) {
        SetUp();
        VertexLayout& v = slot(type).vtx;
        // Origin (2, -5) with width x[0] = 4 and height y[0] = 3: corners (2,-5), (2,-2), (6,-2),
        // (6,-5), and the label is the centre (2 + 4/2, -5 + 3/2) = (4, -3.5).
        v.origin_x = 2;
        v.origin_y = -5;
        v.x[0] = 4;
        v.y[0] = 3;
        keep();
        EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
        CalcBlockLabelPoint(*d, kSlot);

        VertexLayout& want = kept.vtx;
        const double corners[4][2] = {{2, -5}, {2, -2}, {6, -2}, {6, -5}};
        for (int i = 0; i < 4; ++i) {
            // Corners go to entries 10 to 13; entries 0 to 9, including the width and height, stay
            // as kept.
            want.x[10 + i] = corners[i][0];
            want.y[10 + i] = corners[i][1];
        }
        want.label_x = 4;
        want.label_y = -3.5;
        EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(kept)) << "type " << type;
        expect_other_slots_unchanged();
    }
}

TEST_F(BlockOutline, FourCornerBlockIsAParallelogramShiftedBySlope) {
    struct Case {
        double slope;
        double corners[4][2];
        double label_x;
    };
    // W = 2, H = 3: the top is shifted by 3 * slope; the label lies at half of (3 * slope + 2).
    const Case cases[] = {{0.5, {{0, 0}, {1.5, 3}, {3.5, 3}, {2, 0}}, 1.75},
                          {0.0, {{0, 0}, {0, 3}, {2, 3}, {2, 0}}, 1.0},
                          {-0.5, {{0, 0}, {-1.5, 3}, {0.5, 3}, {2, 0}}, 0.25}};
    for (const Case& c : cases) {
        SetUp();
        QuadLayout& q = slot(kBlockFourCorner).quad;
        q.origin_x = 0;
        q.origin_y = 0;
        q.quad_value[kQuadWidth] = 2;
        q.quad_value[kQuadHeight] = 3;
        // quad_extra is the slope: for 0.5 the top edge runs from 3 × 0.5 = 1.5 to 1.5 + 2 = 3.5
        // while the bottom stays at 0 to 2.
        q.quad_extra = c.slope;
        keep();
        EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
        CalcBlockLabelPoint(*d, kSlot);

        QuadLayout& want = kept.quad;
        for (int i = 0; i < 4; ++i) {
            want.corner_x[i] = c.corners[i][0];
            want.corner_y[i] = c.corners[i][1];
        }
        want.label_x = c.label_x;
        // H / 2 = 1.5 for every slope.
        want.label_y = 1.5;
        EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(kept)) << "slope " << c.slope;
        expect_other_slots_unchanged();
    }
}

class CatalogueBlock : public BlockSlotTest {
  protected:
    CatalogueLayout& place(int mirror) {
        d->shape_cnt = 3;
        ShapeCatalogEntry& e = d->shape_cat[2];
        // Vertices from 1; the fifth is not a corner.
        const double vx[] = {0, 0, 1, 3, 3, 9}, vy[] = {0, 0, 2, 2, 0, 9};
        // The first four pairs (0,0), (1,2), (3,2), (3,0) become the corners offset by the origin
        // (10, 1); the (9,9) fifth must not appear.
        e.pair_count = 5;
        for (int j = 1; j <= 5; ++j) {
            e.pair_a[j] = vx[j];
            e.pair_b[j] = vy[j];
        }
        CatalogueLayout& c = slot(kBlockCatalogue).cat;
        c.origin_x = 10;
        c.origin_y = 1;
        c.quad_value[kQuadWidth] = 3;
        c.shape_index = 2;
        c.mirror = mirror;
        // The label comes from this aux point: (11, 2.5), where the mean of the corners would be
        // (11.75, 2).
        c.aux_x = 11;
        c.aux_y = 2.5;
        return c;
    }

    void expect_corners(const double (&corners)[4][2], double label_x) {
        CatalogueLayout& want = kept.cat;
        for (int i = 0; i < 4; ++i) {
            want.corner_x[i] = corners[i][0];
            want.corner_y[i] = corners[i][1];
        }
        want.label_x = label_x;
        want.label_y = 2.5;
        EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(kept));
        expect_other_slots_unchanged();
    }
};

TEST_F(CatalogueBlock, TakesTheFirstFourShapeVerticesFromTheReferencePoint) {
    place(0);
    keep();
    EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
    CalcBlockLabelPoint(*d, kSlot);
    expect_corners({{10, 1}, {11, 3}, {13, 3}, {13, 1}}, 11);
}

TEST_F(CatalogueBlock, MirroredKeepsItsCornersClockwise) {
    // Mirroring within width 3 maps x to 10 + 3 − (x − 10), so (11,3) becomes (12,3) and the
    // corners are reordered to run clockwise from (10,1).
    place(-1);
    keep();
    EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
    CalcBlockLabelPoint(*d, kSlot);
    // The inclined face moves to the right; the label at 1 from the left edge moves to 1 from the right.
    expect_corners({{10, 1}, {10, 3}, {12, 3}, {13, 1}}, 12);
}

TEST_F(CatalogueBlock, AMissingShapeIsRefusedAndLeavesTheSlotAlone) {
    // Variants: an index equal to shape_cnt, a negative one, a shape with only three pairs, one
    // far out; each returns false and writes nothing.
    for (int variant = 0; variant < 4; ++variant) {
        SetUp();
        CatalogueLayout& c = place(0);
        if (variant == 0) c.shape_index = 3;  // past the catalogue read
        if (variant == 1) c.shape_index = -1;
        if (variant == 2) d->shape_cat[2].pair_count = 3;
        if (variant == 3) c.shape_index = 100;
        keep();
        EXPECT_FALSE(BuildBlockOutline(*d, kSlot)) << variant;
        expect_slot_unchanged();
        expect_other_slots_unchanged();
    }
}

TEST_F(BlockOutline, PolygonsEmptyAndUnknownSlotsAreLeftByteForByte) {
    // 9 is past the known types; all four return true and write nothing, not even corners.
    const int types[] = {kBlockEmpty, kBlockPolygon, kBlockImprovedPolygon, 9};
    for (int type : types) {
        SetUp();
        slot(type);
        keep();
        EXPECT_TRUE(BuildBlockOutline(*d, kSlot)) << type;
        expect_slot_unchanged();
        expect_other_slots_unchanged();
    }
}

TEST_F(BlockOutline, SlotsOutsideTheTableAreRefused) {
    keep();
    // Below zero, one past the table and the largest short value all return false, and the label
    // call on them writes nowhere.
    for (int s : {-1, kBlockSlots, 32767}) {
        EXPECT_FALSE(BuildBlockOutline(*d, s));
        CalcBlockLabelPoint(*d, s);
    }
    expect_slot_unchanged();
    expect_other_slots_unchanged();
}

class PolygonLabel : public BlockSlotTest {};

TEST_F(PolygonLabel, AveragesTheSetVerticesOverTheFullCount) {
    for (int type : {kBlockPolygon, kBlockImprovedPolygon}) {
        SetUp();
        VertexLayout& v = slot(type).vtx;
        // The origin (1, 1) is added to each counted vertex before averaging.
        v.origin_x = 1;
        v.origin_y = 1;
        v.vertex_count = 5;
        // A vertex counts only when both coordinates differ from kNoVertex; entries 3 and 4 each
        // have one unset.
        const double vx[] = {0, 4, 4, kNoVertex, 7}, vy[] = {0, 0, 2, 3, kNoVertex};
        for (int i = 0; i < 5; ++i) {
            v.x[i] = vx[i];
            v.y[i] = vy[i];
        }
        keep();
        CalcBlockLabelPoint(*d, kSlot);
        // (1 + 5 + 5) / 5 and (1 + 1 + 3) / 5: the two half-set vertices count only in the divisor
        kept.vtx.label_x = 2.2;
        kept.vtx.label_y = 1.0;
        EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(kept)) << type;
        expect_other_slots_unchanged();
    }
}

TEST_F(PolygonLabel, WithoutVerticesTheLabelStays) {
    // Zero and negative counts; the slot is kept again each round without a fresh SetUp.
    for (int count : {0, -3}) {
        slot(kBlockPolygon).vtx.vertex_count = count;
        keep();
        CalcBlockLabelPoint(*d, kSlot);
        expect_slot_unchanged();
    }
}

TEST_F(BlockOutline, EmptyAndUnknownSlotsGetNoLabel) {
    // Labels too are left alone for the empty type and the unknown type 9.
    const int types[] = {kBlockEmpty, 9};
    for (int type : types) {
        SetUp();
        slot(type);
        keep();
        CalcBlockLabelPoint(*d, kSlot);
        expect_slot_unchanged();
    }
}

}  // namespace
