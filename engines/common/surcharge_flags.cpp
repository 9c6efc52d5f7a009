#include "engines/common/surcharge_flags.h"

#include <cmath>

#include "engines/common/engine_design_data.h"

namespace kova::engine {

void flag_surcharge_loads(std::int32_t (&load_present)[3]) {
    // Entry 3 is carried by the file but never entered.
    for (int i = 0; i < 3; ++i) {
        load_present[i] = 0;
        for (double value : design.top_load[i]) {
            if (std::fabs(value) >= 0.0001) load_present[i] = 1;
        }
    }
}

}  // namespace kova::engine
