#include "engines/seluvot/pressure_diagram.h"

int write_pressure_diagram(std::FILE*, std::int32_t) {
    return 0;
}
