/*
 * Checks the outlines BuildBlockOutline draws for caissons with and without a bottom slab, over
 * footing variants 1 to 7, zero to eight cells and a shifted reference point, plus the label
 * point. place() stores one fixed set of dimensions; the built slot holds outline_count outer
 * vertices, then the face points of every cell, then every cell's haunch lines, with tail_value
 * the total written. expect_nothing_else_changed copies exactly those vertices and both counts
 * into the kept copy, so any other changed byte fails the comparison; variant 5 also clears the
 * footing entries. Unknown variants and too many or negative cells are refused without writing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "block_fixture.h"
#include "kova_win/blocks/block_outline.h"

namespace {
using namespace kova;
using kova::test::BlockSlotTest;
using kova::test::OutlinePoint;
using kova::test::slot_bytes;

class CaissonOutline : public BlockSlotTest {
  protected:
    // H 10, W 8, S 1, tw 0.5, tp 0.4, hv 0.3, hh 0.2; footing F 1, T 0.8, hf 0.3.
    CaissonLayout& place(int type, int variant, std::vector<double> cell_widths, double x0 = 0,
                         double y0 = 0) {
        WallBlock& b = slot(type);
        b.sub_kind = variant;
        CaissonLayout& c = b.cais;
        c.origin_x = x0;
        c.origin_y = y0;
        // Table entries as the outlines read them: [0][0] H, [0][1] S, [0][2] T, [1][0] W, [1][1]
        // F, [1][2] tw, [1][3] tp, [3][0] hv across, [3][1] hh upward, [3][2] hf.
        c.dim_table[0][0] = 10;
        c.dim_table[0][1] = 1;
        c.dim_table[0][2] = 0.8;
        c.dim_table[1][0] = 8;
        c.dim_table[1][1] = 1;
        c.dim_table[1][2] = 0.5;
        c.dim_table[1][3] = 0.4;
        c.dim_table[3][0] = 0.3;
        c.dim_table[3][1] = 0.2;
        c.dim_table[3][2] = 0.3;
        // count_a is the number of cells; each width goes into the first row of dim_rows.
        c.count_a = static_cast<int>(cell_widths.size());
        for (std::size_t i = 0; i < cell_widths.size(); ++i) c.dim_rows[0][i] = cell_widths[i];
        return c;
    }

    const CaissonLayout& built() const { return d->wall_blk[kSlot].cais; }

    void expect_points(int first, const std::vector<OutlinePoint>& want) const {
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(built().outline_x[first + i], want[i].x, 1e-9) << "vertex " << first + i;
            EXPECT_NEAR(built().outline_y[first + i], want[i].y, 1e-9) << "vertex " << first + i;
        }
    }

    // Everything but the written vertices and counts (and for variant 5 the cleared footing) as kept.
    void expect_nothing_else_changed(bool footing_cleared = false) {
        CaissonLayout& want = kept.cais;
        // Only the first tail_value vertices are copied from the result, so a write beyond them
        // still fails the byte comparison.
        for (int i = 0; i < built().tail_value; ++i) {
            want.outline_x[i] = built().outline_x[i];
            want.outline_y[i] = built().outline_y[i];
        }
        want.outline_count = built().outline_count;
        want.tail_value = built().tail_value;
        if (footing_cleared) {
            want.dim_table[0][2] = 0;
            want.dim_table[1][1] = 0;
            want.dim_table[3][2] = 0;
        }
        EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(kept));
        expect_other_slots_unchanged();
    }
};

TEST_F(CaissonOutline, WithoutFootingsOneCell) {
    // Variant 5 has no footing: the outer outline is the bare 8 × 10 rectangle and the single cell
    // adds 12 points, tail 4 + 12 = 16.
    place(kBlockCaisson, 5, {7});
    keep();
    EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
    EXPECT_EQ(built().outline_count, 4);
    EXPECT_EQ(built().tail_value, 16);
    expect_points(0, {{0, 0}, {0, 10}, {8, 10}, {8, 0}});
    // down the left wall face, the chamfered floor, up the right face; then the three haunch lines
    expect_points(4, {{0.5, 10}, {0.5, 1.2}, {0.8, 1}, {7.2, 1}, {7.5, 1.2}, {7.5, 10}});
    // Vertical haunch lines at 0.5 + 0.3 = 0.8 and 8 − 0.5 − 0.3 = 7.2 run from the top to the
    // floor at S = 1; the horizontal one sits at 1 + 0.2 = 1.2 between the wall faces.
    expect_points(10, {{0.8, 10}, {0.8, 1}, {7.2, 10}, {7.2, 1}, {0.5, 1.2}, {7.5, 1.2}});
    // Variant 5 zeroes T, F and hf in the slot itself.
    EXPECT_EQ(built().dim_table[0][2], 0.0);
    EXPECT_EQ(built().dim_table[1][1], 0.0);
    EXPECT_EQ(built().dim_table[3][2], 0.0);
    expect_nothing_else_changed(true);
}

TEST_F(CaissonOutline, EveryFootingFormGivesItsOutline) {
    struct Case {
        int variant;
        std::vector<OutlinePoint> outline;
        double first_cell_x;
    };
    // Variant 1 has footings both sides with a flat ledge: up to T = 0.8, in to F − hf = 0.7,
    // chamfer to (1, T + hf = 1.1), body from 1 to 9, mirrored on the right; 2 drops the ledges, 3
    // and 4 keep only the left footing, 6 and 7 only the right.
    const Case cases[] = {
        {1,
         {{0, 0},
          {0, 0.8},
          {0.7, 0.8},
          {1, 1.1},
          {1, 10},
          {9, 10},
          {9, 1.1},
          {9.3, 0.8},
          {10, 0.8},
          {10, 0},
          {9, 0},
          {1, 0}},
         1.5},
        {2,
         {{0, 0}, {0, 0.8}, {1, 1.1}, {1, 10}, {9, 10}, {9, 1.1}, {10, 0.8}, {10, 0}, {9, 0}, {1, 0}},
         1.5},
        {3, {{0, 0}, {0, 0.8}, {0.7, 0.8}, {1, 1.1}, {1, 10}, {9, 10}, {9, 0}, {1, 0}}, 1.5},
        {4, {{0, 0}, {0, 0.8}, {1, 1.1}, {1, 10}, {9, 10}, {9, 0}, {1, 0}}, 1.5},
        {5, {{0, 0}, {0, 10}, {8, 10}, {8, 0}}, 0.5},
        {6, {{0, 0}, {0, 10}, {8, 10}, {8, 1.1}, {8.3, 0.8}, {9, 0.8}, {9, 0}, {8, 0}}, 0.5},
        {7, {{0, 0}, {0, 10}, {8, 10}, {8, 1.1}, {9, 0.8}, {9, 0}, {8, 0}}, 0.5},
    };
    for (int type : {kBlockCaisson, kBlockCaissonNoSlab}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "type " << type << " variant " << c.variant);
            SetUp();
            place(type, c.variant, {3, 2.5});
            keep();
            EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
            const int m = static_cast<int>(c.outline.size());
            EXPECT_EQ(built().outline_count, m);
            // Outer points plus 12 per cell with a slab or 8 without; two cells add 24 or 16.
            EXPECT_EQ(built().tail_value, m + (type == kBlockCaisson ? 24 : 16));
            expect_points(0, c.outline);
            // The first cell starts after the left footing and wall, 1 + 0.5 = 1.5, or at 0.5
            // without a left footing.
            EXPECT_NEAR(built().outline_x[m], c.first_cell_x, 1e-9);
            // the second cell begins one cell and one partition further
            EXPECT_NEAR(built().outline_x[m + (type == kBlockCaisson ? 6 : 4)], c.first_cell_x + 3.4, 1e-9);
            expect_nothing_else_changed(c.variant == 5);
        }
    }
}

TEST_F(CaissonOutline, TwoCellsWithBottomSlab) {
    place(kBlockCaisson, 5, {3, 2.5});
    EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
    EXPECT_EQ(built().tail_value, 4 + 24);
    // Face runs of all cells come first, so the second cell's run starts at 4 + 6 = 10 and its
    // haunch lines at 4 + 12 + 6 = 22; the cell spans 0.5 + 3 + 0.4 = 3.9 to 6.4.
    expect_points(10, {{3.9, 10}, {3.9, 1.2}, {4.2, 1}, {6.1, 1}, {6.4, 1.2}, {6.4, 10}});
    expect_points(22, {{4.2, 10}, {4.2, 1}, {6.1, 10}, {6.1, 1}, {3.9, 1.2}, {6.4, 1.2}});
}

TEST_F(CaissonOutline, TwoCellsWithoutBottomSlabReachTheBase) {
    place(kBlockCaissonNoSlab, 5, {3, 2.5});
    EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
    EXPECT_EQ(built().outline_count, 4);
    EXPECT_EQ(built().tail_value, 4 + 16);
    // Without a slab each cell gives two wall lines from the top down to the base y = 0 and no
    // floor; its haunch verticals 0.3 inside follow after all wall lines.
    expect_points(4, {{0.5, 10}, {0.5, 0}, {3.5, 10}, {3.5, 0}, {3.9, 10}, {3.9, 0}, {6.4, 10}, {6.4, 0}});
    expect_points(12, {{0.8, 10}, {0.8, 0}, {3.2, 10}, {3.2, 0}, {4.2, 10}, {4.2, 0}, {6.1, 10}, {6.1, 0}});
}

TEST_F(CaissonOutline, StandsOnItsReferencePoint) {
    place(kBlockCaisson, 1, {7}, 100, -20);
    EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
    // Every point shifts by the reference (100, -20), e.g. the ledge (0.7, 0.8) becomes (100.7,
    // -19.2).
    expect_points(0, {{100, -20},
                      {100, -19.2},
                      {100.7, -19.2},
                      {101, -18.9},
                      {101, -10},
                      {109, -10},
                      {109, -18.9},
                      {109.3, -19.2},
                      {110, -19.2},
                      {110, -20},
                      {109, -20},
                      {101, -20}});
    // The cell starts at 100 + 1 + 0.5 = 101.5 and its floor lies at -20 + 1 = -19.
    expect_points(12,
                  {{101.5, -10}, {101.5, -18.8}, {101.8, -19}, {108.2, -19}, {108.5, -18.8}, {108.5, -10}});
}

TEST_F(CaissonOutline, EightCellsFillTheLongestList) {
    place(kBlockCaisson, 1, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    keep();
    EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
    // 12 outer points plus 8 × 12 = 96 cell points give 108, filling the longest list.
    EXPECT_EQ(built().tail_value, 108);
    // the last pair of the last cell: its horizontal haunch line; cell 7 begins at 1.5 + 7 * 0.9
    expect_points(106, {{7.8, 1.2}, {8.3, 1.2}});
    expect_nothing_else_changed();
}

TEST_F(CaissonOutline, WithoutCellsNothingChanges) {
    for (int variant : {1, 5}) {
        SetUp();
        place(kBlockCaisson, variant, {});
        keep();
        // With no cells the call succeeds but writes nothing: no outer outline and, for variant 5,
        // no cleared footing.
        EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
        expect_slot_unchanged();
    }
}

TEST_F(CaissonOutline, UnknownFootingFormsAndTooManyCellsAreRefused) {
    struct Case {
        int variant, cells;
    };
    // Variants 0, 8 and -1 are outside 1 to 7; 9 cells exceed the eight the lists hold and -1 is
    // negative.
    for (Case c : {Case{0, 1}, Case{8, 1}, Case{-1, 2}, Case{1, 9}, Case{5, -1}}) {
        SetUp();
        place(kBlockCaisson, c.variant, {3});
        // Replaces the cell count place() set, after its single width is already stored.
        d->wall_blk[kSlot].cais.count_a = c.cells;
        keep();
        EXPECT_FALSE(BuildBlockOutline(*d, kSlot)) << c.variant << " " << c.cells;
        expect_slot_unchanged();
    }
}

TEST_F(CaissonOutline, LabelSitsOverTheMiddleOfTheBody) {
    // W 8, F 1, H 10: a left footing moves the body right by F
    struct Case {
        int variant;
        double label_x;
    };
    // Label x is F + W/2 = 5 for the left-footing variants 1 to 4 and W/2 = 4 otherwise, label y
    // is H/2 = 5; the reference (2, -3) shifts them.
    for (Case c : {Case{1, 5}, Case{2, 5}, Case{3, 5}, Case{4, 5}, Case{5, 4}, Case{6, 4}, Case{7, 4}}) {
        for (int type : {kBlockCaisson, kBlockCaissonNoSlab}) {
            SetUp();
            place(type, c.variant, {7}, 2, -3);
            keep();
            // Only the label changes; the label call draws no outline.
            CalcBlockLabelPoint(*d, kSlot);
            kept.cais.label_x = c.label_x + 2;
            kept.cais.label_y = 2;
            EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(kept)) << c.variant;
        }
    }
}

}  // namespace
