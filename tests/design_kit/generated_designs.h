#pragma once
// Random crowded designs for the figures, the same for a seed on every platform and library: one of the
// samples' forms (block, wall, tangent circles, SAMPLE1's body made an L-shaped block), 1 to 14 soil
// layers a side 0.005 m to 0.4 m thick (whole millimetres), each side's stack at the top or the bottom of
// the drawn range (the blocks' extent) or about the water levels, sandy, cohesive or mixed ground, seismic
// on or off, and the H.W.L, L.W.L and R.W.L on a layer boundary, just off one (0.001 m to 0.02 m), inside
// a layer, at an edge of the drawn range or, now and then, far out (1e20).

#include <filesystem>
#include <memory>
#include <string>

#include "kova_win/design/design_data.h"

namespace figure_kit {

struct GeneratedDesign {
    std::string name;   // "GEN_000123"
    std::string about;  // one line: the form, the ground, each side's levels, the water levels
    std::unique_ptr<kova::DesignData> design;  // none where the sample could not be opened
};

// The design of the seed, built on the samples of the program folder.
GeneratedDesign generated_design(unsigned seed, const std::filesystem::path& program);

}  // namespace figure_kit
