#pragma once
// One sheet of a report on a canvas: the band with the description's title, run stamp and job title,
// the items laid out on it, and the footer with the description's name and the sheet number.

#include "report_viewer/report_canvas.h"
#include "report_viewer/report_pages.h"

namespace kova::report {

void draw_page(ReportCanvas& canvas, const ReportPage& page);

}  // namespace kova::report
