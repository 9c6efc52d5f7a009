/*
 * Tests the ground-surface page against a recording host, which counts repaints and view refits
 * and records boxes. The tests cover how the shape choice swaps frames and refits the view, how
 * the seabed surcharge fields of the two shapes are mirrored on leaving, and how the point, layer
 * and strip grids are filled from the working rows and read back on store. They also check how a
 * grid recovers after a refused cell. A last test runs inside the main window and checks that the
 * section view draws the page's unstored rows.
 */
#include "kova_win/pages/ground_surface_page.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "ground_and_bearing_page_host.h"
#include "kova_win/forms/grid_control.h"
#include "kova_win/view/section_view.h"
#include "tests/kova_win/forms/grid_test_kit.h"
#include "tests/kova_win/mainwin/main_window_test_kit.h"

namespace kova::test {
namespace {

using Strip = std::array<double, 4>;

// Gathers the texts of one grid row across every column so a whole row compares as one list; row 0
// holds the headers.
QStringList row_of(const GridControl* g, int row) {
    QStringList cells;
    for (int c = 0; c < g->cols(); ++c) cells << g->textMatrix(row, c);
    return cells;
}

class GroundSurfacePageTest : public ::testing::Test {
  protected:
    // The host member is declared before the page, so it is built first and its window can parent
    // the page.
    GroundSurfacePageTest() : page(host, &host.window) {}

    DesignData& d() { return host.design(); }
    // Everything the page shows or stores, none of it a default.
    void fill_design() {
        d().grd_arb = 1;
        d().collapse_opt = 1;
        d().surf_angle = 2.5;
        d().seabed_angle = -1.25;
        d().grd_cnt = 3;
        // 4.1234 has more decimals than the point grid's three, so show and store must keep every
        // digit.
        d().grd_x = {{0, 4.1234, 9}};
        d().grd_y = {{1, 2.5, 3}};
        d().grd_no = {{1, 2, 3}};
        d().emb_cnt = 2;
        // The second layer has an air weight of 0 but an underwater weight of 9.5, so it still
        // counts as carrying a unit weight.
        d().emb_layer = {{{5.125, 18, 10}, {9, 0, 9.5}}};
        d().surf_load = {10, 5};
        d().seabed_load = {3, 1.5};
        d().load_cnt = 2;
        // The second strip has a normal load of 0 and a seismic load of 5, so one positive load is
        // enough to keep it.
        d().load_strip = {{{0, 5, 10, 0}, {8, 12.346, 0, 5}}};
    }

    RecordingPageHost host;
    GroundSurfacePage page;
};

TEST_F(GroundSurfacePageTest, TheShapeChoiceSwapsFramesAndRefitsTheView) {
    // A new design has grd_arb 0, so the straight-surface frames are the ones shown.
    page.ShowGroundSurfacePage();  // grd_arb 0
    // The first four flags are controls of the straight shape and the last five belong to the
    // arbitrary shape.
    auto shown = [this] {
        return std::vector<bool>{
            ShownFlag(page.fra_gm9[0]),  ShownFlag(page.fra_gm10[0]), ShownFlag(page.fra_gm10[2]),
            ShownFlag(page.Image4),      ShownFlag(page.fra_gm9[1]),  ShownFlag(page.fra_gm9[2]),
            ShownFlag(page.fra_gm10[1]), ShownFlag(page.txt_gm9[5]),  ShownFlag(page.lbl_gm9[9])};
    };
    const std::vector<bool> straight = {true, true, true, true, false, false, false, false, false};
    EXPECT_EQ(shown(), straight);
    // In the straight shape opt_gm8[2] stays checked while it and its frame are disabled.
    EXPECT_FALSE(page.opt_gm8[2]->isEnabled());
    EXPECT_FALSE(page.fra_gm8[1]->isEnabled());
    EXPECT_TRUE(page.opt_gm8[2]->isChecked());

    // The count is taken as a baseline, because the show itself may already have refitted the
    // view.
    const int fits = host.view_alls;
    page.opt_gm8[1]->click();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, true, true, true, true, true}));
    EXPECT_TRUE(page.opt_gm8[3]->isEnabled());
    EXPECT_TRUE(page.fra_gm8[1]->isEnabled());
    EXPECT_EQ(d().grd_arb, 1);  // at once, before any store
    EXPECT_EQ(host.view_alls, fits + 1);
    // A choice in the second option frame refits the view as well, even though the shape stays the
    // same.
    page.opt_gm8[3]->click();
    EXPECT_EQ(host.view_alls, fits + 2);
    page.opt_gm8[0]->click();
    EXPECT_EQ(shown(), straight);
    EXPECT_EQ(d().grd_arb, 0);
    page.StoreGroundSurfacePage();
    EXPECT_EQ(d().collapse_opt, 1);  // kept in both shapes
}

