/*
 * Drives the polygon block dialog Form4 as a user would: the helpers type into its text boxes and
 * grid, emit the grid's Edited signal so the dialog reads what was typed, press OK through
 * cmd_NB_Click(0) and paint its preview onto a recording canvas. Each test then compares the block
 * slot kSlot of the design with an expected block byte for byte, or checks it is unchanged, and
 * checks the message boxes the prompt recorded. Most tests fill the slot and call keep() before
 * opening the dialog, so kept holds the slot as it was for the final comparison.
 */
#include "kova_win/blocks/polygon_block_dialog.h"

#include <QPushButton>
#include <QTableWidget>
#include <utility>

#include "dialog_test_kit.h"
#include "kova_win/blocks/block_dialog_controls.h"
#include "kova_win/forms/controls.h"
#include "kova_win/forms/grid_control.h"
#include "kova_win/forms/recording_canvas.h"

namespace kova::test {
namespace {

using Pairs = std::vector<std::pair<double, double>>;

class PolygonDialog : public BlockDialogTest {
  protected:
    // The user types the vertices into the grid from row 1; the grid then reports its edit.
    void enter_vertices(Form4& f, const Pairs& vertices) {
        // Row 0 is the header, so vertex k goes in row k + 1 with X in column 1 and Y in column 2;
        // nothing is read until Edited is emitted.
        for (std::size_t k = 0; k < vertices.size(); ++k) {
            f.Aflg_NB->setTextMatrix(static_cast<int>(k) + 1, 1, QString::number(vertices[k].first));
            f.Aflg_NB->setTextMatrix(static_cast<int>(k) + 1, 2, QString::number(vertices[k].second));
        }
        emit f.Aflg_NB->Edited();
    }
    // Boxes 1 to 3 are the three unit weights, stored as saturated, wet and submerged in that
    // order.
    void enter_weights(Form4& f, const char* sat, const char* wet, const char* sub) {
        type_into(f.txt_NB[1], sat);
        type_into(f.txt_NB[2], wet);
        type_into(f.txt_NB[3], sub);
    }
    // The slot only counts as accepted if the dialog emits accepted during the OK click; a refused
    // entry leaves done false.
    bool accepted(Form4& f) {
        bool done = false;
        QObject::connect(&f, &QDialog::accepted, [&done] { done = true; });
        f.cmd_NB_Click(0);
        return done;
    }
    std::vector<std::string> preview(const Form4& f) {
        RecordingCanvas canvas;
        f.pic_NB_Paint(canvas);
        return canvas.ops;
    }
    Pairs stored(int n) const {
        Pairs out;
        for (int k = 0; k < n; ++k)
            out.emplace_back(d->wall_blk[kSlot].vtx.x[k], d->wall_blk[kSlot].vtx.y[k]);
        return out;
    }
};

// A new block opens with blk_sw 0, a grid of 101 rows (header and 100 vertices), and one vertex at
// zero in row 1.
TEST_F(PolygonDialog, ANewBlockOpensWithOneVertex) {
    Form4 f(*d, kSlot, true, prompt);
    EXPECT_EQ(f.blk_sw, 0);
    EXPECT_EQ(f.windowTitle(), "任意形状ブロックの詳細設定");
    EXPECT_EQ(f.txt_NB[0]->text(), "");
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f.txt_NB[i]->text(), "0.000") << i;
    const GridControl& g = *f.Aflg_NB;
    EXPECT_EQ(g.rows(), 101);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.key(), "ZAHYO");
    EXPECT_EQ(g.table()->columnWidth(0), 33);  // 500 twips at 15 a pixel
    EXPECT_EQ(g.textMatrix(0, 0), "No.");
    EXPECT_EQ(g.textMatrix(1, 0), "1");
    EXPECT_EQ(g.textMatrix(1, 1), "0.000");
    EXPECT_EQ(g.textMatrix(1, 2), "0.000");
    EXPECT_EQ(g.lastUsedRow(), 1);
    EXPECT_EQ(f.vtx_cnt, 1);
    EXPECT_TRUE(preview(f).empty());  // one vertex draws nothing
}

// Worked preview: origin X = 1.25 - 2850 / 9120 = 0.9375, so vertex (1, 2) maps to x = 0.0625 *
// 9120 = 570 and y = 5100 - (-912 + 2550) = 3462, and (1.5, 2.2) to (5130, 1638).
TEST_F(PolygonDialog, TwoVerticesDrawOneSegmentBothWaysAndAreRefused) {
    slot(kBlockEmpty);
    keep();
    Form4 f(*d, kSlot, true, prompt);
    enter_weights(f, "20", "18", "10");
    enter_vertices(f, {{1, 2}, {1.5, 2.2}});
    EXPECT_EQ(f.vtx_cnt, 2);
    // 0.5 m by 0.2 m: scale 9120 and the middle (1.25, 2.1) at (2850, 2550); the vertices at
    // x = (X - 0.9375) * 9120 and y = 5100 - (Y - 2.1 + 2550 / 9120) * 9120.
    EXPECT_DOUBLE_EQ(f.CalcPreviewScale().scale, 9120);
    EXPECT_EQ(preview(f), (std::vector<std::string>{"line 15 570 3462 5130 1638", "text 10 500 3387 1",
                                                    "line 15 5130 1638 570 3462", "text 10 5060 1563 2"}));
    // Two vertices are too few: OK is refused with one box and the slot stays as it was.
    EXPECT_FALSE(accepted(f));
    EXPECT_EQ(boxes(), std::vector<std::string>{"入力に誤りがあります。"});
    expect_slot_unchanged();
}

