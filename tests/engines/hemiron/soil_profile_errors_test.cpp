// Every fatal check of the soil profile: its box with the exact text, then exit code 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "design_record/design_items.h"
#include "engines/hemiron/hemiron_state.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;

// One case of the table. The name becomes the generated test's suffix. The factory builds a fresh
// design for each run, so no change leaks between cases. The text lacks the "error: " prefix that
// box() includes.
struct Fault {
    const char* name;
    std::function<std::unique_ptr<DesignData>()> design;  // a fixture with one fault
    const char* text;                                     // UTF-8
};

class SoilProfileFault : public HemironTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(SoilProfileFault, ShowsItsMessageAndEndsWithExitCodeOne) {
    // Cleared so that a KOVA_MESSAGE_PIPE inherited from the environment does not affect how the
    // failure is shown.
    unsetenv("KOVA_MESSAGE_PIPE");
    start_run(*GetParam().design());
    // start_run has already loaded the faulty design; failure_of runs the profile steps and
    // records the failure they raise.
    EXPECT_EQ(failure_of([&] { soil_profile_steps(); }).box(), std::string("error: ") + GetParam().text);
}

// straight and arbitrary copy a fixture design and apply one change to it. arbitrary starts from
// the design with a ground line, an embankment and load strips.
std::unique_ptr<DesignData> straight(const std::function<void(DesignData&)>& change) {
    auto d = straight_ground();
    change(*d);
    return d;
}
std::unique_ptr<DesignData> arbitrary(const std::function<void(DesignData&)>& change) {
    auto d = arbitrary_ground();
    change(*d);
    return d;
}

