// What a number field takes and what it keeps, in the shown window under the user's own keys: every
// keystroke is taken and shown, or refused with a note where the form limits typing; the number typed
// is rounded to the decimals the field shows when it is left, or refused with a box that says why; and
// a project whose numbers carry more decimals than the fields' patterns opens, shows them whole and
// saves back byte for byte.
#include <QLineEdit>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest/QTest>
#include <cstring>
#include <functional>

#include "design_record/design_items.h"
#include "kova_win/design/design_files.h"
#include "kova_win/forms/controls.h"
#include "kova_win/forms/grid_control.h"
#include "kova_win/pages/bearing_layer_page.h"
#include "kova_win/pages/design_conditions_page.h"
#include "kova_win/pages/earth_pressure_page.h"
#include "kova_win/pages/ground_surface_page.h"
#include "kova_win/pages/improved_body_page.h"
#include "main_window_test_kit.h"

namespace kova::test {
namespace {

// Where a field is: the page and sub-tab it is on, and the field or a cell of row 1 of a grid. The
// tables below give it without braces of its own.
struct FieldPlace {
    int page;
    int sub_tab;
    std::function<QLineEdit*(Form1&)> field;
    std::function<GridControl*(Form1&)> grid;  // or a cell of this grid, row 1
    int col;
};

class FieldValues : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(load());
    }
    DesignData& d() { return form->design(); }

    void show_page_of(const FieldPlace& at) {
        form->opt_menu_Click(at.page);
        form->tab_gm[at.page]->setCurrentIndex(at.sub_tab);
    }
    // Left by a click on another page's button.
    void leave_page_of(const FieldPlace& at) {
        QTest::mouseClick(form->opt_menu[at.page == kBearingLayerTab ? kGroundSurfaceTab : kBearingLayerTab],
                          Qt::LeftButton);
    }
    QString text_at(const FieldPlace& at) {
        return at.field ? at.field(*form)->text() : at.grid(*form)->textMatrix(1, at.col);
    }
};

// One field as the user meets it: where it is, what is typed into it, what it shows once left, the
// number the design then holds, and whether a note said that a keystroke was refused.
struct Typed {
    const char* name;
    FieldPlace at;
    const char* typed;
    const char* shown;
    std::function<double(const DesignData&)> stored;
    double expected;
    int limit_noted;  // the typing limit the note names, or 0 for none
};

void PrintTo(const Typed& t, std::ostream* os) {
    *os << t.name;
}

