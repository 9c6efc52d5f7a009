#pragma once
// Designs for the figure engines, written to calculation files by the windowed program's own writer.

#include <memory>
#include <string>
#include <vector>

#include "kova_win/design/design_data.h"
#include "tests/engine_kit/engine_kit.h"

namespace figure_test {

// A new design with the title "FIG", no blocks and no soil layers.
std::unique_ptr<kova::DesignData> new_design();

// Rectangular block (type 1) or improved body (type 7) with its corners.
void rectangle(kova::DesignData& d, int slot, int type, const char* name, double x, double y, double width,
               double height, double wet = 18, double submerged = 10, double saturated = 20);

// Polygon block (type 0) or improved polygon (type 6) with vertices relative to (ox, oy).
void polygon(kova::DesignData& d, int slot, int type, const char* name, double ox, double oy,
             const std::vector<double>& x, const std::vector<double>& y, double wet = 18,
             double submerged = 10, double saturated = 20);

// One block of each of the types 2, 3, 4, 5 and 8 in slots from `first` on, to the right of x = 20.
void other_block_types(kova::DesignData& d, int first);

// The quay both figure engines draw on every improvement shape, seismic on: the improved body, the layer
// under it (a polygon block for the wall form, which refuses improved polygons) and the wall; slots 0 to 2.
std::unique_ptr<kova::DesignData> quay_on_every_shape(int improve_type);

// Soil layer tops of one side (0 sea, 1 land): sand with phi 30, or clay where a cohesion is given.
void layers(kova::DesignData& d, int side, const std::vector<double>& tops);

// Writes "DUZ_DAT.CST", "KOVAJKN.CAL" and "KOVABLK.CAL" into the folder through the test kit's writer.
void put_design_files(const kova::test::EngineFolder& folder, kova::DesignData& d);

}  // namespace figure_test
