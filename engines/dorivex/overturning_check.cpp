/*
 * Computes the overturning check of one load case from the case's resultant moments, then prints
 * its report page. compute_overturning takes the resisting and overturning moments from the
 * record. When the base resultant says the base lifts, it keeps the lift sum and its name and
 * gives no safety factor; otherwise Fs is Mr over Mo, truncated and judged against the required
 * value. write_overturning_report reads that result back to choose the template and print the
 * moment terms. It ends with either the lift sum and a failing verdict or the Fs verdict.
 */
#include "engines/dorivex/overturning_check.h"

#include "engines/common/check_summary.h"
#include "engines/common/print_description.h"
#include "engines/common/resultants_stage3.h"
#include "engines/dorivex/check_report.h"

namespace kova::engine {

OverturningResult compute_overturning(const ResultantRecord& r, double required_fs,
                                      const BaseResultant& base) {
    OverturningResult o;
    o.Mr = resisting_moment(r);
    o.Mo = overturning_moment(r);
    // Mr and Mo are still filled on a lifted base so the report can print them; only the quotient
    // is skipped.
    if (base.bearing == BaseBearing::lifted) {
        o.lifted = true;
        o.lift_sum = base.lift_sum;
        o.lift_sum_name = base.lift_sum_name;
        o.fs = kResultNotComputed;
        o.pass = false;
        return o;
    }
    // The truncated quotient, not the raw one, is what judge_safety_factor compares with
    // required_fs.
    o.fs = truncate_fs(checked_quotient(o.Mr, o.Mo, "転倒の安全率 Fs"));
    o.pass = judge_safety_factor(o.fs, required_fs).pass;
    return o;
}

void write_overturning_report(std::FILE* f, int load_case, const ResultantRecord& r, double required_fs,
                              int backfill_vertical_option, const OverturningResult& o) {
    // The lift test comes first, so a lifted case takes its own code whatever the backfill option
    // is.
    const char* code = o.lifted ? "TEN09" : backfill_vertical_option != 0 ? "TEN1e" : "TEN01";
    pdt_template(f, 1, case_template(load_case, code).c_str());
    // The lifted page has one template for both variants: the note says which forces are left out.
    if (o.lifted && backfill_vertical_option != 0) put_text(f, 44, "※ 背面（裏込め）の鉛直力は考慮しない。");
    put_required(f, 0, required_fs);
    pdt_value(f, 1, "%10.3lf", r.eff_weight_moment);
    pdt_value(f, 2, "%10.3lf", r.active_v_moment);
    pdt_value(f, 20, "%10.3lf", r.adhesion_active_moment);
    pdt_value(f, 21, "%10.3lf", r.other_v_moment);
    pdt_value(f, 3, "%10.3lf", r.passive_h_moment);
    pdt_value(f, 4, "%10.3lf", o.Mr);
    // From field 5 on, the seismic case inserts the inertia moment and shifts the rest by one.
    // Normal: residual water 5, active H 6, Mo 7, n = 8. Seismic: inertia 5, residual water 6,
    // active H 7, Mo 8, n = 9. Fields 22 and 23 stay fixed.
    int n = 5;
    if (load_case == kSeismicCase) pdt_value(f, n++, "%10.3lf", r.inertia_moment);
    pdt_value(f, n++, "%10.3lf", r.residual_water_moment);
    pdt_value(f, n++, "%10.3lf", r.active_h_moment);
    pdt_value(f, 22, "%10.3lf", r.other_h_moment);
    if (load_case == kSeismicCase) pdt_value(f, 23, "%10.3lf", r.hydrodynamic_moment);
    pdt_value(f, n++, "%10.3lf", o.Mo);
    if (o.lifted) {
        // No Fs of a body that floats: the sum the lift was judged on, as judged, and the reason.
        pdt_value(f, 40, "%9.3lf", o.lift_sum);
        put_text(f, 41, o.lift_sum_name);
        // The verdict field is counted from n: normal 8 + 5 = 13, seismic 9 + 5 = 14.
        put_verdict(f, n + 5, false, base_bearing_reason(BaseBearing::lifted));
        return;
    }
    // Mr and Mo are printed again as the Fs fraction; the verdict follows at the next field.
    pdt_value(f, n++, "%10.3lf", o.Mr);
    pdt_value(f, n++, "%10.3lf", o.Mo);
    put_safety_verdict(f, kOverturningRow, n, o.fs, required_fs, o.pass);
}

}  // namespace kova::engine
