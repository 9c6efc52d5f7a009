/*
 * Builds the design conditions page as three scrolled sub-tabs: basic conditions, seismic
 * conditions and external forces. It shows the design record in their fields and option buttons,
 * then writes them back when the page is stored. The shape buttons decide both the caption of the
 * stress frame and which row of allow_stress the two stress fields show and store. The store
 * writes improve_type before it reads those fields. The seismic handlers enable fields by the
 * chosen mode and recompute each design coefficient as the product of its three factors. Mouse
 * moves over the seismic controls change the picture beside them or the host's status text. The
 * fields, buttons and frames live in index-addressed arrays. The constants below name those
 * indices, and several loops compute them.
 */
#include "kova_win/pages/design_conditions_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>

#include "design_record/design_items.h"
#include "design_record/input_limits.h"
#include "kova_win/design/design_text_io.h"
#include "kova_win/forms/control_numbers.h"
#include "kova_win/pages/design_conditions_pictures.h"
#include "kova_win/pages/external_force_rows.h"

namespace kova {
namespace {

// The shape buttons by improve_type (ImprovementShape), and the buttons of
// seismic_opt[kApparentSeismicMethod] and seismic_opt[kClayZoneMethod] by their values.
constexpr int kShapeButton[] = {0, 1, 4, 5};
// Record value k selects opt_gm2[kApparentButton[k]]. For example, method 1 picks opt_gm2[3], the
// general formula button, because the four method buttons run from opt_gm2[2] to opt_gm2[5] in
// value order.
constexpr int kApparentButton[] = {2, 3, 4, 5};
// Zone method 0 picks opt_gm2[12] and method 2 picks opt_gm2[6]. The zone frame lists its buttons
// in this same order, so values 0 to 3 read from top to bottom.
constexpr int kClayZoneButton[] = {12, 13, 6, 7};
// Each table has exactly one entry per value from 0 to the last enumerator. Adding an enumerator
// without adding its button stops the build instead of letting Show and Store index past the
// table.
static_assert(std::size(kShapeButton) == kGridForm + 1 &&
              std::size(kApparentButton) == kApparentAraiYokoi + 1 &&
              std::size(kClayZoneButton) == kClayZoneCoefficientBoth + 1);

// The fields of txt_gm1 by the design item each shows.
constexpr int kProjectNameField = 0;
constexpr int kCompressiveNormalField = 1;  // or the design standard strength of the tangent circles
constexpr int kCompressiveSeismicField = 2;
constexpr int kShearNormalField = 3;
constexpr int kShearSeismicField = 4;
// For safety item k, the normal field is 12 + 2k and the seismic field is 13 + 2k. Bearing
// capacity, item 2, uses fields 16 and 17, so the two cases alternate and fields 12 to 19 are
// taken.
constexpr int kSafetyNormalField = 12;  // + 2 * SafetyFactorItem
constexpr int kSafetySeismicField = 13;
constexpr int kWaterGammaField = 20;
constexpr int kCohDatumField = 21;
// H.W.L, L.W.L and R.W.L use fields 22, 23 and 24, in the order of tide_level.
constexpr int kTideField = 22;  // + TideLevelItem
constexpr int kImproveRatioField = 25;
constexpr int kLiquefyCoefField = 26;

// The fields' widths as the forms give them; a field whose longest text needs more grows to it.
constexpr int kNumberWidth = 72;
constexpr int kForceWidth = 64;
// The typing limits the form gives: the forces' values, and every field of the seismic sub-tab.
constexpr int kForceTypingLength = 8;
// kSeismicTypingLength is passed to PatternField for all nine txt_gm2 fields. kForceTypingLength
// applies only to the numeric columns of the external forces.
constexpr int kSeismicTypingLength = 10;
// The row captions of the stresses and the safety factors, so that their fields stand in line.
constexpr int kRowCaptionWidth = 100;

// Raises a handler on every mouse move over a control, the way the pictures of the page follow
// the pointer. A move belongs to the control under the pointer alone: a check box or option button
// passes a move on to its frame, whose handler would overwrite the control's hint. A control that gives
// a hint also has a handler for the pointer leaving it, which Qt also raises when the control vanishes
// under the pointer with its page; a window that is closing has no pointer over it.
class MouseMoves : public QObject {
  public:
    // Parented to the page, so Qt deletes it together with the page.
    explicit MouseMoves(QObject* parent) : QObject(parent) {}
    // A control watched a second time has its handlers replaced, because the map assigns by key.
    // Mouse tracking makes Qt send moves with no button held. WA_NoMousePropagation keeps a move
    // from also reaching the frame around the control.
    void watch(QWidget* control, std::function<void()> moved, std::function<void()> left = {}) {
        handlers_[control] = {std::move(moved), std::move(left)};
        control->setMouseTracking(true);
        control->setAttribute(Qt::WA_NoMousePropagation);
        control->installEventFilter(this);
    }

  protected:
    // The event always goes on to the base filter's result, so the control still handles its own
    // moves and leaves. The filter only observes them.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseMove || type == QEvent::Leave) {
            auto it = handlers_.find(watched);
            if (it != handlers_.end()) {
                const bool moved = type == QEvent::MouseMove;
                const std::function<void()>& h = moved ? it->second.moved : it->second.left;
                // A move handler always runs. A leave handler runs only while the control's window
                // is visible, so a closing window clears no status text.
                if (h && (moved || static_cast<QWidget*>(watched)->window()->isVisible())) h();
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    struct Handlers {
        std::function<void()> moved;
        std::function<void()> left;
    };
    std::map<QObject*, Handlers> handlers_;
};

// Builds Qt object names in the array(index) form, for example name_of("opt_gm1", 4) gives
// "opt_gm1(4)".
QString name_of(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(array)).arg(index);
}

// Every field starts right-aligned at a fixed width. The project name and force name fields are
// left-aligned after creation, and the project name is widened after creation.
QLineEdit* number_box(const QString& name, QWidget* parent, int width = kNumberWidth) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(width);
    return box;
}

QGroupBox* group(const QString& title, const QString& name, QWidget* parent) {
    auto* f = new QGroupBox(title, parent);
    f->setObjectName(name);
    return f;
}

QRadioButton* option(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QCheckBox* check(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    return b;
}

// Vertical centring is added to whatever horizontal alignment the caller passes, so captions line
// up with the fields beside them.
QLabel* caption(const QString& text, QWidget* parent, Qt::Alignment align = Qt::AlignLeft) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// Tightens the margins and spacing of a frame's layout so that the frames of a tab fit side by
// side.
template <class L>
L* compact(L* layout) {
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);
    return layout;
}

struct Columns {
    QVBoxLayout* left;
    QVBoxLayout* right;
};

// Two columns of frames side by side, kept to the left of the tab.
Columns add_columns(QHBoxLayout* columns) {
    columns->setSpacing(6);
    Columns c{new QVBoxLayout, new QVBoxLayout};
    c.left->setSpacing(4);
    c.right->setSpacing(4);
    columns->addLayout(c.left);
    columns->addLayout(c.right);
    columns->addStretch(1);
    return c;
}

QString text_of(double value, const char* pattern) {
    return FieldText(value, pattern);
}

// The dispersion angle as the field shows it and the stored element less 30 degrees, each in the
// decimals of the other: no binary remainder of the sum or the difference is shown or stored.
QString spread_angle_text(double element) {
    return QString::fromStdString(format_fixed(element + 30, std::max(3, held_decimals(element + 30))));
}
double spread_element(double angle) {
    // Example: a typed 45.5 is rounded to the angle's one decimal and reads back as 15.5. This
    // avoids a binary tail such as 15.499999.
    return ReadNumber(QString::fromStdString(format_fixed(angle - 30, held_decimals(angle))));
}

}  // namespace

