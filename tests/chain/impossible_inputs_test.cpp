// Values that no design holds never run: a negative required safety factor, a negative unit weight and
// a number beyond any design quantity end every engine of a run at the line that holds them, before any
// file of the run is written, where they once ran to the end (a sliding row passing against a negative
// limit, a wall-form base lifted by a body that weighs less than nothing, a 101-digit limit printed in
// the reports and the verdict table).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kova_win/design/design_data.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"

namespace {
using namespace kova::test;

constexpr const char* kConditionsRefused = "条件設定ファイル (KOVAJKN.CAL) の内容が正しくありません。\\n（";
constexpr const char* kBlocksRefused = "初期条件設定ファイル (KOVABLK.CAL) の内容が正しくありません。\\n（";

TEST(ImpossibleInputs, EveryEngineRefusesThemAtTheirLine) {
    struct Case {
        const char* what;
        std::function<void(kova::DesignData&)> spoil;
        std::string box;
    };
    const Case cases[] = {
        {"a required sliding safety factor of -1.2e29",
         [](kova::DesignData& d) { d.safety_fs[kova::kNormalCase][kova::kFsSliding] = -1.2e29; },
         std::string(kConditionsRefused) + "13 行目）"},
        {"a required seismic pull-out safety factor just below 0",
         [](kova::DesignData& d) { d.safety_fs[kova::kSeismicCase][kova::kFsPullOut] = -1e-9; },
         std::string(kConditionsRefused) + "16 行目）"},
        {"a required sliding safety factor of 1e101",
         [](kova::DesignData& d) { d.safety_fs[kova::kNormalCase][kova::kFsSliding] = 1e101; },
         std::string(kConditionsRefused) + "13 行目）"},
        {"an allowable shear stress of 1e101",
         [](kova::DesignData& d) { d.allow_stress[kova::kAllowShear][kova::kSeismicCase] = 1e101; },
         std::string(kConditionsRefused) + "18 行目）"},
        {"a water unit weight of -1.23e29", [](kova::DesignData& d) { d.water_gamma = -1.23e29; },
         std::string(kConditionsRefused) + "10 行目）"},
        // The improved rectangle of slot 0: its unit weights on the tenth line of the block file.
        {"an improved body of submerged unit weight -2",
         [](kova::DesignData& d) { d.wall_blk[0].vtx.unit_weight[kova::kSubmergedUnitWeight] = -2; },
         std::string(kBlocksRefused) + "10 行目）"},
    };
    for (const Case& c : cases) {
        auto d = layered_quay("impossible", kova::kWallForm, 2);
        c.spoil(*d);
        EngineFolder folder;
        write_calc_files(*d, folder.path());
        for (const std::string& engine : run_order()) {
            SCOPED_TRACE(std::string(c.what) + " / " + engine);
            EngineRun e = run_engine(program_path(engine), folder, {});
            EXPECT_EQ(e.exit_code, 1);
            ASSERT_EQ(e.boxes.size(), 1u) << e.err;
            EXPECT_EQ(e.boxes[0].caption, "error");
            EXPECT_EQ(e.boxes[0].text, c.box);
            EXPECT_FALSE(folder.exists("CAL_ANS.DAT"));
            EXPECT_FALSE(folder.exists("CAL_ANZ.DAT"));
        }
    }
}

// An embankment layer's unit weights are limited, under water as in air, only for the layers in use: a
// negative one of a layer beyond the count is never read into a calculation, and the run goes on.
TEST(ImpossibleInputs, OnlyTheEmbankmentLayersInUseAreLimitedUnderWaterAsInAir) {
    struct Case {
        const char* what;
        int layers_in_use;
        std::string box;  // empty: every engine runs to its end
    };
    const Case cases[] = {
        {"layer 2 under water, in use", 2, std::string(kConditionsRefused) + "83 行目）"},
        {"layer 2 under water, one layer in use", 1, ""},
    };
    for (const Case& c : cases) {
        auto d = layered_quay("embankment", kova::kWallForm, 2);
        ground_by_points(*d);
        d->emb_cnt = c.layers_in_use;
        d->emb_layer[1][kova::kEmbGammaSub] = -8;
        EngineFolder folder;
        write_calc_files(*d, folder.path());
        for (const std::string& engine : run_order()) {
            SCOPED_TRACE(std::string(c.what) + " / " + engine);
            EngineRun e = run_engine(program_path(engine), folder, {});
            if (c.box.empty()) {
                EXPECT_EQ(e.exit_code, 0) << e.err;
                EXPECT_TRUE(e.boxes.empty());
                continue;
            }
            EXPECT_EQ(e.exit_code, 1);
            ASSERT_EQ(e.boxes.size(), 1u) << e.err;
            EXPECT_EQ(e.boxes[0].text, c.box);
        }
    }
}

}  // namespace
