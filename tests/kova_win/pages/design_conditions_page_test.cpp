// The design-conditions page inside the main window: what it shows and stores, its option handlers,
// the seismic product, the packing of the external forces and the hints of the seismic options.

#include "kova_win/pages/design_conditions_page.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "design_record/design_items.h"
#include "kova_win/design/design_files.h"
#include "kova_win/pages/design_conditions_pictures.h"
#include "kova_win/pages/external_force_rows.h"
#include "tests/kova_win/mainwin/main_window_test_kit.h"

namespace kova::test {
namespace {

// Sends a focus-out event straight to the field, as Qt does when focus moves away, so the page's
// leave handlers run synchronously without any window holding focus.
void leave(QLineEdit* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(box, &out);
}

// Each test starts from a loaded main window. load() must succeed before the page pointer is taken
// from the form, and d() is the design that this page shows and stores.
class DesignConditionsPageTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(load());
        page = form->design_conditions_page;
    }
    // Show then store with no edit between them, the round trip that must leave the design
    // unchanged.
    void show_and_store() {
        page->ShowDesignConditionsPage();
        page->StoreDesignConditionsPage();
    }
    DesignData& d() { return form->design(); }
    DesignConditionsPage* page = nullptr;
};

// A project holding every item of the page, some with more decimals than their fields show.
void conditions_project(DesignData& d) {
    // Every item set here differs from the defaults, and several carry more decimals than their
    // fields print (1.2346, 600.123, 35.0004), so any rounding on the round trip would show in the
    // written file.
    d.project_name = "港湾 改良 検討";
    d.seismic_sw = 2;
    d.improve_type = kova::kTangentCircles;
    d.improve_ratio = 78.26;
    d.tide_level = {1.2346, -0.5, 0.75};
    d.coh_datum = -3.25;
    d.clay_formula = 1;
    d.safety_fs[kNormalCase] = {1.234, 1.2, 2.5, 1.2};
    d.safety_fs[kSeismicCase] = {1.0, 1.1, 1.56, 1.0};
    d.allow_stress[kAllowCompressive] = {600.123, 900};
    d.allow_stress[kAllowShear] = {300, 450};
    d.allow_stress[kDesignStrength] = {1234.567, 1850.004};
    d.seismic_opt = {1, 2, 1, 1, 1, 3, 0, 1};
    d.seismic_coef.design_ep = 0.154;
    d.seismic_coef.apparent = 0.256;
    d.seismic_coef.design_inertia = 0.1;
    d.seismic_coef.regional = {0.15, 0.12};
    d.seismic_coef.ground_type = {1.24, 0.8};
    d.seismic_coef.importance = {1.0, 1.2};
    d.liquefy_coef = 0.74;
    d.liquefy_opt = 2;
    // The second normal row is left empty and the first seismic row holds a name only, so the
    // page's packing has to move rows. The counts 2 and 1 already match the rows that hold a
    // force.
    d.ext_force[kNormalCase][0] = {"岸壁荷重", 12.5, 0, 1, 2};
    d.ext_force[kNormalCase][2] = {"係船柱", 0, 35.0004, 3, 4};
    d.ext_force[kSeismicCase][0] = {"名称のみ", 0, 0, 5, 6};
    d.ext_force[kSeismicCase][1] = {"地震荷重", 1.2344, -2, 7, 8};
    d.force_cnt = {2, 1};
    d.top_load[0] = {0, 999, 10, 5};
    d.top_load[1] = {1.5, 2.5, 20.0006, 0};
    d.top_load[3] = {7, 8, 9, 10};  // beyond the rows of the page
    d.top_load_sw = 1;
    d.check_pt[kNormalCase] = {1, 2, 3.5, 15.25, 100.1234, 7};
    d.check_pt[kSeismicCase] = {1, 2, 4, -5.0004, 200, 8};
    d.dyn_water = {12.3456, -4};
}

