#include "engines/seluvot/force_tables.h"

namespace kova::engine {

int write_force_tables(std::FILE*, std::int32_t) {
    return 0;
}

}  // namespace kova::engine