const Typed kTyped[] = {
    {"AllowableCompressiveStress", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[1]; }, {}, 0, "-12345.67", "-12345.67",
     [](const DesignData& d) { return d.allow_stress[kAllowCompressive][kNormalCase]; }, -12345.67, 0},
    {"WaterUnitWeight", kConditionsTab, 0, [](Form1& f) { return f.design_conditions_page->txt_gm1[20]; }, {},
     0, "12345.678", "12345.678", [](const DesignData& d) { return d.water_gamma; }, 12345.678, 0},
    {"HighWaterLevel", kConditionsTab, 0, [](Form1& f) { return f.design_conditions_page->txt_gm1[22]; }, {}, 0,
     "-4000.001", "-4000.001", [](const DesignData& d) { return d.tide_level[kHwl]; }, -4000.001, 0},
    {"ImprovementRatioMoreDecimalsThanItsPattern", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[25]; }, {}, 0, "78.55", "78.6",
     [](const DesignData& d) { return d.improve_ratio; }, 78.6, 0},
    {"SafetyFactorWholeNumber", kConditionsTab, 0, [](Form1& f) { return f.design_conditions_page->txt_gm1[12]; },
     {}, 0, "2", "2.0", [](const DesignData& d) { return d.safety_fs[kNormalCase][kFsSliding]; }, 2, 0},
    // A factor of 0 is a value: an empty field saves it, and the checks that use it say why they fail.
    {"SafetyFactorZero", kConditionsTab, 0, [](Form1& f) { return f.design_conditions_page->txt_gm1[18]; }, {},
     0, "0", "0.0", [](const DesignData& d) { return d.safety_fs[kNormalCase][kFsPullOut]; }, 0, 0},
    // Judged as the field holds it: 0.04 becomes 0.0 on leaving, and so does -0.04.
    {"SeismicSlidingFactorBelowItsDecimals", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[13]; }, {}, 0, "0.04", "0.0",
     [](const DesignData& d) { return d.safety_fs[kSeismicCase][kFsSliding]; }, 0, 0},
    {"SeismicSlidingFactorJustBelowZeroBelowItsDecimals", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[13]; }, {}, 0, "-0.04", "0.0",
     [](const DesignData& d) { return d.safety_fs[kSeismicCase][kFsSliding]; }, 0, 0},
    {"ExternalForceNinthCharacterRefused", kConditionsTab, 2,
     [](Form1& f) { return f.design_conditions_page->txt_gm19[1]; }, {}, 0, "-12345.678", "-12345.600",
     [](const DesignData& d) { return d.ext_force[kNormalCase][0].v; }, -12345.6, 8},
    {"SeismicFactorEleventhCharacterRefused", kConditionsTab, 1,
     [](Form1& f) { return f.design_conditions_page->txt_gm2[5]; }, {}, 0, "0.123456789012", "0.12",
     [](const DesignData& d) { return d.seismic_coef.apparent; }, 0.12, 10},
    {"ImprovedWidth", kImprovedBodyTab, 0, [](Form1& f) { return f.improved_body_page->txt_gm6[2]; }, {}, 0,
     "123456.7891", "123456.789", [](const DesignData& d) { return d.body_dim[kBodyB]; }, 123456.789, 0},
    {"BearingUnitWeight", kBearingLayerTab, 0, [](Form1& f) { return f.bearing_layer_page->txt_gm11[0]; }, {}, 0,
     "98765.4325", "98765.433", [](const DesignData& d) { return d.bear_layer.gamma; }, 98765.433, 0},
    {"WaterUnitWeightAsTheBlockWidthOfTheReport", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[20]; }, {}, 0, "10.1234", "10.123",
     [](const DesignData& d) { return d.water_gamma; }, 10.123, 0},
    {"GroundPointCell", kGroundSurfaceTab, 1, {}, [](Form1& f) { return f.ground_surface_page->Aflg_KJ; }, 2,
     "-4000.001", "-4000.001", [](const DesignData& d) { return d.grd_y[0]; }, -4000.001, 0},
    {"SurchargeStripCellLongerThanItsColumn", kGroundSurfaceTab, 2, {},
     [](Form1& f) { return f.ground_surface_page->Aflg_JK; }, 3, "123456789.125", "123456789.13",
     [](const DesignData& d) { return d.load_strip[0][kLoadNormal]; }, 123456789.13, 0},
    {"EmbankmentCellOfMoreDecimals", kGroundSurfaceTab, 1, {}, [](Form1& f) { return f.ground_surface_page->Aflg_TJ; },
     2, "18.12345", "18.123", [](const DesignData& d) { return d.emb_layer[0][kEmbGamma]; }, 18.123, 0},
};

class TypedFields : public FieldValues, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedFields, ShowWhatIsTypedAndStoreWhatTheyShow) {
    const Typed& t = GetParam();
    d().grd_arb = 1;  // the grids of the ground surface
    form->ShowAllPages();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    show_page_of(t.at);
    int refused = 0;
    if (t.at.field) {
        QLineEdit* box = t.at.field(*form);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);  // the click put the cursor in the text
        for (const char* k = t.typed; *k; ++k)
            refused += note_shown_by(box, [&] { QTest::keyClick(box, *k); });
    } else {
        QTableWidget* table = t.at.grid(*form)->table();
        table->setFocus(Qt::MouseFocusReason);
        table->setCurrentCell(0, t.at.col);
        QTest::keyClick(table, t.typed[0]);  // opens the cell's editor
        ASSERT_NE(QApplication::focusWidget(), table);
        QTest::keyClicks(QApplication::focusWidget(), t.typed + 1);
    }
    // Each keystroke past the form's limit refused with the note at the field; none other.
    const int typed = static_cast<int>(std::strlen(t.typed));
    EXPECT_EQ(refused, t.limit_noted ? typed - t.limit_noted : 0);
    if (t.limit_noted) {
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), TypingLimitNote(t.limit_noted));
    }
    // Left for another page, and back.
    leave_page_of(t.at);
    EXPECT_EQ(t.stored(d()), t.expected);
    show_page_of(t.at);
    EXPECT_EQ(text_at(t.at).toStdString(), t.shown);
    EXPECT_EQ(t.stored(d()), t.expected);
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedFields, ::testing::ValuesIn(kTyped),
                         [](const ::testing::TestParamInfo<Typed>& info) { return info.param.name; });