TEST_F(DesignConditionsPageTest, TheDefaultDesignShowsAndStoresUnchanged) {
    // The stored dispersion angle 0 shows as 30.000 in both fields, since the fields hold the
    // stored value plus 30.
    const auto before = std::make_unique<DesignData>(d());
    show_and_store();
    EXPECT_TRUE(*before == d());
    EXPECT_EQ(page->txt_gm1[20]->text(), QStringLiteral("10.100"));
    EXPECT_EQ(page->txt_gm1[12]->text(), QStringLiteral("1.2"));
    EXPECT_EQ(page->txt_gm1[1]->text(), QStringLiteral("600.00"));
    EXPECT_EQ(page->txt_gm21[4]->text(), QStringLiteral("30.000"));  // dispersion element 0
    EXPECT_EQ(page->txt_gm21[5]->text(), QStringLiteral("30.000"));
    EXPECT_TRUE(page->chk_gm20->isChecked());  // top_load_sw 0: the surcharge is considered
}

TEST_F(DesignConditionsPageTest, AProjectChangesOnlyWhereTheForcesArePacked) {
    // The project is written once as the reference quay files, then read into the window's design.
    // This page alone shows and stores it, and the design is written again under the EDT set. The
    // two writes must differ only in the lines the force packing touches.
    auto project = new_design(folder.path());
    conditions_project(*project);
    int status = 1;
    RecordingPrompt quiet;
    WriteDesignFiles(*project, (folder / "quay").string(), 0, status, quiet);
    ASSERT_EQ(status, 0);
    std::vector<std::string> expected = file_lines(folder / "quay.MSJ");
    ASSERT_EQ(expected.size(), 521u);

    // The page alone shows and stores the project; the other pages have items of their own.
    ReadProjectFiles(d(), (folder / "quay").string(), svc.prompt);
    ASSERT_TRUE(svc.prompt.boxes.empty());
    page->ShowDesignConditionsPage();
    // With tangent circles the first stress field holds the design strength, and the shear field
    // txt_gm1[3] is hidden.
    EXPECT_EQ(page->txt_gm1[1]->text(), QStringLiteral("1234.567"));  // tangent circles: the strength
    EXPECT_FALSE(ShownFlag(page->txt_gm1[3]));
    page->StoreDesignConditionsPage();
    WriteDesignFiles(d(), "EDT", 1, status, svc.prompt);
    ASSERT_EQ(status, 0);

    // Lines by number, 1-based: the external forces packed. The values with more decimals than their
    // fields' patterns are shown whole and stored back as they were.
    const std::pair<int, const char*> changed[] = {
        {162, "係船柱"},   {163, "0"},     {164, "35.0004"}, {165, "3"}, {166, "4"}, {167, "     "},
        {168, "0"},        {169, "0"},     {170, "0"},       {171, "0"}, {172, "地震荷重"},
        {173, "1.2344"},   {174, "-2"},    {175, "7"},       {176, "8"}, {177, "     "},
        {178, "0"},        {179, "0"},     {180, "0"},       {181, "0"}};
    for (auto [line, text] : changed) expected[line - 1] = text;
    // Unchanged by the page: the counts, the first normal row, the compressive and shear stresses.
    EXPECT_EQ(expected[73], "2");
    EXPECT_EQ(expected[74], "1");
    EXPECT_EQ(expected[156], "岸壁荷重");
    EXPECT_EQ(expected[16], "600.123,900");
    const std::vector<std::string> edt = file_lines(folder / "KOVAJKN.EDT");
    ASSERT_EQ(edt.size(), expected.size());
    for (std::size_t i = 0; i < edt.size(); ++i) EXPECT_EQ(edt[i], expected[i]) << "line " << i + 1;
    // The raw bytes must also equal the expected lines encoded by cp932_file, and the block file
    // must be reproduced byte for byte.
    EXPECT_EQ(read_bytes(folder / "KOVAJKN.EDT"), cp932_file(expected));
    EXPECT_EQ(read_bytes(folder / "KOVABLK.EDT"), read_bytes(folder / "quay.MBJ"));
}

