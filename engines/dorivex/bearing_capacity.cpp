#include "engines/dorivex/bearing_capacity.h"

#include "engines/common/check_summary.h"
#include "engines/common/form_text.h"
#include "engines/common/print_description.h"
#include "engines/common/printed_comparison.h"
#include "engines/common/resultants_stage3.h"
#include "engines/dorivex/check_report.h"
#include "platform/cp932_clip.h"

namespace kova::engine {

namespace {

const char* const kBearing = "原地盤の許容支持力 qa";

// A ground reaction below 0 means the body does not bear on its base: never a pass.
bool passes(const BearingInput& in, double qa) {
    return in.bearing == BaseBearing::bears && in.q1 >= 0.0 && meets_row_limit(in.q1, qa, kGroundReactionRow);
}

BearingResult& zero_factor_result(BearingResult& b) {
    b.zero_factor = true;
    b.qa_known = false;
    b.qa = kResultNotComputed;
    return b;
}

}  // namespace

Overburden compute_overburden(const std::vector<SeaLayerRow>& rows, double seabed, double lwl) {
    Overburden o;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const SeaLayerRow& row = rows[i];
        double below = rows[i + 1].top;
        if (rnd(row.top) > rnd(seabed)) continue;
        double h = row.top - below;
        double gamma = (row.top + below) / 2.0 > lwl ? row.gamma : row.gamma_sub;
        o.sum += rnd(h * gamma);
        int t = o.terms++;
        std::string term = form_text(t == 0 ? "%6.3lfx%6.3lf" : "+%6.3lfx%6.3lf", gamma, h);
        o.lines[t <= 3 ? 0 : t <= 7 ? 1 : 2] += term;
    }
    int t = o.terms;
    o.lines[t <= 4 ? 0 : t <= 8 ? 1 : 2] += form_text(" ＝ %8.3lfkN/㎡", o.sum);
    // The report has three formula lines: what does not fit the room of one is clipped.
    for (std::string& line : o.lines) line = std::string(kova::clip_cp932(line, kFormulaLineRoom));
    return o;
}

BearingResult compute_bearing_capacity(const BearingInput& in) {
    BearingResult b;
    double Fs = in.required_fs;
    b.computed = true;
    if (!kova::sets_requirement(Fs)) return zero_factor_result(b);
    const BearingLayerItems& bear = in.bear;
    double Bp = in.reaction_width;
    b.formula = bear.bear_type == 0 ? BearingFormula::sandy : BearingFormula::cohesive;
    if (in.bearing != BaseBearing::bears) {
        b.qa_known = false;
        b.qa = kResultNotComputed;
        return b;
    }
    if (bear.bear_type == 0) {
        b.formula = BearingFormula::sandy;
        b.overburden = compute_overburden(in.rows, in.seabed, in.lwl);
        double s = b.overburden.sum;
        b.qa = rnd((1.0 / Fs) * (bear.beta * bear.gamma * Bp * bear.nr + s * bear.nq) + s);
    } else {
        b.formula = BearingFormula::cohesive;
        b.c = rnd((in.coh_datum - in.rows.back().top) * bear.k_grad + bear.co);
        b.k = bear.k_grad;
        b.overburden = compute_overburden(in.rows, in.seabed, in.lwl);
        double s = b.overburden.sum;
        // Without a cohesion above 0 at the base: taken as beyond the range, and no qa from it.
        b.no_cohesion = !(b.c > 0.0);
        if (!b.no_cohesion) b.range_ratio = rnd(b.k * Bp / b.c);
        b.beyond_range = b.no_cohesion || b.range_ratio > 4.0;
        if (b.beyond_range) {
            // The formula gives no capacity there: not a pass, whatever the reaction.
            b.qa = kResultNotComputed;
            return b;
        }
        b.qa = rnd((1.0 / Fs) * (1.018 * b.k * Bp + 5.14 * b.c) + s);
    }
    checked_value(b.qa, kBearing);
    b.pass = passes(in, b.qa);
    return b;
}