// Page index 0 of the host, with one sub-tab per caption. Each Build function fills the frame that
// the loop puts inside that sub-tab's scroll area.
DesignConditionsPage::DesignConditionsPage(PageHost& host, QWidget* parent)
    : InputPage(host, 0, {QStringLiteral("基本条件"), QStringLiteral("地震時"), QStringLiteral("外力")},
                parent) {
    for (int k = 0; k < 3; ++k) {
        auto* layout = new QVBoxLayout(sub_tab(k));
        layout->setContentsMargins(0, 0, 0, 0);
        // A window smaller than the page's controls scrolls them rather than overlapping them.
        auto* scroll = new QScrollArea(sub_tab(k));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // The frame is created without a parent. setWidget reparents it into the scroll area,
        // which then owns it.
        fra_tb1[k] = new QFrame;
        fra_tb1[k]->setObjectName(QStringLiteral("fra_tb1(%1)").arg(k));
        fra_tb1[k]->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(fra_tb1[k]);
        layout->addWidget(scroll);
    }
    // The frames must exist before these calls, because each builder lays its controls out
    // directly in its tab's frame.
    BuildBasicConditions(fra_tb1[0]);
    BuildSeismicConditions(fra_tb1[1]);
    BuildExternalForces(fra_tb1[2]);
}

