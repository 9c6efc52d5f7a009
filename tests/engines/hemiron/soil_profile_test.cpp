// The soil profile of hand-checked designs: layer tables, row indices, ground profile and work rows.
#include "engines/hemiron/soil_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design_record/design_items.h"
#include "engines/hemiron/hemiron_state.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;

struct Row {
    double top, gamma = 0, gamma_sub = 0;
    int clay = 0;
    double phi = 0, coh_top = 0, coh_bottom = 0;
};

void expect_table(const LayerRow* rows, std::int32_t count, const std::vector<Row>& expected) {
    ASSERT_EQ(count, static_cast<std::int32_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Row& e = expected[i];
        const LayerRow& r = rows[i];
        EXPECT_DOUBLE_EQ(r.top, e.top) << "row " << i;
        if (i + 1 == expected.size()) continue;  // the base row: only its top counts
        EXPECT_EQ(r.gamma, e.gamma) << "row " << i;
        EXPECT_EQ(r.gamma_sub, e.gamma_sub) << "row " << i;
        EXPECT_EQ(r.clay, e.clay) << "row " << i;
        EXPECT_EQ(r.phi, e.phi) << "row " << i;
        EXPECT_DOUBLE_EQ(r.coh_top, e.coh_top) << "row " << i;
        EXPECT_DOUBLE_EQ(r.coh_bottom, e.coh_bottom) << "row " << i;
    }
}

class SoilProfile : public HemironTest {};

TEST_F(SoilProfile, StraightGroundWithAClayLayerSplitAtTheLevelLines) {
    start_run(*straight_ground());
    soil_profile_steps();
    // Land: row 0 from 999.99 is the copy of the first input layer above its top 3.0; the R.W.L. 1.0
    // splits it again, the seabed -8.0 splits the second layer, seabed - 10 = -18.0 splits the clay.
    // Clay cohesion c(z) = (-12 - z) * 2 + 20: c(-12) = 20, c(-18) = 32, c(-20) = 36.
    expect_table(run.cal_ans.land_layers, run.cal_ans.land_layer_cnt,
                 {{999.99, 18, 10, 0, 30, 0, 0},
                  {3.0, 18, 10, 0, 30, 0, 0},
                  {1.0, 18, 10, 0, 30, 0, 0},
                  {-5.0, 19, 10, 0, 35, 0, 0},
                  {-8.0, 19, 10, 0, 35, 0, 0},
                  {-12.0, 17, 7, 1, 0, 20, 32},
                  {-18.0, 17, 7, 1, 0, 32, 36},
                  {-20.0, 0, 0, 0, 0, 0, 0}});
    EXPECT_EQ(run.cal_ans.land_layers[5].cohesion, 20.0);
    EXPECT_EQ(run.cal_ans.land_layers[5].cohesion_grad, 2.0);
    EXPECT_EQ(run.cal_ans.land_layers[1].cohesion, 0.0);  // a sand row drops the input's cohesion
    EXPECT_EQ(run.active_seabed_level, -8.0);
    EXPECT_EQ(run.earth_pressure.surcharge_ref_row, 4);
    EXPECT_EQ(run.earth_pressure.rwl_row, 2);
    EXPECT_EQ(run.earth_pressure.land_start, 1);
    EXPECT_EQ(run.base_width, 12.0);
    // Sea: the L.W.L. 0.0 lies above the seabed and adds no row; -18.0 splits the clay.
    // c(z) = (-12 - z) * 1 + 30: c(-14) = 32, c(-18) = 36, c(-20) = 38.
    expect_table(
        run.cal_ans.sea_layers, run.cal_ans.sea_layer_cnt,
        {{-8.0, 18, 9, 0, 30, 0, 0}, {-14.0, 16, 6, 1, 0, 32, 36}, {-18.0, 16, 6, 1, 0, 36, 38}, {-20.0}});
    EXPECT_EQ(run.earth_pressure.sea_start, 0);
    EXPECT_EQ(run.sea_lwl_row, -1);
    EXPECT_EQ(run.earth_pressure.ground_pt_cnt, 0);
}

