/*
 * Finds the box of the vertices in one pass, then the scale and origin that put the box's middle
 * at the picture's middle.
 */
#include "kova_win/blocks/polygon_preview.h"

#include <algorithm>

namespace kova {

PreviewScale CalcPreviewScale(const VertexPoint* vtx, int vtx_cnt) {
    double xmin = vtx[0].X, xmax = vtx[0].X, ymin = vtx[0].Y, ymax = vtx[0].Y;
    for (int k = 1; k < vtx_cnt; ++k) {
        xmin = std::min(xmin, vtx[k].X);
        xmax = std::max(xmax, vtx[k].X);
        ymin = std::min(ymin, vtx[k].Y);
        ymax = std::max(ymax, vtx[k].Y);
    }
    double w = xmax - xmin, h = ymax - ymin;
    if (!(w > 0)) w = 1;
    if (!(h > 0)) h = 1;
    PreviewScale s;
    // For example, a box 10 m by 5 m gives min(570, 1020) * 0.8 = 456 twips per metre.
    s.scale = std::max(1.0, 0.8 * std::min(5700 / w, 5100 / h));
    s.origin_x = xmin + (xmax - xmin) / 2 - 2850 / s.scale;
    s.origin_y = ymin + (ymax - ymin) / 2 - 2550 / s.scale;
    return s;
}

}  // namespace kova