BearingResult compute_bearing_capacity_wall(const BearingInput& in) {
    if (in.bear.bear_type == 1) return compute_bearing_capacity(in);
    BearingResult b;
    double Fs = in.required_fs;
    if (!kova::sets_requirement(Fs)) {
        b.computed = true;
        return zero_factor_result(b);
    }
    const BearingLayerItems& bear = in.bear;
    b.formula = BearingFormula::wall_sandy;
    b.overburden = compute_overburden(in.rows, in.seabed, in.lwl);
    double s = b.overburden.sum;
    b.alpha = rnd(checked_quotient(in.Ll, in.Ll + in.Ls, kBearing));
    // Without long walls the ratio has no number: refused rather than taken as infinite.
    b.ratio = rnd(checked_quotient(1.0, b.alpha, kBearing));
    b.qa1 = rnd(s * bear.nq / Fs + s);
    b.qL = rnd(0.5 * bear.gamma * in.Ll * bear.nr / Fs);
    if (b.ratio >= 3.0) {
        b.long_walls = true;
        b.qa = b.qa1 + b.qL;
    } else if (b.ratio >= 1.0) {
        b.qB = rnd(0.5 * bear.gamma * in.width * bear.nr / Fs);
        b.qi = rnd((b.qB - b.qL) * 0.5 * (3.0 - 1.0 / b.alpha) + b.qL);
        b.qa = b.qa1 + b.qi;
    } else {
        return b;
    }
    b.computed = true;
    checked_value(b.qa, kBearing);
    b.pass = passes(in, b.qa);
    return b;
}

namespace {

// Why a failing check fails when its numbers do not show it.
std::string bearing_reason(const BearingInput& in, const BearingResult& b) {
    if (in.bearing != BaseBearing::bears) return base_bearing_reason(in.bearing);
    if (b.pass) return {};
    if (b.beyond_range) return kBeyondBearingFormula;
    if (in.q1 < 0.0) return base_bearing_reason(BaseBearing::toe_lifts);
    return {};
}

// The bearing page of one formula: the formula's numbers, then the verdict of the reaction against qa.
struct BearingPage {
    std::FILE* f;
    const BearingInput& in;
    const BearingResult& b;
    std::string reason;  // why a failing check fails where its numbers do not show it

    void formula_lines() const {
        for (int i = 0; i < 3; ++i) pdt_value(f, 30 + i, "%s", b.overburden.lines[i].c_str());
    }
    void required_factor(int field, int width, int decimals) const {
        put_text(f, field, limit_text(in.required_fs, width, decimals).c_str());
    }

    // Fields first to first + 3: qa's sign against q1, 1, q1 and the verdict; without a reaction only the
    // verdict and its reason.
    void verdict(int first) const {
        if (in.bearing != BaseBearing::bears) {
            put_verdict(f, first + 3, false, reason);
            return;
        }
        std::string qa = printed_number("%8.3lf", b.qa);
        std::string q1 = checked_value_text(in.q1, 8);
        int order = printed_order(qa, q1);
        put_text(f, first, report_sign_limit_first(order, kGroundReactionRow).c_str());
        put_text(f, first + 1, "1");
        put_text(f, first + 2, q1.c_str());
        // The numbers show a failure themselves when qa stands below q1.
        put_verdict(f, first + 3, b.pass, order < 0 ? std::string() : reason);
    }

    // No qa to hold the reaction against: the required factor, the reaction (or why the base gives none)
    // and the reason the check is not satisfied.
    void zero_factor() const {
        pdt_template(f, 1, "JJ_SIJ06.PFM");
        required_factor(8, 5, 2);
        if (in.bearing == BaseBearing::bears)
            put_text(f, 19, checked_value_text(in.q1, 8).c_str());
        else
            put_text(f, 19, ("算定できません（" + reason + "）").c_str());
        put_verdict(f, 20, false, required_factor_reason(in.required_fs));
    }

    void sandy() const {
        const BearingLayerItems& bear = in.bear;
        const Overburden& o = b.overburden;
        pdt_template(f, 1, "JJ_SIJ01.PFM");
        formula_lines();
        put_text(f, 0, limit_text(bear.beta, 5, 2).c_str());
        pdt_value(f, 1, "%5.3lf", bear.gamma);
        pdt_value(f, 2, "%6.3lf", in.reaction_width);
        pdt_value(f, 3, "%6.3lf", bear.nr);
        pdt_value(f, 4, "%8.3lf", o.sum);
        pdt_value(f, 5, "%6.3lf", bear.nq);
        required_factor(8, 5, 2);
        pdt_value(f, 9, "%8.3lf", o.sum);
        pdt_value(f, 10, "%8.3lf", b.qa);
        verdict(11);
    }

    // No formula line: the ratio that leaves the formula's range, and the reaction that stands without a
    // capacity to hold it against (JJ_SIJ04, or JJ_SIJ05 without a c above 0).
    void cohesive_beyond_range() const {
        pdt_template(f, 1, b.no_cohesion ? "JJ_SIJ05.PFM" : "JJ_SIJ04.PFM");
        pdt_value(f, 8, "%6.3lf", b.k);
        pdt_value(f, 9, "%6.3lf", in.reaction_width);
        pdt_value(f, 11, "%6.3lf", b.c);
        if (!b.no_cohesion) pdt_value(f, 21, "%6.3lf", b.range_ratio);
        pdt_value(f, 19, "%8.3lf", in.q1);
        put_verdict(f, 20, false, reason);
    }

