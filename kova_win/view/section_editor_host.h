#pragma once
// What the section view's mouse editors use of the main window and its input pages: the design, the
// view and edit state, the boxes, status panel 1, the repaint, the mode buttons of the visible page,
// the block dialogs, the improved-body fields and the point number of the earth-pressure page. The
// main window implements it; tests put a scripted host in its place.

#include <string>

#include "kova_win/blocks/improved_soil_layers.h"
#include "kova_win/blocks/section_edit_state.h"
#include "kova_win/design/design_data.h"
#include "kova_win/design/user_prompt.h"
#include "kova_win/view/section_view_state.h"

namespace kova {

// Input pages (tab_gm) whose clicks on the picture go to an editor.
inline constexpr int kWallBlockPage = 1;
inline constexpr int kImprovedBodyPage = 2;
inline constexpr int kDimensionLinePage = 5;
inline constexpr int kEarthPressurePage = 6;

// The block dialogs the editors open: Form4, Form5 and Form2.
enum class BlockDialog { Polygon, Rectangle, ImprovedSoil };

class SectionEditorHost {
  public:
    virtual ~SectionEditorHost() = default;

    virtual DesignData& design() = 0;
    virtual SectionViewState& view() = 0;
    virtual SectionEditState& edit_state() = 0;
    virtual UserPrompt& prompt() = 0;

    // Status panel 1.
    virtual void SetStatusText(const std::string& text) = 0;
    // Form1.pic_gm_Paint.
    virtual void RepaintSection() = 0;

    // The index of the chosen mode button of a page, -1 none: opt_gm3 on page 1, opt_gm6 on page 2,
    // opt_gm12 on page 5, opt_gm4 (0 to 2) on page 6.
    virtual int ChosenMode(int page) = 0;
    // The prompt of the chosen mode button of page 1 or 2 in status panel 1, as that button shows it
    // when it gets the focus.
    virtual void ShowModePrompt(int page) = 0;

    // Shows the dialog modally, owned by the main window, on the slot sel_blk. The mode buttons of
    // the page say that it edits that slot.
    virtual void ShowBlockDialog(BlockDialog which) = 0;

    // The reference point, width and lower limits in the fields of the improved-body page.
    virtual ImprovedBodyFields ImprovedBodyValues() = 0;

    // lbl_gm4(0) := n ("###0") with its change handling run even when the label shows n already: the
    // fields show point n of cur_side, which becomes current (0: none).
    virtual void ShowActionPointNumber(int n) = 0;
};

}  // namespace kova
