/*
 * Checks the design input before any calculation and reports each problem through
 * show_error_message. It verifies the layer counts and that layer tops strictly descend on both
 * sides. Only with grd_arb 1 does it also check the load strips and the embankment layers against
 * the ground points. check_soil_layers also stores the land and sea layer counts and the
 * embankment layer count in run.
 */
#include <cmath>
#include <initializer_list>

#include "engines/common/engine_messages.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/soil_profile.h"

namespace kova::engine {

namespace {

// A strip end counts when it is not 0 to the centimetre.
bool strip_end_given(double x) {
    // trunc(x * 100) != 0: 0.009 is not given, while -0.01 and 0.01 are.
    return std::trunc(x * 100.0) != 0.0;
}

}  // namespace

void check_surcharge_overlap() {
    // Strip overlap is checked only when grd_arb is 1.
    if (design.grd_arb != 1) return;
    // Each given strip from index 1 must start at or after the right end of every earlier strip;
    // otherwise error 28 is shown.
    for (int i = 1; i < kLoadStripCapacity; ++i) {
        if (!strip_end_given(design.load_strip[i][kLoadXmin]) &&
            !strip_end_given(design.load_strip[i][kLoadXmax]))
            continue;
        for (int j = 0; j < i; ++j) {
            if (!(design.load_strip[j][kLoadXmax] <= design.load_strip[i][kLoadXmin])) show_error_message(28);
        }
    }
}

void check_soil_layers(HemironRun& run) {
    // The tables start with the input layers; a count outside the input rows cannot be tabled.
    for (int side : {kActiveSide, kPassiveSide}) {
        // A count outside 0 to kSoilLayerCapacity shows an error before the counts are stored.
        if (design.layer_cnt[side] < 0 || design.layer_cnt[side] > kSoilLayerCapacity) {
            show_error_message(-1, "(ERROR)-土層数が正しくありません.");
        }
    }
    run.cal_ans.land_layer_cnt = design.layer_cnt[kActiveSide];
    run.cal_ans.sea_layer_cnt = design.layer_cnt[kPassiveSide];

    run.emb_layer_cnt = count_embankment_layers();

    const SoilLayerProps* land = design.soil_layer[kActiveSide].data();
    const SoilLayerProps* sea = design.soil_layer[kPassiveSide].data();
    // Tops must strictly descend, with error 17 on the land side and 18 on the sea side.
    for (int i = 0; i + 1 < run.cal_ans.land_layer_cnt; ++i) {
        if (!(land[i].top > land[i + 1].top)) show_error_message(17);
    }
    for (int i = 0; i + 1 < run.cal_ans.sea_layer_cnt; ++i) {
        if (!(sea[i].top > sea[i + 1].top)) show_error_message(18);
    }
    if (design.grd_arb != 1) return;

    bool level = true;
    // The ground counts as level when every grd_y lies within 0.0001 of the first point.
    for (int j = 0; j < design.grd_cnt; ++j) {
        if (std::fabs(design.grd_y[j] - design.grd_y[0]) >= 0.0001) level = false;
    }
    if (level) {
        // Level ground may have no embankment layers (error 65), and sloped ground needs at least
        // one (error 64).
        if (run.emb_layer_cnt > 0) show_error_message(65);
        return;
    }
    if (run.emb_layer_cnt == 0) show_error_message(64);
    for (int k = 0; k < run.emb_layer_cnt; ++k) {
        // Every embankment top must lie above the first land layer's top, the tops must strictly
        // descend, and no ground point may rise above the first embankment top.
        if (!(embankment_layer(k)[kEmbTop] > land[0].top)) show_error_message(26);
    }
    for (int k = 0; k + 1 < run.emb_layer_cnt; ++k) {
        if (!(embankment_layer(k)[kEmbTop] > embankment_layer(k + 1)[kEmbTop])) show_error_message(27);
    }
    double first_top = embankment_layer(0)[kEmbTop];
    for (int j = 0; j < design.grd_cnt; ++j) {
        if (design.grd_y[j] > first_top) show_error_message(66);
    }
}

}  // namespace kova::engine
