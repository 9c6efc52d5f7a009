// The earth-pressure action page inside the main window: points and layers shown, stepped and
// written through, the layers derived from the points on store, and every edit on the layer shown.

#include "kova_win/pages/earth_pressure_page.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kova_win/design/design_files.h"
#include "kova_win/pages/soil_layer_bounds.h"
#include "tests/kova_win/mainwin/main_window_test_kit.h"

namespace kova::test {
namespace {

void set_points(DesignData& d, int side, std::initializer_list<std::pair<double, double>> xy) {
    ActionPointList& p = d.action_pt[side];
    p.count = 0;
    for (auto [x, y] : xy) {
        p.x[p.count] = x;
        p.y[p.count] = y;
        ++p.count;
    }
}

// Layer i of a side with properties told apart by side and layer.
SoilLayerProps layer_props(int side, int i) {
    SoilLayerProps s{};
    s.phi = 20 + 10 * side + 0.25 * i;
    s.cohesion = 1.125 * i + side;
    s.cohesion_grad = 0.5 + side;
    s.gamma = 18.5;
    s.gamma_sub = 9.25 - side;
    s.clay = i % 2;
    s.liquefied = i % 3 == 0 ? 1 : 0;
    s.mud_gamma = 15.125 + side;
    return s;
}

class EarthPressurePageTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(load());
        page = form->earth_pressure_page;
    }
    DesignData& d() { return form->design(); }
    SectionEditState& state() { return form->edit_state(); }
    // Three passive points and four active ones, each layer with properties of its own.
    void two_sides() {
        set_points(d(), kPassiveSide, {{1, 2.0}, {1, -3.5}, {1, -10.0}});
        set_points(d(), kActiveSide, {{9, 3.0}, {9, -1.0}, {9.5, -6.0}, {9.5, -12.0}});
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 15; ++i) d().soil_layer[side][i] = layer_props(side, i);
    }
    void step_points(int index) { page->cmd_gm4_Click(index); }
    void step_layers(int index) { page->cmd_gm5_Click(index); }
    QString point_number() const { return page->lbl_gm4[0]->caption(); }
    QString layer_number() const { return page->lbl_gm5[0]->caption(); }

    EarthPressurePage* page = nullptr;
};

TEST(SoilLayerBounds, LayersLieBetweenConsecutivePoints) {
    auto d = new_design();
    set_points(*d, kPassiveSide, {{0, 2.0}, {0, -3.5}, {0, -10.0}});
    d->soil_layer[kPassiveSide][2].top = 7;
    d->soil_layer[kPassiveSide][2].bottom = 8;
    d->soil_layer[kActiveSide][0].top = 5;  // the active side has no point
    DeriveSoilLayerBounds(*d);
    EXPECT_EQ(d->soil_layer[kPassiveSide][0].top, 2.0);
    EXPECT_EQ(d->soil_layer[kPassiveSide][0].bottom, -3.5);
    EXPECT_EQ(d->soil_layer[kPassiveSide][1].top, -3.5);
    EXPECT_EQ(d->soil_layer[kPassiveSide][1].bottom, -10.0);
    EXPECT_EQ(d->soil_layer[kPassiveSide][2].top, 7);
    EXPECT_EQ(d->soil_layer[kPassiveSide][2].bottom, 8);
    EXPECT_EQ(d->soil_layer[kActiveSide][0].top, 5);
    EXPECT_EQ(SoilLayerCount(*d, kPassiveSide), 2);
    EXPECT_EQ(SoilLayerCount(*d, kActiveSide), 0);
    d->action_pt[kActiveSide].count = 99;  // a damaged count stays inside the arrays
    DeriveSoilLayerBounds(*d);
    EXPECT_EQ(SoilLayerCount(*d, kActiveSide), 14);
}