TEST_F(GroundSurfacePageTest, TheSeabedSurchargeOfBothShapesStaysInStep) {
    page.ShowGroundSurfacePage();
    // Leaving a seabed field formats it with three decimals and copies it into its twin in the
    // other shape: field 6 goes to field 2, and field 3 goes to field 7.
    page.txt_gm10[6]->setText("5");
    page.txt_gm10_LostFocus(6);
    EXPECT_EQ(page.txt_gm10[6]->text(), "5.000");
    EXPECT_EQ(page.txt_gm10[2]->text(), "5.000");
    page.txt_gm10[3]->setText("-0.5");
    page.txt_gm10_LostFocus(3);
    EXPECT_EQ(page.txt_gm10[7]->text(), "-0.500");
    // The trailing letters are dropped on leaving, so the field reads 12.
    page.txt_gm10[4]->setText("12abc");
    page.txt_gm10_LostFocus(4);
    EXPECT_EQ(page.txt_gm10[4]->text(), "12.000");

    page.txt_gm10[2]->setText("8");  // typed without leaving: not mirrored
    page.StoreGroundSurfacePage();
    EXPECT_EQ(d().seabed_load[kNormalCase], 5);  // the straight surface takes (6) and (7)
    EXPECT_EQ(d().seabed_load[kSeismicCase], -0.5);
    page.opt_gm8[1]->click();
    page.StoreGroundSurfacePage();
    EXPECT_EQ(d().seabed_load[kNormalCase], 8);  // the arbitrary one (2) and (3)
}

TEST_F(GroundSurfacePageTest, TheGridsShowTheWorkingRowsInTheirPatterns) {
    fill_design();
    page.ShowGroundSurfacePage();
    // Row 0 holds the column headers.
    EXPECT_EQ(row_of(page.Aflg_KJ, 0), (QStringList{"No.", "X座標", "Y座標"}));
    // 4.1234 is shown whole, and 2.5 is padded to the three-decimal pattern.
    EXPECT_EQ(row_of(page.Aflg_KJ, 2), (QStringList{"2", "4.1234", "2.500"}));
    EXPECT_EQ(page.Aflg_KJ->lastUsedRow(), 3);
    // There is one header row plus 80 working rows, which is the cap that ReadGroundPointRows also
    // applies.
    EXPECT_EQ(page.Aflg_KJ->rows(), 81);
    EXPECT_EQ(page.Aflg_KJ->key(), "ZAHYO1");
    EXPECT_EQ(page.Aflg_KJ->table()->columnWidth(1), 80);  // 1200 twips at 15 a pixel
    EXPECT_EQ(row_of(page.Aflg_TJ, 0), (QStringList{"No.", "層上限(m)", "空中重量", "水中重量"}));
    EXPECT_EQ(row_of(page.Aflg_TJ, 1), (QStringList{"1", "5.125", "18.000", "10.000"}));
    // The row counts do not follow the design counts: 2 layers and 2 strips are shown in grids of
    // 4 and 6 rows.
    EXPECT_EQ(page.Aflg_TJ->rows(), 4);
    EXPECT_EQ(TwipsOf(page.Aflg_TJ).width, 3650);
    EXPECT_EQ(row_of(page.Aflg_JK, 0), (QStringList{"No.", "Xmin", "Xmax", "常時", "地震時"}));
    // Xmax is shown whole, and both loads follow a two-decimal pattern.
    EXPECT_EQ(row_of(page.Aflg_JK, 2), (QStringList{"2", "8.000", "12.346", "0.00", "5.00"}));
    EXPECT_EQ(page.Aflg_JK->rows(), 6);
    EXPECT_EQ(page.Aflg_JK->key(), "ZAHYO3");

    // A show after fewer rows leaves no old row in a grid.
    d().grd_cnt = 1;
    // After the count drops, the second row keeps its number but its X and Y cells are emptied.
    page.ShowGroundSurfacePage();
    EXPECT_EQ(page.Aflg_KJ->lastUsedRow(), 1);
    EXPECT_EQ(row_of(page.Aflg_KJ, 2), (QStringList{"2", "", ""}));
}

