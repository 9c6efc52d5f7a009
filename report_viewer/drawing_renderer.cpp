/*
 * Finds the page extent that a drawing's records cover, fits that extent into a box with one
 * uniform scale, and draws each record on a ReportCanvas. drawing_extent feeds fit_placement, and
 * its result is passed to draw_drawing. draw_drawing sets that placement before the records and
 * resets it afterwards.
 */
#include "report_viewer/drawing_renderer.h"

#include <algorithm>

namespace kova::report {
namespace {

// The first point turns an empty extent into a zero-size one at that point; later points only
// widen it.
void cover(Extent& e, double x, double y) {
    if (e.empty) {
        e = {x, y, x, y, false};
        return;
    }
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.top = std::min(e.top, y);
    e.bottom = std::max(e.bottom, y);
}

}  // namespace

Extent drawing_extent(const DrawingFigure& drawing) {
    Extent e;
    for (const DrawingRecord& r : drawing.records) {
        const auto& v = r.v;
        switch (r.kind) {
            case 'K': {
                // Each byte takes half the character width: 10 bytes at width 20 give a length of
                // 100.
                const double length = static_cast<double>(r.text.size()) * v[3] / 2.0;
                cover(e, v[0], v[1]);
                // Only angles 90 and 0 add the far corner; a text at any other angle covers just
                // its anchor.
                if (v[4] == 90) {
                    cover(e, v[0] - v[2], v[1] - length);
                } else if (v[4] == 0) {
                    cover(e, v[0] + length, v[1] - v[2]);
                }
                break;
            }
            case 'P':
                cover(e, v[4], v[5]);
                // Covers the triangle's third corner here, then its first two as for every other
                // record.
                [[fallthrough]];
            default:
                cover(e, v[0], v[1]);
                cover(e, v[2], v[3]);
                break;
        }
    }
    return e;
}

Placement fit_placement(const Extent& extent, const Box& box) {
    if (extent.empty) return {1, box.x, box.y};
    const double w = extent.right - extent.left;
    const double h = extent.bottom - extent.top;
    double scale = 1;
    // An extent 200 wide and 100 high in a 400×100 box gets scale min(2, 1) = 1. A level or
    // upright extent scales by its one nonzero side, and a single point keeps scale 1.
    if (w > 0 && h > 0)
        scale = std::min(box.w / w, box.h / h);
    else if (w > 0)
        scale = box.w / w;
    else if (h > 0)
        scale = box.h / h;
    // Centres the scaled extent in the box. In the example above, the spare width 400 − 200 is
    // halved to 100, and subtracting left × scale puts the extent's left edge there.
    return {scale, box.x + (box.w - w * scale) / 2 - extent.left * scale,
            box.y + (box.h - h * scale) / 2 - extent.top * scale};
}

void draw_drawing(ReportCanvas& canvas, const DrawingFigure& drawing, const Placement& placement) {
    canvas.set_placement(placement);
    for (const DrawingRecord& r : drawing.records) {
        const auto& v = r.v;
        const Point a{double(v[0]), double(v[1])};
        const Point b{double(v[2]), double(v[3])};
        switch (r.kind) {
            case 'L':
                canvas.line(a, b, v[4], v[5]);
                break;
            case 'Q':
                canvas.rectangle(a, b, v[4], v[5]);
                break;
            case 'K':
                // Per the text_box reading, v[2] is the height, v[3] the width and v[4] the angle.
                canvas.text(a, v[2], v[3], v[4], v[5], drawing_text_runs(r.text));
                break;
            case 'Y':
                canvas.arrow(a, b, v[4], v[5], v[6]);
                break;
            case 'P':
                canvas.triangle(a, b, {double(v[4]), double(v[5])}, v[6]);
                break;
            default:
                break;
        }
    }
    // Resetting to a default Placement keeps this figure's scale and offset from applying to
    // whatever is drawn next.
    canvas.set_placement({});
}

}  // namespace kova::report
