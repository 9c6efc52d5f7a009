#pragma once
// The steps of a block page's mouse edit: a table of what a left click does in each state of the chosen
// mode, and the start of every click that the block pages share.

#include <span>

#include "kova_win/view/section_editor_host.h"

namespace kova {

// With the chosen mode, a left click in state `from` moves the edit to `to` and shows the prompt in
// status panel 1 (null: unchanged). The first row that matches the chosen mode and the state wins.
struct EditStep {
    int mode;
    int from;
    int to;
    const char* prompt;
};

// The start of a click on a block page: the left button takes its step of the table, the right button
// ends the edit and shows the page's prompt. False for any other button, which does nothing more.
bool StartEditClick(SectionEditorHost& host, std::span<const EditStep> steps, int page, int button);

}  // namespace kova
