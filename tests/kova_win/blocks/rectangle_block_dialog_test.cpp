/*
 * Drives the rectangle block dialog Form5 on slot kSlot through its text fields and buttons, then
 * compares the slot byte for byte with an expected WallBlock. The fixture's fill types the eight
 * fields in order: name, three unit weights, width, height, X and Y. Its accepted presses the
 * first button through cmd_gm_Click(0). Refused input must leave one message box and the slot
 * untouched. Accepted input must write the size, reference point, corners, label point and label
 * number. Cancel and the close box must reject without writing.
 */
#include "kova_win/blocks/rectangle_block_dialog.h"

#include <QPushButton>

#include "dialog_test_kit.h"
#include "kova_win/blocks/block_dialog_controls.h"

namespace kova::test {
namespace {

// fill sets every field, so each case replaces all values the dialog holds. accepted reports
// whether the dialog emitted accepted during the click.
class RectangleDialog : public BlockDialogTest {
  protected:
    // Name, saturated, wet, submerged, width, height, X, Y.
    void fill(Form5& f, std::array<const char*, 8> texts) {
        for (int i = 0; i < 8; ++i) type_into(f.txt_RA[i], texts[i]);
    }
    bool accepted(Form5& f) {
        bool done = false;
        // Connected before the click, because cmd_gm_Click emits accepted inside the call, if it
        // emits it at all.
        QObject::connect(&f, &QDialog::accepted, [&done] { done = true; });
        f.cmd_gm_Click(0);
        return done;
    }
};

TEST_F(RectangleDialog, ANewBlockShowsZerosAndTheCaption) {
    Form5 f(*d, kSlot, true, prompt);
    EXPECT_EQ(f.blk_sw, 0);
    EXPECT_EQ(f.windowTitle(), "矩形形状ブロックの詳細設定");
    EXPECT_EQ(f.txt_RA[0]->text(), "");
    // Every number field of a new block starts at zero with three decimals.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(f.txt_RA[i]->text(), "0.000") << i;
}

TEST_F(RectangleDialog, TheFirstFailingFieldIsNamedInFieldOrder) {
    slot(kBlockEmpty);
    keep();
    Form5 f(*d, kSlot, true, prompt);
    struct Case {
        std::array<const char*, 8> texts;
        const char* message;
    };
    // In the first case both the saturated field (0) and the wet field (abc) are bad, yet only the
    // saturated one is named, so checks go in field order and report the first failure. A zero
    // saturated weight, an empty submerged field, a negative width and a height of 0.0 are each
    // refused.
    const Case cases[] = {
        {{"A", "0", "abc", "1", "1", "1", "0", "0"}, "飽和重量入力に誤りがあります。"},
        {{"A", "20", "abc", "1", "1", "1", "0", "0"}, "湿潤重量入力に誤りがあります。"},
        {{"A", "20", "18", "", "1", "1", "0", "0"}, "有効重量入力に誤りがあります。"},
        {{"A", "20", "18", "10", "-2", "1", "0", "0"}, "横断方向入力に誤りがあります。"},
        {{"A", "20", "18", "10", "2", "0.0", "0", "0"}, "高さ方向入力に誤りがあります。"},
    };
    for (const Case& c : cases) {
        // The same dialog is reused across cases, so the boxes are cleared to count only this
        // case's message.
        prompt.boxes.clear();
        fill(f, c.texts);
        EXPECT_FALSE(accepted(f));
        EXPECT_EQ(boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.txt_RA[1]->text(), QString::fromUtf8(c.texts[1]));  // the input stays
        expect_slot_unchanged();
    }
}

TEST_F(RectangleDialog, ANewBlockIsBuiltFromItsOwnValues) {
    slot(kBlockEmpty);  // holding the points of a block it held before
    keep();
    Form5 f(*d, kSlot, true, prompt);
    // A negative reference point is no error.
    fill(f, {"ケーソン", "20.5", "18", "10.1", "4", "3", "-2", "-5"});
    EXPECT_TRUE(accepted(f));
    EXPECT_TRUE(prompt.boxes.empty());

    WallBlock& want = kept;
    VertexLayout& v = want.vtx;
    want.type = kBlockRectangle;
    v.name = "ケーソン";
    v.unit_weight[kSaturatedUnitWeight] = 20.5;
    v.unit_weight[kWetUnitWeight] = 18;
    v.unit_weight[kSubmergedUnitWeight] = 10.1;
    // The width is kept in x[0] and the height in y[0].
    v.x[0] = 4;
    v.y[0] = 3;
    v.origin_x = -2;
    v.origin_y = -5;
    v.aux_x = -2;  // the reference point, not the old point moved
    v.aux_y = -5;
    v.label_x = 0;  // the middle of the rectangle
    v.label_y = -3.5;
    // From the reference point (-2,-5) the corners go up the height 3 to y -2, across the width 4
    // to x 2, and back down; they fill places 10 to 13 of x and y.
    const double corners[4][2] = {{-2, -5}, {-2, -2}, {2, -2}, {2, -5}};
    for (int i = 0; i < 4; ++i) {
        v.x[10 + i] = corners[i][0];
        v.y[10 + i] = corners[i][1];
    }
    // Comparing every byte proves both the fields set above and that each field left out of want
    // kept the value it held before.
    EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(want));
    EXPECT_EQ(d->blk_label[kSlot], kSlot);
    expect_other_slots_unchanged();
}

TEST_F(RectangleDialog, AnEditedBlockMovesItsPointsWithItsReferencePoint) {
    VertexLayout& v = slot(kBlockRectangle).vtx;
    v.name = "上部工";
    v.origin_x = 1;
    v.origin_y = 2;
    v.x[0] = 3;
    v.y[0] = 1.5;
    v.label_x = 7;
    v.label_y = 8;
    v.aux_x = -1;
    v.aux_y = -2;
    // The first three places hold 18, 10 and 20, yet the fields show 20, 18, 10: the saturated,
    // wet and submerged constants pick places 2, 0 and 1.
    v.unit_weight = {18, 10, 20, 1, 2, 3, 4};
    keep();

    Form5 f(*d, kSlot, false, prompt);
    // Built with false, the dialog edits the slot, sets blk_sw to 1 and shows the slot's values.
    EXPECT_EQ(f.blk_sw, 1);
    const std::array<const char*, 8> shown = {"上部工", "20.000", "18.000", "10.000",
                                              "3.000",  "1.500",  "1.000",  "2.000"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.txt_RA[i]->text(), QString::fromUtf8(shown[i])) << i;

    type_into(f.txt_RA[4], "5");    // a new width does not move the label
    type_into(f.txt_RA[6], "3.5");  // X by +2.5
    EXPECT_TRUE(accepted(f));
    // X moves from 1 to 3.5, so origin, label and auxiliary point all shift by 2.5: label 7
    // becomes 9.5, aux -1 becomes 1.5, and their y values stay as Y is unchanged. The width 5 goes
    // to x[0] and puts the right corners at 3.5 + 5 = 8.5.
    kept.vtx.x[0] = 5;
    kept.vtx.origin_x = 3.5;
    kept.vtx.label_x = 9.5;
    kept.vtx.aux_x = 1.5;
    const double corners[4][2] = {{3.5, 2}, {3.5, 3.5}, {8.5, 3.5}, {8.5, 2}};
    for (int i = 0; i < 4; ++i) {
        kept.vtx.x[10 + i] = corners[i][0];
        kept.vtx.y[10 + i] = corners[i][1];
    }
    EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(kept));
    EXPECT_EQ(d->blk_label[kSlot], 100 + kSlot);  // its label number stays
}

