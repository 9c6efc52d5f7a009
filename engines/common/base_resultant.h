#pragma once
// Where the resultant of a load case meets the base of the improved body. The base bears on the ground
// only while the vertical force presses it down and the resultant acts on the base, between the toe and
// the heel; otherwise the ground reaction has no distribution, and every check that needs it fails for
// that reason. Both stability engines judge it from the same resultants, so their reports give the same
// reason.

#include "engines/common/resultants_file.h"

namespace kova::engine {

// toe_lifts: the base bears, but its reaction comes out below 0 at the toe (the grid form's section with
// the resultant towards the heel); what is computed from that reaction is no result either. Only the
// reaction tells it, so base_resultant never gives it.
// behind_toe: the resultant at or seaward of the toe (x <= 0); behind_heel: landward of the heel (x > B).
// lifted: the vertical force the reaction distributes (V_body, to 0.001) is 0 or less, or the whole vertical
// force that places the resultant (V, to 0.001) is; sliding, overturning and every check after the
// reaction take the same judgement. A lifted base has no resultant position.
enum class BaseBearing { bears, behind_toe, lifted, toe_lifts, behind_heel };

struct BaseResultant {
    double Mr = 0, Mo = 0;
    double V_body = 0;  // V' of the wall and grid forms (without the unimproved soil), V of the block form
    double V = 0;       // every vertical force: it places the resultant
    // Distance of the resultant from the toe, rnd((rnd(Mr) − rnd(Mo)) / rnd(V)); no number for a base
    // that lifts.
    double x = 0;
    bool x_known = false;
    BaseBearing bearing = BaseBearing::bears;
    // A base that lifts: the sum it was judged on, to 0.001 as judged (and so to be printed), and the
    // name of that sum on the pages (code page 932): V_body, or V when only the whole force lifts.
    double lift_sum = 0;
    const char* lift_sum_name = "";
};

// Mr and Mo about the toe, summed in the order of the overturning check.
double resisting_moment(const ResultantRecord& r);
double overturning_moment(const ResultantRecord& r);

// block_form: the block and tangent-circle forms weigh every body; the wall and grid forms weigh the
// improved part (V') and add the unimproved soil for the position. passive_vertical_option not 0 leaves
// the passive vertical component out. width: B of the run, the distance from the toe to the heel.
BaseResultant base_resultant(const ResultantRecord& r, bool block_form, int passive_vertical_option,
                             double width);

// The reason a base that does not bear gives beside its verdicts (code page 932); empty when it bears.
const char* base_bearing_reason(BaseBearing bearing);

}  // namespace kova::engine
