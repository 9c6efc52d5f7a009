#pragma once
// A drawing file on a canvas: one call per record, in file order, in the figure's own page units,
// after a placement that fits the figure's extent into a box of the sheet without distorting it.

#include "report_viewer/drawing_file.h"
#include "report_viewer/report_canvas.h"

namespace kova::report {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Box&) const = default;
};

struct Extent {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
};

// What the records cover: end points and corners, and a text as long as its bytes count half a
// character width each, from its anchor in its direction and one character height across.
Extent drawing_extent(const DrawingFigure& drawing);

// The largest uniform scale that puts the extent inside the box, centred in it.
Placement fit_placement(const Extent& extent, const Box& box);

// Sets the placement, draws every record, and leaves the canvas with the sheet's own placement.
void draw_drawing(ReportCanvas& canvas, const DrawingFigure& drawing, const Placement& placement);

}  // namespace kova::report
