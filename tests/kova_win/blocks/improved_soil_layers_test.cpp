#include "kova_win/blocks/improved_soil_layers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design_record/improved_body_extent.h"
#include "slot_bytes.h"
#include "tests/design_kit/design_kit.h"

namespace {
using namespace kova;
using kova::test::new_design;
using kova::test::slot_bytes;

// The outline of a slot, Y as elevations: type 6 its used vertices (X from the reference point),
// type 7 its corners 10 to 13.
std::vector<std::pair<double, double>> outline(const WallBlock& b) {
    std::vector<std::pair<double, double>> out;
    const bool rect = b.type == kBlockImprovedRectangle;
    for (int k = rect ? 10 : 0; k < (rect ? 14 : b.vtx.vertex_count); ++k)
        out.emplace_back(b.vtx.x[k], b.vtx.y[k] + (rect ? 0 : b.vtx.origin_y));
    return out;
}
using Pairs = std::vector<std::pair<double, double>>;

class ImprovedSoil : public ::testing::Test {
  protected:
    void SetUp() override { body = {0, 0, 10, -10, -10}; }
    // A layer as the layer dialog stores it, name and weights included.
    void layer(int slot, double top_sea, double top_harbour, double bottom_harbour, double bottom_sea) {
        WallBlock& b = d->wall_blk[slot];
        b.vtx.name = "層" + std::to_string(slot);
        b.vtx.unit_weight[kWetUnitWeight] = 18 + slot;
        b.vtx.origin_x = body.ref_x;
        b.vtx.origin_y = body.ref_y;
        b.vtx.vertex_count = 4;
        d->blk_label[slot] = slot;
        const VertexPoint c[4] = {
            {0, top_sea}, {body.width, top_harbour}, {body.width, bottom_harbour}, {0, bottom_sea}};
        ShapeImprovedSoilSlot(*d, slot, c, body, prompt);
    }
    LayerLimits limits(int slot) const {
        LayerLimits l;
        EXPECT_TRUE(ReadLayerLimits(d->wall_blk[slot], l));
        return l;
    }
    void expect_limits(int slot, double ts, double bs, double th, double bh) const {
        const LayerLimits l = limits(slot);
        EXPECT_EQ(l.top_sea, ts) << "slot " << slot;
        EXPECT_EQ(l.bottom_sea, bs) << "slot " << slot;
        EXPECT_EQ(l.top_harbour, th) << "slot " << slot;
        EXPECT_EQ(l.bottom_harbour, bh) << "slot " << slot;
    }