TEST_F(DesignConditionsPageTest, EveryOptionGroupMapsToItsStoredValue) {
    // Each case names a stored item, its setter and getter, and the button that each stored value
    // checks.
    struct Case {
        const char* what;
        std::function<void(DesignData&, int)> set;
        std::function<int(const DesignData&)> get;
        std::vector<std::pair<int, QAbstractButton*>> value_button;
    };
    auto* p = page;
    const std::vector<Case> cases = {
        {"improve_type",
         [](DesignData& x, int v) { x.improve_type = v; },
         [](const DesignData& x) { return x.improve_type; },
         {{0, p->opt_gm1[0]}, {1, p->opt_gm1[1]}, {2, p->opt_gm1[4]}, {3, p->opt_gm1[5]}}},
        {"clay_formula",
         [](DesignData& x, int v) { x.clay_formula = v; },
         [](const DesignData& x) { return x.clay_formula; },
         {{0, p->opt_gm1[2]}, {1, p->opt_gm1[3]}}},
        {"seismic_opt(0)",
         [](DesignData& x, int v) { x.seismic_opt[kSeismicCoefMode] = v; },
         [](const DesignData& x) { return x.seismic_opt[kSeismicCoefMode]; },
         {{0, p->opt_gm2[0]}, {1, p->opt_gm2[1]}}},
        {"seismic_opt(1)",
         [](DesignData& x, int v) { x.seismic_opt[kApparentSeismicMethod] = v; },
         [](const DesignData& x) { return x.seismic_opt[kApparentSeismicMethod]; },
         {{0, p->opt_gm2[2]}, {1, p->opt_gm2[3]}, {2, p->opt_gm2[4]}, {3, p->opt_gm2[5]}}},
        {"seismic_opt(3)",
         [](DesignData& x, int v) { x.seismic_opt[kRwlCoefficientOption] = v; },
         [](const DesignData& x) { return x.seismic_opt[kRwlCoefficientOption]; },
         {{0, p->opt_gm2[8]}, {1, p->opt_gm2[9]}}},
        {"seismic_opt(4)",
         [](DesignData& x, int v) { x.seismic_opt[kClayFormulaChoice] = v; },
         [](const DesignData& x) { return x.seismic_opt[kClayFormulaChoice]; },
         {{0, p->opt_gm2[10]}, {1, p->opt_gm2[11]}}},
        {"seismic_opt(5)",
         [](DesignData& x, int v) { x.seismic_opt[kClayZoneMethod] = v; },
         [](const DesignData& x) { return x.seismic_opt[kClayZoneMethod]; },
         {{0, p->opt_gm2[12]}, {1, p->opt_gm2[13]}, {2, p->opt_gm2[6]}, {3, p->opt_gm2[7]}}},
        {"seismic_opt(6)",
         [](DesignData& x, int v) { x.seismic_opt[kClayTopComparison] = v; },
         [](const DesignData& x) { return x.seismic_opt[kClayTopComparison]; },
         {{1, p->chk_gm2[0]}}},
        {"seismic_opt(7)",
         [](DesignData& x, int v) { x.seismic_opt[kClayDeepComparison] = v; },
         [](const DesignData& x) { return x.seismic_opt[kClayDeepComparison]; },
         {{1, p->chk_gm2[1]}}},
        {"seismic_sw",
         [](DesignData& x, int v) { x.seismic_sw = v; },
         [](const DesignData& x) { return x.seismic_sw; },
         {{2, p->chk_gm1}}},
        {"top_load_sw",
         [](DesignData& x, int v) { x.top_load_sw = v; },
         [](const DesignData& x) { return x.top_load_sw; },
         {{0, p->chk_gm20}}},
    };
    // Writing -7 after the show means the store cannot pass the old value through; what it writes
    // must come from the checked button.
    for (const Case& c : cases) {
        for (auto [value, button] : c.value_button) {
            c.set(d(), value);
            page->ShowDesignConditionsPage();
            EXPECT_TRUE(button->isChecked()) << c.what << " " << value;
            c.set(d(), -7);
            page->StoreDesignConditionsPage();
            EXPECT_EQ(c.get(d()), value) << c.what;
        }
    }
    // The check boxes store their other value when they are cleared.
    for (auto [box, item, cleared] : {std::tuple{p->chk_gm2[0], &DesignData::seismic_opt, 6},
                                      std::tuple{p->chk_gm2[1], &DesignData::seismic_opt, 7}}) {
        // A cleared comparison box stores 0 in its slot of seismic_opt.
        SetValue(box, false);
        page->StoreDesignConditionsPage();
        EXPECT_EQ((d().*item)[cleared], 0);
    }
    // Clearing chk_gm1 stores seismic_sw 0, while chk_gm20 works the other way round: clearing it
    // stores top_load_sw 1.
    SetValue(p->chk_gm1, false);
    SetValue(p->chk_gm20, false);
    page->StoreDesignConditionsPage();
    EXPECT_EQ(d().seismic_sw, 0);
    EXPECT_EQ(d().top_load_sw, 1);
    d().seismic_sw = 1;  // any value but 0 is a seismic case; it is stored as 2
    show_and_store();
    EXPECT_EQ(d().seismic_sw, 2);

    // liquefy_opt from the two boxes; "無条件に無視" alone counts for nothing.
    for (auto [first, second, stored] : {std::tuple{false, false, 0}, std::tuple{true, false, 1},
                                         std::tuple{true, true, 2}, std::tuple{false, true, 0}}) {
        // The first box alone gives 1 and both give 2, while the second without the first gives 0.
        SetValue(page->chk_gm1_1, first);
        SetValue(page->chk_gm1_2, second);
        page->StoreDesignConditionsPage();
        EXPECT_EQ(d().liquefy_opt, stored) << first << second;
    }
    // Each stored code shows on the boxes and is stored back unchanged.
    for (int v : {0, 1, 2}) {
        d().liquefy_opt = v;
        show_and_store();
        EXPECT_EQ(d().liquefy_opt, v);
    }
}

