/*
 * Builds the rectangle block dialog's frame, eight labelled fields and two buttons, placed in
 * twips, then fills the fields with blanks or with the values of slot sel_blk. On 終了, Accept
 * checks the number fields and only then writes the slot. It stores type, name, weights and size,
 * moves the reference point together with the auxiliary and label points, rebuilds the outline and
 * gives a new block its label. The focus handlers select a field's text on entry; on exit they
 * refuse a bad number and reformat it.
 */
#include "kova_win/blocks/rectangle_block_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "design_record/input_limits.h"
#include "kova_win/blocks/block_dialog_controls.h"
#include "kova_win/blocks/block_outline.h"

namespace kova {

Form5::Form5(DesignData& design, int sel_blk, bool registering, UserPrompt& prompt, QWidget* owner)
    : QDialog(owner), d_(design), sel_blk_(sel_blk), prompt_(prompt), focus_(new FocusHandlers(this)) {
    SetUpBlockDialog(*this, "Form5", QString(), 3795, 5280);
    // This must be set before Form_Load at the end of the constructor, which chooses between blank
    // fields and the slot's values by it.
    blk_sw = registering ? 0 : 1;

    fra_gm0 = new QFrame(this);
    fra_gm0->setObjectName("fra_gm(0)");
    SetTwips(fra_gm0, {0, 0, 3795, 5280});

    struct Field {
        const char* label;
        int label_x, y, max_length;
    };
    const Field fields[8] = {{"名    称", 240, 180, 16}, {"飽和", 600, 960, 6},
                             {"湿潤", 600, 1340, 6},     {"水中", 600, 1720, 6},
                             {"横断方向", 600, 2520, 7}, {"高さ方向", 600, 2900, 7},
                             {"Ｘ", 600, 3700, 7},       {"Ｙ", 600, 4080, 7}};
    for (int i = 0; i < 8; ++i) {
        const Field& f = fields[i];
        Caption(fra_gm0, QString::fromUtf8(f.label), {f.label_x, f.y + 40, 1200, 270});
        // The name field is wider and starts further left; the seven number fields share one
        // column at x 1800.
        const TwipsRect box = i == 0 ? TwipsRect{1320, f.y, 2235, 330} : TwipsRect{1800, f.y, 1200, 330};
        const QString name = QStringLiteral("txt_RA(%1)").arg(i);
        // Only field 0 takes free text; the others are number boxes limited to 6 or 7 characters.
        txt_RA[i] = i == 0 ? TextBox(fra_gm0, name, box, f.max_length)
                           : NumberTextBox(fra_gm0, name, box, f.max_length);
        if (i == 0) txt_RA[i]->setAlignment(Qt::AlignLeft);
        focus_->watch(
            txt_RA[i], [this, i] { txt_RA_GotFocus(i); }, [this, i] { txt_RA_LostFocus(i); });
    }
    Caption(fra_gm0, QStringLiteral("単位体積重量(kN/m<sup>3</sup> )"), {240, 630, 3000, 300});
    Caption(fra_gm0, QStringLiteral("ﾌﾞﾛｯｸ寸法 (m)"), {240, 2190, 3000, 300});
    Caption(fra_gm0, QStringLiteral("ﾌﾞﾛｯｸ配置基準 (m)"), {240, 3370, 3000, 300});

    cmd_gm[0] = CommandButton(fra_gm0, "cmd_gm(0)", QStringLiteral("終了"), {1380, 4650, 1080, 420});
    cmd_gm[1] = CommandButton(fra_gm0, "cmd_gm(1)", QStringLiteral("取消"), {2580, 4650, 1080, 420});
    for (int i = 0; i < 2; ++i) OnClick(cmd_gm[i], [this, i] { cmd_gm_Click(i); });

    Form_Load();
}

void Form5::Form_Load() {
    CentreOnScreen(*this);
    SetTwips(fra_gm0, {0, 0, 3795, 5280});
    setWindowTitle(QStringLiteral("矩形形状ブロックの詳細設定"));
    // The slot is only read when it is being edited, so a new block shows zeros whatever the slot
    // still holds.
    if (blk_sw == 0) {
        txt_RA[0]->setText(QString());
        for (int i = 1; i <= 7; ++i) txt_RA[i]->setText(QStringLiteral("0.000"));
        return;
    }
    // Fields 4 and 5 show the size, kept in the first vertex; fields 6 and 7 show the reference
    // point.
    const VertexLayout& v = d_.wall_blk[sel_blk_].vtx;
    txt_RA[0]->setText(QString::fromStdString(v.name));
    txt_RA[2]->setText(FieldText(v.unit_weight[kWetUnitWeight], kFieldPattern));
    txt_RA[3]->setText(FieldText(v.unit_weight[kSubmergedUnitWeight], kFieldPattern));
    txt_RA[1]->setText(FieldText(v.unit_weight[kSaturatedUnitWeight], kFieldPattern));
    txt_RA[4]->setText(FieldText(v.x[0], kFieldPattern));
    txt_RA[5]->setText(FieldText(v.y[0], kFieldPattern));
    txt_RA[6]->setText(FieldText(v.origin_x, kFieldPattern));
    txt_RA[7]->setText(FieldText(v.origin_y, kFieldPattern));
}

void Form5::cmd_gm_Click(int index) {
    if (index == 0) {
        Accept();
    } else if (index == 1) {
        reject();
    }
}

void Form5::txt_RA_GotFocus(int index) {
    SelectAllText(txt_RA[index]);
}

void Form5::txt_RA_LostFocus(int index) {
    // The name field (0) is left as typed.
    if (index < 1 || index > 7) return;
    RefuseFieldValue(txt_RA[index], prompt_);
    ReformatField(txt_RA[index], kFieldPattern);
}

void Form5::Accept() {
    // Only fields 1 to 5 are checked here; the first refused one shows its name in the message and
    // stops acceptance with nothing written.
    static const char* const names[6] = {"", "飽和重量", "湿潤重量", "有効重量", "横断方向", "高さ方向"};
    for (int i = 1; i <= 5; ++i) {
        if (refused_at_block_close(ReadNumber(txt_RA[i]))) {
            prompt_.show(std::string(names[i]) + "入力に誤りがあります。", kApplicationTitle,
                         MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    // From here on the slot is written; all the checks come before this point, so a refused field
    // leaves the slot untouched.
    WallBlock& b = d_.wall_blk[sel_blk_];
    VertexLayout& v = b.vtx;
    b.type = kBlockRectangle;
    v.name = txt_RA[0]->text().toStdString();
    v.unit_weight[kSaturatedUnitWeight] = ReadNumber(txt_RA[1]);
    v.unit_weight[kWetUnitWeight] = ReadNumber(txt_RA[2]);
    v.unit_weight[kSubmergedUnitWeight] = ReadNumber(txt_RA[3]);
    v.x[0] = ReadNumber(txt_RA[4]);
    v.y[0] = ReadNumber(txt_RA[5]);

    // A new block starts from its own reference point: an empty slot may still hold the points of the
    // block it held before, which must not be carried over.
    if (blk_sw == 0) v.origin_x = v.origin_y = v.aux_x = v.aux_y = v.label_x = v.label_y = 0;
    // The points that hang on the reference point move with it.
    const double x = ReadNumber(txt_RA[6]);
    // For example, with origin 2.0, aux 3.5 and a new x of 5.0, aux becomes 5.0 - 2.0 + 3.5 = 6.5,
    // keeping its 1.5 offset; origin_x may change only after both points are moved.
    v.aux_x = x - v.origin_x + v.aux_x;
    v.label_x = x - v.origin_x + v.label_x;
    v.origin_x = x;
    const double y = ReadNumber(txt_RA[7]);
    v.aux_y = y - v.origin_y + v.aux_y;
    v.label_y = y - v.origin_y + v.label_y;
    v.origin_y = y;

    // This runs after every field is stored, since it is given only the design and the slot.
    BuildBlockOutline(d_, sel_blk_);
    if (blk_sw == 0) {
        // A new slot gets its own index as its label before the label point is computed for it.
        d_.blk_label[sel_blk_] = sel_blk_;
        CalcBlockLabelPoint(d_, sel_blk_);
    }
    accept();
}

}  // namespace kova
