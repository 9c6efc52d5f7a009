/*
 * Builds and runs the bearing-layer input page. Two type buttons switch between the sandy-ground
 * frames and the cohesive-ground frames. Typing N or choosing a formula derives φ into a label,
 * and a change of φ looks up Nr and Nq through the page's BearingFactorLookup. A field holding a
 * negative number counts as unfilled and is filled from its label when that label is positive.
 * ShowBearingLayerPage moves bear_layer into the controls, and StoreBearingLayerPage reads them
 * back.
 */
#include "kova_win/pages/bearing_layer_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "design_record/input_limits.h"
#include "kova_win/pages/bearing_layer_derivation.h"

namespace kova {
namespace {

constexpr const char* kFieldPattern = "###0.000";
constexpr int kFrameLeft = 90;
constexpr int kFrameWidth = 4080;
// The fields hold the longest number they take (SetNumberShape); the captions end before them.
constexpr int kFieldLeft = 2760;
constexpr int kFieldWidth = 1200;
constexpr int kCaptionWidth = 2580;
constexpr int kRowHeight = 255;

// A check box whose caption wraps over as many lines as its height gives, as the page's long caption
// needs within the width of the page.
class WrappingCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    // Draws the check mark at the top left, then wraps the caption in the rest of the widget,
    // starting 4 pixels to the right of the mark.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionButton box;
        initStyleOption(&box);
        const int mark = style()->pixelMetric(QStyle::PM_IndicatorWidth, &box, this);
        box.rect = QRect(0, 1, mark, mark);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &p, this);
        p.setPen(palette().color(foregroundRole()));
        p.drawText(rect().adjusted(mark + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   text());
    }
    // Any point of the widget toggles it, including the wrapped caption lines.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QGroupBox* frame(const char* title, int index, QWidget* parent, const TwipsRect& place) {
    auto* f = new QGroupBox(QString::fromUtf8(title), parent);
    f->setObjectName(QStringLiteral("fra_gm11(%1)").arg(index));
    SetTwips(f, place);
    return f;
}

QRadioButton* option(const char* text, int index, QWidget* parent, const TwipsRect& place) {
    auto* b = new QRadioButton(QString::fromUtf8(text), parent);
    b->setObjectName(QStringLiteral("opt_gm11(%1)").arg(index));
    SetTwips(b, place);
    return b;
}

// A negative number marks a field as not filled; the derived values fill only such fields.
bool negative(const QLineEdit* box) {
    return ReadNumber(box) < 0;
}

}  // namespace

BearingLayerPage::BearingLayerPage(PageHost& host, QWidget* parent)
    : InputPage(host, 4, {QStringLiteral("支持層")}, parent) {
    QWidget* tab = sub_tab(0);
    fra_gm11[0] = frame("支持層タイプ", 0, tab, {kFrameLeft, 60, kFrameWidth, 840});
    opt_gm11[0] = option("砂質土地盤（着底型）", 0, fra_gm11[0], {180, 270, 3600, kRowHeight});
    opt_gm11[1] = option("粘性土地盤", 1, fra_gm11[0], {180, 540, 3600, kRowHeight});
    BuildSandFrame();
    BuildClayFrames();

    chk_katu = new WrappingCheckBox(
        QStringLiteral("滑働の検討において、支持面が傾斜する場合の改良幅Bを傾斜長とする"), tab);
    chk_katu->setObjectName("chk_katu");
    chk_katu->setStyleSheet(QStringLiteral("color: red;"));
    SetTwips(chk_katu, {kFrameLeft + 60, 5220, kFrameWidth - 60, 600});

    // All six radio buttons share one slot; opt_gm11_Click acts only on the type buttons 0 and 1.
    for (int i = 0; i < 6; ++i) OnClick(opt_gm11[i], [this, i] { opt_gm11_Click(i); });
    for (int i = 0; i < 11; ++i) {
        OnChange(txt_gm11[i], [this, i] { txt_gm11_Change(i); });
        // Field 6 (Po) is hidden and gets no lost-focus reformat.
        if (i != 6) NumberField(txt_gm11[i], nullptr, {}, {}, [this, i] { txt_gm11_LostFocus(i); });
        SetNumberShape(txt_gm11[i], {kNumberRoomLength, kFieldPattern});
    }
    // The submerged unit weight: of the sandy ground, of the cohesive ground.
    for (int i : {0, 9})
        SetFieldLimit(txt_gm11[i], condition_item_limit(design(), &design().bear_layer.gamma));
    // Any change of formula reruns the derivation from N.
    connect(cbo_gm11, &QComboBox::currentIndexChanged, this, [this] { cbo_gm11_Click(); });
    for (int i = 0; i < 3; ++i) OnClick(cmd_gm11[i], [this, i] { cmd_gm11_Click(i); });

    // The layout of sandy ground, as the type buttons leave it; the improvement form starts floating.
    SetValue(opt_gm11[0], true);
    // Buttons 4 and 5 share the improvement-form frame, so checking 4 clears 5.
    SetValue(opt_gm11[4], true);
}

