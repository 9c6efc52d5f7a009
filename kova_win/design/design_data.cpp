/*
 * Puts a design back to the defaults of a new one, item by item, in place. Program state such as
 * app_path and file_path is never touched. ReadProjectFiles calls it before reading a pair and
 * then puts back the custom data it saved. Block slots keep any field not assigned here.
 */
#include "kova_win/design/design_data.h"

#include "design_record/block_layout.h"

namespace kova {

void ResetDesignData(DesignData& d) {
    d.file_title.clear();
    d.project_name.clear();
    d.run_date = {};
    d.run_time = {};
    d.tide_level = {};

    d.seismic_sw = 0;
    d.improve_type = 0;
    d.improve_ratio = 100;
    d.water_gamma = 10.1;
    d.coh_datum = 0;
    d.clay_formula = 0;
    // Each case gets four safety factors, and the seismic ones are the same as or lower than the
    // normal ones.
    d.safety_fs[kNormalCase] = {1.2, 1.2, 2.5, 1.2};
    d.safety_fs[kSeismicCase] = {1.0, 1.1, 1.5, 1.0};
    d.allow_stress[kAllowCompressive][kNormalCase] = 600;
    d.allow_stress[kAllowCompressive][kSeismicCase] = 900;
    d.allow_stress[kAllowShear][kNormalCase] = 300;
    d.allow_stress[kAllowShear][kSeismicCase] = 450;
    d.allow_stress[kDesignStrength][kNormalCase] = 0;
    d.allow_stress[kDesignStrength][kSeismicCase] = 0;

    d.seismic_opt = {0, 0, 0, 0, 0, 0, 1, 1};
    d.seismic_coef = SeismicCoefficients{};
    d.liquefy_coef = 1.0;
    d.liquefy_opt = 1;
    // A new design must not inherit the seabed of the last one.
    d.seabed_level = 0;
    d.seabed_opt = 0;
    d.quay_ref = QuayReference{-1, {0, 0}, 0, 0};

    d.action_pt = {};
    d.body_dim = {};

    d.grd_cnt = 0;
    d.emb_cnt = 0;
    d.load_cnt = 0;
    d.force_cnt = {};
    d.grd_arb = 0;
    d.surf_angle = 0;
    d.seabed_angle = 0;
    for (int i = 0; i < 3; ++i) d.emb_layer[i] = {};
    // All 80 ground points are cleared, not just the first grd_cnt of them, so stale points cannot
    // come back when a count grows later.
    for (int i = 0; i < 80; ++i) {
        d.grd_no[i] = -1;
        d.grd_x[i] = 0;
        d.grd_y[i] = 0;
    }
    d.collapse_opt = 0;
    d.surf_load = {};
    d.seabed_load = {};
    for (int i = 0; i < 5; ++i) d.load_strip[i] = {};
    for (int i = 0; i < 4; ++i) d.top_load[i] = {};
    d.top_load_sw = 0;

    d.bear_layer = BearingLayer{};
    d.bear_layer.mu_opt = 1;
    d.bear_layer.landing = 1;

    for (auto& side : d.ext_force)
        for (int r = 0; r < 3; ++r) side[r] = ExternalForceRow{};

    for (int layer = 0; layer < 15; ++layer)
        for (int side = 0; side < 2; ++side) d.soil_layer[side][layer] = SoilLayerProps{};

    // An empty slot's caisson part dimensions and vertex coordinates are all set to kNoVertex
    // rather than 0. Fields not listed here, such as the names, carry over from the last design.
    for (int s = 0; s < kBlockSlots; ++s) {
        WallBlock& b = d.wall_blk[s];
        b.type = kBlockEmpty;
        b.sub_kind = 1;
        for (auto& row : b.cais.part_dim)
            for (int e = 0; e < 8; ++e) row[e] = kNoVertex;
        for (int e = 0; e < kBlockVertexValues; ++e) {
            b.vtx.x[e] = kNoVertex;
            b.vtx.y[e] = kNoVertex;
        }
    }

    d.blk_cnt = 0;
    d.dim_cnt = {};
    for (int list = 0; list < 2; ++list)
        for (int p = 0; p < 50; ++p) {
            d.dim_x[list][p] = 0;
            d.dim_y[list][p] = 0;
        }
    d.check_pt[kNormalCase] = {};
    d.check_pt[kSeismicCase] = {};
    d.dyn_water = {};

    // ClayNegativeRootOption survives the reset, while every other custom value takes the
    // CustomData{} default. This is not InstalledCustomData: WallFrictionAngle, for example,
    // becomes its default-constructed value, not 15.
    const int keep_root_option = d.cst_value.ClayNegativeRootOption;
    d.cst_value = CustomData{};
    d.cst_value.ClayNegativeRootOption = keep_root_option;

    d.shape_cnt = 0;
    for (int i = 0; i < 20; ++i) {
        ShapeCatalogEntry& e = d.shape_cat[i];
        e.name1.clear();
        e.name2.clear();
        for (int k = 0; k < 6; ++k) e.shape_value[k] = 0;
        e.point_count = 0;
        for (int r = 0; r < 50; ++r) e.point_x[r] = e.point_y[r] = e.point_z[r] = 0;
        e.pair_count = 0;
        e.int_pair_count = 0;
        for (int k = 0; k < 100; ++k) {
            e.pair_a[k] = e.pair_b[k] = 0;
            e.int_pair_p[k] = e.int_pair_q[k] = 0;
        }
    }

    // Block labels are cleared to 0 for every slot, not only the first blk_cnt.
    for (int s = 0; s < kBlockSlots; ++s) d.blk_label[s] = 0;
}

}  // namespace kova