TEST_F(SoilProfile, StraightGroundWorkRows) {
    start_run(*straight_ground());
    soil_profile_steps();
    ASSERT_EQ(run.earth_pressure.land_row_cnt, 8);
    // thickness, unit weight in use (wet above the R.W.L. row 2), overburden from land_start 1
    struct Expected {
        double thickness, gamma_used, gamma_sat, phi_deg, ovb_top, ovb_bottom;
    };
    const Expected e[7] = {{996.99, 18, 20, 30, 0, 0}, {2, 18, 20, 30, 0, 36},    {6, 10, 20, 30, 36, 96},
                           {3, 10, 20, 35, 96, 126},   {4, 10, 20, 35, 126, 166}, {6, 7, 17, 0, 166, 208},
                           {2, 7, 17, 0, 208, 222}};
    for (int i = 0; i < 7; ++i) {
        const LandWorkRow& w = run.earth_pressure.land_rows[i];
        EXPECT_NEAR(w.thickness, e[i].thickness, 1e-9) << i;
        EXPECT_EQ(w.gamma_used, e[i].gamma_used) << i;
        EXPECT_EQ(w.gamma_sat, e[i].gamma_sat) << i;
        EXPECT_DOUBLE_EQ(w.phi_rad, e[i].phi_deg * kDeg) << i;
        EXPECT_DOUBLE_EQ(w.delta_rad, 15.0 * kDeg) << i;
        EXPECT_DOUBLE_EQ(w.overburden[0], e[i].ovb_top) << i;
        EXPECT_DOUBLE_EQ(w.overburden[1], e[i].ovb_bottom) << i;
        EXPECT_EQ(w.fail_kind, -1) << i;
    }
    // Water from the R.W.L. 1.0 for rows 2 to 6; above it 2 x 18 = 36.
    const double depth[5][2] = {{0, 6}, {6, 9}, {9, 13}, {13, 19}, {19, 21}};
    // saturated (gamma_sub + 10) and in-use sums from row 2 down to the row above; the seabed sums
    // stop after row 3, whose bottom is the seabed -8: 6x20 + 3x20 = 180, 6x10 + 3x10 = 90
    const double sat[5] = {0, 120, 180, 260, 362}, sub[5] = {0, 60, 90, 130, 172};
    const double sat_seabed[5] = {0, 120, 180, 180, 180}, sub_seabed[5] = {0, 60, 90, 90, 90};
    for (int i = 2; i < 7; ++i) {
        const LandWorkRow& w = run.earth_pressure.land_rows[i];
        EXPECT_DOUBLE_EQ(w.water_depth[0], depth[i - 2][0]) << i;
        EXPECT_DOUBLE_EQ(w.water_depth[1], depth[i - 2][1]) << i;
        EXPECT_DOUBLE_EQ(w.ovb_above_rwl, 36.0) << i;
        EXPECT_DOUBLE_EQ(w.ovb_sat_from_rwl, sat[i - 2]) << i;
        EXPECT_DOUBLE_EQ(w.ovb_sub_from_rwl, sub[i - 2]) << i;
        EXPECT_DOUBLE_EQ(w.ovb_sat_to_seabed, sat_seabed[i - 2]) << i;
        EXPECT_DOUBLE_EQ(w.ovb_sub_to_seabed, sub_seabed[i - 2]) << i;
    }
    EXPECT_EQ(run.earth_pressure.land_rows[1].water_depth[1], 0.0);
    EXPECT_EQ(run.earth_pressure.land_rows[1].ovb_above_rwl, 0.0);
    // The clay row in the zone between the seabed and 10 m below (ClayZoneMethod 0): overburden at
    // its top and at -18 (166 + 6 x 7), cohesion only at -18 (c = 32).
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[5].zone_overburden[0], 166.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[5].zone_overburden[1], 208.0);
    EXPECT_EQ(run.earth_pressure.land_rows[5].zone_cohesion[0], 0.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[5].zone_cohesion[1], 32.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[5].cohesion[0], 20.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[5].cohesion[1], 32.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[6].cohesion[1], 36.0);
    EXPECT_EQ(run.earth_pressure.land_rows[6].zone_overburden[1],
              0.0);  // its top -18 lies not above seabed - 10
    // The base row: its top alone.
    EXPECT_EQ(run.earth_pressure.land_rows[7].top, -20.0);
    EXPECT_EQ(run.earth_pressure.land_rows[7].thickness, 0.0);
    EXPECT_EQ(run.earth_pressure.land_rows[7].fail_kind, 0);

    // Sea: the L.W.L. lies above the seabed, so every row is submerged; depths from the L.W.L. 0.0.
    ASSERT_EQ(run.earth_pressure.sea_row_cnt, 4);
    const double sea_thick[3] = {6, 4, 2}, sea_gamma[3] = {9, 6, 6},
                 sea_ovb[3][2] = {{0, 54}, {54, 78}, {78, 90}};
    const double sea_depth[3][2] = {{8, 14}, {14, 18}, {18, 20}};
    const double sea_sat[3] = {0, 114, 178}, sea_sub[3] = {0, 54, 78};
    for (int i = 0; i < 3; ++i) {
        const SeaWorkRow& w = run.earth_pressure.sea_rows[i];
        EXPECT_DOUBLE_EQ(w.thickness, sea_thick[i]) << i;
        EXPECT_EQ(w.gamma_used, sea_gamma[i]) << i;
        EXPECT_DOUBLE_EQ(w.overburden[0], sea_ovb[i][0]) << i;
        EXPECT_DOUBLE_EQ(w.overburden[1], sea_ovb[i][1]) << i;
        EXPECT_DOUBLE_EQ(w.water_depth[0], sea_depth[i][0]) << i;
        EXPECT_DOUBLE_EQ(w.water_depth[1], sea_depth[i][1]) << i;
        EXPECT_EQ(w.ovb_above_lwl, 0.0) << i;
        EXPECT_DOUBLE_EQ(w.ovb_sat_from_lwl, sea_sat[i]) << i;
        EXPECT_DOUBLE_EQ(w.ovb_sub_from_lwl, sea_sub[i]) << i;
        EXPECT_EQ(w.always_one, 1) << i;
    }
    EXPECT_DOUBLE_EQ(run.earth_pressure.sea_rows[1].cohesion[0], 32.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.sea_rows[2].cohesion[1], 38.0);
    EXPECT_EQ(run.earth_pressure.sea_rows[3].top, -20.0);
}