TEST_F(DesignConditionsPageTest, ACodeOutOfRangeKeepsTheButtonChosenBefore) {
    // A code outside a group's buttons leaves the previously checked button in place, and the
    // store writes that button's value. improve_type 9 keeps tangent circles (2) from the first
    // show, and both seismic options fall back to the start-up buttons, 0.
    d().improve_type = kova::kTangentCircles;
    d().allow_stress[kAllowCompressive] = {610, 910};
    d().allow_stress[kDesignStrength] = {2000, 2500};
    page->ShowDesignConditionsPage();
    d().improve_type = 9;  // a hand-edited file
    d().seismic_opt[kApparentSeismicMethod] = 7;
    d().seismic_opt[kClayZoneMethod] = -1;
    page->ShowDesignConditionsPage();
    EXPECT_TRUE(page->opt_gm1[4]->isChecked());
    // The fields stand for the strength the labels name, so the store does not mix the pairs.
    EXPECT_EQ(page->txt_gm1[1]->text(), QStringLiteral("2000.00"));
    page->StoreDesignConditionsPage();
    EXPECT_EQ(d().improve_type, 2);
    EXPECT_EQ(d().allow_stress[kDesignStrength][kNormalCase], 2000);
    EXPECT_EQ(d().allow_stress[kAllowCompressive][kNormalCase], 610);
    EXPECT_EQ(d().seismic_opt[kApparentSeismicMethod], 0);  // the default buttons chosen at start-up
    EXPECT_EQ(d().seismic_opt[kClayZoneMethod], 0);
}