TEST_F(GroundSurfacePageTest, ShowThenStoreKeepsEveryItem) {
    for (int arb : {1, 0}) {
        fill_design();
        d().grd_arb = arb;
        // Both values have four decimals, so the fields must show them whole if the store is to
        // give them back unchanged.
        d().surf_angle = 2.5004;
        d().seabed_load = {3.0006, 1.5};
        page.ShowGroundSurfacePage();
        EXPECT_EQ(page.txt_gm9[6]->text(), "2.5004");
        EXPECT_EQ(page.txt_gm10[6]->text(), "3.0006");
        // The snapshot is taken after the show, so the comparison checks only what the store
        // changes.
        auto expected = std::make_unique<DesignData>(d());
        page.StoreGroundSurfacePage();
        // The fields and the grid rows show every digit: the values stay (4.1234, 5.125, 12.346).
        EXPECT_TRUE(d() == *expected) << arb;
        EXPECT_EQ(d().grd_x[1], 4.1234);
        EXPECT_EQ(d().load_strip[1][kLoadXmax], 12.346);
    }
    // Each shape takes the seabed angle from its own field.
    page.txt_gm9[7]->setText("3");
    page.txt_gm9[5]->setText("4");
    page.StoreGroundSurfacePage();
    EXPECT_EQ(d().seabed_angle, 3);
    page.opt_gm8[1]->click();
    page.StoreGroundSurfacePage();
    EXPECT_EQ(d().seabed_angle, 4);
}

TEST_F(GroundSurfacePageTest, AnEditedStripGridStoresItsShownValuesWhole) {
    fill_design();
    page.ShowGroundSurfacePage();
    page.StoreGroundSurfacePage();
    // The store keeps 12.346 before any edit is made.
    EXPECT_EQ(d().load_strip[1][kLoadXmax], 12.346);
    user_types(*page.Aflg_JK, 1, 4, "2");  // another cell of the grid
    page.StoreGroundSurfacePage();
    EXPECT_EQ(d().load_strip[0], (Strip{0, 5, 10, 2}));
    EXPECT_EQ(d().load_strip[1], (Strip{8, 12.346, 0, 5}));  // the other cells as they show

    // A strip whose loads become 0 is dropped by the store, and the next show does not list it.
    user_types(*page.Aflg_JK, 1, 3, "0");
    user_types(*page.Aflg_JK, 1, 4, "");
    page.StoreGroundSurfacePage();
    EXPECT_EQ(d().load_cnt, 1);
    EXPECT_EQ(d().load_strip[0], (Strip{8, 12.346, 0, 5}));
    page.ShowGroundSurfacePage();
    EXPECT_EQ(page.rows().jk_cnt, 1);
}

TEST_F(GroundSurfacePageTest, OnlyThePointGridRepaintsTheSectionOnceAnEdit) {
    fill_design();
    page.ShowGroundSurfacePage();
    const int before = host.repaints;
    // Typing into row 4, beyond the three shown, raises the point count to 4, and the untyped Y
    // reads as 0.
    user_types(*page.Aflg_KJ, 4, 1, "12");
    EXPECT_EQ(host.repaints, before + 1);
    EXPECT_EQ(page.rows().kj_cnt, 4);
    EXPECT_EQ(page.rows().kj_row[3].x, 12);
    EXPECT_EQ(page.rows().kj_row[3].y, 0);
    EXPECT_EQ(page.rows().kj_row[1].x, 4.1234);  // read back as the cell shows it, every decimal
    // Edits in the layer and strip grids update their counts without repainting the section.
    user_types(*page.Aflg_TJ, 3, 1, "11");
    user_types(*page.Aflg_JK, 3, 1, "1");
    EXPECT_EQ(host.repaints, before + 1);
    EXPECT_EQ(page.rows().tj_cnt, 3);
    EXPECT_EQ(page.rows().jk_cnt, 3);
}

