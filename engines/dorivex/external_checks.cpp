#include "engines/dorivex/external_checks.h"

#include "design_items/design_items.h"
#include "engines/common/check_summary.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/dorivex/bearing_capacity.h"
#include "engines/dorivex/ground_reaction.h"
#include "engines/dorivex/overturning_check.h"
#include "engines/dorivex/resultants_stage3.h"
#include "engines/dorivex/sliding_check.h"
#include "platform/message_box.h"

namespace kova::engine {

CheckSummary check_summary[2];

namespace {

// Whether the resultant of a case acts at or behind the toe (set by the ground reaction).
bool resultant_behind_toe[2];

const ResultantRecord& case_resultants(int load_case) {
    return cal_ans.second.first.record[load_case];
}

double run_width() {
    return cal_ans.second.first.improvement.improvement_width;
}

const LayerRow& sea_row(int index) {
    return cal_ans.second.sea_layers[index];
}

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
    char buf[32];
    std::snprintf(buf, sizeof buf, "DM%d%02d%s.PDT", load_case, section, tag);
    name = buf;
    std::FILE* f = open_print_description(name.c_str());
    put_linef(f, "%s%s", title, load_case == 0 ? "〈常  時〉" : "〈地震時〉");
    write_pdt_header_right15(f, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
    return f;
}

int run_sliding(BodyForm form) {
    for (int c = 0; c < computed_cases(); ++c) {
        int n = cal_ans.second.sea_layer_cnt;
        SlidingInput in;
        in.load_case = c;
        in.r = case_resultants(c);
        in.width = run_width();
        in.base_level = sea_row(n - 1).top;
        in.cohesion_above = sea_row(n - 2).coh_bottom;
        in.required_fs = design.safety_fs[c][0];
        in.tau_a = design.allow_stress[1][c];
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

        external_stability.sliding_fs[c] = s.fs;
        check_summary[c].value[0] = s.fs;
        check_summary[c].limit[0] = in.required_fs;
        check_summary[c].flag[0] = s.pass ? 0 : 1;
    }
    return 0;
}

int run_ground_reaction(BodyForm form) {
    for (int c = 0; c < computed_cases(); ++c) {
        GroundReactionInput in;
        in.load_case = c;
        in.r = case_resultants(c);
        in.width = run_width();
        in.dims = body_dims();
        in.backfill_vertical_option = design.cst_value.BackfillVerticalOption;
        in.passive_vertical_option = design.cst_value.PassiveVerticalOption;
        GroundReactionResult g = compute_ground_reaction_values(in, form);

        std::string name;
        std::FILE* f = open_report(c, 5, "HAN", "改良地盤系の地盤反力  ", name);
        write_ground_reaction_report(f, in, g, form);
        close_print_description(f, name.c_str());

        external_stability.ground_reaction[c][0] = g.q1;
        external_stability.ground_reaction[c][1] = g.q2;
        reaction_width[c] = g.reaction_width;
        resultant_behind_toe[c] = g.behind_toe;
        check_summary[c].value[2] = g.q1;
    }
    return 0;
}

int run_bearing(bool wall) {
    for (int c = 0; c < computed_cases(); ++c) {
        int n = cal_ans.second.sea_layer_cnt;
        BearingInput in;
        in.load_case = c;
        in.required_fs = design.safety_fs[c][2];
        in.bear = bearing_items();
        in.coh_datum = design.coh_datum;
        in.lwl = design.tide_level[1];
        in.seabed = design.soil_layer[kSidePassive][0].top;
        for (int i = 0; i < n; ++i)
            in.rows.push_back({sea_row(i).top, sea_row(i).gamma, sea_row(i).gamma_sub});
        in.q1 = external_stability.ground_reaction[c][0];
        in.reaction_width = reaction_width[c];
        in.width = run_width();
        in.Ls = design.body_dim[kBodyLs];
        in.Ll = design.body_dim[kBodyLl];
        in.behind_toe = resultant_behind_toe[c];
        BearingResult b = wall ? compute_bearing_capacity_wall(in) : compute_bearing_capacity(in);
        if (!b.computed) {
            // The check ends here; its cases are not shown as satisfied.
            for (int left = c; left < computed_cases(); ++left) check_summary[left].flag[2] = 1;
            return 0;
        }
        if (b.beyond_range)
            kova::engine_message_box("支持力：実用式の適用範囲を超えました ", "error", kova::MB_OK);

        std::string name;
        std::FILE* f = open_report(c, 6, "SIJ", "原地盤の許容支持力　  ", name);
        write_bearing_report(f, in, b);
        close_print_description(f, name.c_str());

        external_stability.bearing_qa[c] = b.qa;
        check_summary[c].limit[2] = b.qa;
        check_summary[c].flag[2] = b.pass ? 0 : 1;
    }
    return 0;
}

}  // namespace

int check_sliding() {
    return run_sliding(BodyForm::block);
}
int check_sliding_wall() {
    return run_sliding(BodyForm::wall);
}
int check_sliding_grid() {
    return run_sliding(BodyForm::grid);
}

int check_overturning() {
    for (int c = 0; c < computed_cases(); ++c) {
        const ResultantRecord& r = case_resultants(c);
        double required = design.safety_fs[c][1];
        OverturningResult o = compute_overturning(r, required);

        std::string name;
        std::FILE* f = open_report(c, 4, "TEN", "改良地盤系の転倒      ", name);
        write_overturning_report(f, c, r, required, design.cst_value.BackfillVerticalOption, o);
        close_print_description(f, name.c_str());

        external_stability.overturning_fs[c] = o.fs;
        check_summary[c].value[1] = o.fs;
        check_summary[c].limit[1] = required;
        check_summary[c].flag[1] = o.pass ? 0 : 1;
    }
    return 0;
}

int compute_ground_reaction() {
    return run_ground_reaction(BodyForm::block);
}
int compute_ground_reaction_wall() {
    return run_ground_reaction(BodyForm::wall);
}
int compute_ground_reaction_grid() {
    return run_ground_reaction(BodyForm::grid);
}

int check_bearing_capacity() {
    return run_bearing(false);
}
int check_bearing_capacity_wall() {
    return run_bearing(true);
}

}  // namespace kova::engine
