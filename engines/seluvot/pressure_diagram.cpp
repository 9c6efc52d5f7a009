#include "engines/seluvot/pressure_diagram.h"

namespace kova::engine {

int write_pressure_diagram(std::FILE*, std::int32_t) {
    return 0;
}

}  // namespace kova::engine