// Choosing a shape through SetValue refills the stress fields from the design, discarding the
// typed 111 and 222. It also retitles the frame and labels, and for the strength shape hides the
// shear label and field.
TEST_F(DesignConditionsPageTest, TheShapeRefillsTheStressFieldsFromTheDesign) {
    d().allow_stress[kAllowCompressive] = {600, 900};
    d().allow_stress[kAllowShear] = {300, 450};
    d().allow_stress[kDesignStrength] = {1800, 2700};
    page->ShowDesignConditionsPage();
    page->txt_gm1[1]->setText(QStringLiteral("111"));
    page->txt_gm1[3]->setText(QStringLiteral("222"));
    SetValue(page->opt_gm1[4], true);
    EXPECT_EQ(page->fra_gm1[2]->title(), QStringLiteral("設計基準強度（kN/m2）"));
    EXPECT_EQ(page->lbl_gm1[1]->caption(), QStringLiteral("設計基準強度"));
    EXPECT_FALSE(ShownFlag(page->lbl_gm1[2]));
    EXPECT_FALSE(ShownFlag(page->txt_gm1[4]));
    EXPECT_EQ(page->txt_gm1[1]->text(), QStringLiteral("1800.00"));
    EXPECT_EQ(page->txt_gm1[2]->text(), QStringLiteral("2700.00"));
    page->txt_gm1[2]->setText(QStringLiteral("2750"));
    // The store writes only the pair the shape names, so editing the seismic strength leaves the
    // compressive and shear stresses as they were.
    page->StoreDesignConditionsPage();
    EXPECT_EQ(d().improve_type, 2);
    EXPECT_EQ(d().allow_stress[kDesignStrength][kSeismicCase], 2750);
    EXPECT_EQ(d().allow_stress[kAllowCompressive][kSeismicCase],
              900);  // compressive and shear keep their values
    EXPECT_EQ(d().allow_stress[kAllowShear][kNormalCase], 300);

    SetValue(page->opt_gm1[5], true);  // grid: the stored allowable stresses again
    EXPECT_EQ(page->fra_gm1[2]->title(), QStringLiteral("許容応力度（kN/m2）"));
    EXPECT_EQ(page->lbl_gm1[1]->caption(), QStringLiteral("許容圧縮応力度"));
    EXPECT_TRUE(ShownFlag(page->txt_gm1[3]));
    EXPECT_EQ(page->txt_gm1[1]->text(), QStringLiteral("600.00"));
    EXPECT_EQ(page->txt_gm1[3]->text(), QStringLiteral("300.00"));
    // txt_gm1[4] is the seismic shear field. 460 is stored there, while the design strength keeps
    // the 2750 stored earlier.
    page->txt_gm1[4]->setText(QStringLiteral("460"));
    page->StoreDesignConditionsPage();
    EXPECT_EQ(d().improve_type, 3);
    EXPECT_EQ(d().allow_stress[kAllowShear][kSeismicCase], 460);
    EXPECT_EQ(d().allow_stress[kDesignStrength][kSeismicCase], 2750);
}