void DesignConditionsPage::BuildBasicConditions(QWidget* tab) {
    // Only fields 0 to 4 and 12 to 26 are created here. These are the indices that the named
    // constants and the loops below use.
    for (int i : {0, 1, 2, 3, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26})
        txt_gm1[i] = number_box(name_of("txt_gm1", i), tab);
    txt_gm1[kProjectNameField]->setAlignment(Qt::AlignLeft);
    txt_gm1[kProjectNameField]->setMinimumWidth(360);
    txt_gm1[kProjectNameField]->setMaximumWidth(QWIDGETSIZE_MAX);
    // The project name is registered with no number pattern, unlike the numeric fields that
    // follow.
    NumberField(txt_gm1[kProjectNameField], nullptr);
    for (int i : {kCompressiveNormalField, kCompressiveSeismicField, kShearNormalField, kShearSeismicField})
        PatternField(txt_gm1[i], "###0.00");
    for (int k = 0; k < 4; ++k) {
        PatternField(txt_gm1[kSafetyNormalField + 2 * k], "###0.0");
        PatternField(txt_gm1[kSafetySeismicField + 2 * k], "###0.0");
        // Each safety factor field takes its limit from the record element it stores, so the
        // normal and seismic cases can have different limits.
        SetFieldLimit(txt_gm1[kSafetyNormalField + 2 * k],
                      condition_item_limit(design(), &design().safety_fs[kNormalCase][k]));
        SetFieldLimit(txt_gm1[kSafetySeismicField + 2 * k],
                      condition_item_limit(design(), &design().safety_fs[kSeismicCase][k]));
    }
    for (int i : {kImproveRatioField, kLiquefyCoefField}) PatternField(txt_gm1[i], "###0.0");
    for (int i : {kWaterGammaField, kCohDatumField}) PatternField(txt_gm1[i], "###0.000");
    // Among the remaining basic fields, only the water unit weight is given a limit.
    SetFieldLimit(txt_gm1[kWaterGammaField], condition_item_limit(design(), &design().water_gamma));
    for (int k = 0; k < 3; ++k) PatternField(txt_gm1[kTideField + k], "###0.000");

    auto* page = new QVBoxLayout(tab);
    page->setContentsMargins(4, 6, 4, 6);  // the two columns take the tab's whole width
    page->setSpacing(4);
    auto* name_row = new QHBoxLayout;
    name_row->addWidget(caption(QStringLiteral("業務名称"), tab));
    name_row->addWidget(txt_gm1[kProjectNameField], 1);
    page->addLayout(name_row);
    auto* columns = new QHBoxLayout;
    page->addLayout(columns);
    page->addStretch(1);
    // left and right receive the frames below, top to bottom, in the order they are added.
    const auto [left, right] = add_columns(columns);

    // Improvement shape and ratio.
    fra_gm1[0] = group(QStringLiteral("改良地盤の形状"), name_of("fra_gm1", 0), tab);
    {
        auto* g = compact(new QGridLayout(fra_gm1[0]));
        // The button indices follow kShapeButton. k fills a two-by-two grid row by row, so the
        // tangent circles button, at k = 2, sits at row 1, column 0.
        const std::pair<int, const char*> shapes[] = {
            {0, "ブロック式"}, {1, "壁式"}, {4, "接円式　　　→"}, {5, "格子式"}};
        int k = 0;
        for (auto [i, text] : shapes) {
            opt_gm1[i] = option(QString::fromUtf8(text), name_of("opt_gm1", i), fra_gm1[0]);
            g->addWidget(opt_gm1[i], k / 2, k % 2);
            ++k;
        }
        auto* ratio = new QHBoxLayout;
        ratio->addWidget(caption(QStringLiteral("改良率 (％)"), fra_gm1[0]));
        ratio->addWidget(txt_gm1[kImproveRatioField]);
        ratio->addStretch(1);
        // The ratio row sits in grid row 2 and spans both button columns.
        g->addLayout(ratio, 2, 0, 1, 2);
    }
    left->addWidget(fra_gm1[0]);

    // Allowable stresses, or the design standard strength of the tangent circles.
    fra_gm1[2] = group(QStringLiteral("許容応力度（kN/m2）"), name_of("fra_gm1", 2), tab);
    {
        auto* g = compact(new QGridLayout(fra_gm1[2]));
        g->addWidget(caption(QStringLiteral("常時"), fra_gm1[2], Qt::AlignHCenter), 0, 1);
        g->addWidget(caption(QStringLiteral("地震時"), fra_gm1[2], Qt::AlignHCenter), 0, 2);
        // Label is used so that opt_gm1_Click can recaption lbl_gm1[1] and hide lbl_gm1[2] when
        // the tangent circles shape is chosen.
        lbl_gm1[1] = new Label(QStringLiteral("許容圧縮応力度"), fra_gm1[2]);
        lbl_gm1[1]->setObjectName("lbl_gm1(1)");
        lbl_gm1[2] = new Label(QStringLiteral("許容せん断応力度"), fra_gm1[2]);
        lbl_gm1[2]->setObjectName("lbl_gm1(2)");
        g->addWidget(lbl_gm1[1], 1, 0);
        g->addWidget(txt_gm1[kCompressiveNormalField], 1, 1);
        g->addWidget(txt_gm1[kCompressiveSeismicField], 1, 2);
        g->addWidget(lbl_gm1[2], 2, 0);
        g->addWidget(txt_gm1[kShearNormalField], 2, 1);
        g->addWidget(txt_gm1[kShearSeismicField], 2, 2);
        g->setColumnMinimumWidth(0, kRowCaptionWidth);
    }
    left->addWidget(fra_gm1[2]);

    fra_gm1[1] = group(QStringLiteral("安全率"), name_of("fra_gm1", 1), tab);
    {
        auto* g = compact(new QGridLayout(fra_gm1[1]));
        g->addWidget(caption(QStringLiteral("常時"), fra_gm1[1], Qt::AlignHCenter), 0, 1);
        g->addWidget(caption(QStringLiteral("地震時"), fra_gm1[1], Qt::AlignHCenter), 0, 2);
        // Row k + 1 holds safety item k. Its two fields follow the 12 + 2k and 13 + 2k rule of
        // kSafetyNormalField.
        const char* const checks[] = {"滑り出し", "転倒", "支持力", "抜け出し"};
        for (int k = 0; k < 4; ++k) {
            g->addWidget(caption(QString::fromUtf8(checks[k]), fra_gm1[1]), k + 1, 0);
            g->addWidget(txt_gm1[kSafetyNormalField + 2 * k], k + 1, 1);
            g->addWidget(txt_gm1[kSafetySeismicField + 2 * k], k + 1, 2);
        }
        g->setColumnMinimumWidth(0, kRowCaptionWidth);
    }
    left->addWidget(fra_gm1[1]);
    left->addStretch(1);

    // Clay earth-pressure formula with its picture.
    fra_gm1[4] = group(QStringLiteral("粘性土土圧強度式"), name_of("fra_gm1", 4), tab);
    {
        auto* v = compact(new QVBoxLayout(fra_gm1[4]));
        // opt_gm1[2] stands for clay_formula 0 and opt_gm1[3] for any other value. Show and Store
        // translate between them.
        opt_gm1[2] = option(QStringLiteral("（式－1）と（式－2）を比較し、構造物に危険となる土圧分布をとる"),
                            name_of("opt_gm1", 2), fra_gm1[4]);
        opt_gm1[3] =
            option(QStringLiteral("（式－1）のみで土圧を計算する"), name_of("opt_gm1", 3), fra_gm1[4]);
        v->addWidget(opt_gm1[2]);
        v->addWidget(opt_gm1[3]);
        // This picture is fixed. Only the seismic sub-tab changes its picture as the mouse moves.
        Img_gm1 = new QLabel(fra_gm1[4]);
        Img_gm1->setObjectName("Img_gm1");
        Img_gm1->setPixmap(ClayFormulaPicture());
        v->addWidget(Img_gm1, 0, Qt::AlignHCenter);
    }
    right->addWidget(fra_gm1[4]);

    auto* water_row = new QHBoxLayout;
    water_row->setSpacing(4);  // the widest row of the column: the tide fields hold eight characters
    {
        auto* g = new QGridLayout;
        g->setSpacing(2);
        g->addWidget(caption(QStringLiteral("水の単位体積重量 (kN/m3)"), tab), 0, 0);
        g->addWidget(txt_gm1[kWaterGammaField], 0, 1);
        g->addWidget(caption(QStringLiteral("粘着基準線の標高 (m)"), tab), 1, 0);
        g->addWidget(txt_gm1[kCohDatumField], 1, 1);
        water_row->addLayout(g);
    }
    fra_gm1[5] = group(QStringLiteral("潮位(m)"), name_of("fra_gm1", 5), tab);
    {
        auto* g = compact(new QGridLayout(fra_gm1[5]));
        g->setContentsMargins(4, 2, 4, 4);
        const char* const tides[] = {"Ｈ．Ｗ．Ｌ", "Ｌ．Ｗ．Ｌ", "Ｒ．Ｗ．Ｌ"};
        for (int k = 0; k < 3; ++k) {
            g->addWidget(caption(QString::fromUtf8(tides[k]), fra_gm1[5], Qt::AlignHCenter), 0, k);
            g->addWidget(txt_gm1[kTideField + k], 1, k);
        }
    }
    water_row->addWidget(fra_gm1[5]);
    water_row->addStretch(1);
    right->addLayout(water_row);

    auto* seismic = group(QStringLiteral("地震時、液状化"), QStringLiteral("fra_gm1_liquefaction"), tab);
    {
        auto* g = compact(new QGridLayout(seismic));
        // A checked box stores seismic_sw as 2 and an unchecked box stores 0. When shown, any
        // nonzero value checks it.
        chk_gm1 = check(QStringLiteral("地震時の検討"), "chk_gm1", seismic);
        chk_gm1_1 = check(QStringLiteral("主働土圧を流動土圧に置き換えた場合、鉛直方向の土圧は無視"),
                          "chk_gm1_1", seismic);
        // The box stays hidden on this page, but Show sets it from liquefy_opt == 2 and Store
        // reads it. A stored 2 therefore survives a show and store as long as chk_gm1_1 stays
        // checked.
        chk_gm1_2 = check(QStringLiteral("無条件に無視"), "chk_gm1_2", seismic);
        chk_gm1_2->hide();
        lbl_gm1[27] = new Label(QStringLiteral("（　　　　　　　　　）"), seismic);
        lbl_gm1[27]->setObjectName("lbl_gm1(27)");
        lbl_gm1[27]->setStyleSheet(QStringLiteral("color: red;"));
        lbl_gm1[27]->hide();
        g->addWidget(chk_gm1, 0, 0, 1, 3);
        g->addWidget(chk_gm1_1, 1, 0, 1, 3);
        auto* td = new QHBoxLayout;
        td->addSpacing(20);
        td->addWidget(chk_gm1_2);
        td->addWidget(lbl_gm1[27]);
        td->addStretch(1);
        g->addLayout(td, 2, 0, 1, 3);
        g->addWidget(caption(QStringLiteral("液状化層の土圧係数"), seismic), 3, 0);
        g->addWidget(txt_gm1[kLiquefyCoefField], 3, 1);
        g->setColumnStretch(2, 1);
    }
    right->addWidget(seismic);
    right->addStretch(1);

    // Only the four shape buttons get a click handler. The clay formula buttons, opt_gm1[2] and
    // opt_gm1[3], are read only when the page is stored.
    for (int i : {0, 1, 4, 5}) OnClick(opt_gm1[i], [this, i] { opt_gm1_Click(i); });
}

