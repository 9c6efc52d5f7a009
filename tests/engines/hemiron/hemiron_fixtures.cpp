#include "tests/engines/hemiron/hemiron_fixtures.h"

#include <cstdio>

#include "engines/common/engine_block_data.h"
#include "engines/hemiron/earth_pressure_run.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/soil_profile.h"

using namespace kova::engine;

namespace hemiron_test {

namespace {

std::string num(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string nums(const double* v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + num(v[i]);
    return s;
}

std::string ints(const std::int32_t* v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s;
}

// "KOVAJKN.CAL" of version 13 from the engine's design data, line by line as the reader takes it.
std::vector<std::string> conditions_lines() {
    std::vector<std::string> l;
    auto I = [&](std::int32_t v) { l.push_back(std::to_string(v)); };
    auto D = [&](double v) { l.push_back(num(v)); };
    l.push_back("*000013");
    l.push_back("テスト設計");
    l.push_back(ints(run_date, 3));
    l.push_back(ints(run_time, 3));
    l.push_back("業務");
    I(seismic_sw);
    I(improve_type);
    D(improve_ratio);
    l.push_back(nums(tide_level, 3));
    D(water_gamma);
    D(coh_datum);
    I(clay_formula);
    for (int k = 0; k < 4; ++k) l.push_back(num(safety_fs[0][k]) + "," + num(safety_fs[1][k]));
    for (auto& s : allow_stress) l.push_back(nums(s, 2));
    for (std::int32_t v : seismic_opt) I(v);
    D(seismic_coef.design_ep);
    D(seismic_coef.apparent);
    D(seismic_coef.design_inertia);
    l.push_back(nums(seismic_coef.regional, 2));
    l.push_back(nums(seismic_coef.ground_type, 2));
    l.push_back(nums(seismic_coef.importance, 2));
    D(liquefy_coef);
    I(liquefy_opt);
    D(seabed_level);
    I(seabed_opt);
    I(quay_ref.lead_code);
    D(quay_ref.origin[0]);
    D(quay_ref.origin[1]);
    D(quay_ref.third_value);
    I(quay_ref.tail_code);
    for (int k = 0; k < 14; ++k) l.push_back("0");  // action points, not read by the engines
    for (double v : body_dim) D(v);
    I(grd_cnt);
    I(emb_cnt);
    I(load_cnt);
    I(layer_cnt[0]);
    I(layer_cnt[1]);
    I(force_cnt[0]);
    I(force_cnt[1]);
    I(used_slot_count);
    I(grd_arb);
    I(collapse_opt);
    D(surf_angle);
    D(seabed_angle);
    for (int k = 0; k < 3; ++k) {
        double row[3] = {emb_layer[0][k], emb_layer[1][k], emb_layer[2][k]};
        l.push_back(nums(row, 3));
    }
    for (int j = 0; j < 16; ++j) {
        std::int32_t no[5];
        for (int i = 0; i < 5; ++i) no[i] = grd_point[5 * j + i].grd_no;
        l.push_back(ints(no, 5));
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (int j = 0; j < 16; ++j) {
            double v[5];
            for (int i = 0; i < 5; ++i)
                v[i] = pass == 0 ? grd_point[5 * j + i].grd_x : grd_point[5 * j + i].grd_y;
            l.push_back(nums(v, 5));
        }
    }
    l.push_back(nums(surf_load, 2));
    l.push_back(nums(seabed_load, 2));
    for (int k = 0; k < 4; ++k) {
        double v[5];
        for (int s = 0; s < 5; ++s) v[s] = load_strip[s][k];
        l.push_back(nums(v, 5));
    }
    for (int k = 0; k < 4; ++k) {
        double v[4];
        for (int s = 0; s < 4; ++s) v[s] = top_load[s][k];
        l.push_back(nums(v, 4));
    }
    I(top_load_sw);
    const BearLayer& b = bear_layer;
    I(b.bear_type);
    D(b.gamma);
    D(b.beta);
    I(b.n_value);
    I(b.phi_formula);
    D(b.phi);
    D(b.nr);
    D(b.nq);
    D(b.co);
    D(b.k_grad);
    I(b.mu_opt);
    D(b.mu);
    I(b.landing);
    I(b.incl_width);
    for (auto& rows : ext_force) {
        for (const ExternalForceRow& f : rows) {
            l.push_back("外力");
            D(f.v);
            D(f.h);
            D(f.x);
            D(f.y);
        }
    }
    for (auto& side : soil_layer) {
        for (const SoilLayerProps& s : side) {
            D(s.top);
            D(s.bottom);
            D(s.gamma);
            D(s.gamma_sub);
            I(s.clay);
            D(s.phi);
            D(s.cohesion);
            D(s.cohesion_grad);
            I(s.liquefied);
            D(s.mud_gamma);
        }
    }
    l.push_back(ints(dim_cnt, 2));
    for (auto* list : {dim_x, dim_y}) {
        for (int side = 0; side < 2; ++side) {
            for (int j = 0; j < 5; ++j) l.push_back(nums(&list[side][10 * j], 10));
        }
    }
    for (auto& row : check_pt) {
        for (double v : row) D(v);
    }
    D(dyn_water[0]);
    D(dyn_water[1]);
    return l;
}

std::vector<std::string> custom_lines() {
    return {num(WallFrictionAngle),
            nums(ClayCollapseAngle, 2),
            num(ConsolidationCoefficient),
            num(RestPressureCoefficient),
            num(GroundDummyLength),
            std::to_string(ClayNegativeRootOption),
            std::to_string(ToeRestraintOption),
            std::to_string(SurchargeLoadMethod),
            std::to_string(SeismicRoundingMethod),
            std::to_string(NikenResidualWaterOption),
            std::to_string(NikenFrontWaterOption),
            num(PullOutPitch),
            std::to_string(BackfillVerticalOption),
            std::to_string(PassiveVerticalOption)};
}

// "KOVABLK.CAL" of slots that are empty or improved-soil bodies (the generic section).
std::vector<std::string> block_lines() {
    std::vector<std::string> l = {"0", std::to_string(blk_cnt)};
    for (const WallBlock& w : wall_blk) {
        const WallBlockHead& h = w.head;
        l.push_back(std::to_string(h.type));
        l.push_back("0");
        l.push_back("0");
        l.push_back(h.type == kBlockEmpty ? "" : h.name[0] ? std::string(h.name) : std::string("改良体"));
        l.push_back(num(h.origin_x));
        l.push_back(num(h.origin_y));
        l.push_back(num(h.head_value));
        l.push_back(nums(h.unit_weight, 6));
        l.push_back(num(h.label_x) + "," + num(h.label_y));
        l.push_back(num(h.aux_x) + "," + num(h.aux_y));
        l.push_back(std::to_string(w.vtx.vertex_count));
        l.push_back("0");
        for (const double* v : {w.vtx.x, w.vtx.y}) {
            for (int first = 0; first < kVertexCapacity; first += 10) {
                l.push_back(nums(v + first, first + 10 <= kVertexCapacity ? 10 : kVertexCapacity - first));
            }
        }
        l.push_back("0,0,0");
    }
    l.push_back(ints(blk_label, kWallBlockSlots));
    l.push_back("0");
    return l;
}

}  // namespace

void reset_all() {
    reset_engine_design_data();
    reset_engine_block_data();
    reset_hemiron_state();
    for (WallBlock& w : wall_blk) w.head.type = kBlockEmpty;
    for (int s = 0; s < kWallBlockSlots; ++s) blk_label[s] = s + 1;
    reset_run_state();
    clear_layer_tables();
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
    WallBlock& w = wall_blk[slot];
    w.head.type = kBlockImprovedRectangle;
    w.head.origin_x = x;
    w.head.origin_y = y;
    w.vtx.vertex_count = 4;
    w.vtx.x[0] = width;
    w.vtx.y[0] = height;
    const double cx[4] = {x, x + width, x + width, x}, cy[4] = {y, y, y + height, y + height};
    for (int k = 0; k < 4; ++k) {
        w.vtx.x[kRectangleCornerFirst + k] = cx[k];
        w.vtx.y[kRectangleCornerFirst + k] = cy[k];
    }
    ++blk_cnt;
}

void rectangle_block(int slot, double x, double y, double width, double height, double wet, double submerged,
                     double saturated) {
    improved_rectangle(slot, x, y, width, height);
    WallBlock& w = wall_blk[slot];
    w.head.type = kBlockRectangle;
    std::snprintf(w.head.name, sizeof w.head.name, "WALL%d", slot);
    w.head.unit_weight[0] = wet;
    w.head.unit_weight[1] = submerged;
    w.head.unit_weight[2] = saturated;
}

void improved_polygon(int slot, double x, double y, const std::vector<double>& dx,
                      const std::vector<double>& dy) {
    WallBlock& w = wall_blk[slot];
    w.head.type = kBlockImprovedPolygon;
    w.head.origin_x = x;
    w.head.origin_y = y;
    w.vtx.vertex_count = static_cast<std::int16_t>(dx.size());
    for (std::size_t j = 0; j < dx.size(); ++j) {
        w.vtx.x[j] = dx[j];
        w.vtx.y[j] = dy[j];
    }
    ++blk_cnt;
}

void straight_ground_design() {
    reset_all();
    seismic_sw = 0;
    improve_type = 0;
    tide_level[0] = 2.0;
    tide_level[1] = 0.0;
    tide_level[2] = 1.0;
    water_gamma = 10.1;
    coh_datum = -12.0;
    seismic_opt[5] = 0;  // ClayZoneMethod
    grd_arb = 0;
    layer_cnt[kSideActive] = 3;
    soil_layer[kSideActive][0] = sand(3.0, 18.0, 10.0, 30.0);
    soil_layer[kSideActive][1] = sand(-5.0, 19.0, 10.0, 35.0);
    soil_layer[kSideActive][2] = clay(-12.0, 17.0, 7.0, 20.0, 2.0);
    layer_cnt[kSidePassive] = 2;
    soil_layer[kSidePassive][0] = sand(-8.0, 18.0, 9.0, 30.0);
    soil_layer[kSidePassive][1] = clay(-14.0, 16.0, 6.0, 30.0, 1.0);
    improved_rectangle(0, 0.0, -20.0, 12.0, 12.0);
    WallFrictionAngle = 15.0;
}

void arbitrary_ground_design() {
    reset_all();
    seismic_sw = 2;
    improve_type = 0;
    tide_level[1] = 0.0;
    tide_level[2] = 1.0;
    water_gamma = 10.1;
    seismic_opt[5] = 1;  // ClayZoneMethod
    grd_arb = 1;
    grd_cnt = 3;
    grd_point[0] = {1, 10.0, 2.0};
    grd_point[1] = {2, 20.0, 4.0};
    grd_point[2] = {3, 30.0, 4.0};
    emb_layer[0][0] = 5.0;
    emb_layer[0][1] = 17.0;
    emb_layer[0][2] = 9.0;
    emb_layer[1][0] = 3.5;
    emb_layer[1][1] = 16.0;
    emb_layer[1][2] = 8.0;
    load_strip[0][0] = 15.0;
    load_strip[0][1] = 25.0;
    load_strip[0][2] = 10.0;
    load_strip[0][3] = 5.0;
    load_strip[1][0] = 28.0;
    load_strip[1][1] = 40.0;
    load_strip[1][2] = 20.0;
    layer_cnt[kSideActive] = 2;
    soil_layer[kSideActive][0] = sand(2.0, 18.0, 10.0, 30.0);
    soil_layer[kSideActive][0].liquefied = 1;
    soil_layer[kSideActive][0].mud_gamma = 17.0;
    soil_layer[kSideActive][1] = sand(-6.0, 19.0, 10.0, 35.0);
    layer_cnt[kSidePassive] = 1;
    soil_layer[kSidePassive][0] = sand(-6.0, 18.0, 9.0, 30.0);
    improved_polygon(0, 5.0, -15.0, {0.0, 10.0, 10.0, 0.0}, {0.0, -1.0, 3.0, 3.0});
    WallFrictionAngle = 15.0;
}

void build_soil_profile() {
    clear_unused_inputs();
    check_surcharge_overlap();
    check_soil_layers();
    copy_land_layers();
    copy_sea_layers();
    add_improved_body_base();
    build_ground_profile();
    extend_ground_surface();
    compute_layer_cohesion();
    insert_embankment_layers();
    insert_level_lines();
    build_work_rows();
}

void put_calc_files(const kova::test::EngineFolder& folder) {
    folder.put("KOVAJKN.CAL", kova::test::cp932_lines(conditions_lines()));
    folder.put("DUZ_DAT.CST", kova::test::cp932_lines(custom_lines()));
    folder.put("KOVABLK.CAL", kova::test::cp932_lines(block_lines()));
}

}  // namespace hemiron_test
