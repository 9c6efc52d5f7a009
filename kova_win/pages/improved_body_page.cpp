#include "kova_win/pages/improved_body_page.h"

#include <QLabel>
#include <QTabBar>
#include <cmath>

#include "design_record/design_items.h"
#include "kova_win/blocks/block_dialog_controls.h"
#include "kova_win/blocks/block_slots.h"
#include "kova_win/blocks/improved_soil_layer_dialog.h"
#include "kova_win/blocks/improved_soil_layers.h"
#include "kova_win/design/body_derivation.h"
#include "kova_win/forms/canvas.h"
#include "kova_win/forms/window_services.h"

namespace kova {
namespace {

constexpr const char* kPattern = "###0.000";
// The fields txt_gm6(0) to (4) are the body_dim items kBodyRefX to kBodyDh2 in their own order, so
// they go by item number; the body_dim items of the wall fields Ls, Ds, Ll, Bl1, Bl2, in field order:
constexpr int kWallItems[5] = {kBodyLs, kBodyDs, kBodyLl, kBodyBl1, kBodyBl2};

// The body in section: its width, its reference point on the sea side, two layers and the lower
// limits of both sides.
void draw_body(Canvas& c) {
    c.line(700, 350, 3100, 350, kBlack);
    c.line(700, 250, 700, 450, kBlack);
    c.line(3100, 250, 3100, 450, kBlack);
    c.text(1850, 120, "Ｂ", kBlack);
    c.line(700, 600, 3100, 600, kBlack);
    c.line(3100, 600, 3100, 1700, kBlack);
    c.line(3100, 1700, 700, 1950, kBlack);
    c.line(700, 1950, 700, 600, kBlack);
    c.line(700, 1150, 3100, 1150, kBlack, LineStyle::Dotted);
    c.text(1500, 780, "改良土 1", kBlack);
    c.text(1500, 1400, "改良土 2", kBlack);
    c.line(560, 600, 840, 600, 12);
    c.line(700, 460, 700, 740, 12);
    c.text(420, 420, "Ｘ", 12);
    c.text(220, 1860, "Dh1", kBlack);
    c.text(3200, 1610, "Dh2", kBlack);
    c.text(220, 2130, "港外側", kBlack);
    c.text(2820, 2130, "港内側", kBlack);
}

// The short walls across the top Ds of the body, the long walls on both sides down its full height.
void draw_walls(Canvas& c) {
    const int outline[][2] = {{700, 500},   {3100, 500},  {3100, 2000}, {2600, 2000}, {2600, 1100},
                              {1200, 1100}, {1200, 2000}, {700, 2000},  {700, 500}};
    for (int i = 1; i < 9; ++i)
        c.line(outline[i - 1][0], outline[i - 1][1], outline[i][0], outline[i][1], kBlack);
    c.line(700, 380, 3100, 380, kBlack);
    for (int x : {700, 1200, 2600, 3100}) c.line(x, 300, x, 460, kBlack);
    c.text(770, 130, "Ｂｌ１", kBlack);
    c.text(1760, 130, "Ｂｓ", kBlack);
    c.text(2670, 130, "Ｂｌ２", kBlack);
    c.line(3300, 500, 3300, 2000, kBlack);
    for (int y : {500, 1100, 2000}) c.line(3220, y, 3380, y, kBlack);
    c.text(3420, 700, "Ｄｓ", kBlack);
    c.text(3420, 1450, "Ｄｌ", kBlack);
    c.text(1620, 700, "短壁", kBlack);
    c.text(760, 2080, "長壁", kBlack);
    c.text(2660, 2080, "長壁", kBlack);
}

}  // namespace

ImprovedBodyPage::ImprovedBodyPage(PageHost& host, QWidget* parent)
    : InputPage(host, 2, {QStringLiteral("改良体"), QStringLiteral("改良体の形状")}, parent) {
    QWidget* body = sub_tab(0);
    Caption(body, QStringLiteral("配置基準点"), {240, 280, 1500, 270});
    Caption(body, QStringLiteral("改良幅"), {240, 760, 1500, 270});
    Caption(body, QStringLiteral("改良下限標高"), {240, 1240, 1500, 270});
    const char* const labels[5] = {"Ｘ", "Ｙ", "Ｂ", "Dh1", "Dh2"};
    const int tops[5] = {240, 240, 720, 1200, 1600};
    for (int i = 0; i < 5; ++i) {
        txt_gm6_label[i] = Caption(body, QString::fromUtf8(labels[i]), {1500, tops[i] + 40, 600, 270});
        txt_gm6_label[i]->setAlignment(Qt::AlignRight);
        txt_gm6[i] = NumberEntry(body, QStringLiteral("txt_gm6(%1)").arg(i), {2220, tops[i], 1200, 330});
        // Entering selects the text; the number it held is kept in inp_dt already.
        NumberField(txt_gm6[i], kPattern, QString(), {}, [this, i] { txt_gm6_LostFocus(i); });
        SetNumberShape(txt_gm6[i], {kNumberRoomLength, kPattern});
    }
    // The reference Y is kept, not shown: the layers take it, and the files carry it.
    txt_gm6[1]->hide();
    txt_gm6_label[1]->hide();

    lbl_gm6_0 = new Label(QStringLiteral("異なる土質をブロックに分けて登録します"), body);
    SetTwips(lbl_gm6_0, {240, 2220, 3900, 300});
    cmd_gm6 = new QPushButton(QStringLiteral("登録"), body);
    cmd_gm6->setObjectName("cmd_gm6");
    SetTwips(cmd_gm6, {240, 2640, 900, 420});
    OnClick(cmd_gm6, [this] { cmd_gm6_Click(); });
    const char* const modes[4] = {"登録", "編集", "削除", " Ｎｏ 位置"};
    for (int i = 0; i < 4; ++i) {
        opt_gm6[i] = new QToolButton(body);
        opt_gm6[i]->setObjectName(QStringLiteral("opt_gm6(%1)").arg(i));
        opt_gm6[i]->setText(QString::fromUtf8(modes[i]));
        opt_gm6[i]->setCheckable(true);
        opt_gm6[i]->setAutoExclusive(true);
        opt_gm6[i]->setFocusPolicy(Qt::StrongFocus);
        SetTwips(opt_gm6[i], {1260 + 960 * std::max(0, i - 1), 2640, 900, 420});
        focus_handlers().watch(opt_gm6[i], [this, i] { opt_gm6_GotFocus(i); }, {});
    }
    opt_gm6[0]->hide();
    img_gm6 = new CanvasPicture(kWhite, draw_body, body);
    img_gm6->setObjectName("img_gm6");
    SetTwips(img_gm6, {240, 3240, 3810, 2400});

    QWidget* shape = sub_tab(1);
    const char* const shape_labels[5] = {"Ｌｓ", "Ｄｓ", "Ｌｌ", "Ｂｌ１", "Ｂｌ２"};
    const int shape_tops[5] = {560, 960, 1760, 2160, 2560};
    for (int f = 0; f < 2; ++f) {
        fra_shape[f] = new QFrame(shape);
        fra_shape[f]->setObjectName(f == 0 ? "fra_shape(wall)" : "fra_shape(grid)");
        SetTwips(fra_shape[f], {0, 0, 4200, 6200});
        Caption(fra_shape[f], QStringLiteral("短壁"), {240, 240, 1500, 270});
        Caption(fra_shape[f], QStringLiteral("長壁"), {240, 1440, 1500, 270});
        for (int k = 0; k < 5; ++k) {
            const int i = 5 * f + k;
            Caption(fra_shape[f], QString::fromUtf8(shape_labels[k]), {600, shape_tops[k] + 40, 900, 270});
            txt_gm7[i] = NumberEntry(fra_shape[f], QStringLiteral("txt_gm7(%1)").arg(i),
                                     {1560, shape_tops[k], 1200, 330});
            NumberField(txt_gm7[i], kPattern, QString(), {}, [this, i] { txt_gm7_LostFocus(i); });
            SetNumberShape(txt_gm7[i], {kNumberRoomLength, kPattern});
        }
        Caption(fra_shape[f], QStringLiteral("Ｂｓ＝改良幅－（Ｂｌ１＋Ｂｌ２）"), {240, 3120, 3900, 300});
        Caption(fra_shape[f], QStringLiteral("Ｄｌ＝改良高－Ｄｓ"), {240, 3480, 3900, 300});
        QWidget*& picture = f == 0 ? img_gm7 : Image5;
        picture = new CanvasPicture(kWhite, draw_walls, fra_shape[f]);
        picture->setObjectName(f == 0 ? "img_gm7" : "Image5");
        SetTwips(picture, {240, 3900, 3810, 2250});
    }
}

void ImprovedBodyPage::ShowImprovedBodyPage() {
    const auto& dim = design().body_dim;
    for (int i = 0; i < 5; ++i) {
        txt_gm6[i]->setText(FieldText(dim[i], kPattern));
        inp_dt[i] = field(i);
    }
    for (int k = 0; k < 5; ++k) {
        txt_gm7[k]->setText(FieldText(dim[kWallItems[k]], kPattern));
        txt_gm7[5 + k]->setText(FieldText(dim[kWallItems[k]], kPattern));
    }
    for (int i = 0; i < 10; ++i) inp_dt7[i] = ReadNumber(txt_gm7[i]);
    // The shape as the design-conditions page holds it: that page is stored before this one is shown
    // or stored in every sequence of the window.
    const int shape = design().improve_type;
    if (built_of_walls(shape)) {
        setTabVisible(1, true);
        fra_shape[0]->setVisible(shape == kWallForm);
        fra_shape[1]->setVisible(shape == kGridForm);
    } else {
        if (currentIndex() == 1) setCurrentIndex(0);
        setTabVisible(1, false);
    }
}

void ImprovedBodyPage::StoreImprovedBodyPage() {
    auto& dim = design().body_dim;
    for (int i = 0; i < 5; ++i) dim[i] = field(i);
    const int first = design().improve_type == kGridForm ? 5 : 0;
    for (int k = 0; k < 5; ++k) dim[kWallItems[k]] = ReadNumber(txt_gm7[first + k]);
    dim[kBodyBs] = BodyBs(dim[kBodyB], dim[kBodyBl1], dim[kBodyBl2]);
    dim[kBodyDl] = BodyDl(design(), dim[kBodyDs]);
}

bool ImprovedBodyPage::RefuseUncomputableShape(QLineEdit* box, double accepted) {
    // As StoreImprovedBodyPage derives them.
    const int first = design().improve_type == kGridForm ? 5 : 0;
    const double bs = BodyBs(field(2), ReadNumber(txt_gm7[first + 3]), ReadNumber(txt_gm7[first + 4]));
    if (std::isfinite(bs)) return false;
    host().prompt().show("値が大きすぎるため、Ｂｓ＝改良幅－（Ｂｌ１＋Ｂｌ２） が計算できません。",
                         kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
    box->setText(FieldText(accepted, kPattern));
    return true;
}

// A value whose derived Bs has no number is refused here, where it is entered: the page would store
// it, and a project holding it could not be saved.
void ImprovedBodyPage::txt_gm7_LostFocus(int index) {
    if (index < 0 || index >= 10) return;
    const double n = ReadNumber(txt_gm7[index]);
    if (n == inp_dt7[index]) return;
    if (RefuseUncomputableShape(txt_gm7[index], inp_dt7[index])) return;
    inp_dt7[index] = n;
}

// After the field has been reformatted (NumberField runs that first).
void ImprovedBodyPage::txt_gm6_LostFocus(int index) {
    if (index < 0 || index >= 5) return;
    const double n = field(index);
    if (n == inp_dt[index]) return;
    if (index == 2 && RefuseUncomputableShape(txt_gm6[index], inp_dt[index])) return;
    DesignData& d = design();
    if (index == 0 || index == 1) {
        MoveImprovedSoilBlocks(d, field(0), field(1));
    } else if (index == 2) {
        WidenImprovedSoilBlocks(d, field(2));
    } else {
        const ImprovedBodyFields body{field(0), field(1), field(2), field(3), field(4)};
        SectionEditState& edit = host().edit_state();
        switch (ChangeImprovedLowerLimit(d, index == 3 ? 0 : 1, n, body, edit.vtx_buf)) {
            case LowerLimitResult::NoLayer:
                inp_dt[index] = n;
                return;
            case LowerLimitResult::AboveBody: {
                // Back to the value the field held when it was entered: the last one it accepted, which
                // the blocks already follow and a store would take, not the one of the last store.
                host().prompt().show("改良体上限を超えます。", kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
                txt_gm6[index]->setText(FieldText(inp_dt[index], kPattern));
                return;
            }
            case LowerLimitResult::Reshaped:
                edit.vtx_cnt = 4;
                break;
        }
    }
    inp_dt[index] = n;
    host().ViewAll();
}

void ImprovedBodyPage::cmd_gm6_Click() {
    for (QToolButton* b : opt_gm6) SetValue(b, false);
    const int slot = FirstEmptyBlockSlot(design());
    if (slot < 0) {
        host().prompt().show(BlockLimitMessage(), kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!(field(2) > 0)) {
        host().prompt().show("改良幅 Ｂ が設定されていません。", kApplicationTitle,
                             MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (field(3) == 0 || field(4) == 0) {
        host().prompt().show("改良下限標高 Ｄｈ が設定されていません。", kApplicationTitle,
                             MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    host().edit_state().sel_blk = slot;
    ShowImprovedSoilDialog();
    host().CalcSectionExtents();
}

int ImprovedBodyPage::ShowImprovedSoilDialog() {
    SectionEditState& edit = host().edit_state();
    if (edit.sel_blk < 0 || edit.sel_blk >= kBlockSlots) return QDialog::Rejected;
    std::array<QString, 5> fields;
    for (int i = 0; i < 5; ++i) fields[i] = txt_gm6[i]->text();
    Form2 dialog(design(), edit.sel_blk, opt_gm6[1]->isChecked(), fields, edit.vtx_buf, edit.vtx_cnt,
                 host().prompt(), host().owner());
    return host().dialogs().exec(dialog);
}

void ImprovedBodyPage::opt_gm6_GotFocus(int index) {
    static const char* const prompts[4] = {nullptr, "編集する壁体ブロックを選択してください。",
                                           "削除する壁体ブロックを選択してください。",
                                           "No位置を移動する壁体ブロックを選択してください。"};
    if (index >= 1 && index <= 3) host().SetStatusText(QString::fromUtf8(prompts[index]));
}

}  // namespace kova
