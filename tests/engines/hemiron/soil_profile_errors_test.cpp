// Every fatal check of the soil profile: its box with the exact text, then exit code 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "design_record/design_items.h"
#include "engines/common/engine_block_data.h"
#include "engines/hemiron/hemiron_state.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;

struct Fault {
    const char* name;
    std::function<void()> design;  // a fixture with one fault
    const char* text;              // UTF-8
};

class SoilProfileFault : public ::testing::TestWithParam<Fault> {};

TEST_P(SoilProfileFault, ShowsItsMessageAndEndsWithExitCodeOne) {
    unsetenv("KOVA_MESSAGE_PIPE");
    GetParam().design();
    EXPECT_EQ(failure_of([&] { soil_profile_steps(); }).box(), std::string("error: ") + GetParam().text);
}

void straight(const std::function<void()>& change) {
    straight_ground_design();
    change();
}
void arbitrary(const std::function<void()>& change) {
    arbitrary_ground_design();
    change();
}

INSTANTIATE_TEST_SUITE_P(
    EveryCheck, SoilProfileFault,
    ::testing::Values(
        Fault{"LandTopsNotFalling", [] { straight([] { design.soil_layer[kSideActive][2].top = -5.0; }); },
              "(ERROR)-陸側の土層の標高が逆転しています."},
        Fault{"SeaTopsNotFalling", [] { straight([] { design.soil_layer[kSidePassive][1].top = -7.0; }); },
              "(ERROR)-海側の土層の標高が逆転しています."},
        Fault{"StripsOverlap", [] { arbitrary([] { design.load_strip[1][0] = 24.0; }); },
              "(ERROR)-上載荷重が重複しています。"},
        Fault{"SlopedGroundWithoutEmbankment",
              [] { arbitrary([] { design.emb_layer[0][1] = design.emb_layer[1][2] = 0.0; }); },
              "(ERROR)-盛土の土層が検出できません."},
        Fault{"EmbankmentTopAtTheGroundTop", [] { arbitrary([] { design.emb_layer[1][0] = 2.0; }); },
              "(ERROR)-盛土データの終了位置が地表面天端位置よりも低くなっています."},
        Fault{"EmbankmentTopsRising", [] { arbitrary([] { design.emb_layer[1][0] = 6.0; }); },
              "(ERROR)-盛土の標高が逆転しています."},
        Fault{"GroundAboveTheEmbankment", [] { arbitrary([] { design.grd_y[2] = 5.5; }); },
              "(ERROR)-盛土の開始ﾚﾍﾞﾙは、最大の地表面ﾚﾍﾞﾙより高い位置にして下さい."},
        Fault{"LevelGroundWithEmbankment",
              [] { arbitrary([] { design.grd_y[1] = design.grd_y[2] = 2.00005; }); },
              "(ERROR)-地表面形状のレベルが天端位置の場合、盛土土層は必要ありません."},
        Fault{"NegativeCohesion",
              [] { straight([] { design.soil_layer[kSideActive][2].cohesion_grad = -5.0; }); },
              "(ERROR)-粘着力Ｃが－値になりました."},
        Fault{"SeabedBelowTheLandTable",
              [] {
                  straight([] {
                      design.seabed_opt = 1;
                      design.seabed_level = -30.0;
                  });
              },
              "(ERROR)-陸側の土層内に海底面がありません."},
        Fault{"ResidualWaterBelowTheLandTable", [] { straight([] { design.tide_level[2] = -30.0; }); },
              "(ERROR)-陸側の土層内に残留水位がありません."},
        Fault{"GroundTopAboveTheLandTable",
              [] { straight([] { design.soil_layer[kSideActive][0].top = 1000.0; }); },
              "(ERROR)-陸側の土層内に地表面天端がありません."},
        Fault{"NoSeaLayer", [] { straight([] { design.layer_cnt[kSidePassive] = 0; }); },
              "(ERROR)-海側の土層内に海底面がありません."},
        // c(z) = (-12 - z) x 2 + 5 is 5 at the top -12 and 21 at the base -20, but -3 at the seabed -8
        Fault{"NegativeCohesionAtTheSeabed",
              [] {
                  straight([] {
                      design.seismic_opt[kova::kClayZoneMethod] = 2;
                      design.soil_layer[kSideActive][2].cohesion = 5.0;
                  });
              },
              "(ERROR)-海底面位置での粘着力Ｃが－値になりました."},
        // a clay row from -9 to -11 with c(z) = z + 17: 8 and 6 there, -1 at seabed - 10 = -18
        Fault{"NegativeCohesionTenMetresBelowTheSeabed",
              [] {
                  straight([] {
                      design.layer_cnt[kSideActive] = 3;
                      design.soil_layer[kSideActive][1] = clay(-9.0, 17.0, 7.0, 5.0, -1.0);
                      design.soil_layer[kSideActive][2] = sand(-11.0, 19.0, 10.0, 35.0);
                  });
              },
              "(ERROR)-海底面-10ｍ位置での粘着力Ｃが－値になりました."},
        Fault{"NoImprovedBody", [] { straight([] { design.wall_blk[0].type = kBlockEmpty; }); },
              "(ERROR)-改良体の底面が土層内にありません."},
        Fault{"ImprovedBodyAboveTheDeepestLayer",
              [] { straight([] { design.wall_blk[0].head().origin_y = -10.0; }); },
              "(ERROR)-改良体の底面が土層内にありません."},
        Fault{"NegativeLayerCount", [] { straight([] { design.layer_cnt[kSideActive] = -1; }); },
              "(ERROR)-土層数が正しくありません."},
        // 79 ground points rising by 0.01 from x 10 (the first equals the start), the start and the two
        // ends of the strip 15..25: 82 points where the profile holds 80
        Fault{"GroundProfileBeyondEightyPoints",
              [] {
                  arbitrary([] {
                      design.grd_cnt = 80;
                      for (int j = 0; j < 80; ++j)
                          design.grd_no[j] = j + 1, design.grd_x[j] = 10.0 + j,
                          design.grd_y[j] = 2.0 + 0.01 * j;
                      design.load_strip[1][2] = 0.0;
                  });
              },
              "(ERROR)-地表面形状の点数が 80 を超えます."},
        // a strip past the last point, whose last segment is vertical
        Fault{"GroundSlopeBeyondTheLastPoint",
              [] { arbitrary([] { design.grd_no[2] = 3, design.grd_x[2] = 20.0, design.grd_y[2] = 4.5; }); },
              "(ERROR)-地表面の延長線の勾配が計算できません."}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

TEST(SoilProfileChecks, OverlapIsCheckedOnlyForAnArbitraryGroundAndAgainstEveryEarlierStrip) {
    unsetenv("KOVA_MESSAGE_PIPE");
    // an unused earlier strip (0..0) still counts: a later strip that starts left of 0 overlaps it
    arbitrary_ground_design();
    for (auto& s : design.load_strip) s[0] = s[1] = s[2] = s[3] = 0.0;
    design.load_strip[2][0] = -5.0;
    design.load_strip[2][1] = 5.0;
    EXPECT_EQ(failure_of([&] { soil_profile_steps(); }).box(), "error: (ERROR)-上載荷重が重複しています。");
    // touching strips do not overlap
    arbitrary_ground_design();
    design.load_strip[1][0] = 25.0;
    soil_profile_steps();
    EXPECT_EQ(run.earth_pressure.land_row_cnt, 6);
}

}  // namespace