TEST_F(SoilProfile, ArbitraryGroundWithEmbankmentAndLiquefiedLayer) {
    start_run(*arbitrary_ground());
    soil_profile_steps();
    // Two embankment rows on top (row 0 reaching up to 999.99), the liquefied sand split by the R.W.L.
    // 1.0; the seabed -6.0 is a row top already; seabed - 10 = -16 is the base's top and adds nothing.
    expect_table(run.cal_ans.land_layers, run.cal_ans.land_layer_cnt,
                 {{999.99, 17, 9, 0, 0, 0, 0},
                  {3.5, 16, 8, 0, 0, 0, 0},
                  {2.0, 18, 10, 0, 30, 0, 0},
                  {1.0, 18, 10, 0, 30, 0, 0},
                  {-6.0, 19, 10, 0, 35, 0, 0},
                  {-16.0}});
    EXPECT_EQ(run.cal_ans.land_layers[3].liquefied, 1);
    EXPECT_EQ(run.cal_ans.land_layers[3].mud_gamma, 17.0);
    EXPECT_EQ(run.cal_ans.land_layers[0].liquefied, 0);
    EXPECT_EQ(run.emb_layer_cnt, 2);
    EXPECT_EQ(run.earth_pressure.surcharge_ref_row, 4);
    EXPECT_EQ(run.earth_pressure.rwl_row, 3);
    EXPECT_EQ(run.earth_pressure.land_start, 2);
    // The land base is the lowest point at the rear (15, -16), the sea base the lowest at the front
    // (5, -15).
    expect_table(run.cal_ans.sea_layers, run.cal_ans.sea_layer_cnt, {{-6.0, 18, 9, 0, 30, 0, 0}, {-15.0}});
    EXPECT_EQ(run.base_width, 10.0);
    EXPECT_EQ(run.sea_lwl_row, -1);

    // Ground profile from x0 = 10: the start at the ground top 2.0, the strip start 15 on the rising
    // segment (elevation 3.0), the points, the strip end 25 and the next strip's start 28 on the level
    // segment, the strip end 40 beyond the last point continued level, the closing point at 999.
    // Strip 1 (15..25) loads dx 5 and 10, strip 2 (28..40) dx 18 and 20; a strip end carries no load.
    struct P {
        double dx, y, qn, qs;
    };
    const std::vector<P> profile = {{0, 2, 0, 0},   {5, 3, 10, 5},  {10, 4, 10, 5}, {15, 4, 0, 0},
                                    {18, 4, 20, 0}, {20, 4, 20, 0}, {30, 4, 0, 0},  {999, 4, 0, 0}};
    ASSERT_EQ(run.earth_pressure.ground_pt_cnt, static_cast<std::int32_t>(profile.size()));
    for (std::size_t p = 0; p < profile.size(); ++p) {
        EXPECT_DOUBLE_EQ(run.earth_pressure.ground_profile[p].dx, profile[p].dx) << p;
        EXPECT_DOUBLE_EQ(run.earth_pressure.ground_profile[p].elevation, profile[p].y) << p;
        EXPECT_EQ(run.earth_pressure.ground_profile[p].q_normal, profile[p].qn) << p;
        EXPECT_EQ(run.earth_pressure.ground_profile[p].q_seismic, profile[p].qs) << p;
    }

    // Work rows: embankment rows count as phi 0; overburden from row 2 (2.0): 1 x 18, 7 x 10, 10 x 10.
    ASSERT_EQ(run.earth_pressure.land_row_cnt, 6);
    EXPECT_NEAR(run.earth_pressure.land_rows[0].thickness, 996.49, 1e-9);
    EXPECT_EQ(run.earth_pressure.land_rows[0].gamma_used, 17.0);
    EXPECT_EQ(run.earth_pressure.land_rows[1].gamma_sat, 18.0);
    EXPECT_EQ(run.earth_pressure.land_rows[1].phi_rad, 0.0);
    EXPECT_EQ(run.earth_pressure.land_rows[1].overburden[1], 0.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[2].overburden[1], 18.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[3].overburden[0], 18.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[3].overburden[1], 88.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[4].overburden[1], 188.0);
    EXPECT_EQ(run.earth_pressure.land_rows[3].gamma_used, 10.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[3].water_depth[1], 7.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[4].water_depth[0], 7.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[4].water_depth[1], 17.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[4].ovb_above_rwl, 18.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[4].ovb_sat_from_rwl, 140.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[4].ovb_sub_to_seabed, 70.0);
    EXPECT_EQ(run.earth_pressure.land_rows[2].water_depth[0], 0.0);  // above the R.W.L.
    ASSERT_EQ(run.earth_pressure.sea_row_cnt, 2);
    EXPECT_DOUBLE_EQ(run.earth_pressure.sea_rows[0].overburden[1], 81.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.sea_rows[0].water_depth[1], 15.0);
}