TEST_F(EarthPressurePageTest, TheStoreDerivesTheLayersAndTakesTheSeabed) {
    set_points(d(), kPassiveSide, {{1, 2.0}, {1, -3.5}, {1, -10.0}});
    d().soil_layer[kPassiveSide][2].top = 7;
    form->opt_menu_Click(6);
    SetValue(page->opt_gm4[4], true);
    page->txt_gm4[2]->setText(QStringLiteral("3.5"));
    form->opt_menu_Click(4);  // leaving the page stores it
    EXPECT_EQ(d().soil_layer[kPassiveSide][0].top, 2.0);
    EXPECT_EQ(d().soil_layer[kPassiveSide][0].bottom, -3.5);
    EXPECT_EQ(d().soil_layer[kPassiveSide][1].bottom, -10.0);
    EXPECT_EQ(d().soil_layer[kPassiveSide][2].top, 7);
    EXPECT_EQ(d().seabed_opt, 1);
    EXPECT_EQ(d().seabed_level, 3.5);

    form->opt_menu_Click(6);
    EXPECT_TRUE(page->opt_gm4[4]->isChecked());
    EXPECT_EQ(page->txt_gm4[2]->text(), QStringLiteral("3.500"));
    SetValue(page->opt_gm4[3], true);
    page->txt_gm4[2]->setText(QStringLiteral("-1.25abc"));
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(page->txt_gm4[2], &out);
    EXPECT_EQ(page->txt_gm4[2]->text(), QStringLiteral("-1.250"));
    EXPECT_TRUE(page->opt_gm4[0]->isChecked());  // the seabed choice is a group of its own
    page->StoreEarthPressurePage();
    EXPECT_EQ(d().seabed_opt, 0);
    EXPECT_EQ(d().seabed_level, -1.25);
}

TEST_F(EarthPressurePageTest, PointsAreShownSteppedAndWrittenThrough) {
    two_sides();
    d().action_pt[kPassiveSide].x[2] = 1.23449;
    form->opt_menu_Click(6);
    // 受働 chosen on entering: the passive side's last point, its X with every decimal it has, and kept.
    EXPECT_EQ(point_number(), QStringLiteral("3"));
    EXPECT_EQ(page->txt_gm4[0]->text(), QStringLiteral("1.23449"));
    EXPECT_EQ(page->txt_gm4[1]->text(), QStringLiteral("-10.000"));
    EXPECT_EQ(d().action_pt[kPassiveSide].x[2], 1.23449);
    EXPECT_EQ(state().cur_pt, 2);

    step_points(1);  // ">" on the last point: point 1
    EXPECT_EQ(point_number(), QStringLiteral("1"));
    EXPECT_EQ(page->txt_gm4[1]->text(), QStringLiteral("2.000"));
    step_points(0);  // "<" on point 1: the last point
    EXPECT_EQ(point_number(), QStringLiteral("3"));
    step_points(0);
    EXPECT_EQ(point_number(), QStringLiteral("2"));
    EXPECT_EQ(state().cur_pt, 1);

    // Typed: stored as typed at once; the field keeps the text typed, also on leaving.
    page->txt_gm4[0]->setText(QStringLiteral("12.3456"));
    EXPECT_EQ(d().action_pt[kPassiveSide].x[1], 12.3456);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(page->txt_gm4[0], &out);
    EXPECT_EQ(page->txt_gm4[0]->text(), QStringLiteral("12.3456"));

    SetValue(page->opt_gm4[1], true);  // 主働: its last point
    EXPECT_EQ(state().cur_side, kActiveSide);
    EXPECT_EQ(point_number(), QStringLiteral("4"));
    page->txt_gm4[1]->setText(QStringLiteral("-12.5"));
    EXPECT_EQ(d().action_pt[kActiveSide].y[3], -12.5);
    EXPECT_EQ(d().action_pt[kPassiveSide].y[2], -10.0);

    // 削除: the passive count, X and Y read-only and written nowhere.
    SetValue(page->opt_gm4[2], true);
    EXPECT_EQ(state().cur_side, kPassiveSide);
    EXPECT_EQ(point_number(), QStringLiteral("3"));
    EXPECT_TRUE(page->txt_gm4[0]->isReadOnly());
    page->txt_gm4[0]->setText(QStringLiteral("77"));
    EXPECT_EQ(d().action_pt[kPassiveSide].x[2], 1.23449);
    // Stepping leaves the delete mode: the side's last point is current.
    step_points(1);
    EXPECT_TRUE(page->opt_gm4[0]->isChecked());
    EXPECT_FALSE(page->txt_gm4[0]->isReadOnly());
    EXPECT_EQ(point_number(), QStringLiteral("3"));
    EXPECT_EQ(page->txt_gm4[0]->text(), QStringLiteral("1.23449"));
}

