/*
 * Edits the ground surface behind the wall on three sub-tabs: the choice of shape with the
 * collapse-angle option, the shape itself, and the surcharges. A straight surface is given by two
 * angles and fixed load fields. An arbitrary one is given by three grids (points, embankment
 * layers and load strips), whose rows live in rows_ between show and store. Show loads rows_ from
 * the design and fills the grids; each grid edit is read into a copy of rows_, checked cell by
 * cell, and then either taken or undone by refilling from rows_. Store writes rows_ and the fields
 * of the chosen shape back, and each shape has its own seabed-angle and seabed-load fields, which
 * show and focus loss keep equal.
 */
#include "kova_win/pages/ground_surface_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "design_record/input_limits.h"
#include "kova_win/design/user_prompt.h"
#include "kova_win/forms/controls.h"
#include "kova_win/forms/grid_control.h"
#include "kova_win/pages/ground_surface_pictures.h"

namespace kova {
namespace {

// Display pattern shared by the angle and load fields: at least one integer digit and three
// decimals.
constexpr const char* kFieldPattern = "###0.000";
// Positions and sizes are in twips, as SetTwips takes them; every frame shares this left edge and
// width.
constexpr int kFrameLeft = 90;
constexpr int kFrameWidth = 4080;
constexpr int kRowHeight = 255;

// Creates a titled group box, gives it the indexed control name it is passed and places it in
// twips.
QGroupBox* frame(const char* title, const QString& name, QWidget* parent, const TwipsRect& place) {
    auto* f = new QGroupBox(QString::fromUtf8(title), parent);
    f->setObjectName(name);
    SetTwips(f, place);
    return f;
}

// Every radio button made here is named opt_gm8(index), so only the four shape and collapse
// options use it.
QRadioButton* option(const char* text, int index, QWidget* parent, const TwipsRect& place) {
    auto* b = new QRadioButton(QString::fromUtf8(text), parent);
    b->setObjectName(QStringLiteral("opt_gm8(%1)").arg(index));
    SetTwips(b, place);
    return b;
}

GridControl* grid(const char* name, QWidget* parent, const TwipsRect& place) {
    auto* g = new GridControl(parent);
    g->setObjectName(name);
    SetTwips(g, place);
    return g;
}

// rows counts all grid rows, with the header row 0 included; the number of widths sets the column
// count, so headers must not outnumber widths.
struct GridLayout {
    int rows;
    std::initializer_list<int> widths;
    std::initializer_list<const char*> headers;
    int control_width;
    const char* key;
};

// Fills a grid as all three are filled: drawing off, emptied, shaped, headed, the rows set from their
// tab-separated texts, drawing on again.
template <class Row, class RowText>
void fill_grid(GridControl* g, const GridLayout& layout, const Row* rows, int count, RowText row_text) {
    g->setRedraw(false);
    g->clear();
    g->setRows(layout.rows);
    g->setCols(static_cast<int>(layout.widths.size()));
    int c = 0;
    for (int w : layout.widths) g->setColWidthTwips(c++, w);
    c = 0;
    for (const char* h : layout.headers) g->setTextMatrix(0, c++, QString::fromUtf8(h));
    g->setControlWidthTwips(layout.control_width);
    g->setKey(QString::fromUtf8(layout.key));
    // Numbered by their places, as the show numbers them: a row typed since the show has no number of
    // its own, and a refill after a refused cell shows it too.
    for (int r = 0; r < count; ++r) {
        // Works on a copy, so the stored rows keep their own numbers.
        Row numbered = rows[r];
        numbered.number = r + 1;
        // Row 0 holds the headers, so stored row r lands on grid row r + 1.
        g->setRowText(r + 1, QString::fromStdString(row_text(numbered)));
    }
    g->setRedraw(true);
}

template <std::size_t N>
void set_patterns(GridControl* g, const std::array<const char*, N>& patterns) {
    // Pattern k goes to column k + 1, which leaves the No. column 0 without a pattern.
    for (std::size_t k = 0; k < N; ++k) g->setColPattern(static_cast<int>(k) + 1, patterns[k]);
}

// Whether a typed cell of a grid row is refused (ShowTypedRefusal), given by its column and the limit of
// its value; the first refused one has its box.
bool refuses_any(UserPrompt& prompt, const GridControl* g, int row,
                 std::initializer_list<std::pair<int, std::optional<InputLimit>>> cells) {
    // The return stops at the first refused cell, so one edit shows at most one box.
    for (const auto& [column, limit] : cells)
        if (ShowTypedRefusal(prompt, g->textMatrix(row, column), limit)) return true;
    return false;
}

void set_visible(std::initializer_list<QWidget*> widgets, bool visible) {
    for (QWidget* w : widgets) w->setVisible(visible);
}

void set_enabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* w : widgets) w->setEnabled(enabled);
}

