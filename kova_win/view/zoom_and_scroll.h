#pragma once
// The zoom click and the scroll steps of the section view, on the view state alone; the picture
// widget adds the pointer, the toolbar states and the repaint.

#include "kova_win/view/section_view_state.h"

namespace kova {

enum class ZoomClickResult {
    Ignored,    // a left click with no block: nothing happens
    ModeEnded,  // right button: zoom mode off; pointer and toolbar buttons back, no repaint
    Zoomed,     // the clicked point is the new centre; repaint
};

// A click on the picture while bs_mode is 1 or 2. button: 1 left, 2 right, other values other
// buttons; x, y the click in picture twips.
ZoomClickResult ZoomClick(SectionViewState& v, bool block_exists, int button, float x, float y);

// A change of the horizontal or vertical scroll bar to `value`. Moves the view 200 twips of the
// current scale in the direction of the change and returns true (repaint), or does nothing before
// the first fit. The amount of the change is never used.
bool ScrollHorizontal(SectionViewState& v, int value);
bool ScrollVertical(SectionViewState& v, int value);

}  // namespace kova
