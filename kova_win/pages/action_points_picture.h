#pragma once
// The explanatory picture of the earth-pressure page, drawn rather than stored.

#include <QPixmap>

namespace kova {

// Image3: a section with the action points of the passive side in front of the wall numbered 1 to
// 5 and those of the active side behind it numbered 1 to 7, each side from the top, with the notes
// that points are registered from the top down and separately for each side.
QPixmap ActionPointsPicture();

}  // namespace kova