TEST_F(EarthPressurePageTest, ASideWithoutPointsShowsZerosAndStoresNothing) {
    set_points(d(), kActiveSide, {{9, 3.0}, {9, -1.0}});
    form->opt_menu_Click(6);
    EXPECT_EQ(point_number(), QStringLiteral("0"));
    EXPECT_EQ(page->txt_gm4[0]->text(), QStringLiteral("0.000"));
    EXPECT_EQ(state().cur_pt, -1);
    step_points(1);
    EXPECT_EQ(point_number(), QStringLiteral("0"));
    page->txt_gm4[0]->setText(QStringLiteral("5"));
    EXPECT_EQ(d().action_pt[kPassiveSide].x[0], 0);
    EXPECT_EQ(d().action_pt[kPassiveSide].count, 0);
}

TEST_F(EarthPressurePageTest, LayersCycleAndShowTheirProperties) {
    two_sides();
    d().soil_layer[kActiveSide][1].phi = 31.234;
    form->opt_menu_Click(6);
    page->setCurrentIndex(1);
    EXPECT_EQ(state().ed_mode, 2);
    EXPECT_TRUE(page->opt_gm5[0]->isChecked());
    EXPECT_EQ(layer_number(), QStringLiteral("1"));
    EXPECT_FALSE(ShownFlag(page->txt_gm5[5]));  // the mud weight belongs to the active side

    SetValue(page->opt_gm5[1], true);  // 主働: layer 1 of the active side, with the mud weight
    EXPECT_EQ(state().cur_side, kActiveSide);
    EXPECT_TRUE(ShownFlag(page->txt_gm5[5]));
    EXPECT_TRUE(ShownFlag(page->lbl_gm5[2]));
    EXPECT_EQ(layer_number(), QStringLiteral("1"));
    EXPECT_EQ(page->txt_gm5[0]->text(), QStringLiteral("30.00"));
    EXPECT_EQ(page->txt_gm5[5]->text(), QStringLiteral("16.125"));
    std::vector<QString> seen;
    for (int k = 0; k < 3; ++k) {
        step_layers(1);
        seen.push_back(layer_number());
    }
    // Four active points: three layers, 1 2 3 1.
    EXPECT_EQ(seen, (std::vector<QString>{"2", "3", "1"}));
    step_layers(0);
    EXPECT_EQ(layer_number(), QStringLiteral("3"));
    step_layers(0);
    EXPECT_EQ(layer_number(), QStringLiteral("2"));
    // Layer 2 shown: φ with every decimal it has, and kept; its clay flag chosen, its liquefied flag clear.
    EXPECT_EQ(page->txt_gm5[0]->text(), QStringLiteral("31.234"));
    EXPECT_EQ(d().soil_layer[kActiveSide][1].phi, 31.234);
    EXPECT_TRUE(page->opt_gmd5[1]->isChecked());
    EXPECT_FALSE(page->txt_gm5[0]->isEnabled());
    EXPECT_TRUE(page->txt_gm5[1]->isEnabled());
    EXPECT_FALSE(page->chk_gm5->isChecked());
    EXPECT_EQ(state().cur_pt, 1);

    SetValue(page->opt_gmd5[0], true);  // 砂質土
    EXPECT_EQ(d().soil_layer[kActiveSide][1].clay, 0);
    EXPECT_TRUE(page->txt_gm5[0]->isEnabled());
    EXPECT_FALSE(page->txt_gm5[2]->isEnabled());
    SetValue(page->chk_gm5, true);
    EXPECT_EQ(d().soil_layer[kActiveSide][1].liquefied, 1);
    page->txt_gm5[4]->setText(QStringLiteral("8.75"));
    EXPECT_EQ(d().soil_layer[kActiveSide][1].gamma_sub, 8.75);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(page->txt_gm5[4], &out);
    EXPECT_EQ(page->txt_gm5[4]->text(), QStringLiteral("8.750"));
    page->txt_gm5[0]->setText(QStringLiteral("32.456"));
    QCoreApplication::sendEvent(page->txt_gm5[0], &out);
    EXPECT_EQ(page->txt_gm5[0]->text(), QStringLiteral("32.456"));  // every decimal typed kept
    EXPECT_EQ(d().soil_layer[kActiveSide][1].phi, 32.456);
    page->txt_gm5[0]->setText(QStringLiteral("32.5"));
    QCoreApplication::sendEvent(page->txt_gm5[0], &out);
    EXPECT_EQ(page->txt_gm5[0]->text(), QStringLiteral("32.50"));

    SetValue(page->opt_gm5[0], true);  // 受働: the field is hidden again
    EXPECT_FALSE(ShownFlag(page->txt_gm5[5]));
    EXPECT_EQ(layer_number(), QStringLiteral("1"));
}

