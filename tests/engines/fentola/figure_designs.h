#pragma once
// Designs for the figure engines, made from the test design kit's new design; the blocks they draw carry
// their labels in the middle (label_in_middle).

#include <memory>
#include <string>
#include <vector>

#include "kova_win/design/design_data.h"
#include "tests/design_kit/design_kit.h"

namespace figure_test {

// The test design kit's new design titled "FIG", with water of 10 kN/m3.
std::unique_ptr<kova::DesignData> figure_design();

// One block of each of the types 2, 3, 4, 5 and 8 in slots from `first` on, to the right of x = 20.
void other_block_types(kova::DesignData& d, int first);

// The quay both figure engines draw on every improvement shape, seismic on: the improved body, the layer
// under it (a polygon block for the wall form, which refuses improved polygons) and the wall; slots 0 to 2.
std::unique_ptr<kova::DesignData> quay_on_every_shape(int improve_type);

// Soil layer tops of one side (0 sea, 1 land): sand with phi 30, or clay where a cohesion is given.
void layers(kova::DesignData& d, int side, const std::vector<double>& tops);

}  // namespace figure_test