TEST_F(GroundSurfacePageTest, ALayerWithoutUnitWeightsIsStoredOnceAndThenLeftOut) {
    page.ShowGroundSurfacePage();
    // The store keeps a layer top that has no weights, but the next show leaves such a layer out,
    // so the store after it drops it.
    user_types(*page.Aflg_TJ, 1, 1, "5");
    page.StoreGroundSurfacePage();
    EXPECT_EQ(d().emb_cnt, 1);
    EXPECT_EQ(d().emb_layer[0], (std::array<double, 3>{5, 0, 0}));
    page.ShowGroundSurfacePage();
    EXPECT_EQ(page.rows().tj_cnt, 0);
    page.StoreGroundSurfacePage();
    EXPECT_EQ(d().emb_cnt, 0);
}

// A refused cell puts the grid back as its rows stood, each numbered by its place: a row typed since the
// show is numbered as the rows before it, not "0".
TEST_F(GroundSurfacePageTest, AfterARefusedCellTheRowsTypedSinceTheShowKeepTheirNumbers) {
    // Each case names a grid through a pointer to member, so one loop can exercise all three
    // grids.
    struct Case {
        const char* grid;
        GridControl* GroundSurfacePage::*control;
        int shown;           // rows of the design
        int refused_column;  // typed into row 1 after a new row was taken
        const char* refused;
    };
    const Case cases[] = {
        {"points", &GroundSurfacePage::Aflg_KJ, 3, 1, "1E+308"},
        {"layers", &GroundSurfacePage::Aflg_TJ, 2, 2, "-1"},
        {"strips", &GroundSurfacePage::Aflg_JK, 2, 3, "-1e101"},
    };
    fill_design();
    page.ShowGroundSurfacePage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        GridControl& g = *(page.*c.control);
        // Typing one row past the shown rows adds a working row.
        user_types(g, c.shown + 1, 1, "7");
        ASSERT_EQ(g.lastUsedRow(), c.shown + 1);
        const std::size_t boxes = host.prompt_box.boxes.size();
        // A refused value in row 1 raises exactly one box and must not shorten the grid.
        user_types(g, 1, c.refused_column, c.refused);
        EXPECT_EQ(host.prompt_box.boxes.size(), boxes + 1);
        EXPECT_EQ(g.lastUsedRow(), c.shown + 1);
        // After the refusal every row is renumbered by its place, including the row typed since
        // the show.
        for (int r = 1; r <= c.shown + 1; ++r) EXPECT_EQ(g.textMatrix(r, 0), QString::number(r)) << r;
        EXPECT_EQ(g.textMatrix(c.shown + 1, 1).toDouble(), 7.0);
    }
}

// Inside the main window, the section view draws the ground line from the page's working rows.
using GroundSurfaceInWindow = MainWindowTest;

TEST_F(GroundSurfaceInWindow, TheSectionViewDrawsTheWorkingRows) {
    ASSERT_TRUE(load());
    // Menu choice 3 opens the ground-surface page in the main window.
    form->opt_menu_Click(3);
    GroundSurfacePage& page = *form->ground_surface_page;
    EXPECT_FALSE(form->section_view->page_source().arbitrary_ground);
    page.opt_gm8[1]->click();
    user_types(*page.Aflg_KJ, 1, 1, "2");
    user_types(*page.Aflg_KJ, 2, 2, "-3");
    const SectionPage seen = form->section_view->page_source();
    EXPECT_TRUE(seen.arbitrary_ground);
    ASSERT_EQ(seen.kj_row.size(), 2u);
    // Only Y was typed in row 2, so its X reads as 0.
    EXPECT_EQ(seen.kj_row[1].x, 0);
    EXPECT_EQ(seen.kj_row[1].y, -3);
    EXPECT_EQ(form->design().grd_cnt, 0);  // not stored yet
}

}  // namespace
}  // namespace kova::test
