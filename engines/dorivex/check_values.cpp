/*
 * Safety-factor truncation that passes round_to_unit a 0.001 unit and mode 1.
 */
#include "engines/dorivex/check_values.h"

#include "engines/common/round_to_unit.h"

namespace kova::engine {

double truncate_fs(double value) {
    return round_to_unit(value, 0.001, 1);
}

}  // namespace kova::engine
