/*
 * Classifies a layer's pressure polygon from its top and bottom intensities, both rounded
 * half-to-even to 3 decimals, and maps each class to its row count.
 */
#include "engines/seluvot/layer_pieces.h"

#include "engines/common/round_half_even.h"

namespace kova::engine {

LayerPieces layer_pieces(double top, double bottom) {
    // Tests use the rounded values, so an end of 0.0004 counts as zero.
    const double a = round_half_even(top, 3), b = round_half_even(bottom, 3);
    if (a == 0.0 && b == 0.0) return LayerPieces::None;
    if (a == b) return LayerPieces::Rectangle;
    if (b == 0.0) return LayerPieces::TopTriangle;
    if (a == 0.0) return LayerPieces::BottomTriangle;
    return LayerPieces::TwoTriangles;
}

int layer_piece_count(LayerPieces pieces) {
    switch (pieces) {
        case LayerPieces::None:
            return 0;
        case LayerPieces::TwoTriangles:
            return 2;
        default:
            return 1;
    }
}

}  // namespace kova::engine