void DesignConditionsPage::BuildSeismicConditions(QWidget* tab) {
    for (int i = 0; i < 9; ++i) {
        txt_gm2[i] = number_box(name_of("txt_gm2", i), tab);
        const bool one_decimal = i == 1 || i == 2 || i == 7 || i == 8;
        // Fields 1, 2, 7 and 8 hold the ground type and importance factors, shown with one
        // decimal. The regional and design coefficients and the apparent coefficient, field 5, use
        // two decimals, matching the patterns in ShowDesignConditionsPage.
        PatternField(txt_gm2[i], one_decimal ? "###0.0" : "###0.00", kSeismicTypingLength);
    }
    // Parented to the page, so it lives as long as the page. All the seismic controls below
    // register with it.
    auto* mouse = new MouseMoves(this);

    auto* columns = new QHBoxLayout(tab);
    columns->setContentsMargins(6, 6, 6, 6);
    const auto [left, right] = add_columns(columns);

    fra_gm2[0] = group(QStringLiteral("設計震度"), name_of("fra_gm2", 0), tab);
    {
        auto* g = compact(new QGridLayout(fra_gm2[0]));
        opt_gm2[0] = option(QStringLiteral("直接入力"), name_of("opt_gm2", 0), fra_gm2[0]);
        opt_gm2[1] = option(QStringLiteral("係数より計算"), name_of("opt_gm2", 1), fra_gm2[0]);
        g->addWidget(opt_gm2[0], 0, 0);
        g->addWidget(opt_gm2[1], 0, 1, 1, 2);
        g->addWidget(caption(QStringLiteral("地震時土圧"), fra_gm2[0], Qt::AlignHCenter), 1, 1);
        g->addWidget(caption(QStringLiteral("慣性力"), fra_gm2[0], Qt::AlignHCenter), 1, 2);
        const char* const rows[] = {"地域別震度", "地盤種別係数", "重要度係数", "設計震度"};
        // In grid row k + 2, the earth pressure column takes field earth[k] and the inertia column
        // takes field inertia[k]. The design coefficient row pairs field 3 with field 4.
        const int earth[] = {0, 1, 2, 3};
        const int inertia[] = {6, 7, 8, 4};
        for (int k = 0; k < 4; ++k) {
            g->addWidget(caption(QString::fromUtf8(rows[k]), fra_gm2[0]), k + 2, 0);
            g->addWidget(txt_gm2[earth[k]], k + 2, 1);
            g->addWidget(txt_gm2[inertia[k]], k + 2, 2);
        }
    }
    left->addWidget(fra_gm2[0]);

    fra_gm2[1] = group(QStringLiteral("見かけの震度"), name_of("fra_gm2", 1), tab);
    {
        auto* g = compact(new QGridLayout(fra_gm2[1]));
        // Method k goes to opt_gm2[2 + k], which is the order that kApparentButton expects.
        const char* const methods[] = {"直接入力", "一般式（γ/（γ-10）・ｋ）", "二建の提案式",
                                       "荒井・横井の提案式"};
        for (int k = 0; k < 4; ++k)
            opt_gm2[2 + k] = option(QString::fromUtf8(methods[k]), name_of("opt_gm2", 2 + k), fra_gm2[1]);
        g->addWidget(opt_gm2[2], 0, 0);
        g->addWidget(txt_gm2[5], 0, 1);
        g->addWidget(opt_gm2[3], 1, 0, 1, 2);
        g->addWidget(opt_gm2[4], 2, 0);
        g->addWidget(opt_gm2[5], 2, 1);
        g->setColumnStretch(2, 1);
    }
    left->addWidget(fra_gm2[1]);

    // The label must exist before ShowPicture(1) runs, because that call sets its pixmap.
    img_gm2 = new QLabel(tab);
    img_gm2->setObjectName("img_gm2");
    img_gm2->setFrameShape(QFrame::Box);
    left->addWidget(img_gm2, 0, Qt::AlignLeft);
    left->addStretch(1);
    ShowPicture(1);

    fra_gm2[2] = group(QStringLiteral("Ｒ．Ｗ．Ｌ．位置の震度の取り扱い"), name_of("fra_gm2", 2), tab);
    {
        auto* v = compact(new QVBoxLayout(fra_gm2[2]));
        opt_gm2[8] = option(QStringLiteral("上側は空中震度、下側は見かけの震度を用いる"),
                            name_of("opt_gm2", 8), fra_gm2[2]);
        opt_gm2[9] = option(QStringLiteral("上・下共に空中震度を用いる"), name_of("opt_gm2", 9), fra_gm2[2]);
        v->addWidget(opt_gm2[8]);
        v->addWidget(opt_gm2[9]);
    }
    right->addWidget(fra_gm2[2]);

    // Frames 4, 5 and 7 are nested inside frame 3. Frame 6 belongs to the external forces sub-tab.
    fra_gm2[3] = group(QStringLiteral("粘性土の取り扱い"), name_of("fra_gm2", 3), tab);
    auto* clay = compact(new QVBoxLayout(fra_gm2[3]));
    fra_gm2[4] = group(QStringLiteral("土圧強度式"), name_of("fra_gm2", 4), fra_gm2[3]);
    {
        auto* v = compact(new QVBoxLayout(fra_gm2[4]));
        opt_gm2[10] = option(QStringLiteral("（式－1）と（式－2）を比較し、構造物に危険となる土圧分布をとる"),
                             name_of("opt_gm2", 10), fra_gm2[4]);
        opt_gm2[11] =
            option(QStringLiteral("（式－1）のみで土圧を計算する"), name_of("opt_gm2", 11), fra_gm2[4]);
        v->addWidget(opt_gm2[10]);
        v->addWidget(opt_gm2[11]);
    }
    clay->addWidget(fra_gm2[4]);
    fra_gm2[5] = group(QStringLiteral("海底面～海底面-10mにある粘土層の土圧計算方法と採用値"),
                       name_of("fra_gm2", 5), fra_gm2[3]);
    {
        auto* v = compact(new QVBoxLayout(fra_gm2[5]));
        // The buttons are listed in the order of their record values, 0 to 3, as in
        // kClayZoneButton.
        const std::pair<int, const char*> zone[] = {{12, "土圧強度を直線補間して下限値を求める"},
                                                    {13, "上・下共に見かけの震度を用いて土圧を計算する"},
                                                    {6, "土圧強度を直線補間して上・下限値を求める"},
                                                    {7, "見かけの震度を直線補間して上・下限値を求める"}};
        for (auto [i, text] : zone) {
            opt_gm2[i] = option(QString::fromUtf8(text), name_of("opt_gm2", i), fra_gm2[5]);
            v->addWidget(opt_gm2[i]);
        }
    }
    clay->addWidget(fra_gm2[5]);
    fra_gm2[7] =
        group(QStringLiteral("海底面以下にある粘土層の土圧採用値"), name_of("fra_gm2", 7), fra_gm2[3]);
    {
        auto* v = compact(new QVBoxLayout(fra_gm2[7]));
        chk_gm2[0] = check(QStringLiteral("（海底面～海底面-10ｍ）土層上限や海底面での土圧強度と比較する"),
                           "chk_gm2(0)", fra_gm2[7]);
        chk_gm2[1] = check(QStringLiteral("（海底面-10ｍ以深）土層上限の土圧強度と下限値を比較する"),
                           "chk_gm2(1)", fra_gm2[7]);
        v->addWidget(chk_gm2[0]);
        v->addWidget(chk_gm2[1]);
    }
    clay->addWidget(fra_gm2[7]);
    right->addWidget(fra_gm2[3]);
    right->addStretch(1);

    // Only buttons 0 to 5 enable or disable fields. The R.W.L and clay buttons, 8 to 13, are read
    // only by the store.
    for (int i = 0; i < 6; ++i) OnClick(opt_gm2[i], [this, i] { opt_gm2_Click(i); });
    // Only the factor fields recompute a design coefficient. Typing into fields 3, 4 or 5 changes
    // nothing else.
    for (int i : {0, 1, 2, 6, 7, 8}) OnChange(txt_gm2[i], [this, i] { txt_gm2_Change(i); });
    // fra_gm2[6] sits on the forces sub-tab and is watched there.
    for (int i : {0, 1, 2, 3, 4, 5, 7}) mouse->watch(fra_gm2[i], [this, i] { fra_gm2_MouseMove(i); });
    // All fourteen buttons are watched, but opt_gm2_MouseMove acts only on 8 to 11.
    for (int i = 0; i < 14; ++i) mouse->watch(opt_gm2[i], [this, i] { opt_gm2_MouseMove(i); });
    // The two check boxes alone register a leave handler, so that their status hint disappears
    // when the pointer leaves them.
    for (int i = 0; i < 2; ++i)
        mouse->watch(
            chk_gm2[i], [this, i] { chk_gm2_MouseMove(i); }, [this, i] { chk_gm2_PointerLeft(i); });
}

