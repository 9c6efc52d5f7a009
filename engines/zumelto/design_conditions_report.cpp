/*
 * Writes the design-conditions print description from the global design data.
 * write_design_conditions_pdt writes the title and header, then the tide levels and water unit
 * weight, then calls one helper per group: seismic coefficients, safety factors and stresses,
 * surcharges, both soil sides and the bearing layer. Each helper selects templates by name with
 * pdt_template and fills their numbered fields, mostly through values. Sections are left out or
 * changed by the design options: seismic coefficients appear only when seismic checks are on, and
 * a surcharge appears only when it has a nonzero value.
 */
#include "engines/zumelto/design_conditions_report.h"

#include <cstdio>
#include <initializer_list>

#include "design_record/design_items.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"

namespace kova::engine {

namespace {

constexpr char kReportName[] = "DM0000JK.PDT";

// Fills consecutive fields from first_field in %8.3lf. Starting at field 8 with four values fills
// fields 8 to 11.
void values(std::FILE* f, int first_field, std::initializer_list<double> list) {
    int field = first_field;
    for (double v : list) pdt_value(f, field++, "%8.3lf", v);
}

void seismic_coefficients(std::FILE* f) {
    // With seismic checks off, the whole seismic section, template included, is left out.
    if (design.seismic_sw == 0) return;
    const SeismicCoefficients& s = design.seismic_coef;
    // Entered coefficients print only the two design values. Otherwise the three factors and the
    // design value print first for earth pressure, in fields 0 to 3, and then for inertia, in
    // fields 4 to 7.
    if (design.seismic_opt[kSeismicCoefMode] == kSeismicCoefEntered) {
        pdt_template(f, 0, "SJKN_010.PFM");
        values(f, 0, {s.design_ep, s.design_inertia});
    } else {
        pdt_template(f, 0, "SJKN_011.PFM");
        values(f, 0,
               {s.regional[kForEarthPressure], s.ground_type[kForEarthPressure],
                s.importance[kForEarthPressure], s.design_ep, s.regional[kForInertia],
                s.ground_type[kForInertia], s.importance[kForInertia], s.design_inertia});
    }
}

void safety_factors_and_stresses(std::FILE* f) {
    const bool wall_form = design.improve_type == kWallForm;
    pdt_template(f, 0, wall_form ? "SJKN_051.PFM" : "SJKN_050.PFM");
    const int checks = wall_form ? 4 : 3;  // the wall form adds the pull-out factors
    // Check k fills fields 2k and 2k+1, so three checks fill 0 to 5 and four checks fill 0 to 7.
    // Both stress templates then start at field 8.
    for (int k = 0; k < checks; ++k)
        values(f, 2 * k, {design.safety_fs[kNormalCase][k], design.safety_fs[kSeismicCase][k]});

    // Every form except tangent circles prints compressive and shear stresses. Tangent circles
    // print only the design strength pair.
    if (design.improve_type != kTangentCircles) {
        pdt_template(f, 0, "SJKN_052.PFM");
        values(
            f, 8,
            {design.allow_stress[kAllowCompressive][kNormalCase],
             design.allow_stress[kAllowCompressive][kSeismicCase],
             design.allow_stress[kAllowShear][kNormalCase], design.allow_stress[kAllowShear][kSeismicCase]});
    } else {
        pdt_template(f, 0, "SJKN_053.PFM");
        values(f, 8,
               {design.allow_stress[kDesignStrength][kNormalCase],
                design.allow_stress[kDesignStrength][kSeismicCase]});
    }
}

// Any nonzero value counts, negative values included.
bool loaded(double normal, double seismic) {
    return normal != 0.0 || seismic != 0.0;
}

// The headings of the ground group tell the report whether body-top surcharges came before them.
void surcharges(std::FILE* f) {
    // body_top records whether a body-top heading was written, so the following ground heading can
    // be chosen from it. The heading is written once, before the first loaded entry, and entries
    // with both loads zero are skipped.
    bool body_top = false;
    for (const auto& entry : design.top_load) {
        if (!loaded(entry[2], entry[3])) continue;
        if (!body_top) pdt_template(f, 0, "SJKN_060.PFM");
        body_top = true;
        pdt_template(f, 0, "SJKN_061.PFM");
        values(f, 0, {entry[0], entry[1], entry[2], entry[3]});
    }
    if (design.grd_arb != 0) {
        bool first = true;
        for (const auto& strip : design.load_strip) {
            if (!loaded(strip[2], strip[3])) continue;
            // The strip heading is written once, before the first loaded strip. If no strip is
            // loaded, neither heading nor rows appear.
            if (first) pdt_template(f, 0, body_top ? "SJKN_080.PFM" : "SJKN_081.PFM");
            first = false;
            pdt_template(f, 0, "SJKN_061.PFM");
            values(f, 0, {strip[0], strip[1], strip[2], strip[3]});
        }
    } else if (loaded(design.surf_load[kNormalCase], design.surf_load[kSeismicCase])) {
        // A straight surface has a single surcharge pair. Its heading also depends on whether
        // body-top surcharges were written.
        pdt_template(f, 0, body_top ? "SJKN_070.PFM" : "SJKN_072.PFM");
        pdt_template(f, 0, "SJKN_071.PFM");
        values(f, 0, {design.surf_load[kNormalCase], design.surf_load[kSeismicCase]});
    }
    // The passive-side surcharge is handled independently of the surface shape.
    if (loaded(design.seabed_load[kNormalCase], design.seabed_load[kSeismicCase])) {
        pdt_template(f, 0, "SJKN_073.PFM");
        pdt_template(f, 0, "SJKN_071.PFM");
        values(f, 0, {design.seabed_load[kNormalCase], design.seabed_load[kSeismicCase]});
    }
}

void soil_layers(std::FILE* f, int side, const char* heading) {
    pdt_template(f, 0, heading);
    for (int i = 0; i < design.layer_cnt[side]; ++i) {
        const SoilLayerProps& s = design.soil_layer[side][i];
        // Clay and sandy layers use different templates. Clay fills four values after the signed
        // top level, and sand fills three, ending with the friction angle.
        pdt_template(f, 0, s.clay != 0 ? "SJKN_021.PFM" : "SJKN_022.PFM");
        // The sign is always printed, so -5 prints as -5.000 and 3 prints as +3.000.
        pdt_value(f, 0, "%+8.3lf", s.top);
        if (s.clay != 0) {
            values(f, 1, {s.gamma, s.gamma_sub, s.cohesion, s.cohesion_grad});
        } else {
            values(f, 1, {s.gamma, s.gamma_sub, s.phi});
        }
    }
}

void bearing_layer(std::FILE* f) {
    const BearingLayer& b = design.bear_layer;
    // bear_type 0 selects the sandy-soil template, where the N value sits as an integer between
    // the shape factor and phi. Any other value selects the clay template.
    if (b.bear_type == 0) {
        pdt_template(f, 0, "SJKN_040.PFM");
        values(f, 0, {b.gamma, b.beta});
        pdt_value(f, 2, "%8d", b.n_value);
        values(f, 3, {b.phi, b.nr, b.nq});
    } else {
        pdt_template(f, 0, "SJKN_042.PFM");
        values(f, 0, {b.gamma, b.co, b.k_grad});
    }
}

}  // namespace

void write_design_conditions_pdt() {
    std::FILE* f = open_print_description(kReportName);
    put_line(f, "設計条件");
    write_pdt_header(f);
    // Only this first template is written with 1 as its second argument, and every later template
    // uses 0.
    pdt_template(f, 1, "SJKN_000.PFM");
    values(f, 0,
           {design.tide_level[kHwl], design.tide_level[kLwl], design.tide_level[kRwl], design.water_gamma});
    seismic_coefficients(f);
    safety_factors_and_stresses(f);
    surcharges(f);
    soil_layers(f, kActiveSide, "SJKN_020.PFM");
    soil_layers(f, kPassiveSide, "SJKN_030.PFM");
    bearing_layer(f);
    close_print_description(f, kReportName);
}

}  // namespace kova::engine
