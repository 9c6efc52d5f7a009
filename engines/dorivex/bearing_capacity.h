#pragma once
// Allowable bearing capacity of the ground in place beneath the improved body, held against the ground
// reaction at the toe.

#include <cstdio>
#include <string>
#include <vector>

#include "design_record/design_record.h"
#include "engines/common/base_resultant.h"
#include "engines/dorivex/check_values.h"

namespace kova::engine {

// The items of a sea-side layer row the overburden reads.
struct SeaLayerRow {
    double top = 0;
    double gamma = 0;      // unit weight in air
    double gamma_sub = 0;  // submerged unit weight
};

// Room of one formula line of the overburden; a longer text is clipped on a character boundary.
constexpr std::size_t kFormulaLineRoom = 127;

struct Overburden {
    double sum = 0;        // Σγh, kN/m²
    std::string lines[3];  // report fields 30, 31, 32
    int terms = 0;
};

// Σγh of the sea-side rows from the seabed down to the base of the improved body (the last row).
Overburden compute_overburden(const std::vector<SeaLayerRow>& rows, double seabed, double lwl);

struct BearingInput {
    int load_case = kNormalCase;
    double required_fs = 0;  // Fs of the bearing capacity
    BearingLayerItems bear;
    double coh_datum = 0;
    double lwl = 0;                 // L.W.L.
    double seabed = 0;              // top of the first sea-side soil layer
    std::vector<SeaLayerRow> rows;  // the sea-side layer rows in use; the last is the base
    double q1 = 0;                  // ground reaction at the toe
    double reaction_width = 0;      // B' of the ground reaction
    double width = 0;               // B of the run
    double Ls = 0, Ll = 0;
    // Whether the base bears: without, q1 and B' are not computed and the check fails for that reason.
    BaseBearing bearing = BaseBearing::bears;
};

enum class BearingFormula { sandy, cohesive, wall_sandy };

struct BearingResult {
    // false: the check ends here (a wall share beyond its range) and later cases are left too
    bool computed = false;
    // A required factor Fs of 0: qa would take 1 / Fs, and any reaction would meet it; the case is not
    // satisfied, with that reason, and qa has no number.
    bool zero_factor = false;
    BearingFormula formula = BearingFormula::sandy;
    Overburden overburden;
    double c = 0, k = 0;
    // Cohesive ground without a cohesion c above 0 at the base: the range of the formula cannot be
    // judged (a c below 0 would pass any k·B'/c).
    bool no_cohesion = false;
    // Cohesive ground beyond the practical formula (k·B'/c above 4, or no_cohesion): qa has no number
    // and the check fails with that reason.
    bool beyond_range = false;
    double range_ratio = 0;  // rnd(k·B'/c); 0 when c is 0 or less
    double alpha = 0, ratio = 0, qa1 = 0, qL = 0, qB = 0, qi = 0;
    bool long_walls = false;  // ratio >= 3: qa1 + qL
    // false: qa would take the width B' of a reaction that has no distribution; it is not computed
    bool qa_known = true;
    double qa = 0;
    bool pass = false;
};

// check_bearing_capacity for one case: sandy ground, or cohesive ground for every other bear_type.
BearingResult compute_bearing_capacity(const BearingInput& in);
// check_bearing_capacity_wall for one case (wall and grid forms).
BearingResult compute_bearing_capacity_wall(const BearingInput& in);

// The report from its template line on.
void write_bearing_report(std::FILE* file, const BearingInput& in, const BearingResult& b);

}  // namespace kova::engine
