/*
 * Runs the external-stability checks of one run case by case. Each check reads the case's
 * resultants and sea-layer rows from the third stage, together with the design's items, writes one
 * DM report per case and stores its results back in the third stage and the check summary.
 * run_checks picks the sliding, ground-reaction and bearing variants by improvement type, and
 * always runs them in the order sliding, overturning, ground reaction, bearing. Bearing depends on
 * that order: it reads the q1, reaction width and base bearing that the ground reaction stored in
 * run. It then fills the limit and flag of the ground-reaction row whose value the ground reaction
 * set.
 */
#include "engines/dorivex/external_checks.h"

#include "design_record/design_items.h"
#include "engines/common/check_summary.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/dorivex/bearing_capacity.h"
#include "engines/dorivex/ground_reaction.h"
#include "engines/dorivex/overturning_check.h"
#include "engines/dorivex/resultants_stage3.h"
#include "engines/dorivex/sliding_check.h"
#include "platform/message_box.h"

namespace kova::engine {

namespace {

// Indexed by the case number the loops run from 0 to computed_cases() - 1.
const ResultantRecord& case_resultants(const ResultantsThirdStage& cal_ans, int load_case) {
    return cal_ans.second.first.record[load_case];
}

// The width the checks and reports take as B; body_dim's own entered width reaches them only
// through BodyDims.
double run_width(const ResultantsThirdStage& cal_ans) {
    return cal_ans.second.first.improvement.improvement_width;
}

const LayerRow& sea_row(const ResultantsThirdStage& cal_ans, int index) {
    return cal_ans.second.sea_layers[index];
}

// Rebuilt from design for every case; it carries only the items the checks read.
BodyDims body_dims() {
    BodyDims d;
    d.B = design.body_dim[kBodyB];
    d.Dh1 = design.body_dim[kBodyDh1];
    d.Dh2 = design.body_dim[kBodyDh2];
    d.Ls = design.body_dim[kBodyLs];
    d.Bs = design.body_dim[kBodyBs];
    d.Ll = design.body_dim[kBodyLl];
    d.Bl1 = design.body_dim[kBodyBl1];
    d.Bl2 = design.body_dim[kBodyBl2];
    return d;
}

BearingLayerItems bearing_items() {
    BearingLayerItems b;
    b.bear_type = design.bear_layer.bear_type;
    b.gamma = design.bear_layer.gamma;
    b.beta = design.bear_layer.beta;
    b.phi = design.bear_layer.phi;
    b.nr = design.bear_layer.nr;
    b.nq = design.bear_layer.nq;
    b.co = design.bear_layer.co;
    b.k_grad = design.bear_layer.k_grad;
    b.mu_opt = design.bear_layer.mu_opt;
    b.mu = design.bear_layer.mu;
    b.landing = design.bear_layer.landing;
    b.incl_width = design.bear_layer.incl_width;
    return b;
}

// "DM", the case digit, the section number and the tag; line 1 the title and the case caption, line 2
// the run stamp with the job title.
std::FILE* open_report(int load_case, int section, const char* tag, const char* title, std::string& name) {
    // Case 0, section 3, tag KAT gives "DM003KAT.PDT"; case 1, section 6, tag SIJ gives
    // "DM106SIJ.PDT".
    name = form_text("DM%d%02d%s.PDT", load_case, section, tag);
    std::FILE* f = open_print_description(name.c_str());
    // Only kNormalCase gets the normal-case caption; any other case number prints the seismic one.
    put_linef(f, "%s%s", title, load_case == kNormalCase ? "〈常  時〉" : "〈地震時〉");
    write_pdt_header_right15(f, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
    return f;
}

void run_sliding(DorivexRun& run, BodyForm form) {
    for (int c = 0; c < computed_cases(); ++c) {
        // The base level is the top of the last sea row, and the cohesion above it is the bottom
        // cohesion of the row before, so the sliding input reads the last two of the n rows.
        int n = run.cal_ans.second.sea_layer_cnt;
        SlidingInput in;
        in.load_case = c;
        in.r = case_resultants(run.cal_ans, c);
        in.width = run_width(run.cal_ans);
        in.base_level = sea_row(run.cal_ans, n - 1).top;
        in.cohesion_above = sea_row(run.cal_ans, n - 2).coh_bottom;
        // safety_fs is indexed case first, allow_stress check first.
        in.required_fs = design.safety_fs[c][kFsSliding];
        in.tau_a = design.allow_stress[kAllowShear][c];
        in.coh_datum = design.coh_datum;
        in.dims = body_dims();
        in.bear = bearing_items();
        in.backfill_vertical_option = design.cst_value.BackfillVerticalOption;
        in.passive_vertical_option = design.cst_value.PassiveVerticalOption;
        SlidingResult s = compute_sliding(in, form);

        std::string name;
        std::FILE* f = open_report(c, 3, "KAT", "改良地盤系の滑動      ", name);
        write_sliding_report(f, in, s, form);
        close_print_description(f, name.c_str());

        // The third stage keeps fs, and the summary row gets fs, the required factor and flag 0 on
        // a pass or 1 otherwise.
        run.cal_ans.external.sliding_fs[c] = s.fs;
        set_check_row(run.check_summary[c], kSlidingRow, {s.fs, in.required_fs, s.pass ? 0 : 1});
    }
}

void run_ground_reaction(DorivexRun& run, BodyForm form) {
    for (int c = 0; c < computed_cases(); ++c) {
        GroundReactionInput in;
        in.load_case = c;
        in.r = case_resultants(run.cal_ans, c);
        in.width = run_width(run.cal_ans);
        in.dims = body_dims();
        in.backfill_vertical_option = design.cst_value.BackfillVerticalOption;
        in.passive_vertical_option = design.cst_value.PassiveVerticalOption;
        GroundReactionResult g = compute_ground_reaction_values(in, form);

        std::string name;
        std::FILE* f = open_report(c, 5, "HAN", "改良地盤系の地盤反力  ", name);
        write_ground_reaction_report(f, in, g, form);
        close_print_description(f, name.c_str());

        // run_bearing later reads q1, the reaction width and the base bearing back from run for
        // the same case; for a base that does not bear, q1 and q2 hold kResultNotComputed here.
        run.cal_ans.external.ground_reaction[c][0] = g.q1;
        run.cal_ans.external.ground_reaction[c][1] = g.q2;
        run.cal_ans.reaction_width[c] = g.reaction_width;
        run.bearing[c] = g.bearing;
        // Its limit and flag are the bearing capacity's.
        CheckRowView row = check_row(run.check_summary[c], kGroundReactionRow);
        row.value = g.q1;
        set_check_row(run.check_summary[c], kGroundReactionRow, row);
    }
}

void run_bearing(DorivexRun& run, bool wall) {
    for (int c = 0; c < computed_cases(); ++c) {
        int n = run.cal_ans.second.sea_layer_cnt;
        BearingInput in;
        in.load_case = c;
        in.required_fs = design.safety_fs[c][kFsBearing];
        in.bear = bearing_items();
        in.coh_datum = design.coh_datum;
        in.lwl = design.tide_level[kLwl];
        in.seabed = design.soil_layer[kPassiveSide][0].top;
        // Every sea row passes its top and both unit weights, in table order.
        for (int i = 0; i < n; ++i)
            in.rows.push_back({sea_row(run.cal_ans, i).top, sea_row(run.cal_ans, i).gamma,
                               sea_row(run.cal_ans, i).gamma_sub});
        // These come from the ground-reaction pass of this case, so that pass has to have run
        // first.
        in.q1 = run.cal_ans.external.ground_reaction[c][0];
        in.reaction_width = run.cal_ans.reaction_width[c];
        in.width = run_width(run.cal_ans);
        in.Ls = design.body_dim[kova::kBodyLs];
        in.Ll = design.body_dim[kova::kBodyLl];
        in.bearing = run.bearing[c];
        BearingResult b = wall ? compute_bearing_capacity_wall(in) : compute_bearing_capacity(in);
        if (!b.computed) {
            // The check ends here; its cases are not shown as satisfied.
            for (int left = c; left < computed_cases(); ++left) {
                CheckRowView row = check_row(run.check_summary[left], kGroundReactionRow);
                row.flag = 1;
                set_check_row(run.check_summary[left], kGroundReactionRow, row);
            }
            return;
        }
        // Leaving the formula's range only warns; the report and the verdict of this case still
        // follow.
        if (b.beyond_range)
            kova::engine_message_box("支持力：実用式の適用範囲を超えました ", "error", kova::MB_OK);

        std::string name;
        std::FILE* f = open_report(c, 6, "SIJ", "原地盤の許容支持力　  ", name);
        write_bearing_report(f, in, b);
        close_print_description(f, name.c_str());

        // qa becomes the ground-reaction row's limit, so that row compares q1 with the allowable
        // bearing, and its flag is the bearing verdict.
        run.cal_ans.external.bearing_qa[c] = b.qa;
        CheckRowView row = check_row(run.check_summary[c], kGroundReactionRow);
        row.limit = b.qa;
        row.flag = b.pass ? 0 : 1;
        set_check_row(run.check_summary[c], kGroundReactionRow, row);
    }
}

}  // namespace

void check_sliding(DorivexRun& run) {
    run_sliding(run, BodyForm::block);
}
void check_sliding_wall(DorivexRun& run) {
    run_sliding(run, BodyForm::wall);
}
void check_sliding_grid(DorivexRun& run) {
    run_sliding(run, BodyForm::grid);
}

void check_overturning(DorivexRun& run) {
    for (int c = 0; c < computed_cases(); ++c) {
        const ResultantRecord& r = case_resultants(run.cal_ans, c);
        double required = design.safety_fs[c][kFsOverturning];
        // The one judgement of a base that lifts, as sliding and the reaction take it.
        const BaseResultant base =
            base_resultant(r, checked_as_one_block(design.improve_type),
                           design.cst_value.PassiveVerticalOption, run_width(run.cal_ans));
        OverturningResult o = compute_overturning(r, required, base);

        std::string name;
        std::FILE* f = open_report(c, 4, "TEN", "改良地盤系の転倒      ", name);
        write_overturning_report(f, c, r, required, design.cst_value.BackfillVerticalOption, o);
        close_print_description(f, name.c_str());

        // Stored like sliding: fs in the third stage, and fs, the required factor and the pass
        // flag in the summary row.
        run.cal_ans.external.overturning_fs[c] = o.fs;
        set_check_row(run.check_summary[c], kOverturningRow, {o.fs, required, o.pass ? 0 : 1});
    }
}

void compute_ground_reaction(DorivexRun& run) {
    run_ground_reaction(run, BodyForm::block);
}
void compute_ground_reaction_wall(DorivexRun& run) {
    run_ground_reaction(run, BodyForm::wall);
}
void compute_ground_reaction_grid(DorivexRun& run) {
    run_ground_reaction(run, BodyForm::grid);
}

void check_bearing_capacity(DorivexRun& run) {
    run_bearing(run, false);
}
void check_bearing_capacity_wall(DorivexRun& run) {
    run_bearing(run, true);
}

void run_checks(DorivexRun& run) {
    // Tangent circles share the block checks, and the grid form takes the wall's bearing check. An
    // improvement type outside these four runs no check and leaves the summary as it was.
    switch (design.improve_type) {
        case kBlockForm:
        case kTangentCircles:
            check_sliding(run);
            check_overturning(run);
            compute_ground_reaction(run);
            check_bearing_capacity(run);
            break;
        case kWallForm:
            check_sliding_wall(run);
            check_overturning(run);
            compute_ground_reaction_wall(run);
            check_bearing_capacity_wall(run);
            break;
        case kGridForm:
            check_sliding_grid(run);
            check_overturning(run);
            compute_ground_reaction_grid(run);
            check_bearing_capacity_wall(run);
            break;
        default:
            break;
    }
}

}  // namespace kova::engine