GridCell cells_of(const GridControl* g) {
    // As spelled, so that a number beyond the range of a double is refused, not taken as 0.
    return [g](int row, int column) { return SpelledNumber(g->textMatrix(row, column)); };
}

}  // namespace

// The tabs are built first because the wiring below dereferences the controls they create.
GroundSurfacePage::GroundSurfacePage(PageHost& host, QWidget* parent)
    : InputPage(host, 3, {QStringLiteral("地表面"), QStringLiteral("形状"), QStringLiteral("上載荷重")},
                parent) {
    BuildSurfaceTab();
    BuildShapeTab();
    BuildLoadTab();

    // All four options go to opt_gm8_Click; indices 2 and 3 only repaint there, and the collapse
    // choice reaches the design only at store.
    for (int i = 0; i < 4; ++i) OnClick(opt_gm8[i], [this, i] { opt_gm8_Click(i); });
    // Only fields 5 to 7 of txt_gm9 and 2 to 7 of txt_gm10 are created, so only these are wired.
    for (int i = 5; i <= 7; ++i) {
        NumberField(txt_gm9[i], nullptr, {}, {}, [this, i] { txt_gm9_LostFocus(i); });
        SetNumberShape(txt_gm9[i], {kNumberRoomLength, kFieldPattern});
    }
    for (int i = 2; i <= 7; ++i) {
        NumberField(txt_gm10[i], nullptr, {}, {}, [this, i] { txt_gm10_LostFocus(i); });
        SetNumberShape(txt_gm10[i], {kNumberRoomLength, kFieldPattern});
    }
    connect(Aflg_KJ, &GridControl::Edited, this, &GroundSurfacePage::Aflg_KJ_Edited);
    connect(Aflg_TJ, &GridControl::Edited, this, &GroundSurfacePage::Aflg_TJ_Edited);
    connect(Aflg_JK, &GridControl::Edited, this, &GroundSurfacePage::Aflg_JK_Edited);

    // The straight surface's controls until the first show chooses a shape.
    set_visible({fra_gm9[1], fra_gm9[2], txt_gm9[5], lbl_gm9[9], fra_gm10[1]}, false);
    // The collapse-angle choice only applies to an arbitrary surface.
    set_enabled({fra_gm8[1], opt_gm8[2], opt_gm8[3]}, false);
}

void GroundSurfacePage::BuildSurfaceTab() {
    QWidget* tab = sub_tab(0);
    fra_gm8[0] = frame("背面土の地表面形状", "fra_gm8(0)", tab, {kFrameLeft, 60, kFrameWidth, 660});
    // Options 0 and 1 sit in fra_gm8[0] and options 2 and 3 in fra_gm8[1]; auto-exclusive radio
    // buttons exclude only siblings, so these form two independent choices.
    opt_gm8[0] = option("直線形状", 0, fra_gm8[0], {240, 300, 1560, kRowHeight});
    opt_gm8[1] = option("任意形状", 1, fra_gm8[0], {1920, 300, 1560, kRowHeight});
    fra_gm8[1] = frame("盛土形状内の崩壊角", "fra_gm8(1)", tab, {kFrameLeft, 840, kFrameWidth, 900});
    opt_gm8[2] = option("第１層の崩壊角を使用", 2, fra_gm8[1], {240, 270, 3600, kRowHeight});
    opt_gm8[3] = option("90度（直上がり）を使用", 3, fra_gm8[1], {240, 570, 3600, kRowHeight});
    Image1 = new GroundSurfacePicture(GroundSurfacePicture::kShapes, tab);
    Image1->setObjectName("Image1");
    SetTwips(Image1, {kFrameLeft, 1890, kFrameWidth, 2400});
}

