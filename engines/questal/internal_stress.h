#pragma once
// Internal stress of the tangent-circle improvement: the larger of the pressure P' where the load of the
// superstructure spreads onto the top of the improved body (wall blocks at the plane plus the spread
// load) and the ground reaction q1 at the toe, carried by the improved columns alone (the improvement
// ratio), against the design standard strength.

#include <cstdio>
#include <string>

#include "engines/common/base_resultant.h"

namespace kova::engine {

struct QuestalRun;

struct InternalStressCase {
    int load_case = 0;
    double q = 0, b = 0, alpha = 0, check_y = 0;  // the case's check point
    double top = 0;                               // top of the improved body, printed only
    double spread_width = 0, spread_load = 0;     // B', q'
    double P = 0;                                 // wall blocks at the plane
    std::string pressure_text;
    double P_prime = 0;  // P + q'
    double q1 = 0;
    // A base that does not bear has no q1: neither the governing pressure nor sigma is computed.
    BaseBearing bearing = BaseBearing::bears;
    bool spread_governs = false;  // P' above q1
    double governing = 0;
    double improve_ratio = 0;  // per cent
    // An improvement ratio of 0 or less leaves no columns to carry P: sigma is not computed.
    bool no_ratio = false;
    double sigma = 0, strength = 0;
    bool out = false;  // not satisfied
};

// Why the check fails without a sigma when the improvement ratio is 0 or less (code page 932).
extern const char* const kNoImprovementRatio;

// Case c over the engine's data: spread load, plane and wall-block pressure, then sigma. A base that does
// not bear, or an improvement ratio of 0 or less, leaves sigma not computed and the check not satisfied;
// the run goes on.
InternalStressCase compute_internal_stress(QuestalRun& run, int c, double q1, double strength,
                                           BaseBearing bearing);

// "DM008ORK.PDT" / "DM108ORK.PDT", whole.
void write_internal_stress_report(std::FILE* file, const InternalStressCase& s);

// Every computed case: its report, sigma into internal_stress[c] and row 7 of the check summary, with q1
// from row 2 of the summary and whether the base bears from the run.
void run_internal_stress_check(QuestalRun& run, double (&internal_stress)[2]);

}  // namespace kova::engine
