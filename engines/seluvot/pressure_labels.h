#pragma once
// The texts of the pressure figure besides its numbers: the intensity at every layer boundary of each
// diagram and the elevations in a column at the right, each underlined and joined to its point by a
// short leader, and moved down below the previous label of its family where the two would overlap.

#include <string>
#include <vector>

#include "report_records/drawing_file.h"

namespace kova::engine {

struct SeluvotRun;

// The box of the last label placed in a family.
struct LabelBox {
    double left = 0, right = 0, bottom = 0, top = 0;
};

void put_active_labels(SeluvotRun& run, DrawingFile& file);
void put_passive_labels(SeluvotRun& run, DrawingFile& file);
void put_water_labels(SeluvotRun& run, DrawingFile& file);
void put_level_labels(SeluvotRun& run, DrawingFile& file);

// One label of one or two lines beside the layout point (x, y): side 0 to its right, 1 to its left.
void put_pressure_label(SeluvotRun& run, DrawingFile& file, const std::string& text1,
                        const std::string& text2, int x, int y, int len, int side);

// Where a label goes: below the last of its family when their boxes overlap. Each family starts with
// start_label_family.
void start_label_family(SeluvotRun& run);
void place_pressure_label(SeluvotRun& run, double lx, double ly, int len, bool two, double& ox, double& oy);

// The elevations of the column, highest first: the land rows, the sea rows between them, the bottom of
// the sea side and the two water levels, each once.
std::vector<double> build_level_list(SeluvotRun& run);

}  // namespace kova::engine
