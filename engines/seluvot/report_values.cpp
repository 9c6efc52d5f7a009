/*
 * Turns state values into their printed forms: dash runs for fields that do not apply, degrees,
 * rounded k' and the case caption. None of them changes its input.
 */
#include "engines/seluvot/report_values.h"

#include <string>

#include "engines/common/engine_design_data.h"
#include "engines/common/output_file.h"
#include "engines/common/round_half_even.h"
#include "engines/seluvot/seluvot_state.h"

namespace kova::engine {

void pdt_dashes(std::FILE* file, int field, int count) {
    std::string line = field < 10 ? "0" : "";
    line += std::to_string(field);
    line += "  ";
    for (int i = 0; i < count; ++i) line += "─";
    put_line(file, line);
}

double display_degrees(double radians) {
    return round_half_even(degrees(radians), 1);
}

double rounded_seismic_coefficient(double k) {
    if (design.cst_value.SeismicRoundingMethod == 0) return round_half_even(k, 2);
    // Doubling, rounding to 0.1 and halving gives steps of 0.05: k = 0.137 becomes 0.274, then
    // 0.3, printed as 0.15.
    return round_half_even(2.0 * k, 1) / 2.0;
}

const char* case_caption(int load_case) {
    return load_case == 0 ? "常  時" : "地震時";
}

}  // namespace kova::engine
