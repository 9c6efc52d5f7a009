/*
 * A dialog that edits one improved-soil layer. The constructor builds the boxes and Form_Load
 * fills them, and the focus handlers check and reformat each number as it is left. 終了 runs Accept,
 * which checks the unit weights and then the upper limits against the neighbouring layers. Only
 * then does it write the slot and its four vertices and rebuild every layer. The body page's texts
 * are read afresh at each use, and the caller owns the vertex buffer and its count, which it sees
 * filled after acceptance.
 */
#include "kova_win/blocks/improved_soil_layer_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "design_record/input_limits.h"
#include "kova_win/blocks/block_dialog_controls.h"
#include "kova_win/blocks/block_outline.h"
#include "kova_win/blocks/improved_soil_layers.h"

namespace kova {
namespace {

// Positions of the improved-body page's texts within body_fields.
enum BodyField { kRefX, kRefY, kWidth, kDh1, kDh2 };

}  // namespace

Form2::Form2(DesignData& design, int sel_blk, bool editing, const std::array<QString, 5>& body_fields,
             VertexBuffer& vtx_buf, int& vtx_cnt, UserPrompt& prompt, QWidget* owner)
    : QDialog(owner),
      d_(design),
      sel_blk_(sel_blk),
      body_(body_fields),
      vtx_buf_(vtx_buf),
      vtx_cnt_(vtx_cnt),
      prompt_(prompt),
      focus_(new FocusHandlers(this)) {
    SetUpBlockDialog(*this, "Form2", QStringLiteral("改良土層"), 4980, 4500);
    // Must be set before Form_Load, which uses it to choose between a blank new layer and the
    // slot's stored values.
    blk_sw = editing ? 1 : 0;

    Caption(this, QStringLiteral("名   称"), {240, 220, 1500, 270});
    Caption(this, QStringLiteral("港外側"), {1980, 760, 1365, 270})->setAlignment(Qt::AlignCenter);
    Caption(this, QStringLiteral("港内側"), {3465, 760, 1365, 270})->setAlignment(Qt::AlignCenter);
    Caption(this, QStringLiteral("改良土層上限 Y"), {240, 1100, 1700, 270});
    Caption(this, QStringLiteral("改良土層下限 Y"), {240, 1520, 1700, 270});
    Caption(this, QStringLiteral("単位体積重量（kN/m<sup>3</sup>）"), {240, 2080, 3600, 300});
    Caption(this, QStringLiteral("飽和"), {600, 2480, 1200, 270});
    Caption(this, QStringLiteral("湿潤"), {600, 2880, 1200, 270});
    Caption(this, QStringLiteral("水中"), {600, 3280, 1200, 270});

    // The number boxes hold the longest number of their ten characters (NumberTextBox).
    const TwipsRect places[10] = {{1980, 1060, 1365, 330},
                                  {3465, 1060, 1365, 330},
                                  {1980, 1480, 1365, 330},
                                  {3465, 1480, 1365, 330},
                                  {1980, 2440, 1365, 330},
                                  {1980, 2840, 1365, 330},
                                  {1980, 3240, 1365, 330},
                                  {},
                                  {},
                                  {1980, 180, 2580, 330}};
    // Boxes 7 and 8 are never made, so their places stay empty and txt_gm keeps null there.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 9}) {
        const QString name = QStringLiteral("txt_gm(%1)").arg(i);
        txt_gm[i] = i == 9 ? TextBox(this, name, places[i], 10) : NumberTextBox(this, name, places[i], 10);
        focus_->watch(
            txt_gm[i], [this, i] { txt_gm_GotFocus(i); }, [this, i] { txt_gm_LostFocus(i); });
    }
    txt_gm[9]->setAlignment(Qt::AlignLeft);
    // The lower limits belong to the improved-body page, so here they are only shown: greyed with
    // the button colour and kept out of the tab order.
    for (int i : {2, 3}) {
        txt_gm[i]->setReadOnly(true);
        txt_gm[i]->setFocusPolicy(Qt::NoFocus);
        QPalette grey = txt_gm[i]->palette();
        grey.setBrush(QPalette::Base, grey.button());
        txt_gm[i]->setPalette(grey);
    }

    cmd_gm[0] = CommandButton(this, "cmd_gm(0)", QStringLiteral("終了"), {2460, 3900, 1080, 420});
    cmd_gm[1] = CommandButton(this, "cmd_gm(1)", QStringLiteral("取消"), {3660, 3900, 1080, 420});
    for (int i = 0; i < 2; ++i) OnClick(cmd_gm[i], [this, i] { cmd_gm_Click(i); });

    Form_Load();
}

