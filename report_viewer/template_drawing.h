#pragma once
// A line of a filled template on the sheet's grid of half-width cells: every piece of text between
// blanks starts in the cell that its bytes put it in, so the columns the author counted stay in line
// whatever the font; "$S", "$U" and "$Z" lower, raise and end as in the generated forms; the box
// characters are drawn as rules through their two cells that meet those of the next line and cell.

#include <string_view>

#include "report_viewer/report_canvas.h"

namespace kova::report {

// Heights of a text line and of a rule line, in cells.
inline constexpr double kTemplateLineCells = 3;
inline constexpr double kTemplateRuleCells = 1.5;

// A text line whose row begins at top.
void draw_template_line(ReportCanvas& canvas, double left, double top, double cell, std::string_view cp932);

// A rule line across width whose row begins at top.
void draw_template_rule(ReportCanvas& canvas, double left, double top, double cell, double width);

}  // namespace kova::report