// Each set makes one weight zero, negative or not a number, and each refusal adds one box, three
// in all.
TEST_F(PolygonDialog, UnitWeightsMustBeAboveZero) {
    slot(kBlockEmpty);
    keep();
    Form4 f(*d, kSlot, true, prompt);
    enter_vertices(f, {{0, 0}, {0, 3}, {4, 3}});
    for (auto w :
         std::vector<std::array<const char*, 3>>{{"0", "1", "1"}, {"1", "-1", "1"}, {"1", "1", "x"}}) {
        enter_weights(f, w[0], w[1], w[2]);
        EXPECT_FALSE(accepted(f));
    }
    EXPECT_EQ(boxes(), std::vector<std::string>(3, "入力に誤りがあります。"));
    expect_slot_unchanged();
}

// Reversing keeps the first vertex and turns the rest around, so (4, 0) ends up last.
TEST_F(PolygonDialog, ACounterClockwiseListIsStoredClockwise) {
    slot(kBlockEmpty);
    keep();
    Form4 f(*d, kSlot, true, prompt);
    type_into(f.txt_NB[0], "重力式");
    enter_weights(f, "20", "18", "10");
    type_into(f.txt_NB[4], "-3");
    type_into(f.txt_NB[5], "1");
    enter_vertices(f, {{0, 0}, {4, 0}, {4, 3}, {2, 4}, {0, 3}});
    EXPECT_TRUE(accepted(f));
    EXPECT_EQ(boxes(), std::vector<std::string>{"入力順が左回りになっています。\n右回りに変換します。"});

    WallBlock& want = kept;
    VertexLayout& v = want.vtx;
    want.type = kBlockPolygon;
    v.name = "重力式";
    v.unit_weight[kSaturatedUnitWeight] = 20;
    v.unit_weight[kWetUnitWeight] = 18;
    v.unit_weight[kSubmergedUnitWeight] = 10;
    v.origin_x = -3;
    v.origin_y = 1;
    v.vertex_count = 5;
    const Pairs clockwise = {{0, 0}, {0, 3}, {2, 4}, {4, 3}, {4, 0}};
    // Entries past the vertex count must hold kNoVertex for the bytes to match.
    for (int k = 0; k < 118; ++k) {
        v.x[k] = k < 5 ? clockwise[k].first : kNoVertex;
        v.y[k] = k < 5 ? clockwise[k].second : kNoVertex;
    }
    // Vertex sums are 10 in X and in Y, so the label lies at (2 - 3, 2 + 1) = (-1, 3).
    v.label_x = (10.0 + 5 * -3) / 5;  // the mean of the vertices, moved by the reference point
    v.label_y = (10.0 + 5 * 1) / 5;
    EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(want));
    // A new block gets the slot number as its label.
    EXPECT_EQ(d->blk_label[kSlot], kSlot);
    expect_other_slots_unchanged();
}

TEST_F(PolygonDialog, AnEditedBlockKeepsItsLabelAndMovesByItsReferencePoint) {
    VertexLayout& v = slot(kBlockPolygon).vtx;
    v.name = "上部工";
    v.unit_weight = {18, 10, 20, 0, 0, 0, 0};
    v.origin_x = 1;
    v.origin_y = 2;
    v.vertex_count = 4;
    const Pairs square = {{0, 0}, {0, 3}, {4, 3}, {4, 0}};
    for (int k = 0; k < 118; ++k) {
        v.x[k] = k < 4 ? square[k].first : kNoVertex;
        v.y[k] = k < 4 ? square[k].second : kNoVertex;
    }
    keep();
    // An edited block opens with blk_sw 1; box 1 shows the third weight entry, 20, the entry that
    // 20 typed into box 1 is stored to in the test above.
    Form4 f(*d, kSlot, false, prompt);
    EXPECT_EQ(f.blk_sw, 1);
    EXPECT_EQ(f.txt_NB[1]->text(), "20.000");
    EXPECT_EQ(f.txt_NB[4]->text(), "1.000");
    EXPECT_EQ(f.Aflg_NB->textMatrix(3, 1), "4.000");
    EXPECT_EQ(f.Aflg_NB->textMatrix(3, 2), "3.000");
    EXPECT_EQ(f.Aflg_NB->lastUsedRow(), 4);

    type_into(f.txt_NB[4], "6");
    EXPECT_TRUE(accepted(f));
    EXPECT_TRUE(prompt.boxes.empty());
    kept.vtx.origin_x = 6;  // the label point and the point after it stay
    EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(kept));
    // An edited block's label becomes 100 plus the slot number, unlike the slot number a new block
    // gets.
    EXPECT_EQ(d->blk_label[kSlot], 100 + kSlot);
}