TEST_F(DesignConditionsPageTest, TheSeismicProductFollowsEveryFactorChange) {
    // In the coefficient mode, each edit of t[0], t[1] or t[2] recomputes t[3] as their product,
    // printed with two decimals. Edits of t[6] to t[8] likewise give t[4].
    auto& t = page->txt_gm2;
    SetValue(page->opt_gm2[1], true);  // 係数より計算: does not recompute by itself
    EXPECT_EQ(t[3]->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(t[0]->isEnabled());
    EXPECT_FALSE(t[3]->isEnabled());
    t[0]->setText(QStringLiteral("0.15"));
    t[1]->setText(QStringLiteral("1.2"));
    EXPECT_EQ(t[3]->text(), QStringLiteral("0.00"));  // importance still 0
    t[2]->setText(QStringLiteral("1.5"));
    EXPECT_EQ(t[3]->text(), QStringLiteral("0.27"));  // 0.15 × 1.2 × 1.5
    t[0]->setText(QStringLiteral("0.2"));
    EXPECT_EQ(t[3]->text(), QStringLiteral("0.36"));
    t[6]->setText(QStringLiteral("0.1"));
    t[7]->setText(QStringLiteral("1.0"));
    t[8]->setText(QStringLiteral("1.2"));
    EXPECT_EQ(t[4]->text(), QStringLiteral("0.12"));
    EXPECT_EQ(t[3]->text(), QStringLiteral("0.36"));  // inertia factors leave the earth pressure alone

    // Direct input: the factors are disabled but stored as they stand; a typed coefficient stays.
    SetValue(page->opt_gm2[0], true);
    EXPECT_FALSE(t[0]->isEnabled());
    EXPECT_TRUE(t[3]->isEnabled());
    t[3]->setText(QStringLiteral("0.2"));
    page->StoreDesignConditionsPage();
    EXPECT_EQ(d().seismic_opt[kSeismicCoefMode], kSeismicCoefEntered);
    EXPECT_EQ(d().seismic_coef.design_ep, 0.2);
    EXPECT_EQ(d().seismic_coef.regional[kForEarthPressure], 0.2);
    EXPECT_EQ(d().seismic_coef.importance[kForInertia], 1.2);
    EXPECT_EQ(d().seismic_coef.design_inertia, 0.12);

    // Shown from the design: the stored coefficient, not the product of its factors.
    d().seismic_coef.design_ep = 0.18;
    page->ShowDesignConditionsPage();
    EXPECT_EQ(t[3]->text(), QStringLiteral("0.18"));

    // The apparent coefficient is typed only with its "直接入力".
    SetValue(page->opt_gm2[3], true);
    EXPECT_FALSE(t[5]->isEnabled());
    SetValue(page->opt_gm2[2], true);
    EXPECT_TRUE(t[5]->isEnabled());
}

TEST_F(DesignConditionsPageTest, AForceTypedOnlyInRowThreeReachesTheEnginesAsTheFirstRow) {
    // Each force row has five fields, with normal rows in t[0] to t[14] and seismic rows from
    // t[15]. A row is kept only if one of its two force values is nonzero. The second normal row
    // has only a name and a coordinate, so the trimmed third row becomes the only normal row.
    auto& t = page->txt_gm19;
    t[5]->setText(QStringLiteral("名前だけ"));  // normal row 2: a name, no force
    t[8]->setText(QStringLiteral("3"));
    t[10]->setText(QStringLiteral(" 岸壁荷重 "));  // normal row 3
    t[11]->setText(QStringLiteral("12.5"));
    t[13]->setText(QStringLiteral("1"));
    t[14]->setText(QStringLiteral("-2"));
    t[22]->setText(QStringLiteral("-4"));  // seismic row 2: a horizontal force only
    page->StoreDesignConditionsPage();
    EXPECT_EQ(d().force_cnt[kNormalCase], 1);
    EXPECT_EQ(d().force_cnt[kSeismicCase], 1);
    EXPECT_EQ(d().ext_force[kNormalCase][0], (ExternalForceRow{"岸壁荷重", 12.5, 0, 1, -2}));
    EXPECT_EQ(d().ext_force[kNormalCase][1], ExternalForceRow{});
    EXPECT_EQ(d().ext_force[kNormalCase][2], ExternalForceRow{});
    EXPECT_EQ(d().ext_force[kSeismicCase][0], (ExternalForceRow{"", 0, -4, 0, 0}));

    int status = -1;
    WriteDesignFiles(d(), "CAL", 1, status, svc.prompt);  // as the run writes them
    ASSERT_EQ(status, 0);
    const std::vector<std::string> cal = file_lines(folder / "KOVAJKN.CAL");
    ASSERT_GE(cal.size(), 177u);
    EXPECT_EQ(cal[73], "1");  // line 74: the normal rows the engines take
    EXPECT_EQ(cal[74], "1");
    // From index 156 the file holds the three normal rows and then the first seismic row, five
    // lines each.
    const std::vector<std::string> first_rows(cal.begin() + 156, cal.begin() + 176);
    EXPECT_EQ(first_rows,
              (std::vector<std::string>{"岸壁荷重", "12.5", "0", "1", "-2", "     ", "0", "0",  "0", "0",
                                        "     ",    "0",    "0", "0", "0",  "     ", "0", "-4", "0", "0"}));
}

// PackExternalForceRows keeps, in order, the rows whose first or second number is nonzero, clears
// the rest and returns how many it kept. A row with a name and only its last two numbers set
// counts as empty and is cleared, even when no row moves.
TEST(ExternalForceRows, RowsWithAForceComeFirstInTheirOrder) {
    std::array<ExternalForceRow, kForceRowCapacity> rows{};
    rows[0] = {"a", 0, 0, 1, 1};
    rows[1] = {"b", 0, 2, 0, 0};
    rows[2] = {"c", -1, 0, 3, 3};
    EXPECT_EQ(PackExternalForceRows(rows), 2);
    EXPECT_EQ(rows[0].name, "b");
    EXPECT_EQ(rows[1].name, "c");
    EXPECT_EQ(rows[2], ExternalForceRow{});
    std::array<ExternalForceRow, kForceRowCapacity> none{};
    none[1] = {"x", 0, 0, 5, 5};
    EXPECT_EQ(PackExternalForceRows(none), 0);
    EXPECT_EQ(none[1], ExternalForceRow{});
}

TEST_F(DesignConditionsPageTest, TheDispersionAngleIsShownAsEnteredAndStoredLessThirty) {
    // The fields hold the angle as entered and the design stores it less 30, so 45 gives 15 and
    // 30.1 gives exactly 0.1. Going the other way, a stored -12.5 shows as 17.5.
    page->txt_gm21[4]->setText(QStringLiteral("45"));
    page->txt_gm21[5]->setText(QStringLiteral("30.1"));
    page->txt_gm21[2]->setText(QStringLiteral("2.5"));
    page->txt_gm21[1]->setText(QStringLiteral("80"));
    page->StoreDesignConditionsPage();
    EXPECT_EQ(d().check_pt[kNormalCase][kCheckSpreadAngle], 15);
    EXPECT_EQ(d().check_pt[kSeismicCase][kCheckSpreadAngle], 0.1);  // no binary remainder of the subtraction
    EXPECT_EQ(d().check_pt[kNormalCase][kCheckWidth], 2.5);
    EXPECT_EQ(d().check_pt[kSeismicCase][kCheckReaction], 80);
    d().check_pt[kSeismicCase][kCheckSpreadAngle] = -12.5;
    page->ShowDesignConditionsPage();
    EXPECT_EQ(page->txt_gm21[5]->text(), QStringLiteral("17.500"));
}

// A number the program set keeps every decimal when the field is left (a value read from a file is
// saved as read); a number typed is rounded to the decimals the field shows.
TEST_F(DesignConditionsPageTest, FieldsAreReformattedOnLeavingByTheirPatternsRoundingWhatIsTyped) {
    // Each case gives the text put in a field and what it must read after leaving, once when set
    // by the program and once when typed.
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* shown_when_set;
        const char* shown_when_typed;
    };
    const Case cases[] = {
        {page->txt_gm1[0], " 名称 1.23456", " 名称 1.23456", " 名称 1.23456"},  // the design name keeps its text
        {page->txt_gm1[1], "612.345x", "612.345", "612.35"},
        {page->txt_gm1[13], "1.25", "1.25", "1.3"},
        {page->txt_gm1[12], "2", "2.0", "2.0"},
        {page->txt_gm1[25], "", "0.0", "0.0"},
        {page->txt_gm1[22], "-0.5", "-0.500", "-0.500"},
        {page->txt_gm1[20], "10.1234", "10.1234", "10.123"},
        {page->txt_gm1[26], "0.75", "0.75", "0.8"},
        {page->txt_gm2[1], "1.26", "1.26", "1.3"},
        {page->txt_gm2[5], "0.333", "0.333", "0.33"},
        {page->txt_gm2[8], "abc", "0.0", "0.0"},
        {page->txt_gm19[15], "  荷重  ", "  荷重  ", "  荷重  "},  // a force name
        {page->txt_gm19[16], "7", "7.000", "7.000"},
        {page->txt_gm20[9], "999", "999.000", "999.000"},
        {page->txt_gm21[7], "-1.2346", "-1.2346", "-1.235"},
    };
    // setText leaves QLineEdit's modified flag clear and insert sets it, as typing would, so the
    // two passes differ only in that flag. Only the typed pass rounds to the field's decimals:
    // 612.345 to 612.35, 1.25 to 1.3, 0.75 to 0.8. Both passes pad missing decimals and turn
    // unreadable text into 0.
    for (const Case& c : cases) {
        c.box->setText(QString::fromUtf8(c.text));
        leave(c.box);
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.shown_when_set)) << c.box->objectName().toStdString();
        c.box->setText(QString());
        c.box->insert(QString::fromUtf8(c.text));  // as typed
        leave(c.box);
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.shown_when_typed)) << c.box->objectName().toStdString();
    }
}

