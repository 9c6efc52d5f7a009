/*
 * Builds the land and sea layer tables of CAL_ANS.DAT. It copies the input soil layers, appends a
 * row at the improved-body base, places embankment layers on top of the land table, splits rows at
 * the water, seabed and ground levels, and takes each clay row's cohesion at its top and bottom.
 * Tables run downward, each row reaching from its top to the next row's top, so the last row only
 * closes the one above. Splitting shifts later rows down, so a side's row markers are looked up
 * only after all of its insertions.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "design_record/design_items.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_messages.h"
#include "engines/common/round_to_unit.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/soil_profile.h"

namespace kova::engine {

namespace {

// A cohesion is not checked after its rounding: a tiny negative value still counts as negative.
double cohesion_at(const LayerRow& row, double z) {
    // Cohesion varies linearly with depth below coh_datum. Example: datum 0, z -5, cohesion_grad 2
    // and cohesion 10 give 20.
    return (design.coh_datum - z) * row.cohesion_grad + row.cohesion;
}

void copy_input_layers(LayerRow* rows, const SoilLayerProps* input) {
    for (int i = 0; i < kSoilLayerCapacity; ++i) {
        const SoilLayerProps& in = input[i];
        LayerRow& row = rows[i];
        row.top = in.top;
        row.gamma = in.gamma;
        row.gamma_sub = in.gamma_sub;
        row.clay = in.clay;
        row.liquefied = in.liquefied;
        row.mud_gamma = in.mud_gamma;
        // A clay 0 row keeps only phi, and any other row keeps only its cohesion terms, so no row
        // carries both.
        if (in.clay == 0) {
            row.phi = in.phi;
            row.cohesion = 0.0;
            row.cohesion_grad = 0.0;
        } else {
            row.phi = 0.0;
            row.cohesion = in.cohesion;
            row.cohesion_grad = in.cohesion_grad;
        }
    }
}

void cohesion_of_table(LayerRow* rows, std::int32_t count) {
    // The last row has no row below to give its bottom level, so it gets no cohesion.
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        LayerRow& row = rows[i];
        if (row.clay == 0) continue;
        double top = cohesion_at(row, row.top);
        double bottom = cohesion_at(row, rows[i + 1].top);
        if (top < 0.0 || bottom < 0.0) show_error_message(61);
        row.coh_top = rnd(top);
        row.coh_bottom = rnd(bottom);
    }
}

// Room for one more row; the input limits keep every table below 25 rows.
void make_room(std::int32_t count) {
    if (count >= kLayerRows) show_error_message(-1, "(ERROR)-土層の分割数が多すぎます.");
}

// Row i + 1 becomes a copy of row i starting at level; a clay row's cohesion is taken at the cut.
void split_row(LayerRow* rows, std::int32_t& count, std::int32_t i, double level) {
    make_room(count);
    // Moves the count - i - 1 rows after row i one place down. Example: i 2 with count 6 moves
    // rows 3..5 to 4..6.
    std::memmove(&rows[i + 2], &rows[i + 1], sizeof(LayerRow) * static_cast<std::size_t>(count - i - 1));
    rows[i + 1] = rows[i];
    rows[i + 1].top = level;
    // Both halves share the rounded cohesion at the cut, so the cohesion line stays continuous;
    // row i + 1 keeps row i's old bottom value from the copy.
    if (rows[i].clay == 1) {
        double c = rnd(cohesion_at(rows[i], level));
        rows[i].coh_bottom = c;
        rows[i + 1].coh_top = c;
    }
    ++count;
}

std::int32_t row_holding(const LayerRow* rows, std::int32_t count, double level) {
    std::int32_t i = 0;
    while (i < count - 1 && !(rows[i].top >= level && level > rows[i + 1].top)) ++i;
    return i;
}

std::int32_t find_level(const LayerRow* rows, std::int32_t count, double level) {
    for (std::int32_t i = 0; i < count; ++i) {
        // Unlike the exact top == level tests of the insert functions, a match here allows a
        // difference of 0.0001.
        if (std::fabs(rows[i].top - level) < 0.0001) return i;
    }
    return -1;
}

// The lowest candidate of one edge of the improved bodies; the land side takes the rightmost of the
// lowest points, the sea side the leftmost.
struct BaseChoice {
    double x, y;
    bool found;
};

void offer_land(BaseChoice& c, double x, double y) {
    // A point replaces the choice only when it is no further left (in offer_sea, no further right)
    // and strictly lower, so the result depends on the order in which points are offered.
    if (x >= c.x && y < c.y) c = {x, y, true};
}

void offer_sea(BaseChoice& c, double x, double y) {
    if (x <= c.x && y < c.y) c = {x, y, true};
}

void append_base_row(LayerRow* rows, std::int32_t& count, const BaseChoice& choice) {
    // Without a body, or with its base above the deepest layer top, the table would run upwards.
    if (!choice.found || (count > 0 && choice.y > rows[count - 1].top)) {
        show_error_message(-1, "(ERROR)-改良体の底面が土層内にありません.");
    }
    make_room(count);
    // Only the top of the new last row is set; it marks the base and closes the row above.
    rows[count].top = choice.y;
    ++count;
}

}  // namespace

std::int32_t count_embankment_layers() {
    std::int32_t n = 0;
    for (int e = 0; e < kEmbankmentCapacity; ++e) {
        if (design.emb_layer[e][kEmbGamma] != 0.0 && design.emb_layer[e][kEmbGammaSub] != 0.0) ++n;
    }
    return n;
}

const double* embankment_layer(std::int32_t k) {
    for (int e = 0; e < kEmbankmentCapacity; ++e) {
        // Because of &&, k is decremented only on given layers. Example: with slot 0 empty and
        // slots 1 and 2 given, k 1 returns slot 2. When fewer than k + 1 layers are given, the
        // function falls back to slot 0.
        if (design.emb_layer[e][kEmbGamma] != 0.0 && design.emb_layer[e][kEmbGammaSub] != 0.0 && k-- == 0)
            return design.emb_layer[e].data();
    }
    return design.emb_layer[0].data();
}

void copy_land_layers(HemironRun& run) {
    copy_input_layers(run.cal_ans.land_layers, design.soil_layer[kActiveSide].data());
}

void copy_sea_layers(HemironRun& run) {
    copy_input_layers(run.cal_ans.sea_layers, design.soil_layer[kPassiveSide].data());
}

void add_improved_body_base(HemironRun& run) {
    BaseChoice land{-99999.999, 99999.999, false};
    BaseChoice sea{99999.999, 99999.999, false};
    for (const WallBlock& b : block_slots(design)) {
        if (b.type == kBlockImprovedRectangle) {
            // A rectangle offers one point per side at its origin y: origin x plus its first
            // vertex x for the land side, and origin x for the sea side. Every coordinate is
            // rounded before it is compared.
            double y = rnd(b.head().origin_y);
            offer_land(land, rnd(b.head().origin_x + b.vtx.x[0]), y);
            offer_sea(sea, rnd(b.head().origin_x), y);
        } else if (b.type == kBlockImprovedPolygon) {
            int n = std::clamp<int>(b.vtx.vertex_count, 0, kVertexCapacity);
            for (int j = 0; j < n; ++j) {
                double x = rnd(b.head().origin_x + b.vtx.x[j]);
                double y = rnd(b.head().origin_y + b.vtx.y[j]);
                offer_land(land, x, y);
                offer_sea(sea, x, y);
            }
        }
    }
    append_base_row(run.cal_ans.land_layers, run.cal_ans.land_layer_cnt, land);
    append_base_row(run.cal_ans.sea_layers, run.cal_ans.sea_layer_cnt, sea);
    run.base_width = land.x - sea.x;
}

void compute_layer_cohesion(HemironRun& run) {
    cohesion_of_table(run.cal_ans.land_layers, run.cal_ans.land_layer_cnt);
    cohesion_of_table(run.cal_ans.sea_layers, run.cal_ans.sea_layer_cnt);
}

void insert_embankment_layers(HemironRun& run) {
    if (design.grd_arb != 0) {
        for (std::int32_t k = 0; k < run.emb_layer_cnt; ++k) {
            make_room(run.cal_ans.land_layer_cnt);
            // Each pass shifts the whole table one row down, so after n passes rows 0..n-1 are
            // free. Example: 2 embankment layers turn 5 rows into 7, with the old row 0 at index
            // 2.
            std::memmove(&run.cal_ans.land_layers[1], &run.cal_ans.land_layers[0],
                         sizeof(LayerRow) * static_cast<std::size_t>(run.cal_ans.land_layer_cnt));
            ++run.cal_ans.land_layer_cnt;
        }
        for (std::int32_t k = 0; k < run.emb_layer_cnt; ++k) {
            const double* e = embankment_layer(k);
            // Embankment rows are cleared first, so they carry clay 0, phi 0 and no cohesion.
            run.cal_ans.land_layers[k] = LayerRow{};
            run.cal_ans.land_layers[k].top = e[kEmbTop];
            run.cal_ans.land_layers[k].gamma = e[kEmbGamma];
            run.cal_ans.land_layers[k].gamma_sub = e[kEmbGammaSub];
        }
    }
    // Set in both branches: the first row's top is raised so that row_holding finds a row for
    // every level below 999.99.
    run.cal_ans.land_layers[0].top = 999.99;
}

int insert_land_level(HemironRun& run, double level, std::int32_t kind) {
    std::int32_t i = row_holding(run.cal_ans.land_layers, run.cal_ans.land_layer_cnt, level);
    // On the land side an exact match is accepted before the bottom check. On the sea side the
    // order is reversed, so a level equal to the last top is reported as outside the table.
    if (run.cal_ans.land_layers[i].top == level) return 0;
    if (i >= run.cal_ans.land_layer_cnt - 1) {
        if (kind == kLandLevelSeabed) show_error_message(19);
        if (kind == kLandLevelWater) show_error_message(20);
        if (kind == kLandLevelGroundTop) show_error_message(21);
        // kLandLevelBelowSeabed raises no message and only returns -1.
        return -1;
    }
    split_row(run.cal_ans.land_layers, run.cal_ans.land_layer_cnt, i, level);
    return 0;
}

int insert_sea_level(HemironRun& run, double level, std::int32_t kind) {
    std::int32_t i = row_holding(run.cal_ans.sea_layers, run.cal_ans.sea_layer_cnt, level);
    if (i >= run.cal_ans.sea_layer_cnt - 1) {
        if (kind == kSeaLevelSeabed) show_error_message(22);
        return -1;
    }
    if (run.cal_ans.sea_layers[i].top == level) return 0;
    split_row(run.cal_ans.sea_layers, run.cal_ans.sea_layer_cnt, i, level);
    return 0;
}

std::int32_t find_land_level(HemironRun& run, double level) {
    return find_level(run.cal_ans.land_layers, run.cal_ans.land_layer_cnt, level);
}

std::int32_t find_sea_level(HemironRun& run, double level) {
    return find_level(run.cal_ans.sea_layers, run.cal_ans.sea_layer_cnt, level);
}

void insert_level_lines(HemironRun& run) {
    const double rwl = design.tide_level[kRwl];
    const double lwl = design.tide_level[kLwl];
    const double land_top = design.soil_layer[kActiveSide][0].top;
    const double sea_top = design.soil_layer[kPassiveSide][0].top;
    run.active_seabed_level = land_side_seabed_level();

    // The seabed line is skipped only when grd_arb is not 1 or the surcharge method is 1, and also
    // the clay-zone method is apparent-both.
    if ((design.grd_arb == 1 && design.cst_value.SurchargeLoadMethod != 1) ||
        design.seismic_opt[kClayZoneMethod] != kClayZoneApparentBoth) {
        insert_land_level(run, run.active_seabed_level, kLandLevelSeabed);
    }
    insert_land_level(run, rwl, kLandLevelWater);
    if (lwl < run.active_seabed_level && design.improve_type == kWallForm)
        insert_land_level(run, lwl, kLandLevelWater);
    insert_land_level(run, land_top, kLandLevelGroundTop);
    insert_land_level(run, run.active_seabed_level - 10.0, kLandLevelBelowSeabed);

    bool from_base = design.grd_arb == 1 && design.cst_value.SurchargeLoadMethod == 2;
    // With grd_arb 1 and surcharge method 2, the reference is the improved-body base row;
    // otherwise it is the seabed. If the seabed line was not inserted and is no layer top, this
    // gives -1.
    run.earth_pressure.surcharge_ref_row =
        find_land_level(run, from_base ? run.cal_ans.land_layers[run.cal_ans.land_layer_cnt - 1].top
                                       : run.active_seabed_level);
    run.earth_pressure.rwl_row = find_land_level(run, rwl);
    run.earth_pressure.land_start = find_land_level(run, land_top);

    // The sea table's first top is not raised, so a level above the seabed finds no row, is not
    // inserted, and its find returns -1, which is what sea_lwl_row records.
    insert_sea_level(run, sea_top, kSeaLevelSeabed);
    insert_sea_level(run, lwl, kSeaLevelWater);
    insert_sea_level(run, sea_top - 10.0, kSeaLevelBelowSeabed);
    run.earth_pressure.sea_start = find_sea_level(run, sea_top);
    run.sea_lwl_row = find_sea_level(run, lwl);
}

}  // namespace kova::engine
