#pragma once
// Where a click on the section picture goes outside the zoom modes: to the mouse editor of the
// visible input page.

#include "kova_win/view/section_editor_host.h"

namespace kova {

// visible_page: the index of the input page shown (tab_gm), -1 none; sub_tab: its chosen sub-tab.
// Nothing happens while no block exists, nor on a page without an editor.
void SectionMouseDown(SectionEditorHost& host, int visible_page, int sub_tab, int button, float x, float y);

}  // namespace kova