TEST_F(EarthPressurePageTest, TheLayerSubTabNeedsTwoPointsOnEachSide) {
    set_points(d(), kPassiveSide, {{1, 2.0}, {1, -3.5}});
    set_points(d(), kActiveSide, {{9, 3.0}});
    form->opt_menu_Click(6);
    page->setCurrentIndex(1);
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "土圧作用点が設定されていません。");
    EXPECT_EQ(svc.prompt.boxes[0].style, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(page->currentIndex(), 0);
    EXPECT_EQ(state().ed_mode, 1);
    EXPECT_FALSE(page->opt_gm5[0]->isChecked());
}

TEST_F(EarthPressurePageTest, AnEditAfterASideOrSubTabSwitchLandsOnTheShownLayer) {
    two_sides();
    form->opt_menu_Click(6);
    page->setCurrentIndex(1);
    step_layers(1);  // passive layer 2
    ASSERT_EQ(layer_number(), QStringLiteral("2"));

    // On the points sub-tab the active side's last point becomes current (cur_pt 3).
    page->setCurrentIndex(0);
    SetValue(page->opt_gm4[1], true);
    EXPECT_EQ(state().cur_pt, 3);
    EXPECT_EQ(state().cur_side, kActiveSide);
    page->setCurrentIndex(1);
    EXPECT_EQ(state().cur_side, kPassiveSide);
    EXPECT_EQ(state().cur_pt, 1);
    const auto before = std::make_unique<DesignData>(d());
    page->txt_gm5[1]->setText(QStringLiteral("44"));
    EXPECT_EQ(d().soil_layer[kPassiveSide][1].cohesion, 44);
    before->soil_layer[kPassiveSide][1].cohesion = 44;
    EXPECT_TRUE(*before == d());  // nothing else, neither active layer 4 nor passive layer 4

    // A point deleted on the points sub-tab leaves the passive side one layer: the page shows it.
    page->setCurrentIndex(0);
    d().action_pt[kPassiveSide].count = 2;
    state().cur_pt = 5;  // as a mouse edit may leave it
    page->setCurrentIndex(1);
    EXPECT_EQ(layer_number(), QStringLiteral("1"));
    EXPECT_EQ(state().cur_pt, 0);
    SetValue(page->chk_gm5, true);
    EXPECT_EQ(d().soil_layer[kPassiveSide][0].liquefied, 1);
    EXPECT_EQ(d().soil_layer[kPassiveSide][1].liquefied, 0);

    // Switching the side shows the active side's layer 1 and edits go there.
    SetValue(page->opt_gm5[1], true);
    page->txt_gm5[5]->setText(QStringLiteral("14"));
    EXPECT_EQ(d().soil_layer[kActiveSide][0].mud_gamma, 14);
    EXPECT_EQ(d().soil_layer[kPassiveSide][0].mud_gamma, layer_props(kPassiveSide, 0).mud_gamma);
}

