/*
 * Picks which load cases, normal and seismic, a run covers from the design's seismic switch.
 */
#include "engines/common/case_range.h"

#include "engines/common/engine_design_data.h"

namespace kova::engine {

void get_case_range(std::int32_t& first, std::int32_t& end) {
    first = 0;
    end = 2;
    if (design.seismic_sw == 0) end = 1;
    if (design.seismic_sw == 1) first = 1;
}

}  // namespace kova::engine
