// The input-page framework of the main window: the page switch through the page buttons and the Data
// input menu, the sub-tab click, and the fixed sequences that show and store all pages.
#include <QDir>
#include <QFrame>
#include <QToolButton>

#include "kova_win/mainwin/main_window.h"
#include "kova_win/pages/bearing_layer_page.h"
#include "kova_win/pages/design_conditions_page.h"
#include "kova_win/pages/dimension_line_page.h"
#include "kova_win/pages/earth_pressure_page.h"
#include "kova_win/pages/ground_surface_page.h"
#include "kova_win/pages/improved_body_page.h"
#include "kova_win/pages/superstructure_page.h"

namespace kova {

void Form1::opt_menu_Click(int index) {
    if (index < 0 || index >= tabs) return;
    // The page buttons take no focus: the field left is finished here, before its page is stored.
    FinishEdit(this);
    // A page's prompt describes a mode of that page: it ends with the page.
    SetStatusText(QString());
    InputPage* left = tab_gm[tab_no];
    if (ShownFlag(left)) left->StorePage();  // page 5 stores nothing
    left->hide();
    left->setEnabled(false);
    for (QFrame* f : design_conditions_page->fra_tb1) f->setEnabled(false);
    tab_gm[index]->setEnabled(true);
    switch (index) {
        case 0:
            tab_gm[0]->ShowPage();
            design_conditions_page->fra_tb1[design_conditions_page->currentIndex()]->setEnabled(true);
            pic_gm->hide();
            break;
        case 1:
            tab_gm[1]->ShowPage();
            edit_.ed_mode = 0;
            pic_gm->show();
            break;
        case 2:
            edit_.ed_mode = 0;
            tab_gm[2]->ShowPage();
            pic_gm->show();
            break;
        case 3:
            tab_gm[3]->ShowPage();
            pic_gm->show();
            break;
        case 4:
            tab_gm[4]->ShowPage();
            pic_gm->show();
            break;
        case 5: {
            auto& modes = dimension_line_page->opt_gm12;
            if (!modes[0]->isChecked() && !modes[1]->isChecked()) SetValue(modes[0], true);
            pic_gm->show();
            break;
        }
        case 6: {
            tab_gm[6]->ShowPage();
            auto& sides = earth_pressure_page->opt_gm4;
            if (!sides[0]->isChecked() && !sides[1]->isChecked() && !sides[2]->isChecked())
                SetValue(sides[0], true);
            pic_gm->show();
            break;
        }
    }
    tab_gm[index]->show();
    tab_no = index;
    pic_gm_Paint();
}

void Form1::inp_menu_Click(int index) {
    // Entries 5 (土圧作用点) and 6 (寸法線) stand in the menu in the other order than their pages.
    static const int page_of_entry[] = {0, 1, 2, 3, 4, 6, 5};
    if (index < 0 || index > 6) return;
    SetValue(opt_menu[page_of_entry[index]], true);
}

void Form1::tab_gm_Click(int index) {
    if (index < 0 || index >= tabs) return;
    for (QFrame* f : design_conditions_page->fra_tb1) f->setEnabled(false);
    tab_gm[index]->setEnabled(true);
    if (index == 0) design_conditions_page->fra_tb1[design_conditions_page->currentIndex()]->setEnabled(true);
    tab_gm[index]->SubTabClick(tab_gm[index]->currentIndex());
}

// The superstructure page (1) and the dimension-line page (5) are in neither sequence.
void Form1::ShowAllPages() {
    for (int i : {0, 2, 3, 4, 6}) tab_gm[i]->ShowPage();
}

void Form1::StoreAllPages() {
    // Menus, the toolbar and the close box take no focus: the edit in progress is finished first, so
    // that a refused value is not stored and a typed one is not lost.
    FinishEdit(this);
    QDir::setCurrent(QString::fromStdString(design_->app_path));
    for (int i : {0, 2, 3, 4, 6}) tab_gm[i]->StorePage();
    // The check point typed on the superstructure page would otherwise reach the design only when
    // another page is chosen.
    if (tab_no == 1 && ShownFlag(tab_gm[1])) tab_gm[1]->StorePage();
}

void Form1::StoreVisiblePage() {
    FinishEdit(this);
    InputPage* visible = tab_gm[tab_no];
    if (!ShownFlag(visible) || tab_no == 5) return;
    visible->StorePage();
}

}  // namespace kova
