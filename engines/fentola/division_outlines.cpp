#include "engines/fentola/division_outlines.h"

#include "engines/common/figure_block_outlines.h"
#include "engines/fentola/shear_plane.h"

namespace kova::engine {

void draw_block_outlines(DrawingFile& file, const FigurePage& page, int t) {
    draw_block_outlines_and_letters(file, page);
    if (t != 2 && t != 3) return;
    const ShearPlane plane = find_shear_plane(t - 2);
    // Without improved ground, or with a dispersion line parallel to its top, there is no plane to draw.
    if (!shear_plane_drawable(plane)) return;
    const int sx = page.page_x(plane.sy), sy = page.page_y(plane.sx);
    file.line(page.page_x(plane.cy), page.page_y(plane.cx), sx, sy, 2, kThinLine);
    file.line(sx, sy, page.X0, sy, 1, kThinLine);
}

}  // namespace kova::engine
