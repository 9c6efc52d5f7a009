/*
 * Computes the eccentric-load data of each computed case from the resultant records, then writes
 * it with the run stamp and title to the eccentric-load file. compute_eccentric_load_data works
 * only on its input struct. It forms the vertical and horizontal forces and the resisting and
 * overturning moments, and from them the eccentricity and its ratio to the width. It then adds the
 * cohesion of the supporting layer at the base row and the sea-side overburden.
 * write_eccentric_load_data gathers that input from the run and the design data.
 */
#include "engines/questal/eccentric_load_data.h"

#include <cmath>

#include "engines/common/base_resultant.h"
#include "engines/common/check_summary.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/not_computable.h"
#include "engines/common/output_file.h"
#include "engines/common/round_to_unit.h"
#include "engines/questal/internal_checks.h"
#include "engines/questal/questal_run.h"
#include "engines/questal/resultants_stage4.h"
#include "engines/questal/sea_overburden.h"

namespace kova::engine {

namespace {

const char* const kVertical = "偏心荷重の鉛直力 Ｖ";
const char* const kHorizontal = "偏心荷重の水平力 Ｈ";
const char* const kMoment = "偏心荷重の抵抗モーメント Ｍｒ";
const char* const kOverturning = "偏心荷重の転倒モーメント Ｍｏ";
const char* const kEccentricity = "偏心量 ｅ";
const char* const kCohesion = "支持層の粘着力 Ｃｏ";
const char* const kOverburden = "海側土の上載圧 Σγｈ";

}  // namespace

EccentricLoadData compute_eccentric_load_data(const EccentricLoadInput& in) {
    EccentricLoadData d;
    double B = in.width;
    for (int c = 0; c < in.cases; ++c) {
        const ResultantRecord& R = in.record[c];
        d.V[c] = checked_value(
            rnd(R.eff_weight + R.active_v + R.other_v + R.adhesion_active + R.adhesion_passive), kVertical);
        // H alone is rounded through round_to_unit with a step of 0.001.
        d.H[c] = checked_value(
            round_to_unit(R.active_h + R.residual_water + R.inertia + R.other_h + R.hydrodynamic, 0.001, 1),
            kHorizontal);
        d.Mr[c] = checked_value(rnd(resisting_moment(R)), kMoment);
        // Mo summed in the order of the eccentric-load data, not of the overturning check
        // (overturning_moment): doubles added in another order may differ in the last digit, and each
        // result keeps the order it has always been summed in.
        const double Mo = checked_value(rnd(R.active_h_moment + R.residual_water_moment +
                                            R.hydrodynamic_moment + R.other_h_moment + R.inertia_moment),
                                        kOverturning);
        if (in.lifted[c] || d.V[c] == 0.0) {
            // A base that lifts, or no vertical force to place the resultant: the eccentricity has no
            // number, as the ground reaction has none.
            d.e[c] = d.ratio[c] = kNoCheckValue;
            continue;
        }
        // x is where the resultant acts, (Mr - Mo) / V, and e is its distance from the middle of
        // the base. Example: Mr 500, Mo 200, V 100 and B 4 give x 3, e 1 and a ratio of 0.5.
        double x = checked_quotient(d.Mr[c] - Mo, d.V[c], kEccentricity);
        d.e[c] = rnd(std::fabs(x - B / 2.0));
        d.ratio[c] = rnd(checked_quotient(2.0 * d.e[c], B, kEccentricity));
    }
    const LayerRow& base = in.sea_rows[in.sea_row_cnt - 1];
    d.B = B;
    d.k = in.k_grad;
    // Cohesion of the supporting layer at the top of the last sea row, growing by k_grad per unit
    // below coh_datum.
    d.Co = checked_value(rnd((in.coh_datum - base.top) * in.k_grad + in.co), kCohesion);
    d.gamma = in.gamma;
    d.overburden =
        checked_value(sea_overburden(in.sea_rows, in.sea_row_cnt, in.seabed_level).sum, kOverburden);
    d.q1[0] = in.q1[0];
    d.q1[1] = in.q1[1];
    return d;
}

void write_eccentric_load_data(QuestalRun& run) {
    const ResultantsSecondStage& stage = run.cal_ans.third.second;
    EccentricLoadInput in;
    in.record = stage.first.record;
    in.cases = computed_cases();
    in.width = stage.first.improvement.improvement_width;
    in.co = design.bear_layer.co;
    in.k_grad = design.bear_layer.k_grad;
    in.gamma = design.bear_layer.gamma;
    in.coh_datum = design.coh_datum;
    in.seabed_level = design.soil_layer[kPassiveSide][0].top;
    in.sea_rows = stage.sea_layers;
    in.sea_row_cnt = stage.sea_layer_cnt;
    for (int c = 0; c < 2; ++c) {
        in.q1[c] = check_row(run.check_summary[c], kGroundReactionRow).value;
        // Cases past the computed count are never marked lifted; q1 is read for both cases either
        // way.
        in.lifted[c] = c < in.cases && run.bearing[c] == BaseBearing::lifted;
    }
    EccentricLoadData d = compute_eccentric_load_data(in);
    d.stamp = {design.run_date[0], design.run_date[1], design.run_date[2],
               design.run_time[0], design.run_time[1], design.run_time[2]};
    d.title = design.file_title.c_str();

    const char* name = kova::kEccentricLoadFile;
    std::FILE* f = create_output_file(name);
    kova::write_eccentric_load_lines(f, d);
    close_output_file(f, name);
}

}  // namespace kova::engine
