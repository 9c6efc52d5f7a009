#pragma once
// Finding room for a new wall block among the 20 slots.

#include <string>

#include "kova_win/design/design_data.h"

namespace kova {

// The lowest-numbered empty slot (type -1), or -1 when all 20 are used.
int FirstEmptyBlockSlot(const DesignData& d);

// The box shown when all 20 slots are used.
std::string BlockLimitMessage();

}  // namespace kova