void GroundSurfacePage::BuildShapeTab() {
    QWidget* tab = sub_tab(1);
    fra_gm9[0] = frame("傾斜角（度）", "fra_gm9(0)", tab, {kFrameLeft, 60, kFrameWidth, 1020});
    Caption(fra_gm9[0], QStringLiteral("地表面傾斜角"), {240, 330, 1800, kRowHeight});
    txt_gm9[6] = NumberEntry(fra_gm9[0], "txt_gm9(6)", {2400, 300, 1080, 300});
    Caption(fra_gm9[0], QStringLiteral("海底面傾斜角"), {240, 690, 1800, kRowHeight});
    txt_gm9[7] = NumberEntry(fra_gm9[0], "txt_gm9(7)", {2400, 660, 1080, 300});
    Image4 = new GroundSurfacePicture(GroundSurfacePicture::kAngleSigns, tab);
    Image4->setObjectName("Image4");
    SetTwips(Image4, {kFrameLeft, 1200, kFrameWidth, 3000});

    // Same place as fra_gm9[0]; the shape choice shows one or the other.
    fra_gm9[1] = frame("任意", "fra_gm9(1)", tab, {kFrameLeft, 60, kFrameWidth, 3300});
    Aflg_KJ = grid("Aflg_KJ", fra_gm9[1], {120, 270, 3250, 2910});
    set_patterns(Aflg_KJ, kGroundPointPatterns);
    fra_gm9[2] =
        frame("盛土層の単位体積重量 （kN/m3）", "fra_gm9(2)", tab, {kFrameLeft, 3420, kFrameWidth, 1740});
    Aflg_TJ = grid("Aflg_TJ", fra_gm9[2], {120, 270, 3650, 1380});
    set_patterns(Aflg_TJ, kEmbankmentPatterns);
    lbl_gm9[9] = Caption(tab, QStringLiteral("海底面傾斜角 （度）"), {210, 5280, 2100, kRowHeight});
    lbl_gm9[9]->setObjectName("lbl_gm9(9)");
    txt_gm9[5] = NumberEntry(tab, "txt_gm9(5)", {2490, 5250, 1080, 300});
}

void GroundSurfacePage::BuildLoadTab() {
    QWidget* tab = sub_tab(2);
    fra_gm10[0] = frame("地表面の上載荷重（kN/m2）", "fra_gm10(0)", tab, {kFrameLeft, 60, kFrameWidth, 1020});
    fra_gm10[2] =
        frame("海底面の上載荷重（kN/m2）", "fra_gm10(2)", tab, {kFrameLeft, 1200, kFrameWidth, 1020});
    for (int k : {0, 2}) {
        Caption(fra_gm10[k], QStringLiteral("常時"), {240, 330, 900, kRowHeight});
        Caption(fra_gm10[k], QStringLiteral("地震時"), {240, 690, 900, kRowHeight});
    }
    // Fields 4 and 5 hold the surface surcharge and 6 and 7 the seabed surcharge of a straight
    // surface; 2 and 3 below are the seabed surcharge of an arbitrary one.
    txt_gm10[4] = NumberEntry(fra_gm10[0], "txt_gm10(4)", {1200, 300, 1080, 300});
    txt_gm10[5] = NumberEntry(fra_gm10[0], "txt_gm10(5)", {1200, 660, 1080, 300});
    txt_gm10[6] = NumberEntry(fra_gm10[2], "txt_gm10(6)", {1200, 300, 1080, 300});
    txt_gm10[7] = NumberEntry(fra_gm10[2], "txt_gm10(7)", {1200, 660, 1080, 300});

    // A frame without a border shows no caption; the caption stays its name.
    fra_gm10[1] = new QWidget(tab);
    fra_gm10[1]->setObjectName("fra_gm10(1)");
    fra_gm10[1]->setWindowTitle(QStringLiteral("上載荷重（kN/m2）"));
    SetTwips(fra_gm10[1], {kFrameLeft, 60, kFrameWidth, 3720});
    QWidget* f = fra_gm10[1];
    Caption(f, QStringLiteral("地表面"), {60, 0, 1500, kRowHeight});
    QLabel* range = Caption(f, QStringLiteral("作用範囲（m）"), {60 + 500, 270, 1600, kRowHeight});
    range->setAlignment(Qt::AlignCenter);
    QLabel* load = Caption(f, QStringLiteral("上載荷重（kN/m2）"), {60 + 2100, 270, 1600, kRowHeight});
    load->setAlignment(Qt::AlignCenter);
    Aflg_JK = grid("Aflg_JK", f, {60, 540, 3780, 2010});
    set_patterns(Aflg_JK, kSurchargePatterns);
    Caption(f, QStringLiteral("海底面"), {60, 2670, 1500, kRowHeight});
    Caption(f, QStringLiteral("常時"), {300, 3030, 900, kRowHeight});
    txt_gm10[2] = NumberEntry(f, "txt_gm10(2)", {1200, 3000, 1080, 300});
    Caption(f, QStringLiteral("地震時"), {300, 3390, 900, kRowHeight});
    txt_gm10[3] = NumberEntry(f, "txt_gm10(3)", {1200, 3360, 1080, 300});

    Image2 = new GroundSurfacePicture(GroundSurfacePicture::kSurcharges, tab);
    Image2->setObjectName("Image2");
    SetTwips(Image2, {kFrameLeft, 3900, kFrameWidth, 2340});
}

