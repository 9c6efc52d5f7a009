#pragma once
// Toe pressure of the improved body: the ground reaction q1 at the sea-side toe, less the lateral
// restraint P of the soil beside the toe, against the allowable compressive stress.

#include <array>
#include <cstdio>
#include <string>

#include "engines/common/base_resultant.h"
#include "engines/questal/sea_overburden.h"

namespace kova::engine {

struct ToePressureInput {
    double q1[2] = {0, 0};  // [load case], kN/m2
    // [load case]: a base that does not bear has no reaction at its toe, and no toe pressure
    BaseBearing bearing[2] = {BaseBearing::bears, BaseBearing::bears};
    SeaOverburden overburden;
    double k0 = 0;         // coefficient of earth pressure at rest
    int option = 0;        // 0 P from the pressure at rest, 1 no restraint, other: the passive intensity
    double passive_p = 0;  // other options: the passive intensity at the base in the normal case, kN/m2
    double allowable[2] = {0, 0};  // allowable compressive stress by load case, kN/m2
};

struct ToePressureResult {
    double p = 0;                          // P, kN/m2
    double sigma[2] = {0, 0};              // not computed where the base does not bear
    std::array<std::string, 3> term_text;  // the report's lines 30, 31 and 32
    // The check is not satisfied: σ above the allowable stress, or no toe pressure at all. A σ below 0
    // passes: the restraint beside the toe exceeds a reaction that is there (a base that does not bear
    // has no σ and fails for that).
    bool out[2] = {false, false};
    // Why it fails where σ and the allowable stress do not show it (code page 932), else empty.
    std::string reason[2];
};

ToePressureResult compute_toe_pressure(const ToePressureInput& in);

// "DM007TAN.PDT" (normal) or "DM107TAN.PDT" (seismic) of one case, whole.
void write_toe_pressure_report(std::FILE* file, int load_case, const ToePressureInput& in,
                               const ToePressureResult& t);

}  // namespace kova::engine