// A value that no design holds, typed and left: a box says why, and the field, the design and the
// engines' files keep the value the field held before.
struct Refused {
    const char* name;
    FieldPlace at;
    const char* typed;
    const char* box;
    std::function<double(const DesignData&)> stored;
};

void PrintTo(const Refused& r, std::ostream* os) {
    *os << r.name;
}

constexpr const char* kSafetyBox = "安全率は負の値にできません。";
constexpr const char* kWeightBox = "単位体積重量は負の値にできません。";
constexpr const char* kBeyondBox = "値が大きすぎます。";
constexpr const char* kNotANumberBox = "数値ではありません。";

const Refused kRefused[] = {
    // -0.06 is held as -0.1: refused as the value the field would hold.
    {"SlidingSafetyFactorNegativeOnceRounded", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[12]; }, {}, 0, "-0.06", kSafetyBox,
     [](const DesignData& d) { return d.safety_fs[kNormalCase][kFsSliding]; }},
    {"SeismicPullOutSafetyFactorNegative", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[19]; }, {}, 0, "-1.2e29", kSafetyBox,
     [](const DesignData& d) { return d.safety_fs[kSeismicCase][kFsPullOut]; }},
    {"BearingSafetyFactorBeyondAnyDesign", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[16]; }, {}, 0, "1e101", kBeyondBox,
     [](const DesignData& d) { return d.safety_fs[kNormalCase][kFsBearing]; }},
    {"WaterUnitWeightNegative", kConditionsTab, 0, [](Form1& f) { return f.design_conditions_page->txt_gm1[20]; },
     {}, 0, "-1.23e29", kWeightBox, [](const DesignData& d) { return d.water_gamma; }},
    {"WaterUnitWeightBeyondAnyDesign", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[20]; }, {}, 0, "1E+308", kBeyondBox,
     [](const DesignData& d) { return d.water_gamma; }},
    {"HighWaterLevelBeyondAnyDesign", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[22]; }, {}, 0, "-1E+101", kBeyondBox,
     [](const DesignData& d) { return d.tide_level[kHwl]; }},
    {"BearingUnitWeightNegative", kBearingLayerTab, 0, [](Form1& f) { return f.bearing_layer_page->txt_gm11[0]; },
     {}, 0, "-2", kWeightBox, [](const DesignData& d) { return d.bear_layer.gamma; }},
    {"SoilLayerSubmergedNegative", kEarthPressureTab, 1,
     [](Form1& f) { return f.earth_pressure_page->txt_gm5[4]; }, {}, 0, "-0.001", kWeightBox,
     [](const DesignData& d) { return d.soil_layer[kPassiveSide][0].gamma_sub; }},
    {"EmbankmentCellNegative", kGroundSurfaceTab, 1, {}, [](Form1& f) { return f.ground_surface_page->Aflg_TJ; },
     3, "-10", kWeightBox, [](const DesignData& d) { return d.emb_layer[0][kEmbGammaSub]; }},
    {"GroundPointCellBeyondAnyDesign", kGroundSurfaceTab, 1, {},
     [](Form1& f) { return f.ground_surface_page->Aflg_KJ; }, 2, "1E+308", kBeyondBox,
     [](const DesignData& d) { return d.grd_y[0]; }},
    {"SurchargeCellBeyondAnyDesign", kGroundSurfaceTab, 2, {}, [](Form1& f) { return f.ground_surface_page->Aflg_JK; },
     3, "-1e101", kBeyondBox, [](const DesignData& d) { return d.load_strip[0][kLoadNormal]; }},
    // Beyond the range of a double, or spelt as no finite number: refused alike, never taken as 0.
    {"BearingSafetyFactorBeyondTheRangeOfADouble", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[16]; }, {}, 0, "1e400", kBeyondBox,
     [](const DesignData& d) { return d.safety_fs[kNormalCase][kFsBearing]; }},
    {"WaterUnitWeightSpeltAsNaN", kConditionsTab, 0, [](Form1& f) { return f.design_conditions_page->txt_gm1[20]; },
     {}, 0, "nan", kNotANumberBox, [](const DesignData& d) { return d.water_gamma; }},
    {"HighWaterLevelBelowTheRangeOfADouble", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[22]; }, {}, 0, "-1e309", kBeyondBox,
     [](const DesignData& d) { return d.tide_level[kHwl]; }},
    {"SoilLayerUnitWeightSpeltAsInfinity", kEarthPressureTab, 1,
     [](Form1& f) { return f.earth_pressure_page->txt_gm5[3]; }, {}, 0, "inf", kBeyondBox,
     [](const DesignData& d) { return d.soil_layer[kPassiveSide][0].gamma; }},
    {"GroundPointCellBeyondTheRangeOfADouble", kGroundSurfaceTab, 1, {},
     [](Form1& f) { return f.ground_surface_page->Aflg_KJ; }, 2, "1e309", kBeyondBox,
     [](const DesignData& d) { return d.grd_y[0]; }},
    {"EmbankmentCellSpeltAsNaN", kGroundSurfaceTab, 1, {}, [](Form1& f) { return f.ground_surface_page->Aflg_TJ; },
     3, "nan", kNotANumberBox, [](const DesignData& d) { return d.emb_layer[0][kEmbGammaSub]; }},
    // A comma between digits: 1,500 is 1500 to one reader and 1.5 to another, and never read as 1.
    {"BearingSafetyFactorWithAThousandsComma", kConditionsTab, 0,
     [](Form1& f) { return f.design_conditions_page->txt_gm1[16]; }, {}, 0, "1,500", kCommaNotReadReason,
     [](const DesignData& d) { return d.safety_fs[kNormalCase][kFsBearing]; }},
    {"SurchargeCellWithADecimalComma", kGroundSurfaceTab, 2, {}, [](Form1& f) { return f.ground_surface_page->Aflg_JK; },
     3, "1,5", kCommaNotReadReason, [](const DesignData& d) { return d.load_strip[0][kLoadNormal]; }},
};

