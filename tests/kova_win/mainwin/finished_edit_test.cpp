// The shown window under the user's own mouse and keys: a page button clicked while a field or a grid
// cell is being edited finishes that edit first, as leaving it would, and a refused value goes back to
// the one the field accepted before; the seismic options' hints follow the pointer and go with it; one
// page button looks chosen at a time.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>

#include "design_record/design_items.h"
#include "kova_win/blocks/improved_soil_layer_dialog.h"
#include "kova_win/forms/grid_control.h"
#include "kova_win/pages/bearing_layer_page.h"
#include "kova_win/pages/design_conditions_page.h"
#include "kova_win/pages/ground_surface_page.h"
#include "kova_win/pages/improved_body_page.h"
#include "main_window_test_kit.h"
#include "tests/kova_win/blocks/slot_bytes.h"

namespace kova::test {
namespace {

class ShownWindow : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(load());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // A page button clicked with the mouse.
    void click_page(int page) {
        QTest::mouseClick(form->opt_menu[page], Qt::LeftButton);
        ASSERT_EQ(form->tab_no, page);
    }
    DesignData& d() { return form->design(); }
    std::vector<std::string> slot_images() {
        std::vector<std::string> out;
        for (const WallBlock& b : d().wall_blk) out.push_back(slot_bytes(b));
        return out;
    }
};

// Two improved-soil layers, -2 to -5 and -5 to -10, under the lower limits Dh1 = Dh2 = -10.
void two_layers(Form1& form, ScriptedWindowServices& svc) {
    form.design().body_dim = {0, 0, 10, -10, -10, 0, 0, 0, 0, 0, 0, 0};
    form.ShowAllPages();
    form.opt_menu_Click(kImprovedBodyTab);
    for (const char* top : {"-2", "-5"}) {
        svc.dialogs.actions["Form2"] = [top](QDialog& dialog) {
            auto& f = static_cast<Form2&>(dialog);
            f.txt_gm[0]->setText(top);
            f.txt_gm[1]->setText(top);
            for (int i : {4, 5, 6}) f.txt_gm[i]->setText("18");
            f.cmd_gm_Click(0);
            return f.result();
        };
        form.improved_body_page->cmd_gm6_Click();
    }
    form.improved_body_page->StoreImprovedBodyPage();
}

// An arbitrary ground surface of two points, one embankment layer and one surcharge strip.
void arbitrary_ground(Form1& form, ScriptedWindowServices&) {
    DesignData& d = form.design();
    d.grd_arb = 1;
    d.grd_cnt = 2;
    d.grd_x[0] = 1, d.grd_y[0] = 3, d.grd_x[1] = 20, d.grd_y[1] = 5;
    d.emb_layer[0] = {4, 18, 10};
    d.load_strip[0] = {2, 12, 10, 5};
    form.ShowAllPages();
    form.opt_menu_Click(kGroundSurfaceTab);
}

struct Typing {
    const char* name;
    std::function<void(Form1&, ScriptedWindowServices&)> prepare;
    int page;
    int sub_tab;
    // The field typed into, or the grid and its cell (row from 1, column from 1).
    std::function<QLineEdit*(Form1&)> field;
    std::function<GridControl*(Form1&)> grid;
    int row, col;
    const char* typed;
    // The design once the page button has been clicked, and what the control shows again.
    std::function<void(const DesignData&)> check;
    const char* shown;
    std::vector<std::string> boxes;
};

void PrintTo(const Typing& t, std::ostream* os) {
    *os << t.name;
}

GridControl* points(Form1& f) {
    return f.ground_surface_page->Aflg_KJ;
}
GridControl* layers(Form1& f) {
    return f.ground_surface_page->Aflg_TJ;
}
GridControl* strips(Form1& f) {
    return f.ground_surface_page->Aflg_JK;
}
QLineEdit* dh1(Form1& f) {
    return f.improved_body_page->txt_gm6[3];
}

const Typing kTypings[] = {
    {"Dh1AboveTheBodyRefused",
     two_layers,
     kImprovedBodyTab,
     0,
     dh1,
     {},
     0,
     0,
     "-1",
     [](const DesignData& d) {
         EXPECT_EQ(d.body_dim[kBodyDh1], -10);
         EXPECT_EQ(d.body_dim[kBodyDl], 8);                       // -2 down to -10
         EXPECT_EQ(d.wall_blk[1].type, kBlockImprovedRectangle);  // unchanged
     },
     "-10.000",
     {"改良体上限を超えます。"}},
    {"Dh1LoweredExtendsTheLowestLayerBeforeDlIsStored",
     two_layers,
     kImprovedBodyTab,
     0,
     dh1,
     {},
     0,
     0,
     "-12",
     [](const DesignData& d) {
         EXPECT_EQ(d.body_dim[kBodyDh1], -12);
         EXPECT_EQ(d.body_dim[kBodyDl], 10);  // -2 down to -12
         EXPECT_EQ(d.wall_blk[1].type, kBlockImprovedPolygon);
         EXPECT_EQ(d.wall_blk[1].vtx.y[3], -12);  // the sea side's bottom
     },
     "-12.000",
     {}},
    {"GroundPointTypedWithoutEnter",
     arbitrary_ground,
     kGroundSurfaceTab,
     1,
     {},
     points,
     1,
     1,
     "7.5",
     [](const DesignData& d) {
         EXPECT_EQ(d.grd_x[0], 7.5);
         EXPECT_EQ(d.grd_cnt, 2);
     },
     "7.500",
     {}},
    {"EmbankmentTopTypedWithoutEnter",
     arbitrary_ground,
     kGroundSurfaceTab,
     1,
     {},
     layers,
     1,
     1,
     "4.25",
     [](const DesignData& d) { EXPECT_EQ(d.emb_layer[0][kEmbTop], 4.25); },
     "4.25",
     {}},
    {"StripLoadTypedWithoutEnter",
     arbitrary_ground,
     kGroundSurfaceTab,
     2,
     {},
     strips,
     1,
     3,
     "12.5",
     [](const DesignData& d) {
         EXPECT_EQ(d.load_strip[0][kLoadNormal], 12.5);
         EXPECT_EQ(d.load_cnt, 1);
     },
     "12.50",
     {}},
};

class FinishedEdit : public ShownWindow, public ::testing::WithParamInterface<Typing> {};

TEST_P(FinishedEdit, APageButtonFinishesTheEditInProgressBeforeThePageIsStored) {
    const Typing& t = GetParam();
    t.prepare(*form, svc);
    form->tab_gm[t.page]->setCurrentIndex(t.sub_tab);
    svc.prompt.boxes.clear();
    if (t.field) {
        QLineEdit* box = t.field(*form);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, t.typed);
    } else {
        QTableWidget* table = t.grid(*form)->table();
        table->setFocus(Qt::MouseFocusReason);
        table->setCurrentCell(t.row - 1, t.col);
        // The first key opens the cell's editor, as on any cell the user types over.
        QTest::keyClick(table, t.typed[0]);
        ASSERT_NE(QApplication::focusWidget(), table);
        QTest::keyClicks(QApplication::focusWidget(), t.typed + 1);
    }

