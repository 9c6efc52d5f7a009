/*
 * Checks BuildBlockOutline and CalcBlockLabelPoint on an L-shaped block. Each test fills one
 * slot's dimension table through place, records the slot with keep(), runs the builder, and
 * compares the outline vertices within 1e-9 against hand-made coordinates. The inclined form
 * (variant 3) writes fifteen points, with its derived ones on whole millimetres. The footing forms
 * write fourteen or thirteen points. Refused inputs must leave the slot byte-identical. Accepted
 * ones may change only the vertices and counts named in expect_nothing_else_changed, and every
 * other slot stays untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "block_fixture.h"
#include "kova_win/blocks/block_outline.h"

namespace {
using namespace kova;
using kova::test::BlockSlotTest;
using kova::test::OutlinePoint;
using kova::test::slot_bytes;

// The dimensions in the order place writes them: H, S, A2, A3 into dim_table row 0, B0 to B3 into
// row 1, and D0 and D1 into the first two cells of row 3.
struct Dims {
    double H, S, A2, A3, B0, B1, B2, B3, D0, D1;
};

class LBlockOutline : public BlockSlotTest {
  protected:
    // Returns the layout so a test can adjust it further; rows 0 and 1 each end in a 0 that no
    // Dims field sets.
    LBlockLayout& place(int variant, const Dims& m, double x0 = 0, double y0 = 0) {
        LBlockLayout& lb = slot(kBlockLShaped).lblk;
        lb.sub_kind = variant;
        lb.origin_x = x0;
        lb.origin_y = y0;
        lb.dim_table[0] = {m.H, m.S, m.A2, m.A3, 0};
        lb.dim_table[1] = {m.B0, m.B1, m.B2, m.B3, 0};
        lb.dim_table[3][0] = m.D0;
        lb.dim_table[3][1] = m.D1;
        return lb;
    }

    const LBlockLayout& built() const { return d->wall_blk[kSlot].lblk; }

    // dx and dy shift every expected point, so one table serves a block placed at any origin.
    void expect_points(const std::vector<OutlinePoint>& want, double dx = 0, double dy = 0) const {
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(built().outline_x[i], want[i].x + dx, 1e-9) << "V" << i;
            EXPECT_NEAR(built().outline_y[i], want[i].y + dy, 1e-9) << "V" << i;
        }
    }

    // Only the first `written` vertices and the counts named may differ from the kept slot.
    void expect_nothing_else_changed(int written, bool total_written) {
        // Copies the built vertices and outline_count into kept, and tail_value only when asked,
        // so the byte comparison fails on any other field the builder touched.
        LBlockLayout& want = kept.lblk;
        for (int i = 0; i < written; ++i) {
            want.outline_x[i] = built().outline_x[i];
            want.outline_y[i] = built().outline_y[i];
        }
        want.outline_count = built().outline_count;
        if (total_written) want.tail_value = built().tail_value;
        EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(kept));
        expect_other_slots_unchanged();
    }
};

// Inclined face: theta = atan(0.4 / 4), about 5.7106 degrees.
const Dims kInclined{5, 0.8, 1, 0, 4, 0.6, 0.4, 0, 0.3, 0};
// V0 to V8 are the nine points outline_count reports; V9 to V14 are written beyond that count.
const std::vector<OutlinePoint> kInclinedPoints{
    {0, 0}, {0, 1},       {0.4, 5},     {0.997, 4.94}, {1.296, 4.91}, {4, 4.91},     {4, 1.1},     {4, 0.8},
    {4, 0}, {0.613, 1.1}, {0.884, 0.8}, {0.583, 0.8},  {0.914, 1.1},  {0.394, 4.94}, {0.994, 4.91}};

TEST_F(LBlockOutline, InclinedFaceGivesItsFifteenPoints) {
    place(3, kInclined);
    keep();
    EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
    EXPECT_EQ(built().outline_count, 9);
    expect_points(kInclinedPoints);
    // the total count is not the inclined form's: it keeps what it held
    expect_nothing_else_changed(15, false);
}

TEST_F(LBlockOutline, InclinedFaceStandsAnywhere) {
    // beyond X = 100 the construction lines' crossings lie outside the level lines' ends
    place(3, kInclined, 200, -30);
    EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
    expect_points(kInclinedPoints, 200, -30);
}

// Odd dimensions and origin make rounding visible: V3, V4 and V9 to V14 must fall on whole
// millimetres, and V5 takes V4's Y.
TEST_F(LBlockOutline, DerivedPointsAreWholeMillimetres) {
    place(3, Dims{6.37, 0.91, 1.13, 0, 4.71, 0.57, 0.83, 0, 0.29, 0}, 3.21, -7.65);
    EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
    for (int i : {3, 4, 9, 10, 11, 12, 13, 14}) {
        for (double v : {built().outline_x[i], built().outline_y[i]}) {
            EXPECT_NEAR(v * 1000, std::round(v * 1000), 1e-6) << "V" << i << " " << v;
        }
    }
    EXPECT_EQ(built().outline_y[5], built().outline_y[4]);
}

TEST_F(LBlockOutline, VerticalInclinedFormIsSquare) {
    Dims m = kInclined;
    // With B2 at 0 the front face is vertical, so the inclined points fall onto the square corners
    // at the top.
    m.B2 = 0;
    place(3, m);
    EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
    // back face at B1, haunch line D0 behind it; V13 and V14 lie on the front and back faces at the top
    expect_points({{0, 0},
                   {0, 1},
                   {0, 5},
                   {0.6, 5},
                   {0.9, 5},
                   {4, 5},
                   {4, 1.1},
                   {4, 0.8},
                   {4, 0},
                   {0.6, 1.1},
                   {0.9, 0.8},
                   {0.6, 0.8},
                   {0.9, 1.1},
                   {0, 5},
                   {0.6, 5}});
}

TEST_F(LBlockOutline, InclinedFormWithoutInclinedPartIsRefused) {
    Dims m = kInclined;
    // A2 equal to H leaves no height for the inclined part, and this is refused whether B2 is 0.4
    // or 0.
    m.A2 = m.H;
    for (double b2 : {0.4, 0.0}) {
        // SetUp runs again so each pass starts from a fresh fixture.
        SetUp();
        m.B2 = b2;
        place(3, m);
        keep();
        EXPECT_FALSE(BuildBlockOutline(*d, kSlot)) << b2;
        expect_slot_unchanged();
        expect_other_slots_unchanged();
    }
}

TEST_F(LBlockOutline, InclinedFormWhoseConstructionLinesDegenerateIsRefused) {
    // A face that lies flat: the back face runs level and never crosses the slab top.
    place(3, Dims{1e-13, 0.8, 0, 0, 4, 0.6, 1, 0, 0.3, 0});
    keep();
    EXPECT_FALSE(BuildBlockOutline(*d, kSlot));
    expect_slot_unchanged();
}

// In the expected points, A3 0.6 is the toe height at V1, B3 1 puts the wall front at X 1, and B0
// + B3 = 5 is the far end.
const Dims kFooting{5, 0.8, 1.5, 0.6, 4, 0.5, 1, 1, 0.3, 0.2};

TEST_F(LBlockOutline, FootingFormWithHaunch) {
    place(1, kFooting);
    keep();
    EXPECT_TRUE(BuildBlockOutline(*d, kSlot));
    CalcBlockLabelPoint(*d, kSlot);
    EXPECT_EQ(built().outline_count, 8);
    // Variant 1 adds the haunch vertex (0.8, 0.6): eight outline points, fourteen in all, and
    // tail_value 12.
    EXPECT_EQ(built().tail_value, 12);
    expect_points({{0, 0},
                   {0, 0.6},
                   {0.8, 0.6},
                   {1, 0.8},
                   {1, 5},
                   {5, 5},
                   {5, 0},
                   {1, 0},
                   // back face of the wall, its haunch, the slab top; then the counterfort edge
                   {1.5, 5},
                   {1.5, 1.1},
                   {1.8, 0.8},
                   {5, 0.8},
                   {2.5, 5},
                   {5, 2.3}});
    // The label is B0 * 0.5 + B3 + origin X = 2 + 1 + 0 = 3 and H * 0.5 + origin Y = 2.5.
    EXPECT_EQ(built().label_x, 3.0);
    EXPECT_EQ(built().label_y, 2.5);
    // The label is the only change besides the outline, so it is copied into kept before the byte
    // comparison.
    kept.lblk.label_x = 3.0;
    kept.lblk.label_y = 2.5;
    expect_nothing_else_changed(14, true);
}

TEST_F(LBlockOutline, OtherFootingFormsRiseStraightToTheWall) {
    // Variants 2, 0 and 7 skip the haunch vertex and go straight from (0, 0.6) to (1, 0.8): seven
    // outline points, thirteen in all, and tail_value 11.
    for (int variant : {2, 0, 7}) {
        SetUp();
        place(variant, kFooting);
        keep();
        EXPECT_TRUE(BuildBlockOutline(*d, kSlot)) << variant;
        EXPECT_EQ(built().outline_count, 7);
        EXPECT_EQ(built().tail_value, 11);
        expect_points({{0, 0},
                       {0, 0.6},
                       {1, 0.8},
                       {1, 5},
                       {5, 5},
                       {5, 0},
                       {1, 0},
                       {1.5, 5},
                       {1.5, 1.1},
                       {1.8, 0.8},
                       {5, 0.8},
                       {2.5, 5},
                       {5, 2.3}});
        expect_nothing_else_changed(13, true);
    }
}

TEST_F(LBlockOutline, LabelOfTheInclinedFormUsesTheSameFormula) {
    Dims m = kInclined;
    m.B3 = 0.5;  // not a dimension of this form, yet part of the label formula
    place(3, m, 1, 2);
    keep();
    CalcBlockLabelPoint(*d, kSlot);
    // Worked through: 4 * 0.5 + 0.5 + 1 = 3.5 and 5 * 0.5 + 2 = 4.5. With no BuildBlockOutline
    // call, only these two fields may differ.
    kept.lblk.label_x = 4 * 0.5 + 0.5 + 1;
    kept.lblk.label_y = 5 * 0.5 + 2;
    EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(kept));
}

}  // namespace
