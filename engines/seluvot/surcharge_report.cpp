#include "engines/seluvot/surcharge_report.h"

int write_surcharge_report(std::int32_t) {
    return 0;
}
