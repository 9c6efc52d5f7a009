/*
 * Drives the improved-soil layer dialog Form2 as a user would. Each test opens the dialog on one
 * slot of a fresh design with the page's five field texts, types into its boxes and presses OK
 * through cmd_gm_Click(0). It then reads back the stored WallBlock slots and the message boxes the
 * RecordingPrompt caught. The tests cover how limits become a rectangle or a polygon, how a layer
 * is checked against its neighbours and the page's lower limits, and how accepting reshapes the
 * other layers. They also check that a refusal, Cancel or the close box leaves every slot as it
 * was.
 */
#include "kova_win/blocks/improved_soil_layer_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "dialog_test_kit.h"
#include "kova_win/blocks/block_dialog_controls.h"
#include "kova_win/blocks/improved_soil_layers.h"
#include "tests/design_kit/design_kit.h"

namespace kova::test {
namespace {

using Pairs = std::vector<std::pair<double, double>>;

// Y as elevations: a polygon's vertices count from its reference point.
Pairs outline(const WallBlock& b) {
    // Rectangles keep elevations in corners 10 to 13 as they are, while polygons store Y from
    // origin_y: a stored 5 with origin_y -10 reads back as -5.
    Pairs out;
    const bool rect = b.type == kBlockImprovedRectangle;
    for (int k = rect ? 10 : 0; k < (rect ? 14 : b.vtx.vertex_count); ++k)
        out.emplace_back(b.vtx.x[k], b.vtx.y[k] + (rect ? 0 : b.vtx.origin_y));
    return out;
}

class LayerDialog : public ::testing::Test {
  protected:
    void SetUp() override { test_app(); }
    // Each call builds a new dialog over the same design, buffer, counter and prompt, so message
    // boxes pile up across the calls of one test.
    std::unique_ptr<Form2> open(int slot, bool editing = false) {
        return std::make_unique<Form2>(*d, slot, editing, fields, edit_buf, edit_cnt, prompt);
    }
    // Name, upper limit sea and harbour side, saturated, wet and submerged weight.
    bool enter(int slot, const char* name, const char* sea, const char* harbour, const char* weights = "20",
               bool editing = false) {
        // The dialog lives only for this call; accepted turns true only if OK passed every check
        // and the dialog emitted accepted, so a refusal returns false.
        auto f = open(slot, editing);
        f->txt_gm[9]->setText(QString::fromUtf8(name));
        f->txt_gm[0]->setText(sea);
        f->txt_gm[1]->setText(harbour);
        // The three weight fields get the same text, so one bad value puts a bad value in all
        // three.
        for (int i : {4, 5, 6}) f->txt_gm[i]->setText(weights);
        bool accepted = false;
        QObject::connect(f.get(), &QDialog::accepted, [&accepted] { accepted = true; });
        f->cmd_gm_Click(0);
        return accepted;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& b : prompt.boxes) out.push_back(b.text);
        return out;
    }
    // Byte images of every slot, for proving that a refused or cancelled entry wrote nothing.
    std::vector<std::string> all_slots() const {
        std::vector<std::string> out;
        for (const WallBlock& b : d->wall_blk) out.push_back(slot_bytes(b));
        return out;
    }

