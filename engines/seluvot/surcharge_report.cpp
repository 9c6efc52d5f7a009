#include "engines/seluvot/surcharge_report.h"

namespace kova::engine {

int write_surcharge_report(std::int32_t) {
    return 0;
}

}  // namespace kova::engine
