/*
 * Dialog that registers or edits a freely shaped polygon block in one design slot. The constructor
 * lays out a preview canvas, the name, unit-weight and reference-point fields, a vertex grid and
 * two buttons; Form_Load then fills them from the slot or with defaults. Grid edits are read into
 * the working buffer vtx_buf and redrawn on the canvas. Nothing reaches the design until Accept
 * checks the weights and vertex count and writes the fields and clockwise-stored vertices into the
 * slot.
 */
#include "kova_win/blocks/polygon_block_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "design_record/input_limits.h"
#include "kova_win/blocks/block_dialog_controls.h"
#include "kova_win/blocks/block_outline.h"
#include "kova_win/blocks/clockwise_vertices.h"
#include "kova_win/forms/canvas.h"
#include "kova_win/forms/control_numbers.h"
#include "kova_win/forms/grid_control.h"

namespace kova {
namespace {

constexpr int kGridRows = 101;  // the header and 100 vertices
// Grid cells show three decimals.
constexpr const char* kCellPattern = "##0.000";

}  // namespace

Form4::Form4(DesignData& design, int sel_blk, bool registering, UserPrompt& prompt, QWidget* owner)
    : QDialog(owner), d_(design), sel_blk_(sel_blk), prompt_(prompt), focus_(new FocusHandlers(this)) {
    SetUpBlockDialog(*this, "Form4", QStringLiteral("任意形状ブロックの詳細設定"), 9690, 5280);
    // blk_sw 0 marks a new block; 1 marks an existing one whose values Form_Load reads back.
    blk_sw = registering ? 0 : 1;

    pic_NB = new CanvasPicture(
        kBlack, [this](Canvas& canvas) { pic_NB_Paint(canvas); }, this);
    pic_NB->setObjectName("pic_NB");
    SetTwips(pic_NB, {0, 0, 5760, 5160});

    fra_NB = new QGroupBox(QStringLiteral("ﾌﾞﾛｯｸ設定"), this);
    fra_NB->setObjectName("fra_NB");
    SetTwips(fra_NB, {5880, 0, 3780, 2580});
    Caption(fra_NB, QStringLiteral("名  称"), {120, 340, 900, 270});
    Caption(fra_NB, QStringLiteral("単位体積重量 (kN/m<sup>3</sup>)"), {120, 760, 3000, 300});
    Caption(fra_NB, QStringLiteral("飽和"), {120, 1060, 1140, 270})->setAlignment(Qt::AlignCenter);
    Caption(fra_NB, QStringLiteral("湿潤"), {1320, 1060, 1140, 270})->setAlignment(Qt::AlignCenter);
    Caption(fra_NB, QStringLiteral("水中"), {2520, 1060, 1140, 270})->setAlignment(Qt::AlignCenter);
    Caption(fra_NB, QStringLiteral("ﾌﾞﾛｯｸ配置基準 (m)"), {120, 1760, 3000, 300});
    Caption(fra_NB, QStringLiteral("X"), {120, 2140, 300, 270});
    Caption(fra_NB, QStringLiteral("Y"), {1860, 2140, 300, 270});
    const TwipsRect places[6] = {{1020, 300, 2640, 330},  {120, 1340, 1140, 330}, {1320, 1340, 1140, 330},
                                 {2520, 1340, 1140, 330}, {420, 2100, 1260, 330}, {2160, 2100, 1260, 330}};
    // Length limits per field: 16 for the name, 6 for each unit weight, and 7 for each coordinate.
    const int lengths[6] = {16, 6, 6, 6, 7, 7};
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("txt_NB(%1)").arg(i);
        // Field 0 is the free-text name; fields 1 to 5 take numbers.
        txt_NB[i] = i == 0 ? TextBox(fra_NB, name, places[i], lengths[i])
                           : NumberTextBox(fra_NB, name, places[i], lengths[i]);
        focus_->watch(
            txt_NB[i], [this, i] { txt_NB_GotFocus(i); }, [this, i] { txt_NB_LostFocus(i); });
    }
    txt_NB[0]->setAlignment(Qt::AlignLeft);

