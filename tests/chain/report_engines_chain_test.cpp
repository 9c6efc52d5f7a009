// The eight engines of a calculation run in the order KOVA_WIN starts them, on one folder, for designs of
// every improvement shape with and without the seismic case: every engine ends with exit code 0 and no
// box, and the report engines leave the files of the cases computed, no more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engines/fentola/figure_designs.h"

namespace {
using namespace kova::test;

struct Case {
    int improve_type;
    int seismic_sw;
};

// A trapezoidal wall block across the residual water level (wet and saturated weights differ, so it is
// cut at the level) on an improved body 12 m wide from -20 to -8; sand and clay on the land side, sand
// on the sea side; a body-top surcharge, one behind the wall and one on the seabed.
std::unique_ptr<kova::DesignData> chain_design(const Case& c) {
    auto d = figure_test::figure_design();
    quay_basics(*d);
    d->seismic_sw = c.seismic_sw;
    d->improve_type = c.improve_type;
    d->allow_stress[kova::kDesignStrength] = {2000, 3000};
    d->seismic_coef.apparent = 0.2;
    d->seismic_coef.design_inertia = 0.15;
    d->surf_load = {10, 5};
    d->seabed_load = {5, 2};
    d->top_load[0] = {1.0, 5.0, 8.0, 4.0};
    figure_test::layers(*d, kova::kPassiveSide, {-8.0});
    figure_test::layers(*d, kova::kActiveSide, {3.0, -5.0, -18.0});
    kova::SoilLayerProps& clay = d->soil_layer[kova::kActiveSide][2];
    clay.clay = 1;
    clay.phi = 0;
    clay.cohesion = 20;
    clay.cohesion_grad = 2;
    rectangle(*d, 0, kova::kBlockImprovedRectangle, "改良体", 0, -20, 12, 12, 18, 8, 18);
    label_in_middle(*d, 0);
    polygon(*d, 1, kova::kBlockPolygon, "壁体", 0, -8, {0, 0, 6, 8}, {0, 10, 10, 0}, 22, 12, 23);
    label_in_middle(*d, 1);
    d->dim_cnt = {3, 2};
    d->dim_x[0][0] = 0;
    d->dim_x[0][1] = 8;
    d->dim_x[0][2] = 12;
    d->dim_x[1][0] = 0;
    d->dim_x[1][1] = 12;
    for (int k = 0; k < 2; ++k) d->check_pt[k] = {8, 2, 8, k == 0 ? 0.0 : 5.0, 150, 0};
    return d;
}

class RunOrder : public ::testing::TestWithParam<Case> {};

TEST_P(RunOrder, EveryEngineEndsWellAndTheReportsCoverTheCasesComputed) {
    auto design = chain_design(GetParam());
    EngineFolder folder;
    ASSERT_NO_FATAL_FAILURE(run_chain(*design, folder));
    const bool seismic = GetParam().seismic_sw != 0;
    for (const char* name :
         {"DM0000JK.PDT", "DM0000JS.PDT", "DM0000CK.PDT", "DUZ_CHEK.TMP", "DUZ_CHE1.PFM", "DM0000JZ.PDT",
          "JY_KJKZ.PZK", "DMBLOCKZ.PDT", "M_BLKDV.PZK", "M_FRKDV.PZK", "M_SEN1DV.PZK", "CAL_ANZ.DAT"})
        EXPECT_TRUE(folder.exists(name)) << name;
    for (const char* name : {"DM1000JZ.PDT", "JS_KJKZ.PZK", "M_SEN2DV.PZK"})
        EXPECT_EQ(folder.exists(name), seismic) << name;
}

INSTANTIATE_TEST_SUITE_P(ImprovementShapes, RunOrder,
                         ::testing::Values(Case{kova::kBlockForm, 0}, Case{kova::kBlockForm, 2},
                                           Case{kova::kWallForm, 0}, Case{kova::kWallForm, 2},
                                           Case{kova::kTangentCircles, 0}, Case{kova::kTangentCircles, 2},
                                           Case{kova::kGridForm, 0}, Case{kova::kGridForm, 2}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return kova::test::improvement_shape_name(info.param.improve_type) +
                                    std::string(info.param.seismic_sw == 0 ? "Normal" : "BothCases");
                         });

}  // namespace
