#pragma once
// Outline vertices and label point of one wall block, computed from its reference point and
// dimensions in place in its slot. Polygon blocks keep the vertices they were given.

#include "kova_win/design/design_data.h"

namespace kova {

// Recomputes the outline of wall_blk[slot] by its BlockType. False when the slot's dimensions give no
// outline (see the caisson and L-shaped builders, and a catalogue block whose shape is missing); the
// slot is then left exactly as it was, so that the caller can refuse the input. True otherwise, also
// for the types that keep no computed outline.
bool BuildBlockOutline(DesignData& d, int slot);

// Sets the label point of wall_blk[slot] by its BlockType.
void CalcBlockLabelPoint(DesignData& d, int slot);

}  // namespace kova