    std::unique_ptr<DesignData> d = new_design();
    // Index 1 is the hidden reference Y and index 2 the width. Indices 3 and 4 are the sea and
    // harbour lower limits, which the dialog shows in txt_gm[2] and txt_gm[3].
    std::array<QString, 5> fields{"0.000", "0.000", "10.000", "-10.000", "-10.000"};
    VertexBuffer edit_buf{};
    int edit_cnt = 0;
    RecordingPrompt prompt;
};

TEST_F(LayerDialog, ANewLayerShowsZerosAndThePagesLowerLimits) {
    // Only the lower-limit boxes copy page text; the upper limits and weights start at 0.000 and
    // the name is empty.
    fields[3] = "-10.5";  // as the field stands
    auto f = open(0);
    EXPECT_EQ(f->blk_sw, 0);
    EXPECT_EQ(f->windowTitle(), "改良土層");
    EXPECT_EQ(f->txt_gm[9]->text(), "");
    for (int i : {0, 1, 4, 5, 6}) EXPECT_EQ(f->txt_gm[i]->text(), "0.000") << i;
    EXPECT_EQ(f->txt_gm[2]->text(), "-10.5");
    EXPECT_EQ(f->txt_gm[3]->text(), "-10.000");
    EXPECT_TRUE(f->txt_gm[2]->isReadOnly());
}

TEST_F(LayerDialog, LevelLimitsGiveARectangleAndSlopedOnesAPolygon) {
    ASSERT_TRUE(enter(0, "改良土A", "-2", "-2"));
    const WallBlock& r = d->wall_blk[0];
    EXPECT_EQ(r.type, kBlockImprovedRectangle);
    // Level tops give a rectangle: x[0] is the width 10, y[0] the height -2 - (-10) = 8, origin_y
    // the bottom -10, and the label sits at the middle, (0+10)/2 = 5 and (-2-10)/2 = -6.
    EXPECT_EQ(r.vtx.vertex_count, 2);
    EXPECT_EQ(r.vtx.x[0], 10);
    EXPECT_EQ(r.vtx.y[0], 8);
    EXPECT_EQ(r.vtx.origin_y, -10);
    EXPECT_EQ(r.vtx.name, "改良土A");
    EXPECT_EQ(r.vtx.unit_weight[kSaturatedUnitWeight], 20);
    EXPECT_EQ(d->blk_label[0], 0);
    EXPECT_EQ(r.vtx.label_x, 5);
    EXPECT_EQ(r.vtx.label_y, -6);

    ResetDesignData(*d);
    ASSERT_TRUE(enter(0, "改良土A", "-2", "-3"));
    const WallBlock& p = d->wall_blk[0];
    // Differing tops give a four-vertex polygon in the order sea top, harbour top, harbour bottom,
    // sea bottom, and edit_cnt reports those four.
    EXPECT_EQ(p.type, kBlockImprovedPolygon);
    EXPECT_EQ(outline(p), (Pairs{{0, -2}, {10, -3}, {10, -10}, {0, -10}}));
    EXPECT_EQ(edit_cnt, 4);
    EXPECT_TRUE(prompt.boxes.empty());
}

TEST_F(LayerDialog, ALayerBelowIsCheckedAgainstTheOneAboveAndTheStackIsRebuilt) {
    ASSERT_TRUE(enter(0, "上層", "-2", "-3"));
    EXPECT_FALSE(enter(1, "下層", "-1.999", "-5"));  // 0.001 above the layer above
    EXPECT_EQ(texts(), std::vector<std::string>{"上限値に誤りがあります。"});
    EXPECT_EQ(d->wall_blk[1].type, kBlockEmpty);

    ASSERT_TRUE(enter(1, "下層", "-2", "-6"));  // equal passes
    // Accepting the lower layer reshapes the one above: slot 0's bottom now follows slot 1's top
    // (sea -2, harbour -6), while its name stays.
    EXPECT_EQ(outline(d->wall_blk[0]), (Pairs{{0, -2}, {10, -3}, {10, -6}, {0, -2}}));
    EXPECT_EQ(outline(d->wall_blk[1]), (Pairs{{0, -2}, {10, -6}, {10, -10}, {0, -10}}));
    EXPECT_EQ(d->wall_blk[0].vtx.name, "上層");
}

// The page's hidden reference Y (-10 in a design that set it): the limits entered and shown are
// elevations, the stored polygon counts from the reference point, the check compares elevations.
TEST_F(LayerDialog, LimitsAreElevationsWhateverTheReferencePoint) {
    // Reference Y -10, sea lower limit -21.5 and harbour -20, so the lowest layer's bottom slopes.
    fields = {"0.000", "-10.000", "10.000", "-21.500", "-20.000"};
    ASSERT_TRUE(enter(0, "上層", "-2", "-2"));
    ASSERT_TRUE(enter(1, "下層", "-5", "-6"));
    EXPECT_EQ(outline(d->wall_blk[0]), (Pairs{{0, -2}, {10, -2}, {10, -6}, {0, -5}}));
    EXPECT_EQ(outline(d->wall_blk[1]), (Pairs{{0, -5}, {10, -6}, {10, -20}, {0, -21.5}}));
    const VertexLayout& v = d->wall_blk[1].vtx;
    EXPECT_EQ(v.origin_y, -10);
    // Stored Y is the elevation minus origin_y: -5 gives 5, -6 gives 4, -20 gives -10 and -21.5
    // gives -11.5.
    EXPECT_EQ(std::vector<double>(v.y.begin(), v.y.begin() + 4), (std::vector<double>{5, 4, -10, -11.5}));
    EXPECT_DOUBLE_EQ(v.label_y, (-5 - 6 - 20 - 21.5) / 4.0);

    // Reopened for editing, the limits show as elevations again, formatted to three decimals.
    auto f = open(1, true);
    EXPECT_EQ(f->txt_gm[0]->text(), "-5.000");
    EXPECT_EQ(f->txt_gm[1]->text(), "-6.000");
    EXPECT_EQ(f->txt_gm[2]->text(), "-21.500");
    EXPECT_EQ(f->txt_gm[3]->text(), "-20.000");
    f.reset();
    EXPECT_FALSE(enter(1, "下層", "-1.9", "-6", "20", true));  // above the layer above at -2
    EXPECT_EQ(texts(), std::vector<std::string>{"上限値に誤りがあります。"});
    // Level limits: a rectangle with its bottom as reference Y, whatever the body's.
    fields[3] = "-20.000";
    // With both lower limits at -20 the new bottom layer is level. It becomes a rectangle with
    // origin_y -20, although the page's reference Y is -10, and slot 1 above is cut to end at -15.
    ASSERT_TRUE(enter(2, "最下層", "-15", "-15"));
    EXPECT_EQ(d->wall_blk[2].type, kBlockImprovedRectangle);
    EXPECT_EQ(d->wall_blk[2].vtx.origin_y, -20);
    EXPECT_EQ(outline(d->wall_blk[2]), (Pairs{{0, -20}, {0, -15}, {10, -15}, {10, -20}}));
    EXPECT_EQ(outline(d->wall_blk[1]), (Pairs{{0, -5}, {10, -6}, {10, -15}, {0, -15}}));
}

TEST_F(LayerDialog, ALayerInAFreedSlotAboveTheOthersReachesDownToThem) {
    // Slot 3 is filled first; slot 1, a lower number, is then the layer above it.
    ASSERT_TRUE(enter(3, "下層", "-5", "-5"));
    ASSERT_TRUE(enter(1, "上層", "-1", "-2"));  // no layer above: any limit up to 9999.999
    EXPECT_EQ(outline(d->wall_blk[1]), (Pairs{{0, -1}, {10, -2}, {10, -5}, {0, -5}}));
    EXPECT_EQ(outline(d->wall_blk[3]), (Pairs{{0, -10}, {0, -5}, {10, -5}, {10, -10}}));
}

TEST_F(LayerDialog, ALayerWithItsTopBelowItsBottomIsRefused) {
    EXPECT_FALSE(enter(0, "A", "-12", "-12"));  // below Dh1 and Dh2
    EXPECT_EQ(d->wall_blk[0].type, kBlockEmpty);
    ASSERT_TRUE(enter(0, "A", "-2", "-2"));
    ASSERT_TRUE(enter(1, "B", "-5", "-5"));
    // Editing the upper layer down below the top of the one under it.
    EXPECT_FALSE(enter(0, "A", "-6", "-4", "20", true));
    // Both refusals give the same upper-limit message; the first one came from a top below the
    // page's lower limits.
    EXPECT_EQ(texts(), (std::vector<std::string>{"上限値に誤りがあります。", "上限値に誤りがあります。"}));
    // After the earlier rebuild, slot 0 is a level rectangle from -5 up to -2, and the refused
    // edit left it that way.
    EXPECT_EQ(outline(d->wall_blk[0]), (Pairs{{0, -5}, {0, -2}, {10, -2}, {10, -5}}));
    ASSERT_TRUE(enter(0, "A", "-5", "-4", "20", true));  // down to it on one side: zero height there
}

TEST_F(LayerDialog, UnitWeightsMustBeAboveZero) {
    const auto before = all_slots();
    // A zero, a negative and a non-number weight are each refused with the input message.
    for (const char* w : {"0", "-1", "x"}) EXPECT_FALSE(enter(0, "A", "-2", "-2", w));
    EXPECT_EQ(texts(), std::vector<std::string>(3, "入力に誤りがあります。"));
    EXPECT_EQ(all_slots(), before);
    for (const auto& b : prompt.boxes) {
        EXPECT_EQ(b.title, kApplicationTitle);
        EXPECT_EQ(b.style, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
    }
}

TEST_F(LayerDialog, AnEditedLayerShowsItsLimitsFromItsOutline) {
    // Pinched on the sea side at Dh1: stored reversed after the two boxes.
    ASSERT_TRUE(enter(2, "A", "-10", "-2"));
    EXPECT_EQ(outline(d->wall_blk[2]), (Pairs{{0, -10}, {0, -10}, {10, -10}, {10, -2}}));
    auto f = open(2, true);
    // blk_sw is 1 when editing and 0 for a new layer. The limits shown are read from the reversed
    // outline's corners, not from fixed vertex positions.
    EXPECT_EQ(f->blk_sw, 1);
    EXPECT_EQ(f->txt_gm[9]->text(), "A");
    EXPECT_EQ(f->txt_gm[0]->text(), "-10.000");
    EXPECT_EQ(f->txt_gm[1]->text(), "-2.000");
    EXPECT_EQ(f->txt_gm[2]->text(), "-10.000");
    EXPECT_EQ(f->txt_gm[3]->text(), "-10.000");
    EXPECT_EQ(f->txt_gm[4]->text(), "20.000");
}

TEST_F(LayerDialog, CancelAndTheCloseBoxChangeNothing) {
    ASSERT_TRUE(enter(0, "A", "-2", "-3"));
    const auto before = all_slots();
    const auto labels = d->blk_label;
    // One pass uses the Cancel button cmd_gm[1], the other the window's close box. Both must end
    // Rejected and drop the typed -1.
    for (bool close_box : {false, true}) {
        auto f = open(0, true);
        f->txt_gm[0]->setText("-1");
        f->show();
        close_box ? (void)f->close() : f->cmd_gm[1]->click();
        EXPECT_EQ(f->result(), QDialog::Rejected);
        EXPECT_EQ(all_slots(), before);
        EXPECT_EQ(d->blk_label, labels);
    }
}

TEST_F(LayerDialog, NumberFieldsAreReformattedOnLeaving) {
    auto f = open(0);
    f->txt_gm[0]->setText("5");
    f->txt_gm[9]->setText("5");
    // Leaving a number field rewrites it with three decimals; name field 9 is left as typed.
    f->txt_gm_LostFocus(0);
    f->txt_gm_LostFocus(9);
    EXPECT_EQ(f->txt_gm[0]->text(), "5.000");
    EXPECT_EQ(f->txt_gm[9]->text(), "5");
}

}  // namespace
}  // namespace kova::test
