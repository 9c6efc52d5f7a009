#include "tests/engines/hemiron/hemiron_fixtures.h"

#include <cstdio>

#include "design_record/design_items.h"
#include "engines/common/engine_block_data.h"
#include "engines/hemiron/earth_pressure_run.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/soil_profile.h"
#include "tests/engine_kit/calc_files_kit.h"

using namespace kova::engine;

namespace hemiron_test {

HemironRun run;

void reset_all() {
    reset_engine_design_data();
    for (WallBlock& w : block_slots(design)) w.type = kBlockEmpty;
    for (int s = 0; s < kWallBlockSlots; ++s) design.blk_label[s] = s + 1;
    run = HemironRun{};
    allocate_liquefaction_work(run);
}

SoilLayerProps sand(double top, double gamma, double gamma_sub, double phi) {
    SoilLayerProps s{};
    s.top = top;
    s.gamma = gamma;
    s.gamma_sub = gamma_sub;
    s.phi = phi;
    s.cohesion = 99.0;  // ignored for sand
    s.cohesion_grad = 9.0;
    return s;
}

SoilLayerProps clay(double top, double gamma, double gamma_sub, double cohesion, double cohesion_grad) {
    SoilLayerProps s{};
    s.top = top;
    s.gamma = gamma;
    s.gamma_sub = gamma_sub;
    s.clay = 1;
    s.phi = 25.0;  // ignored for clay
    s.cohesion = cohesion;
    s.cohesion_grad = cohesion_grad;
    return s;
}

void improved_rectangle(int slot, double x, double y, double width, double height) {
    WallBlock& w = design.wall_blk[slot];
    w.type = kBlockImprovedRectangle;
    w.head().origin_x = x;
    w.head().origin_y = y;
    w.vtx.vertex_count = 4;
    w.vtx.x[0] = width;
    w.vtx.y[0] = height;
    const double cx[4] = {x, x + width, x + width, x}, cy[4] = {y, y, y + height, y + height};
    for (int k = 0; k < 4; ++k) {
        w.vtx.x[kRectangleCornerFirst + k] = cx[k];
        w.vtx.y[kRectangleCornerFirst + k] = cy[k];
    }
    ++design.blk_cnt;
}

void rectangle_block(int slot, double x, double y, double width, double height, double wet, double submerged,
                     double saturated) {
    improved_rectangle(slot, x, y, width, height);
    WallBlock& w = design.wall_blk[slot];
    w.type = kBlockRectangle;
    w.head().name = "WALL" + std::to_string(slot);
    w.head().unit_weight[0] = wet;
    w.head().unit_weight[1] = submerged;
    w.head().unit_weight[2] = saturated;
}

void improved_polygon(int slot, double x, double y, const std::vector<double>& dx,
                      const std::vector<double>& dy) {
    WallBlock& w = design.wall_blk[slot];
    w.type = kBlockImprovedPolygon;
    w.head().origin_x = x;
    w.head().origin_y = y;
    w.vtx.vertex_count = static_cast<std::int16_t>(dx.size());
    for (std::size_t j = 0; j < dx.size(); ++j) {
        w.vtx.x[j] = dx[j];
        w.vtx.y[j] = dy[j];
    }
    ++design.blk_cnt;
}

void straight_ground_design() {
    reset_all();
    design.seismic_sw = 0;
    design.improve_type = 0;
    design.tide_level[0] = 2.0;
    design.tide_level[1] = 0.0;
    design.tide_level[2] = 1.0;
    design.water_gamma = 10.1;
    design.coh_datum = -12.0;
    design.seismic_opt[kova::kClayZoneMethod] = 0;
    design.grd_arb = 0;
    design.layer_cnt[kSideActive] = 3;
    design.soil_layer[kSideActive][0] = sand(3.0, 18.0, 10.0, 30.0);
    design.soil_layer[kSideActive][1] = sand(-5.0, 19.0, 10.0, 35.0);
    design.soil_layer[kSideActive][2] = clay(-12.0, 17.0, 7.0, 20.0, 2.0);
    design.layer_cnt[kSidePassive] = 2;
    design.soil_layer[kSidePassive][0] = sand(-8.0, 18.0, 9.0, 30.0);
    design.soil_layer[kSidePassive][1] = clay(-14.0, 16.0, 6.0, 30.0, 1.0);
    improved_rectangle(0, 0.0, -20.0, 12.0, 12.0);
    design.cst_value.WallFrictionAngle = 15.0;
}

void arbitrary_ground_design() {
    reset_all();
    design.seismic_sw = 2;
    design.improve_type = 0;
    design.tide_level[1] = 0.0;
    design.tide_level[2] = 1.0;
    design.water_gamma = 10.1;
    design.seismic_opt[kova::kClayZoneMethod] = 1;
    design.grd_arb = 1;
    design.grd_cnt = 3;
    design.grd_no[0] = 1, design.grd_x[0] = 10.0, design.grd_y[0] = 2.0;
    design.grd_no[1] = 2, design.grd_x[1] = 20.0, design.grd_y[1] = 4.0;
    design.grd_no[2] = 3, design.grd_x[2] = 30.0, design.grd_y[2] = 4.0;
    design.emb_layer[0][0] = 5.0;
    design.emb_layer[0][1] = 17.0;
    design.emb_layer[0][2] = 9.0;
    design.emb_layer[1][0] = 3.5;
    design.emb_layer[1][1] = 16.0;
    design.emb_layer[1][2] = 8.0;
    design.load_strip[0][0] = 15.0;
    design.load_strip[0][1] = 25.0;
    design.load_strip[0][2] = 10.0;
    design.load_strip[0][3] = 5.0;
    design.load_strip[1][0] = 28.0;
    design.load_strip[1][1] = 40.0;
    design.load_strip[1][2] = 20.0;
    design.layer_cnt[kSideActive] = 2;
    design.soil_layer[kSideActive][0] = sand(2.0, 18.0, 10.0, 30.0);
    design.soil_layer[kSideActive][0].liquefied = 1;
    design.soil_layer[kSideActive][0].mud_gamma = 17.0;
    design.soil_layer[kSideActive][1] = sand(-6.0, 19.0, 10.0, 35.0);
    design.layer_cnt[kSidePassive] = 1;
    design.soil_layer[kSidePassive][0] = sand(-6.0, 18.0, 9.0, 30.0);
    improved_polygon(0, 5.0, -15.0, {0.0, 10.0, 10.0, 0.0}, {0.0, -1.0, 3.0, 3.0});
    design.cst_value.WallFrictionAngle = 15.0;
}

void soil_profile_steps() {
    prepare_soil_layers(run);
    build_soil_profile(run);
}

void put_calc_files(const kova::test::EngineFolder& folder) {
    auto design = kova::test::design_from_engine_data();
    kova::test::write_calc_files(*design, folder.path());
}

}  // namespace hemiron_test