void GroundSurfacePage::ShowGroundSurfacePage() {
    DesignData& d = design();
    // Any nonzero grd_arb counts as arbitrary.
    const bool arbitrary = d.grd_arb != 0;
    SetValue(opt_gm8[arbitrary ? 1 : 0], true);
    set_visible({fra_gm9[0], fra_gm10[0]}, !arbitrary);
    set_visible({fra_gm9[1], fra_gm9[2], fra_gm10[1]}, arbitrary);
    set_enabled({opt_gm8[2], opt_gm8[3]}, arbitrary);
    // A nonzero collapse_opt selects the 90-degree option, the inverse of the mapping in store.
    SetValue(opt_gm8[d.collapse_opt != 0 ? 3 : 2], true);

    // The seabed angle goes into both the arbitrary field (5) and the straight one (7), so either
    // shape shows the stored value.
    txt_gm9[5]->setText(FieldText(d.seabed_angle, kFieldPattern));
    txt_gm9[7]->setText(FieldText(d.seabed_angle, kFieldPattern));
    txt_gm9[6]->setText(FieldText(d.surf_angle, kFieldPattern));
    txt_gm10[4]->setText(FieldText(d.surf_load[kNormalCase], kFieldPattern));
    txt_gm10[5]->setText(FieldText(d.surf_load[kSeismicCase], kFieldPattern));

    // rows_ must be loaded before the grids are filled from it.
    LoadGroundSurfaceRows(d, rows_);
    FillPointGrid();
    FillLayerGrid();
    FillStripGrid();

    // Each case's seabed surcharge fills both its arbitrary field and its straight field, matching
    // the mirroring in txt_gm10_LostFocus.
    for (int i : {2, 6}) txt_gm10[i]->setText(FieldText(d.seabed_load[kNormalCase], "0.000"));
    for (int i : {3, 7}) txt_gm10[i]->setText(FieldText(d.seabed_load[kSeismicCase], "0.000"));
}

void GroundSurfacePage::StoreGroundSurfacePage() {
    DesignData& d = design();
    const bool straight = opt_gm8[0]->isChecked();
    d.grd_arb = straight ? 0 : 1;
    d.collapse_opt = opt_gm8[2]->isChecked() ? 0 : 1;
    // The grid rows are stored whichever shape is chosen, and the surface angle and surface
    // surcharge are always read from the straight fields.
    StoreGroundSurfaceRows(rows_, d);
    d.surf_angle = ReadNumber(txt_gm9[6]);
    // grd_arb was set just above, so this reads field 5 for an arbitrary surface and field 7 for a
    // straight one.
    d.seabed_angle = ReadNumber(txt_gm9[d.grd_arb == 1 ? 5 : 7]);
    d.surf_load[kNormalCase] = ReadNumber(txt_gm10[4]);
    d.surf_load[kSeismicCase] = ReadNumber(txt_gm10[5]);
    // For example, a straight surface takes the normal seabed surcharge from field 6 and an
    // arbitrary one from field 2; focus loss keeps the two equal.
    d.seabed_load[kNormalCase] = ReadNumber(txt_gm10[straight ? 6 : 2]);
    d.seabed_load[kSeismicCase] = ReadNumber(txt_gm10[straight ? 7 : 3]);
}

void GroundSurfacePage::FillPointGrid() {
    // 81 grid rows (header included), three columns of 500, 1200 and 1200 twips.
    fill_grid(Aflg_KJ, {81, {500, 1200, 1200}, {"No.", "X座標", "Y座標"}, 3250, "ZAHYO1"},
              rows_.kj_row.data(), rows_.kj_cnt, GroundPointRowText);
}

void GroundSurfacePage::FillLayerGrid() {
    fill_grid(Aflg_TJ,
              {4, {500, 1000, 1000, 1000}, {"No.", "層上限(m)", "空中重量", "水中重量"}, 3650, "ZAHYO2"},
              rows_.tj_row.data(), rows_.tj_cnt, EmbankmentRowText);
}

void GroundSurfacePage::FillStripGrid() {
    fill_grid(Aflg_JK,
              {6, {500, 800, 800, 800, 800}, {"No.", "Xmin", "Xmax", "常時", "地震時"}, 3780, "ZAHYO3"},
              rows_.jk_row.data(), rows_.jk_cnt, SurchargeRowText);
}