// With 118 vertices the grid grows to 119 rows, and re-reading it through Edited must keep all of
// them.
TEST_F(PolygonDialog, APolygonOfMoreVerticesThanTheGridsRowsLosesNone) {
    VertexLayout& v = slot(kBlockPolygon).vtx;
    v.unit_weight = {18, 10, 20, 0, 0, 0, 0};
    v.vertex_count = 118;
    // From the origin up to a zigzag that runs to the right along the top: clockwise.
    for (int k = 0; k < 118; ++k) {
        v.x[k] = k == 0 ? 0 : k;
        v.y[k] = k == 0 ? 0 : (k % 2 ? 10.0 : 9.0);
    }
    keep();
    Form4 f(*d, kSlot, false, prompt);
    EXPECT_EQ(f.Aflg_NB->rows(), 119);
    EXPECT_EQ(f.Aflg_NB->lastUsedRow(), 118);
    EXPECT_EQ(f.Aflg_NB->textMatrix(118, 1), "117.000");
    emit f.Aflg_NB->Edited();
    EXPECT_EQ(f.vtx_cnt, 118);
    EXPECT_TRUE(accepted(f));
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), slot_bytes(kept));
}

// The Cancel button and the window's close box must both reject and hide the dialog without
// storing what was typed.
TEST_F(PolygonDialog, CancelAndTheCloseBoxLeaveTheSlotAsItWas) {
    slot(kBlockPolygon);
    keep();
    for (bool close_box : {false, true}) {
        Form4 f(*d, kSlot, false, prompt);
        enter_weights(f, "1", "1", "1");
        enter_vertices(f, {{0, 0}, {0, 1}, {1, 1}});
        f.show();
        close_box ? (void)f.close() : f.cmd_NB[1]->click();
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_TRUE(f.isHidden());
        expect_slot_unchanged();
    }
}

// A vertex far beyond any design quantity, beyond the range of a double, spelt as no finite number or
// with a comma between its digits is refused as in every grid: a box says why, and the vertices stand as
// they were, in the grid too.
TEST_F(PolygonDialog, AVertexBeyondAnyDesignIsRefusedAndTheVerticesStand) {
    slot(kBlockEmpty);
    keep();
    Form4 f(*d, kSlot, true, prompt);
    enter_vertices(f, {{0, 0}, {0, 3}, {4, 3}});
    const std::pair<const char*, const char*> refused[] = {
        {"1e101", "値が大きすぎます。"}, {"-1e309", "値が大きすぎます。"}, {"nan", "数値ではありません。"},
        {"inf", "値が大きすぎます。"},   {"1,500", kCommaNotReadReason},
    };
    // Each round also adds a fourth vertex in row 4; the whole edit is dropped, so the count stays
    // 3, the second Y stays 3 in the buffer and the grid, and row 4 is not kept.
    for (const auto& [typed, box] : refused) {
        SCOPED_TRACE(typed);
        // Cleared each round so exactly one box is expected per refused value.
        prompt.boxes.clear();
        f.Aflg_NB->setTextMatrix(2, 2, QString::fromLatin1(typed));
        f.Aflg_NB->setTextMatrix(4, 1, QStringLiteral("5"));
        emit f.Aflg_NB->Edited();
        EXPECT_EQ(boxes(), std::vector<std::string>{box});
        EXPECT_EQ(f.vtx_cnt, 3);
        EXPECT_EQ(f.vtx_buf[1].Y, 3);
        EXPECT_EQ(f.Aflg_NB->textMatrix(2, 2), "3.000");
        EXPECT_EQ(f.Aflg_NB->lastUsedRow(), 3);
    }
    // After every refusal the three original vertices must still be accepted without a box.
    prompt.boxes.clear();
    enter_weights(f, "20", "18", "10");
    EXPECT_TRUE(accepted(f));
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(stored(3), (Pairs{{0, 0}, {0, 3}, {4, 3}}));
}

// The name box keeps its text as typed, while the numeric box is rewritten with three decimals
// when it loses focus.
TEST_F(PolygonDialog, NumberFieldsAreReformattedOnLeaving) {
    Form4 f(*d, kSlot, true, prompt);
    type_into(f.txt_NB[0], "7");
    type_into(f.txt_NB[5], "7");
    f.txt_NB_LostFocus(0);
    f.txt_NB_LostFocus(5);
    EXPECT_EQ(f.txt_NB[0]->text(), "7");
    EXPECT_EQ(f.txt_NB[5]->text(), "7.000");
}

}  // namespace
}  // namespace kova::test
