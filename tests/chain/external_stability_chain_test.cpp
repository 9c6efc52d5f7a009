// TOMBARI → HEMIRON → DORIVEX on designs of every improvement shape, the normal case alone and both
// cases: every engine ends with exit code 0, DORIVEX appends its stage to "CAL_ANS.DAT" without touching
// what came before, and the verdict table holds its 16 lines with the external checks of each computed
// case filled.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"
#include "verdict_table/check_summary.h"
#include "verdict_table/row_comparison.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;
using namespace kova::test;

// One run of the chain: the improvement shape to build and the seismic switch; a seismic_sw of 0
// leaves the seismic case uncomputed, and any other value computes both cases.
struct Chain {
    std::int32_t improve_type;
    std::int32_t seismic_sw;
};

// A wall block on the improved rectangle of the straight-ground design, with the safety factors and a
// sandy bearing layer that the stability checks need.
std::unique_ptr<kova::DesignData> chain_design(const Chain& c) {
    std::unique_ptr<kova::DesignData> d = straight_ground();
    rectangle_block(*d, 1, 0.0, -8.0, 8.0, 10.0, 22.0, 12.0, 22.0);
    d->wall_blk[0].head().unit_weight[kWetUnitWeight] =
        d->wall_blk[0].head().unit_weight[kSaturatedUnitWeight] = 18.0;
    d->wall_blk[0].head().unit_weight[kSubmergedUnitWeight] = 8.0;
    d->improve_type = c.improve_type;
    d->improve_ratio = 78.5;
    d->seismic_sw = c.seismic_sw;
    d->seismic_coef.design_ep = 0.15;
    d->seismic_coef.design_inertia = 0.15;
    d->surf_load[kNormalCase] = 10.0;
    d->surf_load[kSeismicCase] = 5.0;
    d->cst_value.ClayCollapseAngle[kNormalCase] = d->cst_value.ClayCollapseAngle[kSeismicCase] = 45.0;
    d->cst_value.ConsolidationCoefficient = 0.5;
    d->cst_value.BackfillVerticalOption = 1;
    d->cst_value.PassiveVerticalOption = 1;
    d->body_dim[kova::kBodyB] = 12.0;  // B, the entered width of the improved body
    d->body_dim[kova::kBodyDs] = 3.0;
    d->body_dim[kova::kBodyLs] = 1.0;
    d->body_dim[kova::kBodyBs] = 10.0;
    d->body_dim[kova::kBodyLl] = 3.0;
    d->body_dim[kova::kBodyBl1] = 2.0;
    d->body_dim[kova::kBodyBl2] = 2.0;
    // Row 0 holds the normal case's factors and row 1 the seismic case's. The first two columns
    // become the sliding and overturning limits that the verdict table is expected to carry: 1.2
    // and 1.2 in the normal case, and 1.0 and 1.1 in the seismic case.
    const double fs[2][4] = {{1.2, 1.2, 3.0, 1.2}, {1.0, 1.1, 2.0, 1.0}};
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 4; ++j) d->safety_fs[k][j] = fs[k][j];
    d->allow_stress[kAllowCompressive][kNormalCase] = 1000;
    d->allow_stress[kAllowCompressive][kSeismicCase] = 1500;
    d->allow_stress[kAllowShear][kNormalCase] = 200;
    d->allow_stress[kAllowShear][kSeismicCase] = 300;
    d->allow_stress[kDesignStrength][kNormalCase] = d->allow_stress[kDesignStrength][kSeismicCase] = 2000;
    d->bear_layer.bear_type = 0;
    d->bear_layer.gamma = 10.0;
    d->bear_layer.beta = 0.5;
    d->bear_layer.phi = 30.0;
    d->bear_layer.nr = 20.0;
    d->bear_layer.nq = 18.0;
    d->bear_layer.mu_opt = 0;
    d->bear_layer.mu = 0.6;
    d->bear_layer.landing = 0;
    return d;
}

class ExternalStabilityChain : public ::testing::TestWithParam<Chain> {};

