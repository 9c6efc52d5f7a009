#pragma once
// Ground reaction under the base of the improved body: where the resultant meets the base and how the
// base passes it to the ground (uniform, trapezoid, triangle, or the grid base's own section).

#include <cstdio>

#include "design_record/design_record.h"
#include "engines/common/base_resultant.h"
#include "engines/dorivex/check_values.h"

namespace kova::engine {

struct GroundReactionInput {
    int load_case = kNormalCase;
    ResultantRecord r{};
    double width = 0;  // B of the run (ImprovementWidthBlock [0])
    BodyDims dims;     // Bb is dims.B
    int backfill_vertical_option = 0;
    int passive_vertical_option = 0;
};

// none: the base does not bear (BaseBearing), so the reaction has no distribution.
enum class Distribution { uniform, trapezoid, triangle, grid_core, grid_compressed, none };

struct GroundReactionResult {
    Distribution distribution = Distribution::uniform;
    double Mr = 0, Mo = 0;
    double V = 0;       // all vertical forces: the position of the resultant
    double V_body = 0;  // V' of the wall and grid forms (V of the block form): the pressures
    double x = 0;       // distance of the resultant from the toe (none for a base that lifts: x_known)
    bool x_known = true;
    // A base that lifts: the sum judged, as judged, and its name on the page (BaseResultant).
    double lift_sum = 0;
    const char* lift_sum_name = "";
    double e = 0;      // eccentricity, positive towards the toe
    double sixth = 0;  // rnd(B / 6)
    double alpha = 1;  // wall form: share of the long walls
    // grid form
    double A = 0, c0 = 0, g = 0, I = 0, k = 0, e_grid = 0, X = 0, S_prime = 0;
    // Without a distribution q1 and q2 are not computed and the width is 0.
    double q1 = 0, q2 = 0;
    double reaction_width = 0;
    BaseBearing bearing = BaseBearing::bears;
};

GroundReactionResult compute_ground_reaction_values(const GroundReactionInput& in, BodyForm form);

// The report from its first template line on.
void write_ground_reaction_report(std::FILE* file, const GroundReactionInput& in,
                                  const GroundReactionResult& g, BodyForm form);

}  // namespace kova::engine
