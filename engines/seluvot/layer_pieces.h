#pragma once

namespace kova::engine {

// How one layer's pressure polygon is split into force pieces, decided on the intensities rounded to
// 3 decimals as the earth-pressure engine splits it: the force tables list one row per piece and the
// pressure diagram numbers the same pieces, so both take their rows from here.

enum class LayerPieces {
    None,            // both ends 0
    Rectangle,       // equal ends
    TopTriangle,     // the top end only (the bottom is 0)
    BottomTriangle,  // the bottom end only (the top is 0)
    TwoTriangles,    // two different ends, neither 0
};

LayerPieces layer_pieces(double top, double bottom);

// Rows a layer gives: 0, 1 or 2.
int layer_piece_count(LayerPieces pieces);

}  // namespace kova::engine