class RefusedFields : public FieldValues, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedFields, SayWhyAndKeepTheValueTheyHeld) {
    const Refused& r = GetParam();
    d().grd_arb = 1;  // the grids of the ground surface
    d().emb_cnt = 1;
    d().emb_layer[0] = {2.5, 18, 10};
    d().action_pt[kPassiveSide].count = 2;
    d().action_pt[kPassiveSide].x = {{0, 0}};
    d().action_pt[kPassiveSide].y = {{0, -5}};
    d().soil_layer[kPassiveSide][0].gamma = 18;
    d().soil_layer[kPassiveSide][0].gamma_sub = 10;
    form->ShowAllPages();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    show_page_of(r.at);
    const double before = r.stored(d());
    const QString shown = text_at(r.at);
    if (r.at.field) {
        QLineEdit* box = r.at.field(*form);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, r.typed);
    } else {
        QTableWidget* table = r.at.grid(*form)->table();
        table->setFocus(Qt::MouseFocusReason);
        table->setCurrentCell(0, r.at.col);
        QTest::keyClick(table, r.typed[0]);
        QTest::keyClicks(QApplication::focusWidget(), r.typed + 1);
    }
    svc.prompt.boxes.clear();
    leave_page_of(r.at);
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, r.box);
    EXPECT_EQ(svc.prompt.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(r.stored(d()), before);
    show_page_of(r.at);
    EXPECT_EQ(text_at(r.at), shown);
    EXPECT_EQ(r.stored(d()), before);
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusedFields, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<Refused>& info) { return info.param.name; });

// The action points' coordinates keep the text as typed, and the point takes the number that text shows.
TEST_F(FieldValues, AnActionPointTakesTheCoordinateAsTyped) {
    d().action_pt[kPassiveSide].count = 2;
    d().action_pt[kPassiveSide].x = {{1.5, 2.5}};
    form->opt_menu_Click(kEarthPressureTab);
    auto* page = form->earth_pressure_page;
    page->txt_gm4[0]->setText(QStringLiteral("12.3456"));
    EXPECT_EQ(d().action_pt[kPassiveSide].x[1], 12.3456);
    // Shown again, the point keeps every digit, and showing it writes back nothing else.
    form->opt_menu_Click(kBearingLayerTab);
    form->opt_menu_Click(kEarthPressureTab);
    EXPECT_EQ(page->txt_gm4[0]->text(), QStringLiteral("12.3456"));
    EXPECT_EQ(d().action_pt[kPassiveSide].x[1], 12.3456);
}

