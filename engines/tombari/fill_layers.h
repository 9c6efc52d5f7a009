#pragma once
// The fill layers of a caisson or an L-shaped block, top down, read once from the block's part table.

#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"

namespace kova::engine {

struct FillLayer {
    std::string name;  // code page 932, cut to 16 bytes on a character boundary
    double thickness;
    double saturated;  // unit weights
    double wet;
    double submerged;
};

std::vector<FillLayer> fill_layers(const CaissonLayout& layout);
std::vector<FillLayer> fill_layers(const LBlockLayout& layout);

}  // namespace kova::engine