    // Another page and back, with the mouse on the page buttons.
    click_page(kBearingLayerTab);
    t.check(d());
    std::vector<std::string> boxes;
    for (const auto& b : svc.prompt.boxes) boxes.push_back(b.text);
    EXPECT_EQ(boxes, t.boxes);
    click_page(t.page);
    form->tab_gm[t.page]->setCurrentIndex(t.sub_tab);
    EXPECT_EQ(t.field ? t.field(*form)->text() : t.grid(*form)->textMatrix(t.row, t.col),
              QString::fromUtf8(t.shown));
    t.check(d());
}

INSTANTIATE_TEST_SUITE_P(Typed, FinishedEdit, ::testing::ValuesIn(kTypings),
                         [](const ::testing::TestParamInfo<Typing>& info) { return info.param.name; });

struct Command {
    const char* name;
    std::function<void(Form1&, ScriptedWindowServices&, const fs::path&)> run;
};

void PrintTo(const Command& c, std::ostream* os) {
    *os << c.name;
}

const Command kCommands[] = {
    {"SaveOnTheToolbar",
     [](Form1& f, ScriptedWindowServices& svc, const fs::path& folder) {
         svc.files.answers = {QString::fromStdString((folder / "TYPED.MSJ").string())};
         f.toolbar_button[3]->trigger();
     }},
    {"RunOnTheToolbar",
     [](Form1& f, ScriptedWindowServices&, const fs::path&) { f.toolbar_button[5]->trigger(); }},
    {"ResultsInTheMenu", [](Form1& f, ScriptedWindowServices&, const fs::path&) { f.ans->trigger(); }},
    {"DataMenuEntry", [](Form1& f, ScriptedWindowServices&, const fs::path&) { f.inp_menu[3]->trigger(); }},
    {"CloseBox", [](Form1& f, ScriptedWindowServices&, const fs::path&) { f.close(); }},
};

