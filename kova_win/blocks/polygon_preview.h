#pragma once
// The scale and origin that fit a vertex list into the polygon dialog's preview picture.

#include "kova_win/blocks/vertex_buffer.h"

namespace kova {

struct PreviewScale {
    double scale = 1;  // twips per metre
    double origin_x = 0;
    double origin_y = 0;
};

// Fits the box of the first vtx_cnt vertices (vertex 0 alone when there is none) into 80 % of a
// 5700 x 5100 twips picture with its middle at (2850, 2550); a box without width or height counts
// as 1 m that way, and the scale is never below 1.
PreviewScale CalcPreviewScale(const VertexPoint* vtx, int vtx_cnt);

}  // namespace kova