    std::unique_ptr<DesignData> d = new_design();
    ImprovedBodyFields body;
    RecordingPrompt prompt;
    VertexBuffer buf{};
    int cnt = 0;
};

TEST_F(ImprovedSoil, ALevelLayerIsARectangleAndASlopedOneAPolygon) {
    layer(2, -2, -2, -10, -10);
    const WallBlock& r = d->wall_blk[2];
    EXPECT_EQ(r.type, kBlockImprovedRectangle);
    EXPECT_EQ(r.vtx.vertex_count, 2);
    EXPECT_EQ(r.vtx.x[0], 10);
    EXPECT_EQ(r.vtx.y[0], 8);
    EXPECT_EQ(r.vtx.origin_y, -10);
    EXPECT_EQ(r.vtx.x[1], kNoVertex);
    EXPECT_EQ(r.vtx.y[3], kNoVertex);
    EXPECT_EQ(outline(r), (Pairs{{0, -10}, {0, -2}, {10, -2}, {10, -10}}));

    layer(3, -2, -3, -10, -10);
    const WallBlock& p = d->wall_blk[3];
    EXPECT_EQ(p.type, kBlockImprovedPolygon);
    EXPECT_EQ(outline(p), (Pairs{{0, -2}, {10, -3}, {10, -10}, {0, -10}}));
    EXPECT_EQ(p.vtx.x[4], kNoVertex);
    EXPECT_EQ(p.vtx.y[117], kNoVertex);
    EXPECT_TRUE(prompt.boxes.empty());
}

TEST_F(ImprovedSoil, LimitsAreReadFromTheOutlineWhateverTheStoredOrder) {
    // Pinched to nothing on the sea side, where Dh1 is the lowest point: the vertex before the lowest
    // one coincides with it, so the outline is stored reversed and its vertex 1 is no harbour top.
    layer(1, -10, -2, -8, -10);
    EXPECT_EQ(prompt.boxes.size(), 2u);  // funAtn2's box, then the turning box
    EXPECT_EQ(outline(d->wall_blk[1]), (Pairs{{0, -10}, {0, -10}, {10, -8}, {10, -2}}));
    expect_limits(1, -10, -10, -2, -8);
    layer(2, -1, -1, -4, -4);
    expect_limits(2, -1, -4, -1, -4);
    EXPECT_FALSE(ReadLayerLimits(d->wall_blk[5], *std::make_unique<LayerLimits>()));
}

TEST_F(ImprovedSoil, TheRebuildStacksTheLayersInSlotOrder) {
    // Two layers each down to the body's limits; then a third in slot 7 that starts lower.
    layer(0, -1, -1, -10, -10);
    layer(4, -3, -5, -10, -10);
    layer(7, -6, -6, -10, -10);
    d->wall_blk[4].vtx.label_x = 99;  // placed by hand: recomputed all the same
    body.ref_x = 2;
    RebuildImprovedSoilLayers(*d, body, buf, cnt, prompt);

    EXPECT_EQ(d->wall_blk[0].type, kBlockImprovedPolygon);
    EXPECT_EQ(outline(d->wall_blk[0]), (Pairs{{0, -1}, {10, -1}, {10, -5}, {0, -3}}));
    EXPECT_EQ(d->wall_blk[4].type, kBlockImprovedPolygon);
    EXPECT_EQ(outline(d->wall_blk[4]), (Pairs{{0, -3}, {10, -5}, {10, -6}, {0, -6}}));
    EXPECT_EQ(d->wall_blk[7].type, kBlockImprovedRectangle);
    EXPECT_EQ(outline(d->wall_blk[7]), (Pairs{{2, -10}, {2, -6}, {12, -6}, {12, -10}}));
    for (int s : {0, 4}) EXPECT_EQ(d->wall_blk[s].vtx.origin_x, 2);
    // Label points: the mean of the four vertices plus the reference point; the rectangle's middle.
    EXPECT_DOUBLE_EQ(d->wall_blk[4].vtx.label_x, 2 + 5);
    EXPECT_DOUBLE_EQ(d->wall_blk[4].vtx.label_y, (-3 - 5 - 6 - 6) / 4.0);
    EXPECT_DOUBLE_EQ(d->wall_blk[7].vtx.label_x, 7);
    EXPECT_DOUBLE_EQ(d->wall_blk[7].vtx.label_y, -8);
    // Names, weights and label numbers stay.
    EXPECT_EQ(d->wall_blk[4].vtx.name, "層4");
    EXPECT_EQ(d->wall_blk[4].vtx.unit_weight[kWetUnitWeight], 22);
    EXPECT_EQ(d->blk_label[4], 4);
    EXPECT_EQ(cnt, 4);
    EXPECT_TRUE(prompt.boxes.empty());
}

TEST_F(ImprovedSoil, TheLayerAboveAndBelow) {
    layer(3, -1, -1, -4, -4);
    layer(9, -4, -4, -10, -10);
    EXPECT_EQ(LayerAbove(*d, 9), 3);
    EXPECT_EQ(LayerAbove(*d, 3), -1);
    EXPECT_EQ(LayerBelow(*d, 3), 9);
    EXPECT_EQ(LayerBelow(*d, 5), 9);
    EXPECT_EQ(LayerBelow(*d, 9), -1);
}

TEST_F(ImprovedSoil, AReferencePointOrWidthMovesEveryLayer) {
    layer(0, -1, -2, -4, -4);    // polygon
    layer(1, -4, -4, -10, -10);  // rectangle
    layer(2, -10, -2, -8, -10);  // reversed polygon
    MoveImprovedSoilBlocks(*d, 3, 0.5);
    EXPECT_EQ(d->wall_blk[0].vtx.origin_x, 3);
    EXPECT_EQ(d->wall_blk[0].vtx.origin_y, 0.5);
    EXPECT_EQ(d->wall_blk[1].vtx.origin_x, 3);
    EXPECT_EQ(d->wall_blk[1].vtx.origin_y, -10);  // a rectangle keeps its bottom
    EXPECT_EQ(outline(d->wall_blk[1]), (Pairs{{3, -10}, {3, -4}, {13, -4}, {13, -10}}));
    EXPECT_DOUBLE_EQ(d->wall_blk[0].vtx.label_x, 3 + 5);

    WidenImprovedSoilBlocks(*d, 12);
    EXPECT_EQ(outline(d->wall_blk[0]), (Pairs{{0, -0.5}, {12, -1.5}, {12, -3.5}, {0, -3.5}}));
    EXPECT_EQ(outline(d->wall_blk[1]), (Pairs{{3, -10}, {3, -4}, {15, -4}, {15, -10}}));
    // Stored reversed, its harbour side is in vertices 2 and 3.
    EXPECT_EQ(outline(d->wall_blk[2]), (Pairs{{0, -9.5}, {0, -9.5}, {12, -7.5}, {12, -1.5}}));
}

// The body's reference Y, which the page keeps hidden: every limit below is an elevation, wherever
// that point lies.
class LowerLimit : public ImprovedSoil, public ::testing::WithParamInterface<double> {
  protected:
    // Layers: slot 1 from -2 down to -5, slot 6 from -5 down to the body's limits at -10.
    void SetUp() override {
        ImprovedSoil::SetUp();
        body.ref_y = GetParam();
        layer(1, -2, -2, -5, -5);
        layer(6, -5, -5, -10, -10);
        for (const WallBlock& b : d->wall_blk) before.push_back(slot_bytes(b));
    }
    LowerLimitResult change(int side, double n) {
        (side == 0 ? body.dh1 : body.dh2) = n;
        return ChangeImprovedLowerLimit(*d, side, n, body, buf);
    }
    void expect_unchanged() const {
        for (int s = 0; s < 21; ++s) EXPECT_EQ(slot_bytes(d->wall_blk[s]), before[s]) << s;
    }
    std::vector<std::string> before;
};

TEST_P(LowerLimit, LoweringExtendsTheLowestLayer) {
    EXPECT_EQ(change(0, -12), LowerLimitResult::Reshaped);
    EXPECT_EQ(d->wall_blk[6].type, kBlockImprovedPolygon);
    EXPECT_EQ(outline(d->wall_blk[6]), (Pairs{{0, -5}, {10, -5}, {10, -10}, {0, -12}}));
    EXPECT_EQ(d->wall_blk[6].vtx.name, "層6");
    EXPECT_EQ(d->wall_blk[1].type, kBlockImprovedRectangle);
    EXPECT_EQ(slot_bytes(d->wall_blk[1]), before[1]);
    // The harbour side follows: level again, a rectangle.
    EXPECT_EQ(change(1, -12), LowerLimitResult::Reshaped);
    EXPECT_EQ(d->wall_blk[6].type, kBlockImprovedRectangle);
    EXPECT_EQ(outline(d->wall_blk[6]), (Pairs{{0, -12}, {0, -5}, {10, -5}, {10, -12}}));
}

TEST_P(LowerLimit, RaisingCutsOrEmptiesFromTheBottomUp) {
    // Into the lowest layer: it is cut.
    EXPECT_EQ(change(0, -7), LowerLimitResult::Reshaped);
    EXPECT_EQ(outline(d->wall_blk[6]), (Pairs{{0, -5}, {10, -5}, {10, -10}, {0, -7}}));
    // To exactly its top: no height left on the sea side, still there.
    EXPECT_EQ(change(0, -5), LowerLimitResult::Reshaped);
    EXPECT_EQ(outline(d->wall_blk[6]), (Pairs{{0, -5}, {10, -5}, {10, -10}, {0, -5}}));
    // Above it: the lowest layer is emptied, the next one up is cut.
    EXPECT_EQ(change(0, -3), LowerLimitResult::Reshaped);
    EXPECT_EQ(d->wall_blk[6].type, kBlockEmpty);
    EXPECT_EQ(d->wall_blk[6].vtx.name, "");
    EXPECT_EQ(d->wall_blk[6].vtx.unit_weight[kWetUnitWeight], 0);
    EXPECT_EQ(d->wall_blk[6].vtx.vertex_count, 0);
    EXPECT_EQ(d->wall_blk[6].vtx.x[0], kNoVertex);
    EXPECT_EQ(d->blk_label[6], 6);  // the label number stays
    EXPECT_EQ(outline(d->wall_blk[1]), (Pairs{{0, -2}, {10, -2}, {10, -10}, {0, -3}}));
}

TEST_P(LowerLimit, ALimitAtOrAboveTheBodysTopIsRefused) {
    EXPECT_EQ(change(0, -2), LowerLimitResult::AboveBody);
    EXPECT_EQ(change(1, 0), LowerLimitResult::AboveBody);
    expect_unchanged();
    EXPECT_EQ(change(0, -2.001), LowerLimitResult::Reshaped);
}

TEST_P(LowerLimit, ALimitAtALayersBottomKeepsALayerThatHasThickness) {
    // The lowest layer's bottom is -10 while the field held something else: entering -10 keeps it.
    EXPECT_EQ(change(0, -10), LowerLimitResult::Reshaped);
    EXPECT_EQ(d->wall_blk[6].type, kBlockImprovedRectangle);
    EXPECT_EQ(d->wall_blk[6].vtx.name, "層6");
    EXPECT_EQ(outline(d->wall_blk[6]), (Pairs{{0, -10}, {0, -5}, {10, -5}, {10, -10}}));

    // A layer pinched to nothing on both sides is emptied and the one above takes the limit.
    layer(6, -5, -5, -5, -5);
    EXPECT_EQ(change(0, -5), LowerLimitResult::Reshaped);
    EXPECT_EQ(d->wall_blk[6].type, kBlockEmpty);
    EXPECT_EQ(outline(d->wall_blk[1]), (Pairs{{0, -2}, {10, -2}, {10, -10}, {0, -5}}));
}

TEST_P(LowerLimit, WithoutLayersThereIsNothingToDo) {
    for (int s : {1, 6}) EmptyBlockSlot(d->wall_blk[s]);
    EXPECT_EQ(change(0, -3), LowerLimitResult::NoLayer);
}

// What the files and the engines take: a polygon's vertices from the reference point, a rectangle's
// bottom as its reference Y; the layers' limits and the improvement's top and bottom as entered.
TEST_P(LowerLimit, TheReshapedLayerLandsAtItsElevationsWhateverTheReferencePoint) {
    EXPECT_EQ(change(0, -21.5), LowerLimitResult::Reshaped);
    const VertexLayout& v = d->wall_blk[6].vtx;
    EXPECT_EQ(d->wall_blk[6].type, kBlockImprovedPolygon);
    EXPECT_EQ(v.origin_y, GetParam());
    const double r = GetParam();
    EXPECT_EQ(std::vector<double>(v.y.begin(), v.y.begin() + 4),
              (std::vector<double>{-5 - r, -5 - r, -10 - r, -21.5 - r}));
    expect_limits(6, -5, -21.5, -5, -10);
    const ImprovedBodyExtent extent = improved_body_extent(*d);
    EXPECT_EQ(extent.top, -2);
    EXPECT_EQ(extent.bottom, -21.5);

    // Both sides level again: a rectangle whose reference Y is its bottom.
    EXPECT_EQ(change(1, -21.5), LowerLimitResult::Reshaped);
    EXPECT_EQ(d->wall_blk[6].type, kBlockImprovedRectangle);
    EXPECT_EQ(v.origin_y, -21.5);
    EXPECT_EQ(outline(d->wall_blk[6]), (Pairs{{0, -21.5}, {0, -5}, {10, -5}, {10, -21.5}}));

    // Cut back into the layer above after the lowest one goes.
    EXPECT_EQ(change(0, -3), LowerLimitResult::Reshaped);
    EXPECT_EQ(d->wall_blk[6].type, kBlockEmpty);
    EXPECT_EQ(outline(d->wall_blk[1]), (Pairs{{0, -2}, {10, -2}, {10, -21.5}, {0, -3}}));
    EXPECT_EQ(change(1, -2), LowerLimitResult::AboveBody);
}

TEST_P(LowerLimit, TheRebuildAndTheExtensionKeepTheElevations) {
    RebuildImprovedSoilLayers(*d, body, buf, cnt, prompt);
    expect_limits(1, -2, -5, -2, -5);
    expect_limits(6, -5, -10, -5, -10);
    EmptyBlockSlot(d->wall_blk[6]);
    body.dh1 = -12;
    ASSERT_TRUE(ExtendLowestLayerToLimits(*d, body, buf));
    expect_limits(1, -2, -12, -2, -10);
    EXPECT_EQ(d->wall_blk[1].vtx.y[3], -12 - GetParam());
}

INSTANTIATE_TEST_SUITE_P(ReferenceY, LowerLimit, ::testing::Values(0.0, -10.0, 2.5));

TEST_F(ImprovedSoil, TheTopAndBottomOfTheImprovement) {
    const ImprovedBodyExtent none = improved_body_extent(*d);
    EXPECT_EQ(none.top, -9999.999);
    EXPECT_EQ(none.bottom, 9999.999);
    layer(0, -1, -2, -4, -4);
    layer(1, -4, -4, -11, -11);
    d->wall_blk[0].vtx.origin_y = 0.5;  // polygon vertices count from the reference point
    const ImprovedBodyExtent extent = improved_body_extent(*d);
    EXPECT_EQ(extent.top, -0.5);
    EXPECT_EQ(extent.bottom, -11);
}

}  // namespace
