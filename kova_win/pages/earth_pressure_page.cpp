/*
 * Builds and runs the earth-pressure page, which has a sub-tab of action points and a sub-tab of
 * backfill layers. Each sub-tab has side buttons, a number label with "<" and ">" steppers, and
 * the fields of the item shown. The side buttons and steppers set the label. The label's Change
 * handler copies that point or layer from the design into the fields and sets cur_side and cur_pt
 * of the host's edit state. Each field change writes straight back into the design. The layer
 * sub-tab opens only when both sides have at least two action points.
 */
#include "kova_win/pages/earth_pressure_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "design_record/design_record.h"
#include "design_record/input_limits.h"
#include "kova_win/pages/action_points_picture.h"
#include "kova_win/pages/soil_layer_bounds.h"

namespace kova {
namespace {

constexpr int kFieldWidth = 80;  // pixels, as the form gives it; a longer text widens the field
constexpr int kFieldTypingLength = 10;  // as the form limits typing

// Checkable, auto-exclusive push buttons: among the buttons sharing one parent, one stays pressed,
// as radio buttons would.
QAbstractButton* side_button(const char* caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    return b;
}

QPushButton* step_button(const char* caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setFixedWidth(32);
    return b;
}

// A boxed, centred label holding the number of the point or layer shown; ShownNumber reads its
// caption back as that number.
Label* number_label(const QString& name, QWidget* parent) {
    auto* l = new Label(QString(), parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedWidth(48);
    return l;
}

// A number field shown through the pattern.
QLineEdit* field(const QString& name, QWidget* parent, const char* pattern = "###0.000") {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(kFieldWidth);
    SetNumberShape(box, {kFieldTypingLength, pattern, true});
    return box;
}

QLabel* caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

// Builds the object name from kind, tag and index: control_name("cmd", "gm4", 1) gives
// "cmd_gm4(1)", the ">" stepper of the points sub-tab.
QString control_name(const char* kind, const char* tag, int index) {
    return QStringLiteral("%1_%2(%3)").arg(QLatin1String(kind), QLatin1String(tag)).arg(index);
}

// The side buttons have a container of their own, so that their choice is apart from the tab's other
// options.
QWidget* side_buttons(std::initializer_list<const char*> captions, const char* tag, QAbstractButton** buttons,
                      QWidget* tab) {
    auto* sides = new QWidget(tab);
    auto* row = new QHBoxLayout(sides);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    int i = 0;
    for (const char* text : captions) {
        // Filled in caption order from index 0: the points sub-tab fills opt_gm4 (0) to (2), the
        // layers sub-tab opt_gm5 (0) and (1).
        buttons[i] = side_button(text, control_name("opt", tag, i), sides);
        row->addWidget(buttons[i]);
        ++i;
    }
    row->addStretch(1);
    return sides;
}

// The caption, the number label of the current row and its "<" and ">" steppers.
QHBoxLayout* number_row(const QString& text, const char* tag, Label*& number,
                        std::array<QPushButton*, 2>& steps, QWidget* tab) {
    auto* row = new QHBoxLayout;
    row->addWidget(caption(text, tab));
    number = number_label(control_name("lbl", tag, 0), tab);
    row->addWidget(number);
    // Stepper (0) is "<" and (1) is ">"; cmd_gm4_Click and cmd_gm5_Click step back for index 0 and
    // forward otherwise.
    steps[0] = step_button("<", control_name("cmd", tag, 0), tab);
    steps[1] = step_button(">", control_name("cmd", tag, 1), tab);
    row->addWidget(steps[0]);
    row->addWidget(steps[1]);
    row->addStretch(1);
    return row;
}

// Sets a number label and runs its Change handling, also when it held the number already.
void set_number(Label* label, const QString& text, const std::function<void()>& handling) {
    // A caption set to the text it already holds raises no Change. Without the direct call, a side
    // switch that keeps the same number would leave the fields showing the other side's item.
    if (label->caption() == text)
        handling();
    else
        label->setCaption(text);  // raises Change
}

}  // namespace

// Page 6 of the main window, with sub-tab 0 for the action points and sub-tab 1 for the backfill
// layers.
EarthPressurePage::EarthPressurePage(PageHost& host, QWidget* parent)
    : InputPage(host, 6, {QStringLiteral("土圧作用点"), QStringLiteral("背面土層")}, parent) {
    BuildPointsTab(sub_tab(0));
    BuildLayersTab(sub_tab(1));
}

void EarthPressurePage::BuildPointsTab(QWidget* tab) {
    auto* page = new QVBoxLayout(tab);
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(6);

    // The side buttons 受働, 主働 and 削除 become opt_gm4 (0) to (2); (3) and (4) are the seabed options
    // built below in a group of their own.
    page->addWidget(side_buttons({"受働", "主働", "削除"}, "gm4", opt_gm4.data(), tab));
    page->addLayout(number_row(QStringLiteral("作用点"), "gm4", lbl_gm4[0], cmd_gm4, tab));

    auto* xy_row = new QHBoxLayout;
    const char* const axes[] = {"Ｘ", "Ｙ"};
    for (int i = 0; i < 2; ++i) {
        txt_gm4[i] = field(QStringLiteral("txt_gm4(%1)").arg(i), tab);
        xy_row->addWidget(caption(QString::fromUtf8(axes[i]), tab));
        xy_row->addWidget(txt_gm4[i]);
    }
    xy_row->addStretch(1);
    page->addLayout(xy_row);

    auto* seabed = new QGroupBox(QStringLiteral("主働土圧を計算する際の海底面"), tab);
    seabed->setObjectName("fra_gm4");
    {
        auto* g = new QGridLayout(seabed);
        g->setContentsMargins(6, 2, 6, 4);
        g->setSpacing(2);
        opt_gm4[3] = new QRadioButton(QStringLiteral("受働側土圧作用点の上限"), seabed);
        opt_gm4[3]->setObjectName("opt_gm4(3)");
        opt_gm4[4] = new QRadioButton(QStringLiteral("入力値（m）"), seabed);
        opt_gm4[4]->setObjectName("opt_gm4(4)");
        txt_gm4[2] = field(QStringLiteral("txt_gm4(2)"), seabed);
        g->addWidget(opt_gm4[3], 0, 0, 1, 2);
        g->addWidget(opt_gm4[4], 1, 0);
        g->addWidget(txt_gm4[2], 1, 1);
        g->setColumnStretch(2, 1);
    }
    page->addWidget(seabed);

    Image3 = new QLabel(tab);
    Image3->setObjectName("Image3");
    Image3->setPixmap(ActionPointsPicture());
    page->addWidget(Image3, 0, Qt::AlignHCenter);
    page->addStretch(1);

    // All five buttons get the handler; opt_gm4_Click returns at once for the seabed buttons (3)
    // and (4).
    for (int i = 0; i < 5; ++i) OnClick(opt_gm4[i], [this, i] { opt_gm4_Click(i); });
    // The label's Change loads a point into X and Y; ShowPointNumber and the steppers depend on
    // it.
    connect(lbl_gm4[0], &Label::Change, this, [this] { lbl_gm4_Change(0); });
    for (int i = 0; i < 3; ++i) OnChange(txt_gm4[i], [this, i] { txt_gm4_Change(i); });
    // X and Y keep the text as typed; only the seabed level is reformatted on leaving.
    NumberField(txt_gm4[0], nullptr);
    NumberField(txt_gm4[1], nullptr);
    NumberField(txt_gm4[2], nullptr, QString(), {}, [this] { txt_gm4_LostFocus(2); });
    for (int i = 0; i < 2; ++i) OnClick(cmd_gm4[i], [this, i] { cmd_gm4_Click(i); });
}

void EarthPressurePage::BuildLayersTab(QWidget* tab) {
    auto* page = new QVBoxLayout(tab);
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(6);

    page->addWidget(side_buttons({"受働", "主働"}, "gm5", opt_gm5.data(), tab));
    page->addLayout(number_row(QStringLiteral("層"), "gm5", lbl_gm5[0], cmd_gm5, tab));

    fra_gm5 = new QGroupBox(QStringLiteral("土質"), tab);
    fra_gm5->setObjectName("fra_gm5");
    {
        auto* g = new QGridLayout(fra_gm5);
        g->setContentsMargins(6, 2, 6, 4);
        g->setSpacing(2);
        opt_gmd5[0] = new QRadioButton(QStringLiteral("砂質土"), fra_gm5);
        opt_gmd5[0]->setObjectName("opt_gmd5(0)");
        opt_gmd5[1] = new QRadioButton(QStringLiteral("粘性土"), fra_gm5);
        opt_gmd5[1]->setObjectName("opt_gmd5(1)");
        auto* kinds = new QHBoxLayout;
        kinds->addWidget(opt_gmd5[0]);
        kinds->addWidget(opt_gmd5[1]);
        kinds->addStretch(1);
        g->addLayout(kinds, 0, 0, 1, 3);
        // The friction angle is shown to two decimals, the cohesion and its gradient to three;
        // txt_gm5_LostFocus reformats with the same patterns.
        const char* const rows[] = {"内部摩擦角 （度）", "基準面での粘着力 （kN/m2）", "粘着勾配"};
        for (int k = 0; k < 3; ++k) {
            g->addWidget(caption(QString::fromUtf8(rows[k]), fra_gm5), k + 1, 0, 1, 2);
            txt_gm5[k] =
                field(QStringLiteral("txt_gm5(%1)").arg(k), fra_gm5, k == 0 ? "###0.00" : "###0.000");
            g->addWidget(txt_gm5[k], k + 1, 2);
        }
        g->addWidget(caption(QStringLiteral("単位体積重量 （kN/m3）"), fra_gm5), 4, 0, 1, 3);
        const char* const weights[] = {"空中", "水中"};
        for (int k = 0; k < 2; ++k) {
            g->addWidget(caption(QString::fromUtf8(weights[k]), fra_gm5), 5 + k, 1, Qt::AlignRight);
            txt_gm5[3 + k] = field(QStringLiteral("txt_gm5(%1)").arg(3 + k), fra_gm5);
            g->addWidget(txt_gm5[3 + k], 5 + k, 2);
        }
        g->setColumnMinimumWidth(0, 16);
        g->setColumnStretch(1, 1);
    }
    page->addWidget(fra_gm5);

    fra_gm51 = new QGroupBox(QStringLiteral("液状化"), tab);
    fra_gm51->setObjectName("fra_gm51");
    {
        auto* g = new QGridLayout(fra_gm51);
        g->setContentsMargins(6, 2, 6, 4);
        g->setSpacing(2);
        chk_gm5 = new QCheckBox(QStringLiteral("液状化土層の場合はチェック"), fra_gm51);
        chk_gm5->setObjectName("chk_gm5");
        lbl_gm5[2] = new Label(QStringLiteral("泥水比重　γs （kN/m3）"), fra_gm51);
        lbl_gm5[2]->setObjectName("lbl_gm5(2)");
        txt_gm5[5] = field(QStringLiteral("txt_gm5(5)"), fra_gm51);
        g->addWidget(chk_gm5, 0, 0, 1, 2);
        g->addWidget(lbl_gm5[2], 1, 0);
        g->addWidget(txt_gm5[5], 1, 1);
        g->setColumnStretch(0, 1);
    }
    page->addWidget(fra_gm51);
    page->addStretch(1);
    // The mud specific weight belongs to the active side; the side buttons show it.
    lbl_gm5[2]->hide();
    txt_gm5[5]->hide();

    for (int i = 0; i < 2; ++i) OnClick(opt_gm5[i], [this, i] { opt_gm5_Click(i); });
    connect(lbl_gm5[0], &Label::Change, this, [this] { lbl_gm5_Change(0); });
    // Each of the six fields writes its layer item on every change and is reformatted on leaving;
    // the index matches the switch in txt_gm5_Change.
    for (int i = 0; i < 6; ++i) {
        OnChange(txt_gm5[i], [this, i] { txt_gm5_Change(i); });
        NumberField(txt_gm5[i], nullptr, QString(), {}, [this, i] { txt_gm5_LostFocus(i); });
    }
    // The unit weights of the layer shown: any layer's items have the limits of the first one's.
    const SoilLayerProps& layer = design().soil_layer[kPassiveSide][0];
    SetFieldLimit(txt_gm5[3], condition_item_limit(design(), &layer.gamma));
    SetFieldLimit(txt_gm5[4], condition_item_limit(design(), &layer.gamma_sub));
    SetFieldLimit(txt_gm5[5], condition_item_limit(design(), &layer.mud_gamma));
    for (int i = 0; i < 2; ++i) OnClick(cmd_gm5[i], [this, i] { cmd_gm5_Click(i); });
    for (int i = 0; i < 2; ++i) OnClick(opt_gmd5[i], [this, i] { opt_gmd5_Click(i); });
    OnClick(chk_gm5, [this] { chk_gm5_Click(); });
}

// --- show and store --------------------------------------------------------------------------------

void EarthPressurePage::ShowEarthPressurePage() {
    const DesignData& d = design();
    // A nonzero seabed_opt selects the input-value button (4); zero selects the upper limit of the
    // passive points (3).
    SetValue(opt_gm4[d.seabed_opt != 0 ? 4 : 3], true);
    txt_gm4[2]->setText(FieldText(d.seabed_level, "###0.000"));

    // The design may have been replaced since the page last showed a point or a layer: what the
    // page shows is taken afresh, so that no field stands for a point or layer of the old design.
    const int chosen = opt_gm4[0]->isChecked()   ? 0
                       : opt_gm4[1]->isChecked() ? 1
                       : opt_gm4[2]->isChecked() ? 2
                                                 : -1;
    // With no side button pressed nothing is chosen, and the point display is left as it is.
    if (chosen >= 0) {
        SectionEditState& s = host().edit_state();
        s.cur_side = chosen == 1 ? kActiveSide : kPassiveSide;
        // The count is clamped so that the number shown never passes kActionPointCapacity.
        const int count = std::clamp(d.action_pt[s.cur_side].count, 0, kActionPointCapacity);
        const int shown = ShownNumber(lbl_gm4[0]);
        // Keeps the point shown when the side still has it, else shows the last one. With 4
        // points, a shown 6 becomes 4; with no points the label becomes 0, which blanks X and Y.
        ShowPointNumber(shown >= 1 && shown <= count ? shown : count);
    }
    // Layers are refreshed here only when their sub-tab is the one on display; SubTabClick
    // refreshes them when that sub-tab is opened.
    if (currentIndex() == 1) SyncLayerDisplay();
}

void EarthPressurePage::StoreEarthPressurePage() {
    DesignData& d = design();
    // The soil layer bounds are derived from the design as this page left it, before the seabed
    // setting is read.
    DeriveSoilLayerBounds(d);
    // With neither seabed button checked, seabed_opt keeps its stored value; the level is stored
    // in every case.
    if (opt_gm4[3]->isChecked())
        d.seabed_opt = 0;
    else if (opt_gm4[4]->isChecked())
        d.seabed_opt = 1;
    d.seabed_level = ReadNumber(txt_gm4[2]);
}

void EarthPressurePage::SubTabClick(int tab) {
    SectionEditState& s = host().edit_state();
    if (tab == 0) {
        // ed_mode is 1 while points are edited and 2 while layers are edited.
        s.ed_mode = 1;
        // The side is 1 only when 主働 alone is pressed; the delete mode and no choice both give 0.
        s.cur_side = (!opt_gm4[0]->isChecked() && opt_gm4[1]->isChecked()) ? 1 : 0;
        // The layer sub-tab left its layer in cur_pt: the point on display is current again.
        s.cur_pt = ShownNumber(lbl_gm4[0]) - 1;
        return;
    }
    s.ed_mode = 2;
    const auto& pts = design().action_pt;
    // Each side needs at least two points; otherwise the message is shown and sub-tab 0 is made
    // current again.
    if (pts[kPassiveSide].count < 2 || pts[kActiveSide].count < 2) {
        host().prompt().show("土圧作用点が設定されていません。", kApplicationTitle,
                             MB_OK | MB_ICONEXCLAMATION);
        setCurrentIndex(0);  // raises the sub-tab click again, for sub-tab 0
        return;
    }
    if (!opt_gm5[0]->isChecked() && !opt_gm5[1]->isChecked())
        SetValue(opt_gm5[0], true);  // its click shows layer 1 of the passive side
    else
        SyncLayerDisplay();
}

// --- points ----------------------------------------------------------------------------------------

int EarthPressurePage::ShownNumber(const Label* label) const {
    // Reads the label as a number, truncated to an int and clamped to 0..kActionPointCapacity.
    // Layer numbers are read through it as well, so they have the same upper bound.
    return std::clamp(static_cast<int>(ReadNumber(label)), 0, kActionPointCapacity);
}

void EarthPressurePage::ShowPointNumber(int n) {
    set_number(lbl_gm4[0], QString::number(n), [this] { lbl_gm4_Change(0); });
}

void EarthPressurePage::opt_gm4_Click(int index) {
    if (index < 0 || index > 2) return;  // the seabed buttons
    SectionEditState& s = host().edit_state();
    s.cur_side = index == 1 ? kActiveSide : kPassiveSide;
    // In the delete mode X and Y become read-only; txt_gm4_Change ignores them then in any case.
    txt_gm4[0]->setReadOnly(index == 2);
    txt_gm4[1]->setReadOnly(index == 2);
    // A side change shows that side's last point: a passive side with 3 points shows 3.
    ShowPointNumber(std::clamp(design().action_pt[s.cur_side].count, 0, kActionPointCapacity));
}

void EarthPressurePage::lbl_gm4_Change(int index) {
    if (index != 0) return;
    SectionEditState& s = host().edit_state();
    const int n = ShownNumber(lbl_gm4[0]);
    // Zero means the side has no point. The fields show 0.000, and cur_pt below becomes -1.
    if (n != 0) {
        const ActionPointList& pts =
            design().action_pt[s.cur_side == kActiveSide ? kActiveSide : kPassiveSide];
        txt_gm4[0]->setText(FieldText(pts.x[n - 1], "###0.000"));
        txt_gm4[1]->setText(FieldText(pts.y[n - 1], "###0.000"));
    } else {
        txt_gm4[0]->setText(QStringLiteral("0.000"));
        txt_gm4[1]->setText(QStringLiteral("0.000"));
    }
    // cur_pt is zero-based: label 1 is point index 0.
    s.cur_pt = n - 1;
}

void EarthPressurePage::txt_gm4_Change(int index) {
    int side;
    if (opt_gm4[0]->isChecked())
        side = kPassiveSide;
    else if (opt_gm4[1]->isChecked())
        side = kActiveSide;
    else
        return;  // the delete mode
    const int n = ShownNumber(lbl_gm4[0]);
    if (n < 1) return;
    ActionPointList& pts = design().action_pt[side];
    // Stored as the field holds it: the field keeps the text as typed, so a value rounded here would
    // differ from the one it shows.
    const double value = ReadNumber(txt_gm4[index]);
    // Index 2, the seabed level, writes nothing here because StoreEarthPressurePage reads it; the
    // section is repainted for every index.
    if (index == 0)
        pts.x[n - 1] = value;
    else if (index == 1)
        pts.y[n - 1] = value;
    host().RepaintSection();
}

void EarthPressurePage::txt_gm4_LostFocus(int index) {
    // Only the seabed field is reformatted; X and Y are stored as read, so they keep their typed
    // text.
    if (index == 2) ReformatField(txt_gm4[2], "###0.000");
}

void EarthPressurePage::cmd_gm4_Click(int index) {
    SectionEditState& s = host().edit_state();
    const int n = std::clamp(design().action_pt[s.cur_side].count, 0, kActionPointCapacity);
    if (n < 1) return;
    // The index wraps at both ends. With 4 points, "<" on index 0 gives -1, which becomes 3, and
    // ">" on index 3 gives 4, which becomes 0.
    s.cur_pt += index == 0 ? -1 : 1;
    if (s.cur_pt < 0) s.cur_pt = n - 1;
    if (s.cur_pt > n - 1) s.cur_pt = 0;
    // Leaves the delete mode; that click makes the side's last point current.
    SetValue(opt_gm4[s.cur_side], true);
    // The caption change raises Change, which loads X and Y of that point and sets cur_pt from the
    // label.
    lbl_gm4[0]->setCaption(FormatPattern(s.cur_pt + 1, "###0"));
}

// --- layers ----------------------------------------------------------------------------------------

bool EarthPressurePage::ShownLayer(int& side, int& layer) const {
    // A layer counts as shown only when a side is pressed and the number is at least 1; layer
    // comes back zero-based, ready to index soil_layer.
    if (!opt_gm5[0]->isChecked() && !opt_gm5[1]->isChecked()) return false;
    const int n = ShownNumber(lbl_gm5[0]);
    if (n < 1) return false;
    side = opt_gm5[1]->isChecked() ? kActiveSide : kPassiveSide;
    layer = n - 1;
    return true;
}

void EarthPressurePage::ShowLayerNumber(int n) {
    set_number(lbl_gm5[0], QString::number(n), [this] { lbl_gm5_Change(0); });
}

void EarthPressurePage::SyncLayerDisplay() {
    if (!opt_gm5[0]->isChecked() && !opt_gm5[1]->isChecked()) return;
    const int side = opt_gm5[1]->isChecked() ? kActiveSide : kPassiveSide;
    host().edit_state().cur_side = side;
    const int layers = SoilLayerCount(design(), side);
    const int shown = ShownNumber(lbl_gm5[0]);
    // Keeps the shown layer when the side still has it, else shows layer 1, or 0 when the side has
    // none. A shown 5 with 3 layers becomes 1.
    ShowLayerNumber(layers == 0 ? 0 : shown >= 1 && shown <= layers ? shown : 1);
}

void EarthPressurePage::opt_gm5_Click(int index) {
    if (index < 0 || index > 1) return;
    // cur_side takes the button index as it is.
    host().edit_state().cur_side = index;
    // The mud specific weight row is visible only for 主働, index 1.
    lbl_gm5[2]->setVisible(index == 1);
    txt_gm5[5]->setVisible(index == 1);
    // A side without a layer shows none, so that nothing is written into a layer it does not have.
    ShowLayerNumber(SoilLayerCount(design(), index) > 0 ? 1 : 0);
    host().RepaintSection();
}

void EarthPressurePage::lbl_gm5_Change(int index) {
    if (index != 0) return;
    SectionEditState& s = host().edit_state();
    // The side shown by the side buttons; cur_side follows it.
    if (opt_gm5[0]->isChecked() || opt_gm5[1]->isChecked())
        s.cur_side = opt_gm5[1]->isChecked() ? kActiveSide : kPassiveSide;
    const int n = ShownNumber(lbl_gm5[0]);
    // While this sub-tab is in use, cur_pt holds the zero-based layer; SubTabClick puts the point
    // back when sub-tab 0 is opened.
    s.cur_pt = n - 1;
    if (n != 0) {
        const SoilLayerProps& l =
            design().soil_layer[s.cur_side == kActiveSide ? kActiveSide : kPassiveSide][n - 1];
        txt_gm5[0]->setText(FieldText(l.phi, "###0.00"));
        txt_gm5[1]->setText(FieldText(l.cohesion, "###0.000"));
        txt_gm5[2]->setText(FieldText(l.cohesion_grad, "###0.000"));
        txt_gm5[3]->setText(FieldText(l.gamma, "###0.000"));
        txt_gm5[4]->setText(FieldText(l.gamma_sub, "###0.000"));
        // Setting the soil kind raises its click, which enables the friction angle for sand or the
        // cohesion fields for clay.
        SetValue(opt_gmd5[l.clay != 0 ? 1 : 0], true);
        // Only a stored 1 counts as liquefied; chk_gm5_Click stores 1 or 0.
        SetValue(chk_gm5, l.liquefied == 1);
        txt_gm5[5]->setText(FieldText(l.mud_gamma, "###0.000"));
    } else {
        // Only the first five fields are zeroed; the mud specific weight keeps its text.
        for (int i = 0; i < 5; ++i) txt_gm5[i]->setText(QStringLiteral("0.000"));
        SetValue(opt_gmd5[0], true);
        SetValue(chk_gm5, false);
    }
    host().RepaintSection();
}

void EarthPressurePage::txt_gm5_Change(int index) {
    int side = 0, layer = 0;
    // Nothing is written when no layer is shown, so a side without layers never has a row written.
    if (!ShownLayer(side, layer)) return;
    SoilLayerProps& l = design().soil_layer[side][layer];
    const double value = ReadNumber(txt_gm5[index]);
    // The index follows the field order: friction angle, cohesion, cohesion gradient, unit weight
    // in air, unit weight under water, mud specific weight.
    switch (index) {
        case 0:
            l.phi = value;
            break;
        case 1:
            l.cohesion = value;
            break;
        case 2:
            l.cohesion_grad = value;
            break;
        case 3:
            l.gamma = value;
            break;
        case 4:
            l.gamma_sub = value;
            break;
        case 5:
            l.mud_gamma = value;
            break;
        default:
            break;
    }
}

void EarthPressurePage::txt_gm5_LostFocus(int index) {
    if (index >= 0 && index <= 5) ReformatField(txt_gm5[index], index == 0 ? "###0.00" : "###0.000");
}

void EarthPressurePage::cmd_gm5_Click(int index) {
    int side = 0, layer = 0;
    // With no layer shown the start is -1, so "<" wraps to the last layer and ">" gives layer 1.
    if (!ShownLayer(side, layer)) layer = -1;
    SectionEditState& s = host().edit_state();
    // With no side button pressed this reads the passive side.
    s.cur_side = opt_gm5[1]->isChecked() ? kActiveSide : kPassiveSide;
    const int layers = SoilLayerCount(design(), s.cur_side);
    if (layers < 1) return;
    // With 3 layers, ">" on layer index 2 gives 3, which wraps to 0 and shows label 1.
    s.cur_pt = layer + (index == 0 ? -1 : 1);
    if (s.cur_pt < 0) s.cur_pt = layers - 1;
    if (s.cur_pt > layers - 1) s.cur_pt = 0;
    // The caption change runs lbl_gm5_Change, which loads the layer and repaints the section.
    lbl_gm5[0]->setCaption(FormatPattern(s.cur_pt + 1, "###0"));
}

void EarthPressurePage::opt_gmd5_Click(int index) {
    if (index < 0 || index > 1) return;
    int side = 0, layer = 0;
    // The kind is stored from the button states, 0 for sand and 1 for clay, before the fields are
    // enabled.
    if (ShownLayer(side, layer)) design().soil_layer[side][layer].clay = opt_gmd5[0]->isChecked() ? 0 : 1;
    // Sand uses the friction angle alone; clay uses the cohesion and its gradient alone.
    txt_gm5[0]->setEnabled(index == 0);
    txt_gm5[1]->setEnabled(index == 1);
    txt_gm5[2]->setEnabled(index == 1);
}

void EarthPressurePage::chk_gm5_Click() {
    int side = 0, layer = 0;
    // The liquefaction flag is written only when a layer is shown.
    if (ShownLayer(side, layer)) design().soil_layer[side][layer].liquefied = chk_gm5->isChecked() ? 1 : 0;
}

}  // namespace kova
