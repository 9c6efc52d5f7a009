// WIRANDO run on calculation files written by the design's own writer: the print descriptions, the
// normal-case figure of a small design worked out by hand, designs of every improvement shape with every
// kind of load, and a section that cannot be scaled.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/division_drawing_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/fentola/figure_designs.h"

namespace {
using namespace figure_test;
using namespace kova::test;
using Lines = std::vector<std::string>;

const std::filesystem::path kWirando = program_path("WIRANDO");

EngineRun run(const EngineFolder& folder) {
    RunOptions options;
    options.message_pipe = true;  // boxes of every caption
    return run_engine(kWirando, folder, options);
}

// The improved body A (0, -10) 10 x 10; H.W.L. 0, L.W.L. -1, R.W.L. -0.5; the sea side sand from -4, the
// land side clay from 0 to -10; surcharges of 10 behind the wall and 5 on the seabed.
std::unique_ptr<kova::DesignData> small_design() {
    auto d = figure_design();
    d->tide_level = {0, -1, -0.5};
    rectangle(*d, 0, kova::kBlockImprovedRectangle, "BODY", 0, -10, 10, 10);
    label_in_middle(*d, 0);
    layers(*d, kova::kPassiveSide, {-4});
    layers(*d, kova::kActiveSide, {0});
    kova::SoilLayerProps& clay = d->soil_layer[kova::kActiveSide][0];
    clay.bottom = -10;
    clay.gamma = 17;
    clay.gamma_sub = 7;
    clay.clay = 1;
    clay.cohesion = 20;
    clay.cohesion_grad = 1.5;
    d->surf_load = {10, 5};
    d->seabed_load = {5, 2};
    return d;
}

TEST(WirandoRun, NormalCaseOnlyWritesOnePairAndLeavesTheSeismicFigureAlone) {
    auto d = small_design();
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    folder.put("JS_KJKZ.PZK", "old figure\r\n");
    EngineRun r = run(folder);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_TRUE(r.boxes.empty()) << r.out;
    EXPECT_TRUE(same_bytes(folder.read("DM0000JZ.PDT"), cp932_lines({"検討条件図            〈常  時〉",
                                                                     "   6   3  24   8   0   0        FIG",
                                                                     "$1                  JY_KJKZ.PZK"})));
    EXPECT_FALSE(folder.exists("DM1000JZ.PDT"));
    EXPECT_EQ(folder.read("JS_KJKZ.PZK"), "old figure\r\n");
}

// Extent 10 x 10 on straight ground: s = min(2500, 3000) / 10 = 250, X0 = 1250 + 2300 = 3550, Y0 = 1250 +
// 3250 = 4500; H(z) = 3550 - trunc((z + 10) 250), page y = 4500 - trunc(250 x); Yf = 4500, Yr = 2000.
TEST(WirandoRun, CheckConditionFigureOfASmallDesign) {
    auto d = small_design();
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    EngineRun r = run(folder);
    ASSERT_EQ(r.exit_code, 0) << r.out;

    Lines expected = {"JY_KJKZ.PZK", "46  65", "L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
                      "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3", "L  400  300  400 6200 0 3",
                      "K  325 6000  150  150   90 2", "《 検 討 条 件 図  ［常  時］》",
                      // H.W.L. at 1050 and L.W.L. at 1300, 250 apart: leaders to 4500 + 815, texts at
                      // 4500 + 595, symbols at 5315 - 110
                      "L 1050 4500 1050 5315 0 2", "K 1036 5095   70   70   90 2", "H.W.L  +0.000"};
    auto add = [&](const Lines& more) { expected.insert(expected.end(), more.begin(), more.end()); };
    add(water_level_mark(1050, 5205));
    add({"L 1300 4500 1300 5315 0 2", "K 1286 5095   70   70   90 2", "L.W.L  -1.000"});
    add(water_level_mark(1300, 5205));
    add({// sea side: the layer at -4 (2050), closed at the bottom -10 (3550), its sand between
         // (the seabed load's arrows cross the whole band above the line, so the elevation stands below
         // it, as far off: at 2050 + 14 + 70, on the row it was drawn at, 4500 + 1600 - 35)
         "L 2050 4500 2050 6100 0 2", "K 2134 6065   70   70   90 2", "  -4.000", "L 3550 4500 3550 6100 0 2",
         "K 3536 6065   70   70   90 2", " -10.000", "K 2779 5325   70   70   90 2", "γ=18.000、γ'=10.000",
         "K 2863 5325   70   70   90 2", "φ=30.0ﾟ",
         // land side: the layer at 0 (1050), its elevation below the line (+ 84; at 715 it would stand on
         // the R.W.L. label, so it slides along its line toward the wall, to 1310), closed at its bottom
         // -10, its clay between (m = 2300) at 2000 - 175
         "L 1050 2000 1050  400 0 2", "K 1134 1310   70   70   90 2", "  +0.000", "L 3550 2000 3550  400 0 2",
         "K 3536  715   70   70   90 2", " -10.000", "K 2279 1825   70   70   90 2", "γ=17.000、γ'=7.000",
         "K 2363 1825   70   70   90 2", "Ｃ=1.500･Ｚ+20.000",
         // R.W.L. -0.5: 3550 - 2375; text at 2000 - 1600 + 490, symbol 100 further
         "L 1175 2000 1175  400 0 2", "K 1161  890   70   70   90 2", "R.W.L  -0.500"});
    add(water_level_mark(1175, 990));
    add({// the body: corners (0, -10) (0, 0) (10, 0) (10, -10); letter at (5, -5) -> (2300, 3250) + 35, + 17
         "L 3550 4500 1050 4500 0 3", "L 1050 4500 1050 2000 0 3", "L 1050 2000 3550 2000 0 3",
         "L 3550 2000 3550 4500 0 3", "K 2335 3267   70   70   90 2", "A",
         // no body-top surcharge; the ground surcharge 10 sets the scale 200 / 10: a band 200 deep on the
         // ground at 0 (1050) from Yr over 1600
         "L 1050 2000  850 2000 0 2", "L  850 2000  850  400 0 2", "L 1050  400  850  400 0 2"});
    for (int y = 1920; y >= 440; y -= 80)
        expected.push_back(four_number_record("Y %4d %4d %4d %4d   35   17 1", 850, y, 1050, y));
    add({"K  836 1480   70   70   90 2", "ω =10.000kN/m\\U2",
         // the seabed surcharge 5 is 100 deep on the seabed -4 (2050), arrows hanging from Yf + 1600
         "L 2050 4500 1950 4500 0 2", "L 1950 4500 1950 6100 0 2", "L 2050 6100 1950 6100 0 2"});
    for (int y = 6020; y >= 4540; y -= 80)
        expected.push_back(four_number_record("Y %4d %4d %4d %4d   35   17 1", 1950, y, 2050, y));
    add({"K 1936 5580   70   70   90 2", "ω = 5.000kN/m\\U2"});
    EXPECT_TRUE(same_bytes(folder.read("JY_KJKZ.PZK"), cp932_lines(expected)));
}

class EveryShape : public ::testing::TestWithParam<int> {};

TEST_P(EveryShape, BothFiguresWithBodyTopStripAndSeabedLoads) {
    auto d = quay_on_every_shape(GetParam());
    other_block_types(*d, 3);
    layers(*d, kova::kPassiveSide, {-10, -15});
    layers(*d, kova::kActiveSide, {2, -5, -12});
    d->soil_layer[kova::kActiveSide][1].clay = 1;
    d->soil_layer[kova::kActiveSide][1].cohesion = 20;
    d->soil_layer[kova::kActiveSide][2].bottom = -22;
    d->top_load[0] = {0.5, 2, 10, 5};
    d->grd_arb = 1;
    d->grd_cnt = 4;
    const double gx[4] = {6, 14, 18, 60}, gy[4] = {2, 3, 3, 1};
    for (int k = 0; k < 4; ++k) d->grd_no[k] = k + 1, d->grd_x[k] = gx[k], d->grd_y[k] = gy[k];
    d->load_cnt = 1;
    d->load_strip[0] = {10, 40, 12, 6};
    d->seabed_load = {8, 4};
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    EngineRun r = run(folder);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_TRUE(r.boxes.empty()) << r.out;
    const std::string normal = folder.read("JY_KJKZ.PZK"), seismic = folder.read("JS_KJKZ.PZK");
    EXPECT_EQ(lines_of(folder.read("DM1000JZ.PDT")).back(), "$1                  JS_KJKZ.PZK");
    // the body-top load, the strip and the seabed load each carry their text
    auto count = [](const std::string& figure, const std::string& text) {
        int n = 0;
        for (const std::string& l : lines_of(figure)) n += l.rfind(text, 0) == 0;
        return n;
    };
    EXPECT_EQ(count(normal, cp932("ω =")), 3) << GetParam();
    EXPECT_EQ(count(seismic, cp932("ω'=")), 3) << GetParam();
    EXPECT_EQ(count(seismic, cp932("ω =")), 0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(ImprovementShapes, EveryShape,
                         ::testing::Values(kova::kBlockForm, kova::kWallForm, kova::kTangentCircles,
                                           kova::kGridForm));

TEST(WirandoRun, ASectionWithoutBlocksEndsWithAnErrorBeforeAnythingIsWritten) {
    auto d = figure_design();
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    EngineRun r = run(folder);
    EXPECT_EQ(r.exit_code, 1);
    ASSERT_EQ(r.boxes.size(), 1u) << r.out;
    EXPECT_EQ(r.boxes[0].caption, "error");
    EXPECT_EQ(r.boxes[0].text.rfind("JY_KJKZ.PZK：", 0), 0u) << r.boxes[0].text;
    EXPECT_FALSE(folder.exists("DM0000JZ.PDT"));
    EXPECT_FALSE(folder.exists("JY_KJKZ.PZK"));
}

}  // namespace