TEST_F(EarthPressurePageTest, AReplacedDesignIsShownAfreshAndAnEditNeverLandsOnAnOldLayer) {
    two_sides();
    form->opt_menu_Click(6);
    page->setCurrentIndex(1);
    SetValue(page->opt_gm5[1], true);
    step_layers(1);
    step_layers(1);  // active layer 3
    // The active side loses a point behind the page's back: the next show takes layer 1.
    d().action_pt[kActiveSide].count = 3;
    form->ShowAllPages();
    EXPECT_EQ(layer_number(), QStringLiteral("1"));
    EXPECT_EQ(state().cur_pt, 0);
    page->txt_gm5[2]->setText(QStringLiteral("0.75"));
    EXPECT_EQ(d().soil_layer[kActiveSide][0].cohesion_grad, 0.75);
    EXPECT_EQ(d().soil_layer[kActiveSide][2].cohesion_grad, layer_props(kActiveSide, 2).cohesion_grad);

    svc.prompt.answers = {IDNO};
    form->new_Click();  // a new design has no point
    EXPECT_EQ(page->currentIndex(), 1);
    form->opt_menu_Click(6);  // back on the layer sub-tab without its two-point check
    EXPECT_EQ(layer_number(), QStringLiteral("0"));
    EXPECT_EQ(state().cur_pt, -1);
    EXPECT_EQ(point_number(), QStringLiteral("0"));
    page->txt_gm5[0]->setText(QStringLiteral("35"));
    SetValue(page->opt_gmd5[1], true);
    SetValue(page->opt_gm5[1], true);  // a side without layers shows none either
    EXPECT_EQ(layer_number(), QStringLiteral("0"));
    page->txt_gm5[3]->setText(QStringLiteral("19"));
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 15; ++i) EXPECT_EQ(d().soil_layer[side][i], SoilLayerProps{}) << side << " " << i;
}

TEST_F(EarthPressurePageTest, ShowThenStoreOfFifteenLayersASideLeavesTheDesignUnchanged) {
    auto project = new_design(folder.path());
    for (int side = 0; side < 2; ++side) {
        ActionPointList& p = project->action_pt[side];
        p.count = 15;
        for (int i = 0; i < 15; ++i) {
            p.x[i] = side == kPassiveSide ? -1.5 : 10.125;
            p.y[i] = (side == kPassiveSide ? 5 : 6) - 2.25 * i;
        }
        for (int i = 0; i < 15; ++i) {
            project->soil_layer[side][i] = layer_props(side, i);
            project->soil_layer[side][i].top = i < 14 ? p.y[i] : 0.5;  // slot 15 beyond the points
            project->soil_layer[side][i].bottom = i < 14 ? p.y[i + 1] : -0.5;
        }
    }
    project->seabed_opt = 1;
    project->seabed_level = -7.125;
    int status = 1;
    RecordingPrompt quiet;
    WriteDesignFiles(*project, (folder / "layers").string(), 0, status, quiet);
    ASSERT_EQ(status, 0);
    svc.files.answers = {QString::fromStdString((folder / "layers.msj").string())};
    form->open_Click();

    form->opt_menu_Click(6);
    for (int i = 0; i < 15; ++i) step_points(1);
    SetValue(page->opt_gm4[1], true);
    for (int i = 0; i < 15; ++i) step_points(0);
    page->setCurrentIndex(1);
    for (int side : {1, 0}) {
        SetValue(page->opt_gm5[side], true);
        for (int i = 0; i < 14; ++i) step_layers(1);
    }
    form->opt_menu_Click(0);
    EXPECT_EQ(d().action_pt, project->action_pt);
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(d().soil_layer[side][i], project->soil_layer[side][i]) << side << " " << i;
    EXPECT_EQ(d().seabed_opt, 1);
    EXPECT_EQ(d().seabed_level, -7.125);
}

}  // namespace
}  // namespace kova::test