TEST_F(RectangleDialog, CancelAndTheCloseBoxLeaveTheSlotAsItWas) {
    slot(kBlockRectangle);
    keep();
    for (bool close_box : {false, true}) {
        Form5 f(*d, kSlot, false, prompt);
        fill(f, {"X", "1", "1", "1", "1", "1", "9", "9"});
        // Shown first, so that isHidden proves the close or the cancel button hid it.
        f.show();
        if (close_box) {
            f.close();
        } else {
            f.cmd_gm[1]->click();
        }
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_TRUE(f.isHidden());
        expect_slot_unchanged();
    }
}

TEST_F(RectangleDialog, NumberFieldsAreReformattedOnLeaving) {
    Form5 f(*d, kSlot, true, prompt);
    type_into(f.txt_RA[0], "12");
    type_into(f.txt_RA[4], "12");
    type_into(f.txt_RA[7], "-0.5x");
    // Leaving the name field keeps 12 as typed, while number fields get three decimals and -0.5x
    // keeps only its leading number.
    for (int i : {0, 4, 7}) f.txt_RA_LostFocus(i);
    EXPECT_EQ(f.txt_RA[0]->text(), "12");
    EXPECT_EQ(f.txt_RA[4]->text(), "12.000");
    EXPECT_EQ(f.txt_RA[7]->text(), "-0.500");
    // Entering a field selects its whole text.
    f.txt_RA_GotFocus(4);
    EXPECT_EQ(f.txt_RA[4]->selectedText(), "12.000");
}

}  // namespace
}  // namespace kova::test