    void cohesive() const {
        if (b.beyond_range) {
            cohesive_beyond_range();
            return;
        }
        pdt_template(f, 1, "JJ_SIJ02.PFM");
        formula_lines();
        pdt_value(f, 8, "%6.3lf", b.k);
        pdt_value(f, 9, "%6.3lf", in.reaction_width);
        pdt_value(f, 11, "%6.3lf", b.c);
        required_factor(14, 5, 2);
        pdt_value(f, 15, "%8.3lf", b.overburden.sum);
        pdt_value(f, 16, "%8.3lf", b.qa);
        verdict(17);
    }

    // The wall form on sandy ground: qa1 of the overburden and qL of the long walls, then qa by the ratio
    // of the walls (long walls only, or with the short walls' qB between them).
    void wall_sandy() const {
        const BearingLayerItems& bear = in.bear;
        const Overburden& o = b.overburden;
        pdt_template(f, 1, "JJ_SIJ12.PFM");
        // Without a reaction to hold qa against, the judgement says so (JJ_SIJ15, JJ_SIJ16).
        if (in.bearing == BaseBearing::bears) {
            pdt_template(f, 0, b.long_walls ? "JJ_SIJ13.PFM" : "JJ_SIJ14.PFM");
        } else {
            pdt_template(f, 0, b.long_walls ? "JJ_SIJ15.PFM" : "JJ_SIJ16.PFM");
        }
        pdt_value(f, 0, "%6.3lf", b.alpha);
        pdt_value(f, 1, "%6.3lf", b.ratio);
        formula_lines();
        pdt_value(f, 2, "%8.3lf", o.sum);
        pdt_value(f, 3, "%8.3lf", bear.nq);
        required_factor(4, 6, 3);
        pdt_value(f, 5, "%8.3lf", o.sum);
        pdt_value(f, 6, "%8.3lf", b.qa1);
        width_term(7, in.Ll, b.qL);
        if (b.long_walls) {
            pdt_value(f, 12, "%8.3lf", b.qa1);
            pdt_value(f, 13, "%8.3lf", b.qL);
            pdt_value(f, 14, "%8.3lf", b.qa);
            verdict(15);
        } else {
            short_walls_between();
        }
    }

    // Fields first to first + 4 of a term ½·γ·width·Nr / Fs of the wall form: γ, the width, Nr, Fs and the
    // term (qL of the long walls' length, qB of the body's width).
    void width_term(int first, double width, double term) const {
        pdt_value(f, first, "%6.3lf", in.bear.gamma);
        pdt_value(f, first + 1, "%6.3lf", width);
        pdt_value(f, first + 2, "%8.3lf", in.bear.nr);
        required_factor(first + 3, 6, 3);
        pdt_value(f, first + 4, "%8.3lf", term);
    }

    // The short walls between the long ones: qB, and qi between qL and qB by the walls' ratio.
    void short_walls_between() const {
        width_term(12, in.width, b.qB);
        pdt_value(f, 17, "%8.3lf", b.qL);
        pdt_value(f, 18, "%8.3lf", b.qB);
        pdt_value(f, 19, "%8.3lf", b.qL);
        pdt_value(f, 20, "%6.3lf", b.alpha);
        pdt_value(f, 21, "%8.3lf", b.qi);
        pdt_value(f, 22, "%8.3lf", b.qa1);
        pdt_value(f, 23, "%8.3lf", b.qi);
        pdt_value(f, 24, "%8.3lf", b.qa);
        verdict(25);
    }
};

}  // namespace

void write_bearing_report(std::FILE* f, const BearingInput& in, const BearingResult& b) {
    const BearingPage page{f, in, b, bearing_reason(in, b)};
    if (b.zero_factor) {
        page.zero_factor();
        return;
    }
    if (!b.qa_known) {
        pdt_template(f, 1, "JJ_SIJ03.PFM");
        put_verdict(f, 0, false, page.reason);
        return;
    }
    switch (b.formula) {
        case BearingFormula::sandy:
            page.sandy();
            break;
        case BearingFormula::cohesive:
            page.cohesive();
            break;
        case BearingFormula::wall_sandy:
            page.wall_sandy();
            break;
    }
}

}  // namespace kova::engine
