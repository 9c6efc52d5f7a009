/*
 * Zeroes, in the shared design record, inputs that the ground-surface and seismic switches make
 * inapplicable.
 */
#include "engines/common/unused_inputs.h"

#include "engines/common/engine_design_data.h"

namespace kova::engine {

void clear_unused_inputs() {
    if (design.grd_arb == 1) design.surf_angle = 0.0;
    if (design.grd_arb == 0 && design.seismic_sw == 0) design.surf_load[kSeismicCase] = 0.0;
}

}  // namespace kova::engine