// A project opened while another page shows: its long numbers on the first page, shown once the
// window has gone back to it, read from their sign, as when it is opened with that page showing. The
// first page is shown twice on the way, the second time with texts it already holds.
TEST_F(FieldValues, ANumberOpenedWhileAnotherPageShowsReadsFromItsSign) {
    auto design = layered_quay("signs", kWallForm, 2);
    design->app_path = folder.path().string();
    ground_by_points(*design);
    design->water_gamma = 123456789.8901;  // no unit weight is negative: its first digit stands for the sign
    design->tide_level[kHwl] = -123456789.25;
    design->coh_datum = -123456789012;
    int status = 1;
    RecordingPrompt quiet;
    WriteDesignFiles(*design, (folder / "SIGNS").string(), 0, status, quiet);
    ASSERT_EQ(status, 0);
    form->ShowAllPages();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* conditions = form->design_conditions_page;
    for (const int shown : {kBearingLayerTab, kConditionsTab, kBearingLayerTab}) {
        form->opt_menu_Click(shown);
        svc.files.answers = {QString::fromStdString((folder / "SIGNS.MSJ").string())};
        form->open_Click();
        ASSERT_EQ(d().file_path, (folder / "SIGNS.MSJ").string())
            << (svc.prompt.boxes.empty() ? std::string() : svc.prompt.boxes.back().text);
        ASSERT_TRUE(conditions->isVisible());
        for (QLineEdit* box : {conditions->txt_gm1[20], conditions->txt_gm1[22], conditions->txt_gm1[21]}) {
            box->grab();  // a paint settles the scrolling
            ASSERT_GT(TextWidth(box, box->text()), TextRoom(box)) << box->text().toStdString();
            EXPECT_EQ(box->cursorPosition(), 0) << shown << " " << box->text().toStdString();
            EXPECT_EQ(box->toolTip(), box->text()) << shown;
        }
    }
}

// A project with more decimals than the fields show, as an import or an older file gives it: on every
// page, in the grids and the point and layer fields.
std::unique_ptr<DesignData> project_with_extra_decimals(const fs::path& folder) {
    auto p = layered_quay("extra decimals", kWallForm, 2);
    DesignData& d = *p;
    d.app_path = folder.string();
    ground_by_points(d);
    d.improve_ratio = 78.55;
    d.water_gamma = 10.1234;
    d.coh_datum = -12.34567;
    d.tide_level = {2.0005, 0.123456789, 1.0001};
    d.safety_fs[kNormalCase] = {1.234, 1.25, 2.5, 1.2};
    d.allow_stress[kAllowCompressive] = {2000.125, 3000.0625};
    d.seismic_coef.design_ep = 0.155;
    d.seismic_coef.apparent = 0.2125;
    d.liquefy_coef = 0.45;
    d.ext_force[kNormalCase][0] = {"係船柱", 12.3456, -0.0625, 3.14159, -2.71828};
    d.top_load[0] = {0.5, 999, 10.125, 5.0625};
    for (int c = 0; c < 2; ++c) {
        d.check_pt[c][kCheckX] = 3.1416;
        d.check_pt[c][kCheckY] = -8.0001;
        d.check_pt[c][kCheckWidth] = 8.125;
        d.check_pt[c][kCheckSpreadAngle] = 0.1234;
        d.check_pt[c][kCheckReaction] = 150.0625;
    }
    d.dyn_water = {12.3456, -4.5678};
    d.body_dim[kBodyRefX] = 0.0625;
    d.body_dim[kBodyLs] = 2.0625;
    d.grd_x[1] = 18.0625;
    d.grd_y[1] = 4.12345;
    d.emb_layer[0][kEmbTop] = 5.125;
    d.load_strip[0][kLoadXmax] = 23.1234;
    d.load_strip[1][kLoadNormal] = 20.125;
    d.surf_angle = 12.3456;
    d.seabed_load = {1.0625, 2.03125};
    d.bear_layer.gamma = 9.8765;
    d.bear_layer.phi = 35.1234;
    d.bear_layer.mu = 0.6125;
    d.action_pt[kPassiveSide].x[1] = 0.0625;
    d.action_pt[kActiveSide].y[0] = 2.0001;
    d.seabed_level = -8.0625;
    for (auto& side : d.soil_layer)
        for (SoilLayerProps& l : side) {
            if (l.phi != 0) l.phi += 0.0005;
            if (l.gamma != 0) l.gamma += 0.0001;
        }
    return p;
}