void BearingLayerPage::BuildSandFrame() {
    QWidget* tab = sub_tab(0);
    fra_gm11[1] = frame("砂質土地盤", 1, tab, {kFrameLeft, 960, kFrameWidth, 3180});
    QGroupBox* f = fra_gm11[1];
    // For example, row(7) = 300 + 2730 = 3030 twips, which lies inside the frame's height of 3180.
    auto row = [](int k) { return 300 + 390 * k; };
    // Each field sits 30 twips above its caption row and starts at kFieldLeft.
    auto txt = [this, f, row](int index, int k) {
        txt_gm11[index] = NumberEntry(f, QStringLiteral("txt_gm11(%1)").arg(index),
                                      {kFieldLeft, row(k) - 30, kFieldWidth, 300});
    };
    Caption(f, QStringLiteral("単位体積重量 （kN/m3）  水中"), {120, row(0), kCaptionWidth, kRowHeight});
    txt(0, 0);
    Caption(f, QStringLiteral("形状係数 β"), {120, row(1), kCaptionWidth, kRowHeight});
    txt(1, 1);
    Caption(f, QStringLiteral("平均Ｎ値"), {120, row(2), kCaptionWidth, kRowHeight});
    txt(2, 2);
    Caption(f, QStringLiteral("φを求める式"), {120, row(3), 1260, kRowHeight});
    cbo_gm11 = new QComboBox(f);
    cbo_gm11->setObjectName("cbo_gm11");
    for (const char* formula : {"φ=（√12N）+15°", "φ=（√12N）+20°", "φ=（√12N）+25°", "φ=（√20N）+15°",
                                "φ=（√15N）+15°", "入力値を使用"})
        cbo_gm11->addItem(QString::fromUtf8(formula));
    // The list starts with no entry chosen, for which DerivedFrictionAngle gives 0.
    cbo_gm11->setCurrentIndex(-1);
    SetTwips(cbo_gm11, {1380, row(3) - 45, 2580, 330});

    Caption(f, QStringLiteral("φ"), {120, row(4), 600, kRowHeight});
    Caption(f, QStringLiteral("支持力係数"), {120, row(5), 1200, kRowHeight});
    Caption(f, QStringLiteral("Ｎｒ"), {1080, row(5), 390, kRowHeight});
    Caption(f, QStringLiteral("Ｎｑ"), {1080, row(6), 390, kRowHeight});
    for (int i = 0; i < 3; ++i) {
        const int k = 4 + i;
        lbl_gm11[14 + i] = new Label(QStringLiteral("0.00"), f);
        lbl_gm11[14 + i]->setObjectName(QStringLiteral("lbl_gm11(%1)").arg(14 + i));
        lbl_gm11[14 + i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbl_gm11[14 + i]->setStyleSheet(QStringLiteral("color: palette(highlight);"));
        SetTwips(lbl_gm11[14 + i], {1470, row(k), 870, kRowHeight});
        cmd_gm11[i] = new QPushButton(QStringLiteral("→"), f);
        cmd_gm11[i]->setObjectName(QStringLiteral("cmd_gm11(%1)").arg(i));
        SetTwips(cmd_gm11[i], {2370, row(k) - 30, 360, 300});
        // Rows 4 to 6 pair label 14+i (φ, Nr, Nq), arrow button i and field 3+i, so label k+11
        // belongs to field k.
        txt(3 + i, k);
    }
    // Po passes through show and store; no one enters it here.
    Caption(f, QStringLiteral("支持砂層の有効土かぶり圧 Ｐｏ"), {120, row(7), kCaptionWidth, kRowHeight})
        ->hide();
    txt(6, 7);
    txt_gm11[6]->hide();

    fra_gm11[4] = frame("滑動検討において", 4, tab, {kFrameLeft, 4200, kFrameWidth, 900});
    Caption(fra_gm11[4], QStringLiteral("摩擦係数　μ"), {120, 300, kCaptionWidth, kRowHeight});
    txt_gm11[10] =
        NumberEntry(fra_gm11[4], QStringLiteral("txt_gm11(10)"), {kFieldLeft, 270, kFieldWidth, 300});
    // Buttons 2 and 3 sit in the sliding frame, apart from the type and improvement-form buttons,
    // so each pair excludes only its own partner.
    opt_gm11[2] = option("入力値", 2, fra_gm11[4], {240, 600, 1200, kRowHeight});
    opt_gm11[3] = option("μ=tanΦ", 3, fra_gm11[4], {1560, 600, 1500, kRowHeight});
}

void BearingLayerPage::BuildClayFrames() {
    QWidget* tab = sub_tab(0);
    fra_gm11[2] = frame("粘性土地盤", 2, tab, {kFrameLeft, 960, kFrameWidth, 1380});
    QGroupBox* f = fra_gm11[2];
    Caption(f, QStringLiteral("単位体積重量 （kN/m3）  水中"), {120, 300, kCaptionWidth, kRowHeight});
    txt_gm11[9] = NumberEntry(f, QStringLiteral("txt_gm11(9)"), {kFieldLeft, 270, kFieldWidth, 300});
    Caption(f, QStringLiteral("基準面での粘着力"), {120, 660, 1800, kRowHeight});
    Caption(f, QStringLiteral("Ｃｏ"), {2160, 660, 600, kRowHeight});
    txt_gm11[7] = NumberEntry(f, QStringLiteral("txt_gm11(7)"), {kFieldLeft, 630, kFieldWidth, 300});
    Caption(f, QStringLiteral("粘着勾配"), {120, 1020, 1800, kRowHeight});
    Caption(f, QStringLiteral("Ｋ"), {2160, 1020, 600, kRowHeight});
    txt_gm11[8] = NumberEntry(f, QStringLiteral("txt_gm11(8)"), {kFieldLeft, 990, kFieldWidth, 300});

    fra_gm11[3] = frame("改良形式", 3, tab, {kFrameLeft, 2400, kFrameWidth, 2700});
    f = fra_gm11[3];
    opt_gm11[5] = option("着底型", 5, f, {240, 300, 1200, kRowHeight});
    // The bottomed form (button 5) sits on the left and the floating form (button 4) on the right.
    opt_gm11[4] = option("浮き型", 4, f, {1560, 300, 1200, kRowHeight});
    QLabel* note = Caption(f,
                           QStringLiteral("支持層の粘性土地盤が軟弱な場合は『浮き型』とします。"
                                          "ある程度強度が見込める場合は『着底型』としてください。"),
                           {180, 660, 3780, 1020});
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Caption(f, QStringLiteral("滑動の検討における『改良体底面の粘着力』"), {180, 1740, 3780, kRowHeight});
    Caption(f, QStringLiteral("着底型：未改良土の粘着力"), {360, 2040, 3600, kRowHeight});
    Caption(f, QStringLiteral("浮き型：支持層の粘着力"), {360, 2310, 3600, kRowHeight});
}

void BearingLayerPage::ShowFramesOfType(bool cohesive) {
    fra_gm11[1]->setVisible(!cohesive);
    fra_gm11[2]->setVisible(cohesive);
    fra_gm11[3]->setVisible(cohesive);
}

void BearingLayerPage::opt_gm11_Click(int index) {
    if (index != 0 && index != 1) return;
    const bool cohesive = index == 1;
    ShowFramesOfType(cohesive);
    // Frame 4 (the sliding μ) is toggled here only: it is shown for sandy ground and is not
    // touched by ShowFramesOfType.
    fra_gm11[4]->setVisible(!cohesive);
}

void BearingLayerPage::txt_gm11_Change(int index) {
    QLineEdit* phi = txt_gm11[3];
    switch (index) {
        case 2: {  // N, also after a formula is chosen
            const double n = ReadNumber(txt_gm11[2]);
            // A negative N derives nothing; the label keeps its last value.
            if (n < 0) return;
            const double derived = DerivedFrictionAngle(cbo_gm11->currentIndex(), n);
            // The angle is formatted with one decimal and a 0 is appended to the text.
            lbl_gm11[14]->setCaption(FormatPattern(derived, "##0.0") + QLatin1Char('0'));
            // An unfilled φ field takes the label's text with one more 0 appended; that change
            // then runs case 3.
            if (negative(phi) && ReadNumber(lbl_gm11[14]) > 0)
                phi->setText(lbl_gm11[14]->caption() + QLatin1Char('0'));
            return;
        }
        case 3: {
            // An unfilled φ is filled first and the method returns; the change that follows
            // re-enters case 3 with a non-negative φ and goes on to the lookup.
            if (negative(phi) && ReadNumber(lbl_gm11[14]) > 0) {
                // The change this makes runs these steps for the filled field.
                phi->setText(FormatPattern(ReadNumber(lbl_gm11[14]), "##0.000"));
                return;
            }
            // The values start from the labels; when the lookup fails, the method returns and
            // neither the labels nor the fields change.
            double nr = ReadNumber(lbl_gm11[15]), nq = ReadNumber(lbl_gm11[16]);
            if (!factors_.Lookup(design().app_path, ReadNumber(phi), nr, nq, host().prompt())) return;
            for (int k = 0; k < 2; ++k) {
                Label* label = lbl_gm11[15 + k];
                QLineEdit* box = txt_gm11[4 + k];
                label->setCaption(FormatPattern(k == 0 ? nr : nq, "##0.00"));
                // An Nr or Nq field still unfilled takes its label's text with a 0 appended.
                if (negative(box) && ReadNumber(label) > 0) box->setText(label->caption() + QLatin1Char('0'));
            }
            return;
        }
        case 4:
        case 5: {
            QLineEdit* box = txt_gm11[index];
            // 11 + index picks label 15 for Nr (field 4) and label 16 for Nq (field 5).
            const Label* label = lbl_gm11[11 + index];
            if (negative(box) && ReadNumber(label) > 0)
                box->setText(FormatPattern(ReadNumber(label), "##0.000"));
            return;
        }
        default:
            return;
    }
}

void BearingLayerPage::txt_gm11_LostFocus(int index) {
    // Field 6 is excluded, like its lost-focus handler.
    if (index >= 0 && index <= 10 && index != 6) ReformatField(txt_gm11[index], kFieldPattern);
}

void BearingLayerPage::cbo_gm11_Click() {
    txt_gm11_Change(2);
}

void BearingLayerPage::cmd_gm11_Click(int index) {
    if (index < 0 || index > 2) return;
    // Arrow i copies label 14+i into field 3+i; for example, arrow 0 copies the derived φ into the
    // φ field.
    txt_gm11[3 + index]->setText(lbl_gm11[14 + index]->caption() + QLatin1Char('0'));
}

void BearingLayerPage::ShowBearingLayerPage() {
    const BearingLayer& b = design().bear_layer;
    // Any nonzero bear_type counts as cohesive ground.
    SetValue(opt_gm11[b.bear_type != 0 ? 1 : 0], true);
    // The array follows the field indexes, so gamma appears twice: in field 0 for sandy ground and
    // in field 9 for cohesive ground.
    const double shown[11] = {
        b.gamma, b.beta, static_cast<double>(b.n_value), b.phi, b.nr, b.nq, b.po, b.co, b.k_grad,
        b.gamma, b.mu};
    for (int i = 0; i < 11; ++i) txt_gm11[i]->setText(FieldText(shown[i], kFieldPattern));
    SetValue(opt_gm11[b.mu_opt != 0 ? 3 : 2], true);
    SetValue(opt_gm11[b.landing != 0 ? 4 : 5], true);
    // Chosen again or not, the derived φ follows the stored formula.
    const int formula = b.phi_formula >= 0 && b.phi_formula < kFrictionFormulaCount ? b.phi_formula : -1;
    // setCurrentIndex signals only when the index changes, so an unchanged index needs a direct
    // call.
    if (cbo_gm11->currentIndex() == formula)
        cbo_gm11_Click();
    else
        cbo_gm11->setCurrentIndex(formula);
    ShowFramesOfType(b.bear_type != 0);
    chk_katu->setChecked(b.incl_width != 0);
}

void BearingLayerPage::StoreBearingLayerPage() {
    BearingLayer& b = design().bear_layer;
    const bool sandy = opt_gm11[0]->isChecked();
    b.bear_type = sandy ? 0 : 1;
    // gamma comes from the field of the chosen type; the other type's field is dropped.
    b.gamma = ReadNumber(txt_gm11[sandy ? 0 : 9]);
    b.beta = ReadNumber(txt_gm11[1]);
    // When N does not fit, a message is shown, n_value keeps its previous value and that value is
    // written back to the field.
    if (!RoundNValue(ReadNumber(txt_gm11[2]), b.n_value)) {
        host().prompt().show("平均Ｎ値は -32768 から 32767 までの値を入力してください。", kApplicationTitle,
                             MB_OK | MB_ICONEXCLAMATION);
        txt_gm11[2]->setText(FormatPattern(b.n_value, kFieldPattern));
    }
    // -1 is stored when no formula is chosen.
    b.phi_formula = cbo_gm11->currentIndex();
    b.phi = ReadNumber(txt_gm11[3]);
    b.nr = ReadNumber(txt_gm11[4]);
    b.nq = ReadNumber(txt_gm11[5]);
    b.po = ReadNumber(txt_gm11[6]);
    b.co = ReadNumber(txt_gm11[7]);
    b.k_grad = ReadNumber(txt_gm11[8]);
    // mu_opt is 0 for the entered μ and 1 for μ=tanΦ; landing is 1 for the floating form (button
    // 4) and 0 for the bottomed form.
    b.mu_opt = opt_gm11[2]->isChecked() ? 0 : 1;
    b.mu = ReadNumber(txt_gm11[10]);
    b.landing = opt_gm11[4]->isChecked() ? 1 : 0;
    b.incl_width = chk_katu->isChecked() ? 1 : 0;
}

}  // namespace kova
