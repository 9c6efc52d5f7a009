/*
 * Starts each block-page click: the left button moves ed_mode by the first matching row of the
 * step table, and the right button drops the edit to idle, repaints, and restores the page prompt.
 */
#include "kova_win/view/edit_steps.h"

#include "kova_win/view/wall_block_editor.h"

namespace kova {

namespace {

void advance(SectionEditorHost& host, std::span<const EditStep> steps, int mode) {
    int& ed_mode = host.edit_state().ed_mode;
    for (const EditStep& step : steps) {
        // When no row matches, ed_mode and the status text are left unchanged.
        if (step.mode != mode || step.from != ed_mode) continue;
        ed_mode = step.to;
        if (step.prompt) host.SetStatusText(step.prompt);
        return;
    }
}

}  // namespace

bool StartEditClick(SectionEditorHost& host, std::span<const EditStep> steps, int page, int button) {
    const int mode = host.ChosenMode(page);
    if (button == 1) {
        advance(host, steps, mode);
    } else if (button == 2) {
        host.edit_state().ed_mode = kEdIdle;
        host.RepaintSection();
        host.ShowModePrompt(page);
    } else {
        return false;
    }
    return true;
}

}  // namespace kova