TEST_F(FieldValues, AProjectWithMoreDecimalsThanItsFieldsSavesBackByteForByte) {
    auto design = project_with_extra_decimals(folder.path());
    int status = 1;
    RecordingPrompt quiet;
    WriteDesignFiles(*design, (folder / "EXTRA").string(), 0, status, quiet);
    ASSERT_EQ(status, 0);
    // Saved once as the window keeps a design (the soil layers follow the action points, which the
    // kit's quay leaves to the window); the decimals are kept through it.
    svc.files.answers = {QString::fromStdString((folder / "EXTRA.MSJ").string())};
    form->open_Click();
    ASSERT_TRUE(form->save_Click());
    const std::string msj = read_bytes(folder / "EXTRA.MSJ");
    const std::string mbj = read_bytes(folder / "EXTRA.MBJ");
    for (const char* held : {"\r\n78.55\r\n", ",0.123456789,", "\r\n10.1234\r\n", ",4.12345,", "\r\n0.1234\r\n"})
        EXPECT_NE(msj.find(held), std::string::npos) << held;

    // Opened again, as the saved file.
    svc.prompt.boxes.clear();
    svc.files.answers = {QString::fromStdString((folder / "EXTRA.MSJ").string())};
    form->open_Click();
    ASSERT_EQ(d().file_path, (folder / "EXTRA.MSJ").string());
    EXPECT_TRUE(svc.prompt.boxes.empty());
    // The fields show every digit the file holds.
    auto* conditions = form->design_conditions_page;
    EXPECT_EQ(conditions->txt_gm1[25]->text(), QStringLiteral("78.55"));
    EXPECT_EQ(conditions->txt_gm1[20]->text(), QStringLiteral("10.1234"));
    EXPECT_EQ(conditions->txt_gm1[23]->text(), QStringLiteral("0.123456789"));
    EXPECT_EQ(conditions->txt_gm1[12]->text(), QStringLiteral("1.234"));
    EXPECT_EQ(conditions->txt_gm21[4]->text(), QStringLiteral("30.1234"));
    // Every page and sub-tab looked at, the points and layers of both sides shown; nothing edited.
    for (int page : {0, 1, 2, 3, 4, 5, 6}) {
        form->opt_menu_Click(page);
        for (int k = 0; k < form->tab_gm[page]->count(); ++k) form->tab_gm[page]->setCurrentIndex(k);
    }
    auto* earth = form->earth_pressure_page;
    for (int side : {1, 0}) {
        earth->setCurrentIndex(0);
        SetValue(earth->opt_gm4[side], true);
        for (int k = 0; k < 4; ++k) earth->cmd_gm4_Click(1);
        earth->setCurrentIndex(1);
        SetValue(earth->opt_gm5[side], true);
        for (int k = 0; k < 4; ++k) earth->cmd_gm5_Click(1);
    }
    EXPECT_EQ(form->ground_surface_page->Aflg_KJ->textMatrix(2, 2), QStringLiteral("4.12345"));
    form->opt_menu_Click(kConditionsTab);
    ASSERT_TRUE(form->save_Click());
    EXPECT_EQ(read_bytes(folder / "EXTRA.MSJ"), msj);
    EXPECT_EQ(read_bytes(folder / "EXTRA.MBJ"), mbj);
    // Nothing changed, so closing asks nothing.
    EXPECT_FALSE(form->Form_QueryUnload());
    EXPECT_TRUE(svc.prompt.boxes.empty());
}

}  // namespace
}  // namespace kova::test