    Aflg_NB = new GridControl(this);
    Aflg_NB->setObjectName("Aflg_NB");
    SetTwips(Aflg_NB, {5880, 2700, 3250, 1980});
    connect(Aflg_NB, &GridControl::Edited, this, &Form4::Aflg_NB_Edited);

    cmd_NB[0] = CommandButton(this, "cmd_NB(0)", QStringLiteral("終了"), {7380, 4800, 1080, 420});
    cmd_NB[1] = CommandButton(this, "cmd_NB(1)", QStringLiteral("取消"), {8520, 4800, 1080, 420});
    for (int i = 0; i < 2; ++i) OnClick(cmd_NB[i], [this, i] { cmd_NB_Click(i); });

    // Runs last, since it writes into the fields and grid built above.
    Form_Load();
}

void Form4::Form_Load() {
    CentreOnScreen(*this);
    vtx_buf.fill({0, 0});
    vtx_cnt = 0;
    if (blk_sw == 1) {
        const VertexLayout& v = d_.wall_blk[sel_blk_].vtx;
        // Clamped so a stored count outside the arrays' range never indexes past them.
        vtx_cnt = std::clamp<int>(v.vertex_count, 0, kPolygonVertexPositions);
        txt_NB[0]->setText(QString::fromStdString(v.name));
        txt_NB[1]->setText(FieldText(v.unit_weight[kSaturatedUnitWeight], kFieldPattern));
        txt_NB[2]->setText(FieldText(v.unit_weight[kWetUnitWeight], kFieldPattern));
        txt_NB[3]->setText(FieldText(v.unit_weight[kSubmergedUnitWeight], kFieldPattern));
        txt_NB[4]->setText(FieldText(v.origin_x, kFieldPattern));
        txt_NB[5]->setText(FieldText(v.origin_y, kFieldPattern));
        for (int k = 0; k < vtx_cnt; ++k) vtx_buf[k] = {v.x[k], v.y[k]};
    } else {
        txt_NB[0]->setText(QString());
        for (int i = 1; i <= 5; ++i) txt_NB[i]->setText(QStringLiteral("0.000"));
        // A new block starts with one vertex, at (0, 0) from the fill above.
        vtx_cnt = 1;
    }
    FillVertexGrid();
}

void Form4::FillVertexGrid() {
    GridControl& g = *Aflg_NB;
    g.setRedraw(false);
    g.clear();
    // Shows at least 100 vertex rows, and more when the block already holds more; the extra row is
    // for the header.
    g.setRows(std::max(kGridRows, vtx_cnt + 1));
    g.setCols(3);
    const char* const headers[3] = {"No.", "X", "Y"};
    const int widths[3] = {500, 1200, 1200};
    for (int c = 0; c < 3; ++c) {
        g.setTextMatrix(0, c, QString::fromUtf8(headers[c]));
        g.setColWidthTwips(c, widths[c]);
    }
    g.setControlWidthTwips(3250);
    g.setKey(QStringLiteral("ZAHYO"));
    // Grid row k + 1 shows vertex k, numbered from 1.
    for (int k = 0; k < vtx_cnt; ++k) {
        g.setRowText(k + 1, FormatPattern(k + 1, "#0") + '\t' + FieldText(vtx_buf[k].X, kCellPattern) +
                                '\t' + FieldText(vtx_buf[k].Y, kCellPattern));
    }
    g.setRedraw(true);
}

// A number far beyond any design quantity, or beyond the range of a double, or a comma between digits,
// is not taken: a box says why, and the vertices stand as they were.
void Form4::Aflg_NB_Edited() {
    // The vertex count follows the last used row, capped at the arrays' size.
    const int count = std::min(Aflg_NB->lastUsedRow(), kPolygonVertexPositions);
    // Reads into a copy so that a refused cell leaves vtx_buf and vtx_cnt as they were; the grid
    // is then refilled from them, which drops the refused text.
    std::array<VertexPoint, kPolygonVertexPositions> read = vtx_buf;
    for (int r = Aflg_NB->firstDataRow(); r <= count; ++r) {
        const QString x = Aflg_NB->textMatrix(r, 1), y = Aflg_NB->textMatrix(r, 2);
        if (ShowTypedRefusal(prompt_, x, std::nullopt) || ShowTypedRefusal(prompt_, y, std::nullopt)) {
            FillVertexGrid();
            return;
        }
        // Row r holds vertex r - 1.
        read[r - 1] = {SpelledNumber(x), SpelledNumber(y)};
    }
    vtx_buf = read;
    vtx_cnt = count;
    pic_NB->update();
}