// Builds two frames, normal and seismic, with three force rows each, then a row of three frames
// holding the top load, the ground reaction and the dynamic water pressure.
void DesignConditionsPage::BuildExternalForces(QWidget* tab) {
    auto* page = new QVBoxLayout(tab);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);

    const char* const cases[] = {"常時", "地震時"};
    for (int c = 0; c < 2; ++c) {
        fra_gm19[c] = group(QString::fromUtf8(cases[c]), name_of("fra_gm19", c), tab);
        auto* g = compact(new QGridLayout(fra_gm19[c]));
        g->setHorizontalSpacing(8);  // the column headings are wider than their fields
        const char* const heads[] = {"外力名称(20文字まで)", "鉛直力(kN/m)", "水平力(kN/m)", "X座標   (m)",
                                     "Y座標   (m)"};
        for (int k = 0; k < 5; ++k)
            g->addWidget(caption(QString::fromUtf8(heads[k]), fra_gm19[c], Qt::AlignHCenter), 0, k + 1);
        for (int r = 0; r < 3; ++r) {
            g->addWidget(caption(QString::number(r + 1), fra_gm19[c], Qt::AlignHCenter), r + 1, 0);
            for (int k = 0; k < 5; ++k) {
                // Field index is 15 × case + 5 × row + column. For example, the X coordinate of
                // the third seismic row is 15 + 10 + 3 = 28. ShowDesignConditionsPage and
                // StoreDesignConditionsPage use the same rule.
                const int i = 15 * c + 5 * r + k;
                // Column 0 holds the force name, at most twenty characters. The other four columns
                // hold numbers.
                txt_gm19[i] = number_box(name_of("txt_gm19", i), fra_gm19[c], k == 0 ? 180 : kForceWidth);
                if (k == 0) {
                    txt_gm19[i]->setAlignment(Qt::AlignLeft);
                    SetTypingMaxLength(txt_gm19[i], 20);
                    NumberField(txt_gm19[i], nullptr);
                } else {
                    PatternField(txt_gm19[i], "###0.000", kForceTypingLength);
                }
                g->addWidget(txt_gm19[i], r + 1, k + 1);
            }
        }
        g->setColumnStretch(6, 1);
        page->addWidget(fra_gm19[c]);
    }

    auto* lower = new QHBoxLayout;
    lower->setSpacing(8);
    page->addLayout(lower);
    page->addStretch(1);

    // The hint is attached only to the Xmax fields, where k == 1.
    const QString xmax_hint = QStringLiteral("荷重が無限に作用する場合，Xmaxに999を入力して下さい");
    fra_gm2[6] = group(QStringLiteral("上載荷重（本体工上部）"), name_of("fra_gm2", 6), tab);
    {
        auto* g = compact(new QGridLayout(fra_gm2[6]));
        g->addWidget(caption(QStringLiteral("作用幅 (m)"), fra_gm2[6], Qt::AlignHCenter), 0, 1, 1, 2);
        g->addWidget(caption(QStringLiteral("作用力 (kN/㎡)"), fra_gm2[6], Qt::AlignHCenter), 0, 3, 1, 2);
        const char* const heads[] = {"Xmin", "Xmax", "常 時", "地震時"};
        for (int k = 0; k < 4; ++k)
            g->addWidget(caption(QString::fromUtf8(heads[k]), fra_gm2[6], Qt::AlignHCenter), 1, k + 1);
        for (int r = 0; r < 3; ++r) {
            g->addWidget(caption(QString::number(r + 1), fra_gm2[6], Qt::AlignHCenter), r + 2, 0);
            for (int k = 0; k < 4; ++k) {
                // Field 4r + k holds top_load[r][k]: Xmin, Xmax, the normal value and the seismic
                // value of row r.
                const int i = 4 * r + k;
                txt_gm20[i] = number_box(name_of("txt_gm20", i), fra_gm2[6], kForceWidth);
                NumberField(txt_gm20[i], "###0.000", k == 1 ? xmax_hint : QString());
                SetNumberShape(txt_gm20[i], {kNumberRoomLength, "###0.000"});
                g->addWidget(txt_gm20[i], r + 2, k + 1);
            }
        }
        // The check box is inverted against the record: checked means top_load_sw 0 and unchecked
        // means 1.
        chk_gm20 = check(QStringLiteral("本体工上部の上載荷重を計算に考慮する"), "chk_gm20", fra_gm2[6]);
        g->addWidget(chk_gm20, 5, 0, 1, 5);
    }
    lower->addWidget(fra_gm2[6], 0, Qt::AlignTop);
    auto* mouse = new MouseMoves(this);
    // Moving over the top load frame goes through fra_gm2_MouseMove(6), which only sets the status
    // text to a single space.
    mouse->watch(fra_gm2[6], [this] { fra_gm2_MouseMove(6); });

    // Fields 0 and 1 hold the reaction and 2 and 3 the width, with the normal case even and the
    // seismic case odd. Fields 4 and 5 hold the spread angle, 6 the dynamic water force and 7 its
    // elevation.
    for (int i = 0; i < 8; ++i) {
        txt_gm21[i] = number_box(name_of("txt_gm21", i), tab, kForceWidth);
        PatternField(txt_gm21[i], "###0.000");
    }
    auto* reaction = group(QStringLiteral("本体工の地盤反力"), QStringLiteral("fra_gm21_reaction"), tab);
    {
        auto* g = compact(new QGridLayout(reaction));
        g->addWidget(caption(QStringLiteral("常 時"), reaction, Qt::AlignHCenter), 0, 1);
        g->addWidget(caption(QStringLiteral("地震時"), reaction, Qt::AlignHCenter), 0, 2);
        const char* const rows[] = {"地盤反力(kN/m)", "分布幅(m)", "分散角(°)"};
        for (int k = 0; k < 3; ++k) {
            g->addWidget(caption(QString::fromUtf8(rows[k]), reaction), k + 1, 0);
            g->addWidget(txt_gm21[2 * k], k + 1, 1);
            g->addWidget(txt_gm21[2 * k + 1], k + 1, 2);
        }
    }
    lower->addWidget(reaction, 0, Qt::AlignTop);
    auto* dynamic = group(QStringLiteral("動水圧"), QStringLiteral("fra_gm21_dynamic"), tab);
    {
        // Each caption over its field: beside them the frame would not fit the tab with its neighbours.
        auto* g = compact(new QGridLayout(dynamic));
        g->addWidget(caption(QStringLiteral("動水圧合力(kN/m)"), dynamic), 0, 0);
        g->addWidget(txt_gm21[6], 1, 0, Qt::AlignRight);
        g->addWidget(caption(QStringLiteral("作用位置  標高(m)"), dynamic), 2, 0);
        g->addWidget(txt_gm21[7], 3, 0, Qt::AlignRight);
    }
    lower->addWidget(dynamic, 0, Qt::AlignTop);
    lower->addStretch(1);
}

