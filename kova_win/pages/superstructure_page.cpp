/*
 * Builds page 1's controls and moves the superstructure's check point between its two fields and
 * the design. The register buttons look for an empty block slot, put it in the shared edit state's
 * sel_blk and run the polygon or rectangle dialog for it; ShowWallBlockDialog reads that slot
 * back, so the slot must be set first. The mode buttons decide whether the register buttons are
 * usable and whether a dialog registers or edits. Choosing a mode clears any pending mouse edit.
 */
#include "kova_win/pages/superstructure_page.h"

#include "kova_win/blocks/block_dialog_controls.h"
#include "kova_win/blocks/block_slots.h"
#include "kova_win/blocks/polygon_block_dialog.h"
#include "kova_win/blocks/rectangle_block_dialog.h"
#include "kova_win/forms/canvas.h"
#include "kova_win/forms/window_services.h"

namespace kova {
namespace {

// Used both to show the check point and to rewrite each field when it is left.
constexpr const char* kPattern = "###0.000";

// A wall body of two blocks on the improved body, whose two soils are two blocks as well, and the
// check point of the superstructure.
void draw_wall_body(Canvas& c) {
    c.box(1500, 300, 2700, 800, kBlack);
    c.text(2040, 430, "A", 9);
    // The body is a closed outline: the fifth point repeats the first, so the loop draws four
    // edges.
    const int body[][2] = {{1300, 800}, {2900, 800}, {2900, 1500}, {1000, 1500}, {1300, 800}};
    for (int i = 1; i < 5; ++i) c.line(body[i - 1][0], body[i - 1][1], body[i][0], body[i][1], kBlack);
    c.text(2000, 1030, "B", 9);
    c.box(500, 1500, 3300, 2300, kBlack);
    c.line(500, 1900, 3300, 1900, kBlack, LineStyle::Dotted);
    c.text(1840, 1570, "C", 9);
    c.text(1840, 1970, "D", 9);
    // Colour 12 marks the check point: a stem down to a cross centred at (1500, 1500), where the
    // body's bottom edge meets the top of the soil box.
    c.line(1500, 1220, 1500, 1500, 12);
    c.line(1400, 1500, 1600, 1500, 12);
    c.line(1500, 1400, 1500, 1600, 12);
    c.text(300, 1000, "検討点", 12);
    c.line(780, 1200, 1460, 1460, 12);
}

}  // namespace

SuperstructurePage::SuperstructurePage(PageHost& host, QWidget* parent)
    : InputPage(host, 1, {QStringLiteral("上部工")}, parent) {
    QWidget* tab = sub_tab(0);
    const char* const modes[6] = {"登録", "編集", "移動", "複写", "削除", " Ｎｏ 位置"};
    for (int i = 0; i < 6; ++i) {
        opt_gm3[i] = new QToolButton(tab);
        opt_gm3[i]->setObjectName(QStringLiteral("opt_gm3(%1)").arg(i));
        opt_gm3[i]->setText(QString::fromUtf8(modes[i]));
        opt_gm3[i]->setCheckable(true);
        opt_gm3[i]->setAutoExclusive(true);
        opt_gm3[i]->setFocusPolicy(Qt::StrongFocus);
        // Two rows of three. For example, i = 4 gives column 1 and row 1, at (1530, 720).
        SetTwips(opt_gm3[i], {240 + 1290 * (i % 3), 240 + 480 * (i / 3), 1230, 420});
        OnClick(opt_gm3[i], [this, i] { opt_gm3_Click(i); });
        // Only a got-focus handler is given, so leaving a mode button does nothing.
        focus_handlers().watch(opt_gm3[i], [this, i] { opt_gm3_GotFocus(i); }, {});
    }

    fra_gm3 = new QGroupBox(QStringLiteral("登録ブロック形状"), tab);
    fra_gm3->setObjectName("fra_gm3");
    SetTwips(fra_gm3, {240, 1320, 3810, 960});
    const char* const shapes[2] = {"任意形状", "矩形形状"};
    for (int i = 0; i < 2; ++i) {
        cmd_gm3[i] = new QPushButton(QString::fromUtf8(shapes[i]), fra_gm3);
        cmd_gm3[i]->setObjectName(QStringLiteral("cmd_gm3(%1)").arg(i));
        // Side by side in the frame, at x = 180 and x = 2040.
        SetTwips(cmd_gm3[i], {180 + 1860 * i, 360, 1680, 420});
        OnClick(cmd_gm3[i], [this, i] { cmd_gm3_Click(i); });
    }

    fra_check = new QGroupBox(QStringLiteral("上部工の検討点"), tab);
    fra_check->setObjectName("fra_check");
    SetTwips(fra_check, {240, 2460, 3810, 960});
    const char* const axes[2] = {"Ｘ", "Ｙ"};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromUtf8(axes[i]), fra_check);
        SetTwips(label, {180 + 1860 * i, 440, 300, 270});
        txt_gm3[i] = new QLineEdit(fra_check);
        txt_gm3[i]->setObjectName(QStringLiteral("txt_gm3(%1)").arg(i));
        txt_gm3[i]->setAlignment(Qt::AlignRight);
        SetTwips(txt_gm3[i], {540 + 1860 * i, 400, 1200, 330});
        // No typing limit is given, so anything may be typed; the pattern only rewrites it on
        // leaving.
        PatternField(txt_gm3[i], kPattern);
    }

    lbl_gm3_0 = new Label(QStringLiteral("異なる土質をブロックに分けて登録します"), tab);
    SetTwips(lbl_gm3_0, {240, 3600, 3900, 300});
    img_gm3 = new CanvasPicture(kWhite, draw_wall_body, tab);
    img_gm3->setObjectName("img_gm3");
    SetTwips(img_gm3, {240, 4020, 3810, 2520});

    SetValue(opt_gm3[0], true);
}

