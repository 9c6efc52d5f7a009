/*
 * Builds and writes the check-condition figure of one load case, with index 0 for normal and 1 for
 * seismic choosing its drawing name and title. check_condition_page sets the text sizes, leaves
 * the load scale unset and finds the section's extent. write_check_condition_figure refuses an
 * unusable extent, then names the drawing in the print description and draws through
 * draw_check_condition_figure. That function fits the scale before drawing the ground, the layers
 * and the blocks, then the surcharges, which share one load scale.
 */
#include "engines/wirando/check_figure.h"

#include "engines/common/engine_design_data.h"
#include "engines/common/figure_block_outlines.h"
#include "engines/common/figure_labels.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/common/surcharge_flags.h"
#include "engines/common/surcharge_strips.h"
#include "engines/wirando/check_levels.h"
#include "engines/wirando/check_loads.h"
#include "engines/wirando/check_page.h"

namespace kova::engine {

namespace {

const char* const kNames[2] = {"JY_KJKZ.PZK", "JS_KJKZ.PZK"};
const char* const kTitles[2] = {"《 検 討 条 件 図  ［常  時］》", "《 検 討 条 件 図  ［地震時］》"};

}  // namespace

const char* check_figure_name(int load_case) {
    return kNames[load_case == kSeismicCase ? 1 : 0];
}

CheckPage check_condition_page() {
    CheckPage check;
    check.page.label_size = 70;
    check.page.number_size = 50;
    // Negative leaves the scale to the first surcharge drawn, so every later band of the figure
    // uses that same scale.
    check.load_scale = -1.0;
    find_check_extent(check);
    return check;
}

void draw_check_condition_figure(DrawingFile& file, CheckPage& check, int load_case) {
    const int c = load_case == kSeismicCase ? 1 : 0;
    write_figure_head(file, kNames[c], kTitles[c]);
    fit_check_scale(check);
    find_blocks_extent(check.page);
    draw_check_water_levels(file, check);
    draw_sea_layer_labels(file, check);
    draw_land_layer_labels(file, check);
    draw_block_outlines_and_letters(file, check.page);

    // The index c is stored, not load_case, so the load helpers pick the value column of this
    // case.
    check.load_case = c;
    SurchargeStrips strips{};
    flag_surcharge_loads(strips.load_present);
    compute_surcharge_strips(c, 0.0, strips);
    draw_body_top_loads(file, check, strips);
    // A grd_arb of 1 draws the ground given point by point with its strips, and 0 draws a straight
    // surface; any other value draws neither.
    if (design.grd_arb == 1)
        draw_ground_strip_loads(file, check);
    else if (design.grd_arb == 0)
        draw_surface_load(file, check);
    draw_seabed_load(file, check);
}

void write_check_condition_figure(std::FILE* pdt, int load_case) {
    const int c = load_case == kSeismicCase ? 1 : 0;
    CheckPage check = check_condition_page();
    // Checked before anything of the figure is written: a zero extent has no scale.
    if (!check_extent_usable(check)) fail_figure_extent(kNames[c]);

    pdt_drawing(pdt, 1, kNames[c]);
    WholeOutputFile out(kNames[c]);
    FigureLabels labels;
    check.page.labels = &labels;
    // Labels are collected while drawing and written to the output file afterwards, in one pass.
    DrawingFile file(labels.stream(), DrawingWriter::Division);
    draw_check_condition_figure(file, check, load_case);
    labels.write(out.stream(), DrawingWriter::Division);
    out.close();
}

}  // namespace kova::engine
