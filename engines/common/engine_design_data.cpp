/*
 * Defines the process-wide design record and derives from it the run's case count and land-side
 * seabed level.
 */
#include "engines/common/engine_design_data.h"

namespace kova::engine {

DesignRecord design;

int computed_cases() {
    return design.seismic_sw != 0 ? 2 : 1;
}

double land_side_seabed_level() {
    return design.seabed_opt != 0 ? design.seabed_level : design.soil_layer[kPassiveSide][0].top;
}

}  // namespace kova::engine