TEST_F(SoilProfile, WithoutTheSeabedLineTheSurchargeRowIsFoundOnlyAtAnExistingTop) {
    auto d = straight_ground();
    d->seismic_opt[kova::kClayZoneMethod] = 1;  // ClayZoneMethod 1, straight ground: no seabed line
    start_run(*d);
    soil_profile_steps();
    EXPECT_EQ(run.cal_ans.land_layer_cnt, 7);
    EXPECT_EQ(find_land_level(run, -8.0), -1);
    EXPECT_EQ(run.earth_pressure.surcharge_ref_row, -1);

    d = straight_ground();
    d->seismic_opt[kova::kClayZoneMethod] = 1;
    d->soil_layer[kova::kPassiveSide][0].top = -5.0;  // the seabed on an existing land top
    start_run(*d);
    soil_profile_steps();
    EXPECT_EQ(run.earth_pressure.surcharge_ref_row, 3);
}

TEST_F(SoilProfile, WallImprovementGetsAnLwlLineOnlyBelowTheLandSeabed) {
    // Four input rows and the base, plus the seabed, R.W.L., ground-top and seabed - 10 m lines;
    // the L.W.L. 0.0 adds a fifth line only when the land seabed lies above it.
    for (double seabed : {0.5, 0.0}) {
        auto d = straight_ground();
        d->improve_type = kova::kWallForm;
        d->seabed_opt = 1;
        d->seabed_level = seabed;
        start_run(*d);
        soil_profile_steps();
        EXPECT_EQ(run.cal_ans.land_layer_cnt, seabed == 0.5 ? 9 : 8) << seabed;
        EXPECT_NE(find_land_level(run, 0.0), -1) << seabed;
        EXPECT_NE(find_land_level(run, seabed - 10.0), -1) << seabed;
    }
}

