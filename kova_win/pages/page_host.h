#pragma once
// What the input pages use of the main window that holds them: the design, the message boxes, the
// status bar, the section view and the editing state they share with it. The main window implements
// it; the pages never include the main window itself.

#include <QString>
#include <array>

#include "kova_win/blocks/section_edit_state.h"
#include "kova_win/design/design_data.h"
#include "kova_win/design/user_prompt.h"

class QWidget;

namespace kova {

class DialogRunner;
class InputPage;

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
    virtual QString StatusText() const = 0;
    // The section view: redraw it whole (Form1.pic_gm_Paint), refit it to the blocks without a
    // redraw, or end a zoom, refit and redraw.
    virtual void RepaintSection() = 0;
    virtual void CalcSectionExtents() = 0;
    virtual void ViewAll() = 0;
};

}  // namespace kova
