#include <QAbstractButton>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "kova_win/pages/design_conditions_page.h"
#include "kova_win/pages/dimension_line_page.h"
#include "kova_win/pages/earth_pressure_page.h"
#include "kova_win/pages/superstructure_page.h"
#include "main_window_test_kit.h"

namespace kova::test {
namespace {

using PageSwitch = MainWindowTest;
using Log = std::vector<std::string>;

TEST_F(PageSwitch, StoresThePageLeftBeforeTheNewPageIsShown) {
    ASSERT_TRUE(load());
    Log log;
    put_probes(*form, log, {0, 1, 2, 3, 4, 6});

    SetValue(form->opt_menu[3], true);  // from page 0, visible
    EXPECT_EQ(log, (Log{"store 0", "show 3"}));
    EXPECT_EQ(form->tab_no, 3);
    for (int i = 0; i < 7; ++i) {
        // Only the chosen page is shown and enabled; the others are both hidden and disabled.
        EXPECT_EQ(ShownFlag(form->tab_gm[i]), i == 3) << i;
        EXPECT_EQ(form->tab_gm[i]->isEnabled(), i == 3) << i;
    }
    // The picture shows on page 3 and is hidden again on page 0.
    EXPECT_TRUE(ShownFlag(form->pic_gm));

    log.clear();
    SetValue(form->opt_menu[3], true);  // already chosen: no switch
    form->inp_menu_Click(1);
    EXPECT_EQ(log, (Log{"store 3", "show 1"}));
    log.clear();
    form->opt_menu_Click(0);
    EXPECT_EQ(log, (Log{"store 1", "show 0"}));
    EXPECT_FALSE(ShownFlag(form->pic_gm));
}

// Page 0 is hidden before the switch, so it is not stored and only the show of page 4 is logged.
TEST_F(PageSwitch, AHiddenPageIsNotStored) {
    ASSERT_TRUE(load());
    Log log;
    put_probes(*form, log, {0, 4});
    form->tab_gm[0]->hide();
    form->opt_menu_Click(4);
    EXPECT_EQ(log, (Log{"show 4"}));
}

TEST_F(PageSwitch, TheDataMenuCrossesEntriesFiveAndSix) {
    ASSERT_TRUE(load());
    // Data-menu entries 5 and 6 open pages 6 and 5, so menu position and page index differ there.
    const std::pair<int, int> entry_page[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 5}};
    for (auto [entry, page] : entry_page) {
        // The page is left first so that every click is a real switch.
        form->inp_menu_Click(entry == 0 ? 1 : 0);  // leave the page first
        form->inp_menu_Click(entry);
        EXPECT_EQ(form->tab_no, page) << entry;
        EXPECT_TRUE(form->opt_menu[page]->isChecked()) << entry;
        EXPECT_TRUE(ShownFlag(form->tab_gm[page])) << entry;
    }
    // The last entry left the window on page 5, and entry 7 leaves it there.
    form->inp_menu_Click(7);
    EXPECT_EQ(form->tab_no, 5);
}

TEST_F(PageSwitch, EditModeAndPageButtonsOnEntering) {
    ASSERT_TRUE(load());
    auto& modes = form->dimension_line_page->opt_gm12;
    // A mode 2 chosen beforehand gives way to mode 0 when page 5 is entered, while mode 1 survives
    // leaving and coming back.
    SetValue(modes[2], true);  // 下部登録 gives way
    form->opt_menu_Click(5);
    EXPECT_TRUE(modes[0]->isChecked());
    SetValue(modes[1], true);  // 上部解除 stays
    form->opt_menu_Click(0);
    form->opt_menu_Click(5);
    EXPECT_TRUE(modes[1]->isChecked());

    // Entering page 2 or page 1 resets ed_mode from 3 to 0, but entering page 4 keeps it.
    form->edit_state().ed_mode = 3;
    form->opt_menu_Click(2);
    EXPECT_EQ(form->edit_state().ed_mode, 0);
    form->edit_state().ed_mode = 3;
    form->opt_menu_Click(1);
    EXPECT_EQ(form->edit_state().ed_mode, 0);
    form->edit_state().ed_mode = 3;
    form->opt_menu_Click(4);
    EXPECT_EQ(form->edit_state().ed_mode, 3);

    // Page 6 checks its first side only when it is entered.
    auto& sides = form->earth_pressure_page->opt_gm4;
    EXPECT_FALSE(sides[0]->isChecked());
    form->opt_menu_Click(6);
    EXPECT_TRUE(sides[0]->isChecked());
}

// Leaving page 0 disables all three sub-tab frames; on return only the frame of the current
// sub-tab is enabled, and a sub-tab change moves the enabled frame with it.
TEST_F(PageSwitch, OnlyTheFrameOfTheVisibleSubTabOfPageZeroIsEnabled) {
    ASSERT_TRUE(load());
    auto* p0 = form->design_conditions_page;
    form->opt_menu_Click(3);
    for (QFrame* f : p0->fra_tb1) EXPECT_FALSE(f->isEnabled());
    p0->setCurrentIndex(2);
    form->opt_menu_Click(0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(p0->fra_tb1[k]->isEnabled(), k == 2) << k;
    p0->setCurrentIndex(1);  // the sub-tab click
    for (int k = 0; k < 3; ++k) EXPECT_EQ(p0->fra_tb1[k]->isEnabled(), k == 1) << k;
}

// With one active point, a move to sub-tab 1 is refused with a box and leaves ed_mode at 1; with
// two active points it goes ahead with ed_mode 2 and side 0.
TEST_F(PageSwitch, TheLayerSubTabNeedsTwoActionPointsASide) {
    ASSERT_TRUE(load());
    form->opt_menu_Click(6);
    auto* p6 = form->earth_pressure_page;
    form->design().action_pt[kPassiveSide].count = 3;
    form->design().action_pt[kActiveSide].count = 1;
    p6->setCurrentIndex(1);
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "土圧作用点が設定されていません。");
    EXPECT_EQ(svc.prompt.boxes[0].title, "ミルドア処理－係船岸");
    EXPECT_EQ(svc.prompt.boxes[0].style, 48u);
    EXPECT_EQ(p6->currentIndex(), 0);
    EXPECT_EQ(form->edit_state().ed_mode, 1);

    form->design().action_pt[kActiveSide].count = 2;
    p6->setCurrentIndex(1);
    EXPECT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(p6->currentIndex(), 1);
    EXPECT_EQ(form->edit_state().ed_mode, 2);
    EXPECT_TRUE(p6->opt_gm5[0]->isChecked());
    EXPECT_EQ(form->edit_state().cur_side, 0);

    // The side chosen on either sub-tab becomes cur_side when the other sub-tab is entered.
    SetValue(p6->opt_gm4[1], true);  // 主働 on the points sub-tab
    p6->setCurrentIndex(0);
    EXPECT_EQ(form->edit_state().cur_side, 1);
    EXPECT_EQ(form->edit_state().ed_mode, 1);
    SetValue(p6->opt_gm5[1], true);
    p6->setCurrentIndex(1);
    EXPECT_EQ(form->edit_state().cur_side, 1);
}

// Pages 1 and 5 are skipped by both sequences when they are not chosen, and the rest run in index
// order, every show before any store.
TEST_F(PageSwitch, AllPagesSequencesRunInTheirOrder) {
    ASSERT_TRUE(load());
    Log log;
    put_probes(*form, log, {0, 1, 2, 3, 4, 5, 6});
    form->ShowAllPages();
    form->StoreAllPages();
    EXPECT_EQ(log, (Log{"show 0", "show 2", "show 3", "show 4", "show 6", "store 0", "store 2", "store 3",
                        "store 4", "store 6"}));
}

// Once page 1 is chosen, StoreAllPages stores it last and StoreVisiblePage stores it alone.
TEST_F(PageSwitch, ACheckPointTypedOnTheSuperstructurePageIsStored) {
    ASSERT_TRUE(load());
    Log log;
    put_probes(*form, log, {0, 1, 2, 3, 4, 6});
    form->opt_menu_Click(1);
    log.clear();
    form->StoreAllPages();
    EXPECT_EQ(log.back(), "store 1");
    log.clear();
    form->StoreVisiblePage();
    EXPECT_EQ(log, (Log{"store 1"}));

    // Page 5 is a real page, so only the probes log; once page 5 is chosen, page 1 drops out of
    // StoreAllPages again.
    form->opt_menu_Click(5);
    log.clear();
    form->StoreVisiblePage();
    form->StoreAllPages();
    EXPECT_EQ(log, (Log{"store 0", "store 2", "store 3", "store 4", "store 6"}));
}

TEST_F(PageSwitch, DimensionPagePromptsInTheStatusBar) {
    ASSERT_TRUE(load());
    form->dimension_line_page->opt_gm12_GotFocus(2);
    EXPECT_EQ(form->status_text(1),
              QStringLiteral("ブロック分割図の下部に表示する寸法線の変化点を登録してください。"));
    form->dimension_line_page->opt_gm12_GotFocus(1);
    EXPECT_EQ(form->status_text(1),
              QStringLiteral("ブロック分割図の上部に表示する寸法線の変化点を解除してください。"));
}

// A page's prompt describes a mode of that page: it goes with the page, whether another page is chosen or
// a file command returns the window to its first page; the pointer read-out of panel 2 is not a prompt.
TEST_F(PageSwitch, APromptEndsWithItsPage) {
    ASSERT_TRUE(load());
    const auto prompt_on_page = [&](int page) {
        form->opt_menu_Click(page);
        // Focusing a mode button sets the prompt of page 5 or page 1.
        if (page == 5) form->dimension_line_page->opt_gm12_GotFocus(2);
        if (page == 1) form->superstructure_page->opt_gm3_GotFocus(2);
        ASSERT_FALSE(form->status_text(1).isEmpty());
    };
    for (int page : {5, 1}) {
        for (int other : {0, 3, 6}) {
            prompt_on_page(page);
            form->opt_menu_Click(other);
            EXPECT_EQ(form->status_text(1), QString()) << page << " to " << other;
        }
        prompt_on_page(page);
        // New returns the window to its first page and drops the prompt too.
        form->new_Click();
        EXPECT_EQ(form->status_text(1), QString()) << page << " then New";
    }
    // A prompt set on the page being entered stays.
    form->opt_menu_Click(5);
    form->dimension_line_page->opt_gm12_GotFocus(0);
    EXPECT_EQ(form->status_text(1),
              QStringLiteral("ブロック分割図の上部に表示する寸法線の変化点を登録してください。"));
}

// A page with one field of the framework's kind.
class FieldPage : public InputPage {
  public:
    // Index 3 with one sub-tab; the field gets the pattern "###0.000", a status prompt and a
    // callback that counts each time focus leaves it.
    FieldPage(PageHost& host, QWidget* parent) : InputPage(host, 3, {QStringLiteral("f")}, parent) {
        box = new QLineEdit(sub_tab(0));
        NumberField(box, "###0.000", QStringLiteral("荷重が無限に作用する場合，Xmaxに999を入力して下さい"),
                    {}, [this] { ++left; });
    }
    QLineEdit* box;
    int left = 0;
};

TEST_F(PageSwitch, TextFieldsSelectOnFocusAndAreReformattedOnLeaving) {
    ASSERT_TRUE(load());
    auto* page = new FieldPage(*form, form->centralWidget());
    // The text is reformatted through the pattern on leaving: "12abc" becomes 12.000, empty
    // becomes 0.000 and "-0.5" becomes -0.500.
    for (auto [typed, shown] :
         {std::pair{"12abc", "12.000"}, std::pair{"", "0.000"}, std::pair{"-0.5", "-0.500"}}) {
        page->box->setText(QString::fromLatin1(typed));
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(page->box, &in);
        EXPECT_EQ(page->box->selectedText(), QString::fromLatin1(typed));
        EXPECT_EQ(form->status_text(1),
                  QStringLiteral("荷重が無限に作用する場合，Xmaxに999を入力して下さい"));
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(page->box, &out);
        EXPECT_EQ(page->box->text(), QString::fromLatin1(shown));
        EXPECT_EQ(form->status_text(1), QString());
    }
    // One leave per case, so three in all.
    EXPECT_EQ(page->left, 3);
}

}  // namespace
}  // namespace kova::test
