/*
 * Writes the formula pages of the earth-pressure report by picking fixed page templates from the
 * clay options in the shared design data, plus the pressure figure page. write_formula_pages sends
 * load case 0 to the normal pages and any other value to the seismic pages. The seismic path
 * writes its opening page and row count, then the negative-root page, then the clay-zone method
 * and comparison pages, then a closing pair chosen by the same formula choice as the opening. Each
 * template is followed by the values for its numbered fields.
 */
#include "engines/seluvot/formula_pages.h"

#include "engines/common/engine_design_data.h"
#include "engines/common/print_description.h"

namespace kova::engine {

namespace {

void write_normal_formula_pages(std::FILE* f) {
    pdt_template_with_drawing(f, 0, "JO_DTS1.PFM", "JO_DTS1.PZK");
    // Clay formula 0 takes the page whose field 98 shows the consolidation coefficient. Any other
    // value takes a page that gets no value.
    if (design.clay_formula == 0) {
        pdt_template(f, 0, "JO_DTS2.PFM");
        pdt_value(f, 98, "%4.1lf", design.cst_value.ConsolidationCoefficient);
    } else {
        pdt_template(f, 0, "JO_DTS3.PFM");
    }
}

void write_negative_root_page(std::FILE* f) {
    // Option values outside 0 to 3 add no page. Option 0 fills field 99 with the seismic-case
    // collapse angle, and option 2 adds a drawing page after its text page.
    switch (design.cst_value.ClayNegativeRootOption) {
        case 0:
            pdt_template(f, 0, "JS_DTS10.PFM");
            pdt_value(f, 99, "%4.1lf", design.cst_value.ClayCollapseAngle[kSeismicCase]);
            break;
        case 1:
            pdt_template(f, 0, "JS_DTS11.PFM");
            break;
        case 2:
            pdt_template(f, 0, "JS_DTS12.PFM");
            pdt_template_with_drawing(f, 0, "JS_DTS16.PFM", "JS_DTS16.PZK");
            break;
        case 3:
            pdt_template(f, 0, "JS_DTS13.PFM");
            break;
        default:
            break;
    }
}

void write_clay_zone_pages(std::FILE* f) {
    const char* method_page;
    int rows;
    bool second_family;  // methods 2 and 3 compare with their own page
    // Each method fixes the row count set before its page, and whether it uses the first or second
    // family of comparison pages. Any value other than the three named methods takes the default
    // branch: 18 rows, JS_DTS15 and the second family.
    switch (design.seismic_opt[kClayZoneMethod]) {
        case kClayZoneIntensityLower:
            rows = 23, method_page = "JS_DTS5.PFM", second_family = false;
            break;
        case kClayZoneApparentBoth:
            rows = 12, method_page = "JS_DTS4.PFM", second_family = false;
            break;
        case kClayZoneIntensityBoth:
            rows = 25, method_page = "JS_DTS14.PFM", second_family = true;
            break;
        default:
            rows = 18, method_page = "JS_DTS15.PFM", second_family = true;
            break;
    }
    const char* compared = second_family ? "JS_DTSM2.PFM" : "JS_DTSM1.PFM";
    pdt_row_count(f, rows);
    pdt_template(f, 0, method_page);
    // A comparison flag of exactly 1 takes the family's comparison page, and any other value takes
    // JS_DTSM3. The top comparison comes before JS_DTSDS and the deep comparison comes after it.
    pdt_template(f, 0, design.seismic_opt[kClayTopComparison] == 1 ? compared : "JS_DTSM3.PFM");
    pdt_template(f, 0, "JS_DTSDS.PFM");
    pdt_template(f, 0, design.seismic_opt[kClayDeepComparison] == 1 ? compared : "JS_DTSM3.PFM");
}

void write_seismic_formula_pages(std::FILE* f) {
    pdt_template_with_drawing(f, 1, "JS_DTS1.PFM", "JS_DTS1.PZK");
    if (design.seismic_opt[kClayFormulaChoice] == 0) {
        pdt_row_count(f, 16);
        pdt_template_with_drawing(f, 0, "JS_DTS2.PFM", "JS_DTS2.PZK");
    } else {
        pdt_row_count(f, 12);
        pdt_template_with_drawing(f, 0, "JS_DTS3.PFM", "JS_DTS3.PZK");
    }
    write_negative_root_page(f);
    write_clay_zone_pages(f);
    // This repeats the choice made at the start of this path, but the two branches write their
    // pair of pages in opposite numeric order.
    if (design.seismic_opt[kClayFormulaChoice] == 0) {
        pdt_template(f, 0, "JS_DTS7.PFM");
        pdt_template(f, 0, "JS_DTS6.PFM");
    } else {
        pdt_template(f, 0, "JS_DTS8.PFM");
        pdt_template(f, 0, "JS_DTS9.PFM");
    }
    // Field 98 is filled after the last template on either branch.
    pdt_value(f, 98, "%4.1lf", design.cst_value.ConsolidationCoefficient);
}

}  // namespace

void write_formula_pages(std::FILE* f, std::int32_t c) {
    // Only 0 is the normal case; every other value is treated as seismic.
    if (c == 0)
        write_normal_formula_pages(f);
    else
        write_seismic_formula_pages(f);
}

void write_pressure_figure_page(std::FILE* f, std::int32_t c) {
    if (c == 0)
        pdt_template_with_drawing(f, 1, "JO_DTJ.PFM", "JO_DTJ.PZK");
    else
        pdt_template_with_drawing(f, 1, "JS_DTJ.PFM", "JS_DTJ.PZK");
}

}  // namespace kova::engine