// --- show and store --------------------------------------------------------------------------------

void DesignConditionsPage::ShowDesignConditionsPage() {
    const DesignData& d = design();
    txt_gm1[kProjectNameField]->setText(QString::fromStdString(d.project_name));
    // A code out of range checks no shape button.
    if (d.improve_type >= kBlockForm && d.improve_type <= kGridForm)
        SetValue(opt_gm1[kShapeButton[d.improve_type]], true);
    txt_gm1[kImproveRatioField]->setText(text_of(d.improve_ratio, "###0.0"));
    // The stress fields follow the shape the page shows: a shape code out of range (a hand-edited
    // file) leaves the button chosen before, and the store writes these fields by that button.
    ShowStressFields(opt_gm1[4]->isChecked());
    for (int k = 0; k < 4; ++k) {
        txt_gm1[kSafetyNormalField + 2 * k]->setText(text_of(d.safety_fs[kNormalCase][k], "###0.0"));
        txt_gm1[kSafetySeismicField + 2 * k]->setText(text_of(d.safety_fs[kSeismicCase][k], "###0.0"));
    }
    txt_gm1[kWaterGammaField]->setText(text_of(d.water_gamma, "###0.000"));
    txt_gm1[kCohDatumField]->setText(text_of(d.coh_datum, "###0.000"));
    // Any nonzero clay_formula checks opt_gm1[3]. The store then writes 1, so a stored 2 comes
    // back as 1.
    SetValue(opt_gm1[d.clay_formula != 0 ? 3 : 2], true);

    // Any mode other than entered selects calculation from factors.
    SetValue(opt_gm2[d.seismic_opt[kSeismicCoefMode] != kSeismicCoefEntered ? 1 : 0], true);
    const SeismicCoefficients& c = d.seismic_coef;
    // The factors first: each one recomputes its design coefficient, which the stored value then
    // replaces.
    txt_gm2[0]->setText(text_of(c.regional[kForEarthPressure], "###0.00"));
    txt_gm2[1]->setText(text_of(c.ground_type[kForEarthPressure], "###0.0"));
    txt_gm2[2]->setText(text_of(c.importance[kForEarthPressure], "###0.0"));
    txt_gm2[3]->setText(text_of(c.design_ep, "###0.00"));
    txt_gm2[6]->setText(text_of(c.regional[kForInertia], "###0.00"));
    txt_gm2[7]->setText(text_of(c.ground_type[kForInertia], "###0.0"));
    txt_gm2[8]->setText(text_of(c.importance[kForInertia], "###0.0"));
    txt_gm2[4]->setText(text_of(c.design_inertia, "###0.00"));
    if (d.seismic_opt[kApparentSeismicMethod] >= kApparentEntered &&
        d.seismic_opt[kApparentSeismicMethod] <= kApparentAraiYokoi)
        SetValue(opt_gm2[kApparentButton[d.seismic_opt[kApparentSeismicMethod]]], true);
    txt_gm2[5]->setText(text_of(c.apparent, "###0.00"));
    // Any nonzero value selects opt_gm2[9], and the store writes it back as 1.
    SetValue(opt_gm2[d.seismic_opt[kRwlCoefficientOption] != 0 ? 9 : 8], true);
    SetValue(opt_gm2[d.seismic_opt[kClayFormulaChoice] != 0 ? 11 : 10], true);
    if (d.seismic_opt[kClayZoneMethod] >= kClayZoneIntensityLower &&
        d.seismic_opt[kClayZoneMethod] <= kClayZoneCoefficientBoth)
        SetValue(opt_gm2[kClayZoneButton[d.seismic_opt[kClayZoneMethod]]], true);
    SetValue(chk_gm2[0], d.seismic_opt[kClayTopComparison] != 0);
    SetValue(chk_gm2[1], d.seismic_opt[kClayDeepComparison] != 0);

    for (int k = 0; k < 3; ++k) txt_gm1[kTideField + k]->setText(text_of(d.tide_level[k], "###0.000"));
    SetValue(chk_gm1, d.seismic_sw != 0);
    SetValue(chk_gm1_1, d.liquefy_opt != 0);
    SetValue(chk_gm1_2, d.liquefy_opt == 2);
    txt_gm1[kLiquefyCoefField]->setText(text_of(d.liquefy_coef, "###0.0"));

    for (int cs = 0; cs < 2; ++cs) {
        for (int r = 0; r < kExternalForceRows; ++r) {
            const ExternalForceRow& f = d.ext_force[cs][r];
            const int i = 15 * cs + 5 * r;
            // The name is shown with its spaces trimmed, and the store trims it again. A name made
            // only of spaces therefore stays blank.
            txt_gm19[i]->setText(QString::fromStdString(trim_spaces(f.name)));
            txt_gm19[i + 1]->setText(text_of(f.v, "###0.000"));
            txt_gm19[i + 2]->setText(text_of(f.h, "###0.000"));
            txt_gm19[i + 3]->setText(text_of(f.x, "###0.000"));
            txt_gm19[i + 4]->setText(text_of(f.y, "###0.000"));
        }
    }
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) txt_gm20[4 * r + k]->setText(text_of(d.top_load[r][k], "###0.000"));
    // Inverted, as described at chk_gm20: top_load_sw 0 shows the box checked.
    SetValue(chk_gm20, d.top_load_sw == 0);

    for (int cs = 0; cs < 2; ++cs) {
        txt_gm21[cs]->setText(text_of(d.check_pt[cs][kCheckReaction], "###0.000"));
        txt_gm21[2 + cs]->setText(text_of(d.check_pt[cs][kCheckWidth], "###0.000"));
        // The field shows the stored element plus 30 degrees. The store subtracts 30 again.
        txt_gm21[4 + cs]->setText(spread_angle_text(d.check_pt[cs][kCheckSpreadAngle]));
    }
    txt_gm21[6]->setText(text_of(d.dyn_water[kDynWaterForce], "###0.000"));
    txt_gm21[7]->setText(text_of(d.dyn_water[kDynWaterElevation], "###0.000"));
}

