#include "engines/common/unused_inputs.h"

#include "engines/common/engine_design_data.h"

namespace kova::engine {

void clear_unused_inputs() {
    if (grd_arb == 1) surf_angle = 0.0;
    if (grd_arb == 0 && seismic_sw == 0) surf_load[1] = 0.0;
}

}  // namespace kova::engine
