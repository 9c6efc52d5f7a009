#pragma once
// Sliding of the improved body along its base: the horizontal thrust against the base resistance and
// the passive earth pressure, per load case.

#include <cstdio>

#include "design_record/design_record.h"
#include "engines/dorivex/check_values.h"

namespace kova::engine {

struct SlidingInput {
    int load_case = kNormalCase;
    ResultantRecord r{};
    double width = 0;           // B of the run (ImprovementWidthBlock [0])
    double base_level = 0;      // top of the last sea-side layer row
    double cohesion_above = 0;  // c': cohesion at the bottom of the sea-side row above the base
    double required_fs = 0;
    double tau_a = 0;  // allowable shear stress of the improved body
    double coh_datum = 0;
    BodyDims dims;
    BearingLayerItems bear;
    int backfill_vertical_option = 0;  // not 0: the backfill's vertical forces are left out
    int passive_vertical_option = 0;   // not 0: the passive vertical component is left out
};

enum class SlidingBranch { level_friction, inclined_friction, inclined_cohesion, level_cohesion };

struct SlidingResult {
    SlidingBranch branch = SlidingBranch::level_friction;
    double mu = 0;           // friction coefficient
    double pv = 0;           // passive vertical term of V
    double c = 0;            // cohesion at the base level
    double V = 0;            // vertical force
    double alpha = 0;        // base inclination, degrees
    double slope_width = 0;  // B': the base width the shear resistance acts on
    double R1 = 0, R2 = 0, R = 0;
    // wall and grid forms: the improved part (Ra) and the unimproved soil (Rb)
    double f1 = 0, f2 = 0, R3 = 0, R4 = 0, Ra = 0, Rb = 0;
    double fs = 0;
    bool pass = false;
    // The base lifts (BaseBearing::lifted, the ground reaction's judgement): no friction resists, Fs is
    // not computed (kResultNotComputed) and the check fails.
    bool lifted = false;
};

SlidingResult compute_sliding(const SlidingInput& in, BodyForm form);

// The report from its template line on (title and header line are the caller's).
void write_sliding_report(std::FILE* file, const SlidingInput& in, const SlidingResult& s, BodyForm form);

}  // namespace kova::engine
