#pragma once
// The one transform between section coordinates and picture twips, used by every drawing routine
// (world to picture) and every mouse handler (picture to world).

#include "kova_win/view/section_view_state.h"

namespace kova {

// Picture coordinates are held within -kFarTwips .. kFarTwips, a quarter of the largest int: far
// beyond any picture, and far enough inside the range that a mark's or label's offset added to a held
// coordinate cannot overflow.
inline constexpr int kFarTwips = 1 << 29;

// Truncated toward zero; a value beyond kFarTwips is held there.
int PictureX(const SectionViewState& v, double X);
int PictureY(const SectionViewState& v, double Y);

// The same rounded toward minus infinity, for the segments of catalogue blocks.
int PictureFloorX(const SectionViewState& v, double X);
int PictureFloorY(const SectionViewState& v, double Y);

// A mouse position (single precision, as the picture's events give it) as a section point, unrounded.
double SectionX(const SectionViewState& v, float x);
double SectionY(const SectionViewState& v, float y);

}  // namespace kova
