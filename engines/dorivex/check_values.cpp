#include "engines/dorivex/check_values.h"

#include <cmath>

#include "engines/common/round_to_unit.h"

double rnd(double value) {
    return round_to_unit(value, 0.001, 0);
}

double truncate_fs(double value) {
    return round_to_unit(value, 0.001, 1);
}

double checked_quotient(double numerator, double denominator, const char* quantity) {
    if (denominator == 0.0) throw NotComputable(quantity);
    return checked_value(numerator / denominator, quantity);
}

double checked_value(double value, const char* quantity) {
    if (!std::isfinite(value)) throw NotComputable(quantity);
    return value;
}