// Writes every field back into the record. improve_type is written first because it decides which
// row of allow_stress receives the stress fields.
void DesignConditionsPage::StoreDesignConditionsPage() {
    DesignData& d = design();
    d.project_name = txt_gm1[kProjectNameField]->text().toStdString();
    // The first checked shape wins. If no shape button is checked, improve_type keeps its previous
    // value.
    for (int type = kBlockForm; type <= kGridForm; ++type) {
        if (opt_gm1[kShapeButton[type]]->isChecked()) {
            d.improve_type = type;
            break;
        }
    }
    d.improve_ratio = ReadNumber(txt_gm1[kImproveRatioField]);
    // Tangent circles store only the design strength row. For any other shape, the design strength
    // row is left unchanged and the allowable rows are written, and the reverse holds for tangent
    // circles.
    if (d.improve_type == kTangentCircles) {
        d.allow_stress[kDesignStrength][kNormalCase] = ReadNumber(txt_gm1[kCompressiveNormalField]);
        d.allow_stress[kDesignStrength][kSeismicCase] = ReadNumber(txt_gm1[kCompressiveSeismicField]);
    } else {
        d.allow_stress[kAllowCompressive][kNormalCase] = ReadNumber(txt_gm1[kCompressiveNormalField]);
        d.allow_stress[kAllowCompressive][kSeismicCase] = ReadNumber(txt_gm1[kCompressiveSeismicField]);
        d.allow_stress[kAllowShear][kNormalCase] = ReadNumber(txt_gm1[kShearNormalField]);
        d.allow_stress[kAllowShear][kSeismicCase] = ReadNumber(txt_gm1[kShearSeismicField]);
    }
    for (int k = 0; k < 4; ++k) {
        d.safety_fs[kNormalCase][k] = ReadNumber(txt_gm1[kSafetyNormalField + 2 * k]);
        d.safety_fs[kSeismicCase][k] = ReadNumber(txt_gm1[kSafetySeismicField + 2 * k]);
    }
    d.water_gamma = ReadNumber(txt_gm1[kWaterGammaField]);
    d.coh_datum = ReadNumber(txt_gm1[kCohDatumField]);
    // opt_gm1[2] stores 0. Anything else, including neither button being checked, stores 1.
    d.clay_formula = opt_gm1[2]->isChecked() ? 0 : 1;

    d.seismic_opt[kSeismicCoefMode] = opt_gm2[0]->isChecked() ? kSeismicCoefEntered : kSeismicCoefFromFactors;
    SeismicCoefficients& c = d.seismic_coef;
    c.regional[kForEarthPressure] = ReadNumber(txt_gm2[0]);
    c.ground_type[kForEarthPressure] = ReadNumber(txt_gm2[1]);
    c.importance[kForEarthPressure] = ReadNumber(txt_gm2[2]);
    c.design_ep = ReadNumber(txt_gm2[3]);
    c.design_inertia = ReadNumber(txt_gm2[4]);
    c.regional[kForInertia] = ReadNumber(txt_gm2[6]);
    c.ground_type[kForInertia] = ReadNumber(txt_gm2[7]);
    c.importance[kForInertia] = ReadNumber(txt_gm2[8]);
    // With no apparent method button checked, the previous method stays in the record.
    for (int k = kApparentEntered; k <= kApparentAraiYokoi; ++k) {
        if (opt_gm2[kApparentButton[k]]->isChecked()) {
            d.seismic_opt[kApparentSeismicMethod] = k;
            break;
        }
    }
    c.apparent = ReadNumber(txt_gm2[5]);
    d.seismic_opt[kRwlCoefficientOption] = opt_gm2[8]->isChecked() ? 0 : 1;
    d.seismic_opt[kClayFormulaChoice] = opt_gm2[10]->isChecked() ? 0 : 1;
    // The same rule applies to the clay zone method: with no button checked, the record keeps its
    // value.
    for (int k = kClayZoneIntensityLower; k <= kClayZoneCoefficientBoth; ++k) {
        if (opt_gm2[kClayZoneButton[k]]->isChecked()) {
            d.seismic_opt[kClayZoneMethod] = k;
            break;
        }
    }
    d.seismic_opt[kClayTopComparison] = chk_gm2[0]->isChecked() ? 1 : 0;
    d.seismic_opt[kClayDeepComparison] = chk_gm2[1]->isChecked() ? 1 : 0;

    for (int k = 0; k < 3; ++k) d.tide_level[k] = ReadNumber(txt_gm1[kTideField + k]);
    // Stored as 2 or 0, never 1.
    d.seismic_sw = chk_gm1->isChecked() ? 2 : 0;
    d.liquefy_opt = chk_gm1_1->isChecked() ? 1 : 0;
    // 2 is stored only when both boxes are checked. The hidden box on its own stores nothing.
    if (chk_gm1_1->isChecked() && chk_gm1_2->isChecked()) d.liquefy_opt = 2;
    d.liquefy_coef = ReadNumber(txt_gm1[kLiquefyCoefField]);

    for (int cs = 0; cs < 2; ++cs) {
        for (int r = 0; r < kExternalForceRows; ++r) {
            ExternalForceRow& f = d.ext_force[cs][r];
            const int i = 15 * cs + 5 * r;
            f.name = trim_spaces(txt_gm19[i]->text().toStdString());
            f.v = ReadNumber(txt_gm19[i + 1]);
            f.h = ReadNumber(txt_gm19[i + 2]);
            f.x = ReadNumber(txt_gm19[i + 3]);
            f.y = ReadNumber(txt_gm19[i + 4]);
        }
        // The engines take the first force_cnt rows: a force typed in a lower row moves up.
        d.force_cnt[cs] = PackExternalForceRows(d.ext_force[cs]);
    }

    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) d.top_load[r][k] = ReadNumber(txt_gm20[4 * r + k]);
    // Inverted, as described at chk_gm20.
    d.top_load_sw = chk_gm20->isChecked() ? 0 : 1;

    for (int cs = 0; cs < 2; ++cs) {
        d.check_pt[cs][kCheckReaction] = ReadNumber(txt_gm21[cs]);
        d.check_pt[cs][kCheckWidth] = ReadNumber(txt_gm21[2 + cs]);
        // Example: a field reading 45.5 stores 15.5.
        d.check_pt[cs][kCheckSpreadAngle] = spread_element(ReadNumber(txt_gm21[4 + cs]));
    }
    d.dyn_water[kDynWaterForce] = ReadNumber(txt_gm21[6]);
    d.dyn_water[kDynWaterElevation] = ReadNumber(txt_gm21[7]);
}