TEST_P(ExternalStabilityChain, EveryEngineEndsWellAndTheVerdictTableHoldsTheExternalChecks) {
    std::unique_ptr<kova::DesignData> d = chain_design(GetParam());
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    // TOMBARI and then HEMIRON work on the same folder in this order. Each must exit with 0 before
    // DORIVEX runs; otherwise the engine's stderr is shown and the test stops.
    for (const char* program : {KOVA_TOMBARI_PROGRAM, KOVA_HEMIRON_PROGRAM}) {
        EngineRun run = run_engine(program, folder, {});
        ASSERT_EQ(run.exit_code, 0) << program << "\n" << run.err;
    }
    // Snapshot of the 5040 bytes the two earlier stages leave. It is compared later to show that
    // DORIVEX only appends to this file.
    const std::string earth = folder.read("CAL_ANS.DAT");
    ASSERT_EQ(earth.size(), 5040u);

    EngineRun external = run_engine(KOVA_DORIVEX_PROGRAM, folder, {});
    ASSERT_EQ(external.exit_code, 0) << external.err;
    const std::string cal = folder.read("CAL_ANS.DAT");
    // DORIVEX's stage adds exactly 96 bytes (5136 − 5040), and the first 5040 bytes must be
    // unchanged.
    ASSERT_EQ(cal.size(), 5136u);
    EXPECT_EQ(cal.substr(0, 5040), earth);

    // Two cases of kCheckRows lines each make up the 16 lines; the lines of case c start at index
    // kCheckRows·c.
    const std::vector<std::string> rows = lines_of(folder.read("CAL_ANZ.DAT"));
    ASSERT_EQ(rows.size(), 16u);
    const bool seismic = GetParam().seismic_sw != 0;
    for (int c = 0; c < 2; ++c) {
        // The normal case is always computed. The seismic case is computed only when seismic_sw is
        // nonzero; otherwise each of its rows must read all zeros.
        const bool computed = c == 0 || seismic;
        // The loop runs from the sliding row through the ground-reaction row inclusive, so it
        // relies on those rows being numbered in that order.
        for (int r = kova::kSlidingRow; r <= kova::kGroundReactionRow; ++r) {
            double value = 0, limit = 0;
            // The flag starts at -1, so a flag field that is not read cannot pass as a valid 0 or
            // 1.
            int flag = -1;
            ASSERT_EQ(
                std::sscanf(rows[kova::kCheckRows * c + r].c_str(), "%lf,%lf,%d", &value, &limit, &flag), 3)
                << rows[kova::kCheckRows * c + r];
            if (!computed) {
                EXPECT_EQ(rows[kova::kCheckRows * c + r], "0.000000,0.000000,0") << c << " " << r;
                continue;
            }
            EXPECT_TRUE(std::isfinite(value)) << c << " " << r;
            EXPECT_TRUE(flag == 0 || flag == 1) << c << " " << r;
            if (r == kova::kSlidingRow || r == kova::kOverturningRow) {
                // sliding and overturning are held against the design's safety factors, on the side the
                // verdict table compares them
                EXPECT_DOUBLE_EQ(limit, c == 0 ? 1.2 : (r == kova::kSlidingRow ? 1.0 : 1.1));
                // Rows marked at_least fail when the value falls below the limit; other rows fail
                // when the value exceeds it. For example, a sliding value of 1.15 against the
                // normal limit of 1.2 must carry flag 1, while 1.25 must carry flag 0.
                const bool out = kova::kRowComparisons[r].at_least ? value < limit : value > limit;
                EXPECT_EQ(flag, out ? 1 : 0) << c << " " << r;
            }
        }
    }
    // Besides the two data files, the chain must leave a CAL_ANS.TXT in the folder.
    EXPECT_TRUE(folder.exists("CAL_ANS.TXT"));
}

// The suite has eight instances: four shapes, each run with seismic_sw 0 (normal case alone) and 2
// (both cases).
INSTANTIATE_TEST_SUITE_P(ImprovementShapes, ExternalStabilityChain,
                         ::testing::Values(Chain{kova::kBlockForm, 0}, Chain{kova::kBlockForm, 2},
                                           Chain{kova::kWallForm, 0}, Chain{kova::kWallForm, 2},
                                           Chain{kova::kTangentCircles, 0}, Chain{kova::kTangentCircles, 2},
                                           Chain{kova::kGridForm, 0}, Chain{kova::kGridForm, 2}),
                         [](const ::testing::TestParamInfo<Chain>& info) {
                             // The suffix depends only on whether seismic_sw is zero, so the names
                             // come out as, for example, the shape's name followed by "Normal" or
                             // by "BothCases".
                             return kova::test::improvement_shape_name(info.param.improve_type) +
                                    std::string(info.param.seismic_sw == 0 ? "Normal" : "BothCases");
                         });

}  // namespace
