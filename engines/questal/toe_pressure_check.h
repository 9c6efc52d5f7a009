#pragma once
// Toe pressure of the improved body: the ground reaction q1 at the sea-side toe, less the lateral
// restraint P of the soil beside the toe, against the allowable compressive stress.

#include <array>
#include <cstdio>
#include <string>

#include "engines/questal/sea_overburden.h"

namespace kova::engine {

struct ToePressureInput {
    double q1[2] = {0, 0};              // [load case], kN/m2
    double reaction_width[2] = {0, 0};  // [load case]; not positive: the resultant lies at or behind the toe
    SeaOverburden overburden;
    double k0 = 0;         // coefficient of earth pressure at rest
    int option = 0;        // 0 P from the pressure at rest, 1 no restraint, other: the passive intensity
    double passive_p = 0;  // other options: the passive intensity at the base in the normal case, kN/m2
    double allowable[2] = {0, 0};  // allowable compressive stress by load case, kN/m2
};

struct ToePressureResult {
    double p = 0;  // P, kN/m2
    double sigma[2] = {0, 0};
    std::array<std::string, 3> term_text;  // the report's lines 30, 31 and 32
    // The check is not satisfied: σ above the allowable stress, σ below 0 (the body does not bear on
    // its base) or no distribution of the ground reaction. The comparison sign goes with it.
    bool out[2] = {false, false};
};

ToePressureResult compute_toe_pressure(const ToePressureInput& in);

// "DM007TAN.PDT" (normal) or "DM107TAN.PDT" (seismic) of one case, whole.
void write_toe_pressure_report(std::FILE* file, int load_case, const ToePressureInput& in,
                               const ToePressureResult& t);

}  // namespace kova::engine