// --- handlers --------------------------------------------------------------------------------------

void DesignConditionsPage::opt_gm1_Click(int index) {
    if (index == 0 || index == 1 || index == 5) {
        fra_gm1[2]->setTitle(QStringLiteral("許容応力度（kN/m2）"));
        lbl_gm1[1]->setCaption(QStringLiteral("許容圧縮応力度"));
        lbl_gm1[2]->show();
        txt_gm1[kShearNormalField]->show();
        txt_gm1[kShearSeismicField]->show();
        ShowStressFields(false);
    } else if (index == 4) {
        fra_gm1[2]->setTitle(QStringLiteral("設計基準強度（kN/m2）"));
        lbl_gm1[1]->setCaption(QStringLiteral("設計基準強度"));
        lbl_gm1[2]->hide();
        txt_gm1[kShearNormalField]->hide();
        txt_gm1[kShearSeismicField]->hide();
        ShowStressFields(true);
    }
}

// design_strength chooses the row of allow_stress that fills the compressive fields. The shear
// fields are refilled only for the allowable rows, because they are hidden in the other case.
void DesignConditionsPage::ShowStressFields(bool design_strength) {
    const DesignData& d = design();
    const int compressive = design_strength ? kDesignStrength : kAllowCompressive;
    txt_gm1[kCompressiveNormalField]->setText(text_of(d.allow_stress[compressive][kNormalCase], "###0.00"));
    txt_gm1[kCompressiveSeismicField]->setText(text_of(d.allow_stress[compressive][kSeismicCase], "###0.00"));
    if (design_strength) return;
    txt_gm1[kShearNormalField]->setText(text_of(d.allow_stress[kAllowShear][kNormalCase], "###0.00"));
    txt_gm1[kShearSeismicField]->setText(text_of(d.allow_stress[kAllowShear][kSeismicCase], "###0.00"));
}

// Direct entry, button 0, enables the two design coefficient fields and disables the six factor
// fields. Button 1 does the reverse. Button 2 enables the apparent coefficient field, and buttons
// 3 to 5 disable it.
void DesignConditionsPage::opt_gm2_Click(int index) {
    switch (index) {
        case 0:
        case 1:
            for (int i : {0, 1, 2, 6, 7, 8}) txt_gm2[i]->setEnabled(index == 1);
            txt_gm2[3]->setEnabled(index == 0);
            txt_gm2[4]->setEnabled(index == 0);
            break;
        case 2:
            txt_gm2[5]->setEnabled(true);
            break;
        case 3:
        case 4:
        case 5:
            txt_gm2[5]->setEnabled(false);
            break;
        default:
            break;
    }
}

// Example: factors 0.15, 1.2 and 1.0 give 0.18 in field 3. Changing fields 0 to 2 rewrites field
// 3, and changing fields 6 to 8 rewrites field 4.
void DesignConditionsPage::txt_gm2_Change(int index) {
    auto product = [this](int a, int b, int c) {
        return FormatPattern(ReadNumber(txt_gm2[a]) * ReadNumber(txt_gm2[b]) * ReadNumber(txt_gm2[c]), "###0.00");
    };
    if (index >= 0 && index <= 2)
        txt_gm2[3]->setText(product(0, 1, 2));
    else if (index >= 6 && index <= 8)
        txt_gm2[4]->setText(product(6, 7, 8));
}

// The index of the picture on show is kept in img_gm2_picture_, which also guards against
// redrawing the same picture.
void DesignConditionsPage::ShowPicture(int picture) {
    // Moving over a control whose picture already shows draws nothing again.
    if (picture == img_gm2_picture_) return;
    img_gm2_picture_ = picture;
    img_gm2->setPixmap(SeismicOptionPicture(picture));
}

// Frame 2 shows picture 1 and frame 4 shows picture 3. Frame 7 does nothing, and every other frame
// sets the status text to a single space. A frame nested in frame 3 handles its own moves, because
// the moves do not propagate to frame 3.
void DesignConditionsPage::fra_gm2_MouseMove(int index) {
    if (index == 2)
        ShowPicture(1);
    else if (index == 4)
        ShowPicture(3);
    else if (index != 7)
        host().SetStatusText(QStringLiteral(" "));
}

// The R.W.L buttons share picture 1 with their frame, and the clay formula buttons share picture 3
// with theirs. Every other button leaves the picture and the status text as they are.
void DesignConditionsPage::opt_gm2_MouseMove(int index) {
    if (index == 8 || index == 9)
        ShowPicture(1);
    else if (index == 10 || index == 11)
        ShowPicture(3);
}

namespace {

// Any index other than 0 or 1 returns a single space.
QString chk_gm2_hint(int index) {
    if (index == 0)
        return QStringLiteral(
            "上限・下限値ともに直線補間で土圧を求めた場合は海底面の土圧と比較し大きい値を採用する");
    if (index == 1)
        return QStringLiteral("上限・下限値のうち下限が上限より小さくなる場合は下限に上限値を採用する");
    return QStringLiteral(" ");
}

}  // namespace

// Puts the check box's hint in the host's status bar on every move over it.
void DesignConditionsPage::chk_gm2_MouseMove(int index) {
    host().SetStatusText(chk_gm2_hint(index));
}

// The texts are compared exactly, so leaving one box never clears the other box's hint.
void DesignConditionsPage::chk_gm2_PointerLeft(int index) {
    // Only its own hint: a text that something else has put there since stays.
    if (host().StatusText() == chk_gm2_hint(index)) host().SetStatusText(QString());
}

}  // namespace kova
