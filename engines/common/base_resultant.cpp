#include "engines/common/base_resultant.h"

#include "engines/common/not_computable.h"
#include "engines/common/round_to_unit.h"

namespace kova::engine {

namespace {

const char* const kPosition = "地盤反力の合力の位置 x";

}  // namespace

double resisting_moment(const ResultantRecord& r) {
    return r.eff_weight_moment + r.active_v_moment + r.passive_h_moment + r.other_v_moment +
           r.adhesion_active_moment;
}

// In the order of the overturning check; the eccentric-load data sum the same five terms in an order of
// their own (compute_eccentric_load_data): doubles added in another order may differ in the last digit.
double overturning_moment(const ResultantRecord& r) {
    return r.inertia_moment + r.residual_water_moment + r.hydrodynamic_moment + r.active_h_moment +
           r.other_h_moment;
}

BaseResultant base_resultant(const ResultantRecord& r, bool block_form, int passive_vertical_option,
                             double width) {
    BaseResultant b;
    b.Mr = resisting_moment(r);
    b.Mo = overturning_moment(r);
    double passive_v = passive_vertical_option == 0 ? r.passive_v : 0.0;
    double own = block_form ? r.eff_weight : r.eff_weight_body;
    b.V_body = checked_value(
        own + r.active_v + r.adhesion_active + r.adhesion_passive + passive_v + r.other_v, kPosition);
    b.V = block_form ? b.V_body : b.V_body + r.eff_weight_unimproved;
    // The base lifts when the force its reaction distributes does not press it down, to 0.001 as the
    // engines round (half to even): V' of the walls in the wall and grid forms, whatever the unimproved
    // soil adds to place the resultant; or when the whole force does not. The pages print the sum so
    // rounded, so that what they show is what was judged. Every check of the case takes this one
    // judgement, and a lifted base has no resultant position to give.
    const double body = rnd(b.V_body);
    const double whole = rnd(b.V);
    if (!(body > 0.0) || !(whole > 0.0)) {
        b.bearing = BaseBearing::lifted;
        const bool by_body = !(body > 0.0);
        b.lift_sum = (by_body ? body : whole) + 0.0;  // 0.000, never -0.000
        b.lift_sum_name = block_form ? "ΣＶ" : by_body ? "ΣＶ'" : "ΣＶ'＋Ｗ$S2$Z";
        return b;
    }
    // x from the moments and the sum to 0.001, as the pages print them and as the lift was judged: a sum
    // of a few thousandths would otherwise place the resultant where its printed numbers do not, and
    // apart from the eccentricity of the eccentric-load data, which takes the same rounded values.
    b.x = rnd(checked_quotient(rnd(b.Mr) - rnd(b.Mo), whole, kPosition));
    b.x_known = true;
    if (b.x <= 0.0) {
        b.bearing = BaseBearing::behind_toe;
    } else if (b.x > width) {
        b.bearing = BaseBearing::behind_heel;
    }
    return b;
}

const char* base_bearing_reason(BaseBearing bearing) {
    switch (bearing) {
        case BaseBearing::behind_toe:
            return "合力の作用位置が底面外";
        case BaseBearing::behind_heel:
            return "合力の作用位置が底面外（陸側）";
        case BaseBearing::lifted:
            return "底面が浮き上がる";
        case BaseBearing::toe_lifts:
            return "前趾の地盤反力が負";
        case BaseBearing::bears:
            break;
    }
    return "";
}

}  // namespace kova::engine
