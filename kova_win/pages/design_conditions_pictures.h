#pragma once
// The explanatory pictures of the design-conditions page, drawn rather than stored.

#include <QPixmap>

namespace kova {

// Img_gm1: the two earth-pressure distributions of a clay layer, the larger one taken.
QPixmap ClayFormulaPicture();

// Picture 1 or 3 of the seismic options (img_lst1): 1 the seismic coefficients above and below the
// residual water level, 3 the two earth-pressure formulas of a clay layer in the seismic case. Any
// other number gives an empty picture of the same size.
QPixmap SeismicOptionPicture(int picture);

}  // namespace kova
