#pragma once
// The box of the section content and the fit of that box into the drawing area (view all).

#include "kova_win/design/design_data.h"
#include "kova_win/view/section_view_state.h"

namespace kova {

// Finds the box of every block outline (and of the ground points of an arbitrary ground surface),
// stores sect_xmin, sect_ymax and sect_ymin, adds the margins and fits. Does not repaint.
void CalcSectionExtents(SectionViewState& v, const DesignData& d);

// Sets view_scale and the four view edges from the current edges and the drawing-area size, keeping
// 1000 twips left of the content for the level labels.
void FitDrawingScale(SectionViewState& v);

}  // namespace kova
