/*
 * Load cases computed: two when seismic_sw is nonzero, otherwise one.
 */
#include "engines/questal/internal_checks.h"

#include "engines/common/engine_design_data.h"

int computed_cases() {
    return seismic_sw != 0 ? 2 : 1;
}