class CommandAfterTyping : public ShownWindow, public ::testing::WithParamInterface<Command> {};

TEST_P(CommandAfterTyping, StoresThePagesOnlyAfterTheFieldIsFinished) {
    two_layers(*form, svc);
    QLineEdit* box = dh1(*form);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "-12");
    GetParam().run(*form, svc, folder.path());
    EXPECT_EQ(d().body_dim[kBodyDh1], -12);
    EXPECT_EQ(d().body_dim[kBodyDl], 10);  // -2 down to -12: the lowest layer was extended first
    EXPECT_EQ(d().wall_blk[1].vtx.y[3], -12);
    // Leaving the field later, where it is still shown, changes nothing more.
    if (!box->isVisible()) return;
    const std::vector<std::string> layers = slot_images();
    QTest::mouseClick(form->improved_body_page->txt_gm6[2], Qt::LeftButton);
    ASSERT_NE(QApplication::focusWidget(), box);
    EXPECT_EQ(slot_images(), layers);
}

INSTANTIATE_TEST_SUITE_P(Typed, CommandAfterTyping, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<Command>& info) { return info.param.name; });

TEST_F(ShownWindow, TheSeismicOptionsHintWhereverThePointerIs) {
    DesignConditionsPage* page = form->design_conditions_page;
    page->setCurrentIndex(1);
    const QString blank = QStringLiteral(" ");
    const QString upper = QStringLiteral(
        "上限・下限値ともに直線補間で土圧を求めた場合は海底面の土圧と比較し大きい値を採用する");
    const QString lower =
        QStringLiteral("上限・下限値のうち下限が上限より小さくなる場合は下限に上限値を採用する");
    // A point of the frame "粘性土の取り扱い" that none of its frames covers: its blank.
    QWidget* clay = page->fra_gm2[3];
    QPoint clay_own(-1, -1);
    for (int y = 1; y < clay->height() && clay_own.x() < 0; ++y)
        for (int x = clay->width() / 2; x < clay->width() - 1 && clay_own.x() < 0; ++x)
            if (!clay->childAt(x, y)) clay_own = QPoint(x, y);
    ASSERT_GE(clay_own.x(), 0);
    const struct {
        QWidget* over;
        QPoint at;
        QString panel;
    } moves[] = {
        {page->chk_gm2[0], {12, 8}, upper},                              // the box itself
        {page->chk_gm2[0], {page->chk_gm2[0]->width() - 20, 8}, upper},  // its caption
        {clay, clay_own, blank},
        {page->chk_gm2[1], {page->chk_gm2[1]->width() / 2, 8}, lower},
        // Its frame sets nothing of its own: the panel stays as the check box left it, cleared.
        {page->fra_gm2[7], {4, page->fra_gm2[7]->height() - 3}, QString()},
        {page->chk_gm2[0], {30, 8}, upper},
    };
    for (const auto& m : moves) {
        QTest::mouseMove(m.over, m.at);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->status_text(1), m.panel) << m.over->objectName().toStdString();
    }
}