// The picture of img_lst1 that img_gm2 shows: 1 or 3, 0 for any other.
int shown_picture(const DesignConditionsPage& page) {
    // Compares the shown pixmap with each candidate picture, pixel by pixel.
    const QImage shown = page.img_gm2->pixmap().toImage();
    for (int picture : {1, 3})
        if (shown == SeismicOptionPicture(picture).toImage()) return picture;
    return 0;
}

TEST_F(DesignConditionsPageTest, TheSeismicOptionsShowTheirPictureAndHints) {
    // Frame 4 and option 11 bring up picture 3, and frame 2 brings back picture 1. The comparison
    // boxes write their hints to status panel 1. Frame 7 keeps the hint, and frame 6 replaces it
    // with a single space. Without mouse tracking, Qt delivers moves only while a button is held,
    // so these widgets need it on.
    ASSERT_NE(SeismicOptionPicture(1).toImage(), SeismicOptionPicture(3).toImage());
    EXPECT_EQ(shown_picture(*page), 1);
    page->fra_gm2_MouseMove(4);
    EXPECT_EQ(shown_picture(*page), 3);
    page->fra_gm2_MouseMove(2);
    EXPECT_EQ(shown_picture(*page), 1);
    page->opt_gm2_MouseMove(11);
    EXPECT_EQ(shown_picture(*page), 3);
    page->fra_gm2_MouseMove(2);  // back over the frame of picture 1: it shows again
    EXPECT_EQ(shown_picture(*page), 1);
    page->opt_gm2_MouseMove(3);  // options without a picture change nothing
    page->fra_gm2_MouseMove(7);
    EXPECT_EQ(shown_picture(*page), 1);

    const QString first_hint = QStringLiteral(
        "上限・下限値ともに直線補間で土圧を求めた場合は海底面の土圧と比較し大きい値を採用する");
    page->chk_gm2_MouseMove(0);
    EXPECT_EQ(form->status_text(1), first_hint);
    page->fra_gm2_MouseMove(7);
    EXPECT_EQ(form->status_text(1), first_hint);  // frame 7 leaves the hint
    page->chk_gm2_MouseMove(1);
    EXPECT_EQ(form->status_text(1),
              QStringLiteral("上限・下限値のうち下限が上限より小さくなる場合は下限に上限値を採用する"));
    page->fra_gm2_MouseMove(6);  // the surcharge frame of the forces
    EXPECT_EQ(form->status_text(1), QStringLiteral(" "));

    // The pointer's moves reach the handlers without a button held.
    for (QWidget* w : {static_cast<QWidget*>(page->fra_gm2[4]), static_cast<QWidget*>(page->opt_gm2[10]),
                       static_cast<QWidget*>(page->chk_gm2[1])})
        EXPECT_TRUE(w->hasMouseTracking()) << w->objectName().toStdString();
}

TEST_F(DesignConditionsPageTest, TheXmaxFieldsHintWhileTheyHaveTheFocus) {
    // Focus entering txt_gm20 fields 1, 5 and 9 puts the Xmax hint in status panel 1, and leaving
    // clears it; field 0 shows no hint.
    for (int i : {1, 5, 9}) {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(page->txt_gm20[i], &in);
        EXPECT_EQ(form->status_text(1),
                  QStringLiteral("荷重が無限に作用する場合，Xmaxに999を入力して下さい"));
        leave(page->txt_gm20[i]);
        EXPECT_EQ(form->status_text(1), QString());
    }
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(page->txt_gm20[0], &in);
    EXPECT_EQ(form->status_text(1), QString());
}

}  // namespace
}  // namespace kova::test