// The names must be unique identifiers, because they name the generated cases.
INSTANTIATE_TEST_SUITE_P(
    EveryCheck, SoilProfileFault,
    ::testing::Values(
        Fault{"LandTopsNotFalling",
              [] { return straight([](DesignData& d) { d.soil_layer[kova::kActiveSide][2].top = -5.0; }); },
              "(ERROR)-陸側の土層の標高が逆転しています."},
        Fault{"SeaTopsNotFalling",
              [] { return straight([](DesignData& d) { d.soil_layer[kova::kPassiveSide][1].top = -7.0; }); },
              "(ERROR)-海側の土層の標高が逆転しています."},
        Fault{"StripsOverlap",
              [] { return arbitrary([](DesignData& d) { d.load_strip[1][kLoadXmin] = 24.0; }); },
              "(ERROR)-上載荷重が重複しています。"},
        Fault{"SlopedGroundWithoutEmbankment",
              [] {
                  // With row 0's wet weight and row 1's submerged weight at zero, the embankment
                  // is not found.
                  return arbitrary(
                      [](DesignData& d) { d.emb_layer[0][kEmbGamma] = d.emb_layer[1][kEmbGammaSub] = 0.0; });
              },
              "(ERROR)-盛土の土層が検出できません."},
        Fault{"EmbankmentTopAtTheGroundTop",
              [] { return arbitrary([](DesignData& d) { d.emb_layer[1][kEmbTop] = 2.0; }); },
              "(ERROR)-盛土データの終了位置が地表面天端位置よりも低くなっています."},
        Fault{"EmbankmentTopsRising",
              [] { return arbitrary([](DesignData& d) { d.emb_layer[1][kEmbTop] = 6.0; }); },
              "(ERROR)-盛土の標高が逆転しています."},
        Fault{"GroundAboveTheEmbankment", [] { return arbitrary([](DesignData& d) { d.grd_y[2] = 5.5; }); },
              "(ERROR)-盛土の開始ﾚﾍﾞﾙは、最大の地表面ﾚﾍﾞﾙより高い位置にして下さい."},
        Fault{"LevelGroundWithEmbankment",
              [] { return arbitrary([](DesignData& d) { d.grd_y[1] = d.grd_y[2] = 2.00005; }); },
              "(ERROR)-地表面形状のレベルが天端位置の場合、盛土土層は必要ありません."},
        Fault{"NegativeCohesion",
              [] {
                  // The clay's cohesion is 20 at its top, -12, so a gradient of -5 takes it to 20
                  // - 5 x 8 = -20 at the base, -20.
                  return straight(
                      [](DesignData& d) { d.soil_layer[kova::kActiveSide][2].cohesion_grad = -5.0; });
              },
              "(ERROR)-粘着力Ｃが－値になりました."},
        Fault{"SeabedBelowTheLandTable",
              [] {
                  return straight([](DesignData& d) {
                      // Option 1 sets the seabed level directly; -30 lies below the land base at
                      // -20.
                      d.seabed_opt = 1;
                      d.seabed_level = -30.0;
                  });
              },
              "(ERROR)-陸側の土層内に海底面がありません."},
        Fault{"ResidualWaterBelowTheLandTable",
              [] { return straight([](DesignData& d) { d.tide_level[kRwl] = -30.0; }); },
              "(ERROR)-陸側の土層内に残留水位がありません."},
        Fault{"GroundTopAboveTheLandTable",
              [] { return straight([](DesignData& d) { d.soil_layer[kova::kActiveSide][0].top = 1000.0; }); },
              "(ERROR)-陸側の土層内に地表面天端がありません."},
        Fault{"NoSeaLayer",
              [] { return straight([](DesignData& d) { d.action_pt[kova::kPassiveSide].count = 1; }); },
              "(ERROR)-海側の土層内に海底面がありません."},
        // c(z) = (-12 - z) x 2 + 5 is 5 at the top -12 and 21 at the base -20, but -3 at the seabed -8
        Fault{"NegativeCohesionAtTheSeabed",
              [] {
                  return straight([](DesignData& d) {
                      // ClayZoneMethod 2 also evaluates the cohesion at the seabed. The top value
                      // 5 keeps the layer itself positive down to its base.
                      d.seismic_opt[kova::kClayZoneMethod] = 2;
                      d.soil_layer[kova::kActiveSide][2].cohesion = 5.0;
                  });
              },
              "(ERROR)-海底面位置での粘着力Ｃが－値になりました."},
        // a clay row from -9 to -11 with c(z) = z + 17: 8 and 6 there, -1 at seabed - 10 = -18
        Fault{"NegativeCohesionTenMetresBelowTheSeabed",
              [] {
                  return straight([](DesignData& d) {
                      // The sand row from -11 keeps the tops falling, so only the cohesion at -18
                      // fails.
                      d.soil_layer[kova::kActiveSide][1] = clay_layer(-9.0, 17.0, 7.0, 5.0, -1.0);
                      d.soil_layer[kova::kActiveSide][2] = sand_layer(-11.0, 19.0, 10.0, 35.0);
                  });
              },
              "(ERROR)-海底面-10ｍ位置での粘着力Ｃが－値になりました."},
        Fault{"NoImprovedBody",
              [] { return straight([](DesignData& d) { d.wall_blk[0].type = kova::kBlockEmpty; }); },
              "(ERROR)-改良体の底面が土層内にありません."},
        Fault{"ImprovedBodyAboveTheDeepestLayer",
              [] { return straight([](DesignData& d) { d.wall_blk[0].vtx.origin_y = -10.0; }); },
              "(ERROR)-改良体の底面が土層内にありません."},
        Fault{"NegativeLayerCount",
              [] { return straight([](DesignData& d) { d.action_pt[kova::kActiveSide].count = 0; }); },
              "(ERROR)-土層数が正しくありません."},
        // 79 ground points rising by 0.01 from x 10 (the first equals the start), the start and the two
        // ends of the strip 15..25: 82 points where the profile holds 80
        Fault{"GroundProfileBeyondEightyPoints",
              [] {
                  return arbitrary([](DesignData& d) {
                      // Fills all 80 input slots, at x 10 to 89 with y from 2.00 to 2.79.
                      d.grd_cnt = 80;
                      for (int j = 0; j < 80; ++j)
                          d.grd_no[j] = j + 1, d.grd_x[j] = 10.0 + j, d.grd_y[j] = 2.0 + 0.01 * j;
                      d.load_strip[1][kLoadNormal] = 0.0;
                  });
              },
              "(ERROR)-地表面形状の点数が 80 を超えます."},
        // a strip past the last point, whose last segment is vertical
        Fault{"GroundSlopeBeyondTheLastPoint",
              [] {
                  return arbitrary(
                      [](DesignData& d) { d.grd_no[2] = 3, d.grd_x[2] = 20.0, d.grd_y[2] = 4.5; });
              },
              "(ERROR)-地表面の延長線の勾配が計算できません."}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

class SoilProfileChecks : public HemironTest {};

// Covers two overlap details outside the table: unused earlier strips are still compared, and a
// strip may start exactly where another ends.
TEST_F(SoilProfileChecks, OverlapIsCheckedOnlyForAnArbitraryGroundAndAgainstEveryEarlierStrip) {
    unsetenv("KOVA_MESSAGE_PIPE");
    // an unused earlier strip (0..0) still counts: a later strip that starts left of 0 overlaps it
    auto d = arbitrary_ground();
    // Every strip becomes 0..0 with zero loads, and then strip 2 alone is given -5..5.
    for (auto& strip : d->load_strip) strip = {0.0, 0.0, 0.0, 0.0};
    d->load_strip[2][kLoadXmin] = -5.0;
    d->load_strip[2][kLoadXmax] = 5.0;
    start_run(*d);
    EXPECT_EQ(failure_of([&] { soil_profile_steps(); }).box(), "error: (ERROR)-上載荷重が重複しています。");
    // touching strips do not overlap
    d = arbitrary_ground();
    // Strip 1 now starts at 25, the end of strip 0. The profile then completes with its 6 land
    // rows.
    d->load_strip[1][kLoadXmin] = 25.0;
    start_run(*d);
    soil_profile_steps();
    EXPECT_EQ(run.earth_pressure.land_row_cnt, 6);
}

}  // namespace