void GroundSurfacePage::opt_gm8_Click(int index) {
    // The shape choice is written to the design at once, unlike the collapse choice; indices 2 and
    // 3 skip this block.
    if (index == 0 || index == 1) {
        const bool arbitrary = index == 1;
        // The straight side also hides its picture and the seabed-surcharge frame, and the
        // arbitrary side shows its own seabed-angle field and caption.
        set_visible({fra_gm9[0], fra_gm10[0], fra_gm10[2], Image4}, !arbitrary);
        set_visible({fra_gm9[1], fra_gm9[2], fra_gm10[1], txt_gm9[5], lbl_gm9[9]}, arbitrary);
        design().grd_arb = arbitrary ? 1 : 0;
        set_enabled({opt_gm8[2], opt_gm8[3], fra_gm8[1]}, arbitrary);
    }
    // Runs for every index, so a collapse-option click also repaints.
    host().ViewAll();
}

// A number far beyond any design quantity is not taken, in any grid, nor a comma between digits: a box
// says why, and the rows stand as they were (a project holding one could not be opened again).
void GroundSurfacePage::Aflg_KJ_Edited() {
    // The grid is read into a copy, so a refusal leaves rows_ as it was and the refill discards
    // what was typed.
    GroundSurfaceRows read = rows_;
    ReadGroundPointRows(Aflg_KJ->lastUsedRow(), cells_of(Aflg_KJ), read);
    for (int i = 0; i < read.kj_cnt; ++i) {
        // Columns 1 and 2 (X, Y) carry no limit; only the typed-form check of ShowTypedRefusal
        // applies.
        if (refuses_any(host().prompt(), Aflg_KJ, i + 1, {{1, std::nullopt}, {2, std::nullopt}})) {
            FillPointGrid();
            return;
        }
    }
    rows_ = read;
    // Only an accepted point edit repaints the section view.
    host().RepaintSection();
}

// A refused unit weight is not taken: a box says why, and the rows stand as they were.
void GroundSurfacePage::Aflg_TJ_Edited() {
    GroundSurfaceRows read = rows_;
    ReadEmbankmentRows(Aflg_TJ->lastUsedRow(), cells_of(Aflg_TJ), read);
    for (int i = 0; i < read.tj_cnt; ++i) {
        // Every row is checked against the limits of embankment layer 0; column 1, the layer top,
        // has no limit.
        const auto& layer = design().emb_layer[0];
        if (refuses_any(host().prompt(), Aflg_TJ, i + 1,
                        {{1, std::nullopt},
                         {2, condition_item_limit(design(), &layer[kEmbGamma])},
                         {3, condition_item_limit(design(), &layer[kEmbGammaSub])}})) {
            FillLayerGrid();
            return;
        }
    }
    rows_ = read;
}

void GroundSurfacePage::Aflg_JK_Edited() {
    GroundSurfaceRows read = rows_;
    ReadSurchargeRows(Aflg_JK->lastUsedRow(), cells_of(Aflg_JK), read);
    for (int i = 0; i < read.jk_cnt; ++i) {
        // All four columns (Xmin, Xmax, normal, seismic) are checked with no limit.
        if (refuses_any(host().prompt(), Aflg_JK, i + 1,
                        {{1, std::nullopt}, {2, std::nullopt}, {3, std::nullopt}, {4, std::nullopt}})) {
            FillStripGrid();
            return;
        }
    }
    rows_ = read;
}

void GroundSurfacePage::txt_gm9_LostFocus(int index) {
    // Only fields 5 to 7 exist.
    if (index >= 5 && index <= 7) ReformatField(txt_gm9[index], kFieldPattern);
}

void GroundSurfacePage::txt_gm10_LostFocus(int index) {
    // Fields outside 2 to 7 are not created.
    if (index < 2 || index > 7) return;
    // The text is formatted before it is copied, so the paired field gets the formatted text.
    ReformatField(txt_gm10[index], kFieldPattern);
    // 2 pairs with 6 and 3 with 7. For example, typing 5 into field 2 leaves "5.000" in both 2 and
    // 6, so the field store reads, whichever shape is chosen, holds the same value.
    if (index == 2 || index == 3) txt_gm10[index + 4]->setText(txt_gm10[index]->text());
    if (index == 6 || index == 7) txt_gm10[index - 4]->setText(txt_gm10[index]->text());
}

}  // namespace kova
