#pragma once
// What the run asks of a design before it hands it to the engines: a wall body standing on an
// improved body. The engines cannot work on a section without either.

#include <string>

#include "kova_win/design/design_data.h"

namespace kova {

// The refusal of a design without a wall block or without an improved-soil block, naming what is
// missing; empty when the design has both.
std::string MissingBlocksText(const DesignData& d);

}  // namespace kova
