#include "engines/seluvot/force_tables.h"

int write_force_tables(std::FILE*, std::int32_t) {
    return 0;
}