void SuperstructurePage::ShowSuperstructurePage() {
    // Only the normal case is shown. The store writes this one point into both cases, so the
    // seismic point follows it once the page is stored.
    const auto& normal = design().check_pt[kNormalCase];
    txt_gm3[0]->setText(FieldText(normal[kCheckX], kPattern));
    txt_gm3[1]->setText(FieldText(normal[kCheckY], kPattern));
}

// One point for both cases.
void SuperstructurePage::StoreSuperstructurePage() {
    for (int c : {kNormalCase, kSeismicCase}) {
        design().check_pt[c][kCheckX] = ReadNumber(txt_gm3[0]);
        design().check_pt[c][kCheckY] = ReadNumber(txt_gm3[1]);
    }
}

void SuperstructurePage::cmd_gm3_Click(int index) {
    const int slot = FirstEmptyBlockSlot(design());
    // A negative slot means every slot is taken. The box is shown, and sel_blk and the dialogs are
    // left untouched.
    if (slot < 0) {
        host().prompt().show(BlockLimitMessage(), kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    host().edit_state().sel_blk = slot;
    ShowWallBlockDialog(index);
    // The view is refitted whatever the dialog returned, without a redraw.
    host().CalcSectionExtents();
}

int SuperstructurePage::ShowWallBlockDialog(int kind) {
    const int slot = host().edit_state().sel_blk;
    // An out-of-range slot never reaches a dialog and counts as a cancel.
    if (slot < 0 || slot >= kBlockSlots) return QDialog::Rejected;
    const bool registering = opt_gm3[0]->isChecked();
    // Any kind other than 0 opens the rectangle dialog.
    if (kind == 0) {
        Form4 dialog(design(), slot, registering, host().prompt(), host().owner());
        return host().dialogs().exec(dialog);
    }
    Form5 dialog(design(), slot, registering, host().prompt(), host().owner());
    return host().dialogs().exec(dialog);
}

// The register buttons serve only the mode 登録; choosing any mode ends a pending mouse edit.
void SuperstructurePage::opt_gm3_Click(int) {
    const bool registering = opt_gm3[0]->isChecked();
    fra_gm3->setEnabled(registering);
    for (QPushButton* b : cmd_gm3) b->setEnabled(registering);
    SectionEditState& edit = host().edit_state();
    // The section is redrawn only when a mouse edit was actually pending.
    if (edit.ed_mode != 0) {
        edit.ed_mode = 0;
        host().RepaintSection();
    }
}

void SuperstructurePage::opt_gm3_GotFocus(int index) {
    static const char* const prompts[6] = {"登録するブロックタイプを指定して詳細設定ボタンを押してください。",
                                           "編集する壁体ブロックを選択してください。",
                                           "移動する壁体ブロックを選択してください。",
                                           "複写する壁体ブロックを選択してください。",
                                           "削除する壁体ブロックを選択してください。",
                                           "No位置を移動する壁体ブロックを選択してください。"};
    // The guard keeps an index outside the six modes from reading past the prompts.
    if (index >= 0 && index < 6) host().SetStatusText(QString::fromUtf8(prompts[index]));
}

}  // namespace kova
