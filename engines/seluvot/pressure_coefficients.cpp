#include "engines/seluvot/pressure_coefficients.h"

namespace kova::engine {

int write_active_coefficients(std::FILE*, std::int32_t) {
    return 0;
}

int write_passive_pressures(std::FILE*) {
    return 0;
}

int write_residual_water_section(std::FILE*) {
    return 0;
}

}  // namespace kova::engine
