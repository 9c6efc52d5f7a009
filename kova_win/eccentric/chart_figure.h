#pragma once
// The chart figure of one case of the sandy-ground check: the curves of the chart of the chosen φ, its
// grid with the axis values and captions, the N of the curves, and the working point (2e/B, tanθ) with
// its two values boxed on the axes. Page units, origin of the chart at (1950, 3100), 18.91 units to a
// chart unit, chart y upwards.

#include <filesystem>
#include <optional>
#include <string>

#include "kova_win/eccentric/phi_chart.h"
#include "report_records/drawing_file.h"

namespace kova {

// Writes the figure's lines into a drawing file opened by the caller: `name` as line 1, then the records.
// `ratio` is 2e/B as the engine computed it and `tan` the tanθ of the case; a case without 2e/B (a base
// that lifts) has no working point, and the figure is the chart alone.
void WriteChartFigure(DrawingFile& out, const std::string& name, const PhiChart& chart, int phi,
                      const std::optional<double>& ratio, double tan);

// The figure as a file that replaces the old one only when complete; false when it could not be written.
bool WriteChartFigureFile(const std::filesystem::path& file, const PhiChart& chart, int phi,
                          const std::optional<double>& ratio, double tan);

}  // namespace kova
