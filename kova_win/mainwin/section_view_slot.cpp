// The section view's place in the main window: the picture pic_gm in front of its two scroll bars,
// and the view's entry points that the window and the pages call.
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "kova_win/mainwin/main_window.h"
#include "kova_win/pages/ground_surface_page.h"
#include "kova_win/pages/input_page.h"
#include "kova_win/view/section_view.h"

namespace kova {

void Form1::CreateSectionView(QWidget* client) {
    section_view = new SectionView(*design_, section_state, client);
    pic_gm = section_view->pic_gm;
    hsb_gm = section_view->hsb_gm;
    vsb_gm = section_view->vsb_gm;
    SetTwips(hsb_gm, {120, 1320, 7200, 6375});
    SetTwips(vsb_gm, {360, 1080, 6720, 6855});
    SetTwips(pic_gm, {360, 1320, 6720, 6375});
    pic_gm->hide();
    hsb_gm->lower();
    vsb_gm->lower();

    section_view->page_source = [this] {
        SectionPage page;
        InputPage* shown = tab_gm[tab_no];
        if (shown && ShownFlag(shown)) {
            page.visible_page = tab_no;
            page.sub_tab = shown->currentIndex();
        }
        // The ground line follows the ground-surface page's working rows while 任意形状 is chosen.
        const GroundSurfaceRows& g = ground_surface_page->rows();
        page.arbitrary_ground = ground_surface_page->opt_gm8[1]->isChecked();
        for (int i = 0; i < g.kj_cnt; ++i)
            page.kj_row.push_back({g.kj_row[i].number, g.kj_row[i].x, g.kj_row[i].y});
        page.ed_mode = edit_.ed_mode;
        page.sel_blk = edit_.sel_blk;
        page.cur_pt = edit_.cur_pt;
        page.cur_side = edit_.cur_side;
        return page;
    };
    connect(section_view, &SectionView::EditorMouseDown, this, &Form1::pic_gm_EditorMouseDown);
    connect(section_view, &SectionView::StatusPanelText, this, [this](int panel, const QString& text) {
        if ((panel == 1 || panel == 2) && stv_panel_[panel]) stv_panel_[panel]->setText(text);
    });
    connect(section_view, &SectionView::ToolbarButtonPressed, this, [this](int button, bool pressed) {
        if (button >= 0 && button < static_cast<int>(toolbar_button.size()) && toolbar_button[button])
            toolbar_button[button]->setChecked(pressed);
    });
}

void Form1::pic_gm_Paint() {
    section_view->Repaint();
}

void Form1::CalcSectionExtents() {
    section_view->CalcSectionExtents();
}

void Form1::ViewAll() {
    section_view->ViewAll();
}

void Form1::EnterZoomInMode() {
    section_view->EnterZoomInMode();
}

void Form1::EnterZoomOutMode() {
    section_view->EnterZoomOutMode();
}

// After New and Open: refit, then the scroll bars and the zoom mode start afresh.
void Form1::ResetSectionView() {
    CalcSectionExtents();
    section_state.hsb_last = 0;
    hsb_gm->setValue(0);
    section_state.vsb_last = 0;
    vsb_gm->setValue(0);
    bs_mode = 0;
    // No zoom pointer and no pressed zoom button outside a zoom mode.
    pic_gm->unsetCursor();
    for (int b : {kToolViewAll, kToolZoomIn, kToolZoomOut}) toolbar_button[b]->setChecked(false);
}

}  // namespace kova