// The hint of a check box goes when the pointer leaves the box or the box vanishes under the pointer
// with its page, and never takes with it a text that something else has put there since.
TEST_F(ShownWindow, AHintGoesWithThePointerThatBroughtIt) {
    DesignConditionsPage* page = form->design_conditions_page;
    page->setCurrentIndex(1);
    QCheckBox* box = page->chk_gm2[0];
    const QString hint = QStringLiteral(
        "上限・下限値ともに直線補間で土圧を求めた場合は海底面の土圧と比較し大きい値を採用する");

    QTest::mouseMove(box, {12, 8});
    QCoreApplication::processEvents();
    ASSERT_EQ(form->status_text(1), hint);
    QTest::mouseMove(form->opt_menu[2], {10, 10});  // out of the page, to the page buttons
    QCoreApplication::processEvents();
    EXPECT_EQ(form->status_text(1), QString());

    // Another page chosen from the menu, the pointer resting on the box: the box goes with its page.
    QTest::mouseMove(box, {12, 8});
    QCoreApplication::processEvents();
    ASSERT_EQ(form->status_text(1), hint);
    form->inp_menu[3]->trigger();
    ASSERT_EQ(form->tab_no, 3);
    EXPECT_EQ(form->status_text(1), QString());

    // A text put there after the hint stays when the pointer leaves.
    page->chk_gm2_MouseMove(1);
    form->SetStatusText(QStringLiteral("other"));
    page->chk_gm2_PointerLeft(1);
    EXPECT_EQ(form->status_text(1), QStringLiteral("other"));
}

// The user's own case: Dh1 typed and accepted (the lowest layer follows it), then a value above the
// body typed and a page button clicked before the page was stored. The refusal goes back to the value
// typed before, and that is what the design and a save get.
TEST_F(ShownWindow, ARefusedLowerLimitKeepsTheValueTypedAndAcceptedBefore) {
    two_layers(*form, svc);
    QLineEdit* box = dh1(*form);
    const auto type_into = [](QLineEdit* field, const char* text) {
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };
    type_into(box, "-12");
    QTest::mouseClick(form->improved_body_page->txt_gm6[4], Qt::LeftButton);  // on to Dh2
    ASSERT_EQ(d().wall_blk[1].vtx.y[3], -12);
    ASSERT_EQ(d().body_dim[kBodyDh1], -10);  // not stored yet

    svc.prompt.boxes.clear();
    type_into(box, "-1");
    click_page(kGroundSurfaceTab);
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "改良体上限を超えます。");
    EXPECT_EQ(d().body_dim[kBodyDh1], -12);
    EXPECT_EQ(d().wall_blk[1].vtx.y[3], -12);
    click_page(kImprovedBodyTab);
    EXPECT_EQ(box->text(), QStringLiteral("-12.000"));
}

// One page button looks chosen at a time: the keyboard never leaves its focus frame on a page button
// while the mouse chooses another.
TEST_F(ShownWindow, OnlyTheChosenPageButtonLooksChosen) {
    click_page(kBearingLayerTab);
    QLineEdit* field = form->bearing_layer_page->txt_gm11[10];
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), field);
    const auto page_button_with_focus = [&] {
        for (QToolButton* b : form->opt_menu)
            if (b->hasFocus()) return true;
        return false;
    };
    // Round the whole window with Tab, as the user does from the last field of a page.
    for (int i = 0; i < 60 && !page_button_with_focus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(page_button_with_focus());
    click_page(kGroundSurfaceTab);
    EXPECT_FALSE(page_button_with_focus());
    int chosen = 0;
    for (QToolButton* b : form->opt_menu) chosen += b->isChecked() ? 1 : 0;
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(form->opt_menu[kGroundSurfaceTab]->isChecked());
}

}  // namespace
}  // namespace kova::test