void Form2::Form_Load() {
    CentreOnScreen(*this);
    if (blk_sw == 0) {
        txt_gm[9]->setText(QString());
        for (int i : {0, 1, 4, 5, 6}) txt_gm[i]->setText(QStringLiteral("0.000"));
        txt_gm[2]->setText(body_[kDh1]);
        txt_gm[3]->setText(body_[kDh2]);
        return;
    }
    const WallBlock& b = d_.wall_blk[sel_blk_];
    txt_gm[9]->setText(QString::fromStdString(b.vtx.name));
    txt_gm[4]->setText(FieldText(b.vtx.unit_weight[kSaturatedUnitWeight], kFieldPattern));
    txt_gm[5]->setText(FieldText(b.vtx.unit_weight[kWetUnitWeight], kFieldPattern));
    txt_gm[6]->setText(FieldText(b.vtx.unit_weight[kSubmergedUnitWeight], kFieldPattern));
    LayerLimits l;
    // When the limits cannot be read from the slot, the four limit boxes keep their empty text.
    if (ReadLayerLimits(b, l)) {
        txt_gm[0]->setText(FieldText(l.top_sea, kFieldPattern));
        txt_gm[1]->setText(FieldText(l.top_harbour, kFieldPattern));
        txt_gm[2]->setText(FieldText(l.bottom_sea, kFieldPattern));
        txt_gm[3]->setText(FieldText(l.bottom_harbour, kFieldPattern));
    }
}

void Form2::cmd_gm_Click(int index) {
    if (index == 0) {
        Accept();
    } else if (index == 1) {
        reject();
    }
}

void Form2::txt_gm_GotFocus(int index) {
    if (txt_gm[index]) SelectAllText(txt_gm[index]);
}

void Form2::txt_gm_LostFocus(int index) {
    // The name box (9) is not a number and is left as typed.
    if (index < 0 || index > 6) return;
    RefuseFieldValue(txt_gm[index], prompt_);
    ReformatField(txt_gm[index], kFieldPattern);
}

// Not above the layer above (the nearest lower slot with improved soil), and not below the layer's
// own bottom: the upper limits of the layer below it, or the body's lower limits for the lowest.
bool Form2::UpperLimitsFit(double sea, double harbour) const {
    LayerLimits above{9999.999, 0, 9999.999, 0};
    if (const int s = LayerAbove(d_, sel_blk_); s >= 0) ReadLayerLimits(d_.wall_blk[s], above);
    if (sea > above.top_sea || harbour > above.top_harbour) return false;
    // Example: body lower limits Dh1 -10 and Dh2 -12 with no other layers. Sea -5 and harbour -6
    // fit, while sea -11 lies below the layer's own bottom and is refused.
    LayerLimits below{ReadNumber(body_[kDh1]), 0, ReadNumber(body_[kDh2]), 0};
    if (const int s = LayerBelow(d_, sel_blk_); s >= 0) ReadLayerLimits(d_.wall_blk[s], below);
    return sea >= below.top_sea && harbour >= below.top_harbour;
}

void Form2::Accept() {
    const double sat = ReadNumber(txt_gm[4]), wet = ReadNumber(txt_gm[5]), sub = ReadNumber(txt_gm[6]);
    // The weights are checked first; a refused weight stops before the limits are looked at, with
    // nothing written.
    if (refused_at_block_close(sat) || refused_at_block_close(wet) || refused_at_block_close(sub)) {
        prompt_.show("入力に誤りがあります。", kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const double sea = ReadNumber(txt_gm[0]), harbour = ReadNumber(txt_gm[1]);
    if (!UpperLimitsFit(sea, harbour)) {
        prompt_.show("上限値に誤りがあります。", kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    ImprovedBodyFields body;
    body.ref_x = ReadNumber(body_[kRefX]);
    body.ref_y = ReadNumber(body_[kRefY]);
    body.width = ReadNumber(body_[kWidth]);
    body.dh1 = ReadNumber(body_[kDh1]);
    body.dh2 = ReadNumber(body_[kDh2]);

    VertexLayout& v = d_.wall_blk[sel_blk_].vtx;
    v.vertex_count = 4;
    v.name = txt_gm[9]->text().toStdString();
    v.unit_weight[kSaturatedUnitWeight] = sat;
    v.unit_weight[kWetUnitWeight] = wet;
    v.unit_weight[kSubmergedUnitWeight] = sub;

    // Top-left, top-right, bottom-right, bottom-left with Y upwards. x runs from 0 to the width B,
    // the tops are the entered upper limits and the bottoms are the body's lower limits.
    vtx_buf_[0] = {0, sea};
    vtx_buf_[1] = {body.width, harbour};
    vtx_buf_[2] = {body.width, body.dh2};
    vtx_buf_[3] = {0, body.dh1};
    vtx_cnt_ = 4;
    ShapeImprovedSoilSlot(d_, sel_blk_, vtx_buf_.data(), body, prompt_);

    d_.blk_label[sel_blk_] = sel_blk_;
    // An edited layer keeps its label point; only a new one has it computed.
    if (blk_sw == 0) CalcBlockLabelPoint(d_, sel_blk_);
    // The stack is rebuilt and the dialog closed only after the slot and the buffer are complete;
    // an early return above leaves the dialog open and the data unchanged.
    RebuildImprovedSoilLayers(d_, body, vtx_buf_, vtx_cnt_, prompt_);
    accept();
}

}  // namespace kova