PreviewScale Form4::CalcPreviewScale() const {
    return kova::CalcPreviewScale(vtx_buf.data(), vtx_cnt);
}

void Form4::pic_NB_Paint(Canvas& canvas) const {
    const PreviewScale s = CalcPreviewScale();
    struct Twips {
        int x, y;
    };
    auto at = [&s](const VertexPoint& p) {
        // Y is flipped because the canvas's Y grows downward, with 5100 as the base line near the
        // picture's 5160 bottom.
        return Twips{static_cast<int>(std::lround((p.X - s.origin_x) * s.scale)),
                     static_cast<int>(std::lround(5100 - (p.Y - s.origin_y) * s.scale))};
    };
    auto number = [&canvas](Twips p, int n) {
        canvas.text(p.x - 70, p.y - 75, format_pattern(n, "###"), kLightGreen);
    };
    // Each step draws the edge from vertex i - 1 to vertex i and labels vertex i - 1 with i. The
    // last step also closes the outline back to vertex 0 and labels the last vertex. Example:
    // three vertices draw 1–2, 2–3 and 3–1, labelled 1, 2 and 3; fewer than two vertices draw
    // nothing.
    for (int i = 1; i < vtx_cnt; ++i) {
        const Twips a = at(vtx_buf[i - 1]), b = at(vtx_buf[i]);
        canvas.line(a.x, a.y, b.x, b.y, kWhite);
        number(a, i);
        if (i == vtx_cnt - 1) {
            const Twips first = at(vtx_buf[0]);
            canvas.line(b.x, b.y, first.x, first.y, kWhite);
            number(b, i + 1);
        }
    }
}

void Form4::cmd_NB_Click(int index) {
    if (index == 0) {
        Accept();
    } else if (index == 1) {
        reject();
    }
}

void Form4::txt_NB_GotFocus(int index) {
    SelectAllText(txt_NB[index]);
}

void Form4::txt_NB_LostFocus(int index) {
    // The name field is left as typed; only numeric fields 1 to 5 are checked and reformatted.
    if (index < 1 || index > 5) return;
    RefuseFieldValue(txt_NB[index], prompt_);
    ReformatField(txt_NB[index], kFieldPattern);
}

void Form4::Accept() {
    // Only the three unit weights are checked here, and at least three vertices are required.
    // Otherwise a message is shown and the dialog stays open with nothing written.
    if (refused_at_block_close(ReadNumber(txt_NB[1])) || refused_at_block_close(ReadNumber(txt_NB[2])) ||
        refused_at_block_close(ReadNumber(txt_NB[3])) || vtx_cnt <= 2) {
        prompt_.show("入力に誤りがあります。", kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    WallBlock& b = d_.wall_blk[sel_blk_];
    VertexLayout& v = b.vtx;
    v.vertex_count = vtx_cnt;
    v.name = txt_NB[0]->text().toStdString();
    v.unit_weight[kSaturatedUnitWeight] = ReadNumber(txt_NB[1]);
    v.unit_weight[kWetUnitWeight] = ReadNumber(txt_NB[2]);
    v.unit_weight[kSubmergedUnitWeight] = ReadNumber(txt_NB[3]);
    v.origin_x = ReadNumber(txt_NB[4]);
    v.origin_y = ReadNumber(txt_NB[5]);
    // The vertices go into the slot through StoreVerticesClockwise rather than in grid order.
    StoreVerticesClockwise(d_, sel_blk_, vtx_buf.data(), vtx_cnt, prompt_);
    b.type = kBlockPolygon;
    // Only a newly registered block gets a label number, equal to its slot, and a label point; an
    // edited block keeps both.
    if (blk_sw == 0) {
        d_.blk_label[sel_blk_] = sel_blk_;
        CalcBlockLabelPoint(d_, sel_blk_);
    }
    accept();
}

}  // namespace kova