TEST_F(SoilProfile, ResidualWaterAboveTheGroundTopMeasuresFromTheGroundWithTheOption) {
    for (int option : {0, 1}) {
        auto d = straight_ground();
        d->tide_level[kRwl] = 4.0;  // R.W.L. above the ground-surface top 3.0
        d->cst_value.NikenResidualWaterOption = option;
        start_run(*d);
        soil_profile_steps();
        ASSERT_EQ(run.earth_pressure.rwl_row, 1);
        ASSERT_EQ(run.earth_pressure.land_start, 2);
        // row 1 lies below the R.W.L. but above the ground: it gets no water fields
        EXPECT_EQ(run.earth_pressure.land_rows[1].water_depth[1], 0.0);
        EXPECT_EQ(run.earth_pressure.land_rows[1].gamma_used, 10.0);
        double from = option == 1 ? 3.0 : 4.0;
        EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[2].water_depth[0], from - 3.0) << option;
        EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[2].water_depth[1], from - (-5.0)) << option;
    }
}

TEST_F(SoilProfile, LevelLines) {
    start_run(*straight_ground());
    soil_profile_steps();
    std::int32_t before = run.cal_ans.land_layer_cnt;
    // a level equal to a row top adds nothing; one that differs by less than 0.0001 adds a thin row,
    // and the search then finds the upper of the two
    EXPECT_EQ(insert_land_level(run, -5.0, kLandLevelWater), 0);
    EXPECT_EQ(run.cal_ans.land_layer_cnt, before);
    EXPECT_EQ(insert_land_level(run, -5.00005, kLandLevelWater), 0);
    EXPECT_EQ(run.cal_ans.land_layer_cnt, before + 1);
    EXPECT_EQ(run.cal_ans.land_layers[4].top, -5.00005);
    EXPECT_EQ(find_land_level(run, -5.00005), 3);
    // below the base: no row for seabed - 10 m, -1 for the optional sea levels
    EXPECT_EQ(insert_land_level(run, -30.0, kLandLevelBelowSeabed), -1);
    EXPECT_EQ(insert_sea_level(run, 5.0, kSeaLevelWater), -1);
    EXPECT_EQ(insert_sea_level(run, -25.0, kSeaLevelBelowSeabed), -1);
    EXPECT_EQ(run.cal_ans.land_layer_cnt, before + 1);
}

}  // namespace
