#include "engines/seluvot/surcharge_diagrams.h"

namespace kova::engine {

void find_largest_surcharge() {}

int write_surcharge_diagrams(std::int32_t) {
    return 0;
}

}  // namespace kova::engine
