#pragma once
// What the input pages use of the main window that holds them: the design, the message boxes, the
// status bar, the section view and the editing state they share with it. The main window implements
// it; the pages never include the main window itself.

#include <QString>
#include <array>

#include "kova_win/blocks/vertex_buffer.h"
#include "kova_win/design/design_data.h"
#include "kova_win/design/user_prompt.h"

class QWidget;

namespace kova {

class DialogRunner;
class InputPage;

// The state that the pages, the block dialogs and the section view's mouse editors share.
struct SectionEditState {
    int ed_mode = 0;   // mouse-edit state of pages 1 and 2 (0 idle); on page 6 its sub-tab (1 or 2)
    int sel_blk = -1;  // the WallBlock slot a block dialog registers or edits, -1 none
    int cur_side = 0;  // side of the earth-pressure input, 0 passive, 1 active
    int cur_pt = -1;   // current action point or soil layer of cur_side, -1 none
    VertexBuffer vtx_buf{};  // vertex edit buffer; no meaning between two uses
    int vtx_cnt = 0;
};

class PageHost {
  public:
    virtual ~PageHost() = default;

    virtual DesignData& design() = 0;
    virtual UserPrompt& prompt() = 0;
    // Shows the pages' modal dialogs (the block dialogs), owned by owner().
    virtual DialogRunner& dialogs() = 0;
    virtual QWidget* owner() = 0;
    virtual SectionEditState& edit_state() = 0;
    // The page of tab_gm(index), 0 to 6.
    virtual InputPage* page(int index) = 0;

    // Panel 1 of the status bar: the pages' prompts and hints.
    virtual void SetStatusText(const QString& text) = 0;
    // The section view: redraw it whole (Form1.pic_gm_Paint), refit it to the blocks without a
    // redraw, or end a zoom, refit and redraw.
    virtual void RepaintSection() = 0;
    virtual void CalcSectionExtents() = 0;
    virtual void ViewAll() = 0;
};

}  // namespace kova
