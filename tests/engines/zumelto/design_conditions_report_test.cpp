// The design-condition report: a whole file worked out by hand for a wall-form design with both cases,
// and the template sequences that the shape, the seismic case and the surcharges choose.
#include "engines/zumelto/design_conditions_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engines/zumelto/zumelto_test_kit.h"

using namespace kova::engine;

namespace {
using namespace zumelto_test;
using namespace kova::test;

// Each value is written as a two-digit item number followed by the value right-aligned with three
// decimals, under the template line its group selects; only the bearing layer's N value is written
// without decimals, as "02        25".
TEST(DesignConditionsReport, WallFormWithBothCasesAndEverySurchargeGroup) {
    ReportFolder f;
    design.tide_level[kHwl] = 1.5;
    design.tide_level[kLwl] = 0.0;
    design.tide_level[kRwl] = 0.5;
    design.water_gamma = 10.1;
    design.seismic_sw = 2;
    design.seismic_opt[kova::kSeismicCoefMode] = kova::kSeismicCoefFromFactors;
    // Of the six values, the first becomes item 03 and the third becomes item 07, and the three
    // pairs become items 00/04, 01/05 and 02/06; the second value, 0.225, does not appear on the
    // page.
    design.seismic_coef = {0.18, 0.225, 0.2, {0.15, 0.15}, {1.2, 1.0}, {1.0, 1.2}};
    design.improve_type = kova::kWallForm;
    // The wall form's table interleaves the two cases column by column: column 0 gives 1.2 then
    // 1.0 as items 00 and 01, and column 2 gives 3.0 then 2.0 as items 04 and 05, for eight items
    // in all.
    const double fs[2][4] = {{1.2, 1.2, 3.0, 1.2}, {1.0, 1.1, 2.0, 1.0}};
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 4; ++k) design.safety_fs[c][k] = fs[c][k];
    // These become items 08 to 11 under SJKN_052, compressive before shear and normal before
    // seismic in each.
    design.allow_stress[kAllowCompressive][kNormalCase] = 1000;
    design.allow_stress[kAllowCompressive][kSeismicCase] = 1500;
    design.allow_stress[kAllowShear][kNormalCase] = 200;
    design.allow_stress[kAllowShear][kSeismicCase] = 300;
    design.allow_stress[kDesignStrength][kNormalCase] = 2400;  // not on the wall form's page
    // A listed entry's four values become items 00 to 03 under its own SJKN_061 line, all
    // following a single SJKN_060 heading.
    design.top_load[0] = {0, 4.5, 10, 5};
    design.top_load[1] = {4.5, 8, 0, 0};  // a width without a load is not listed
    design.grd_arb = 1;
    design.load_strip[0] = {10, 15, 10, 5};
    // Strip 1 stays empty and is skipped, while strip 2 is listed because one of its loads, -2.5,
    // is not zero; the strips take SJKN_080 because a body-top group comes before them.
    design.load_strip[2] = {20, 30, 0, -2.5};
    design.surf_load[kNormalCase] = design.surf_load[kSeismicCase] =
        7;  // the strips take its place on an arbitrary ground
    // The seabed pair follows under SJKN_073 and SJKN_071, with normal 2.000 before seismic 0.000.
    design.seabed_load[kNormalCase] = 2;
    design.layer_cnt[kActiveSide] = 2;
    // A cohesive layer takes SJKN_021 with five values and a sandy one takes SJKN_022 with four;
    // the top level keeps its sign, so 3.0 is written as "+3.000".
    design.soil_layer[kActiveSide][0] = clay(3.0, 18, 10, 20, 1.5);
    design.soil_layer[kActiveSide][1] = sand(-5.25, 19, 10.5, 35);
    // With no passive layers, only the SJKN_030 heading is written.
    design.layer_cnt[kPassiveSide] = 0;
    design.bear_layer.bear_type = 0;
    design.bear_layer.gamma = 10;
    design.bear_layer.beta = 0.5;
    design.bear_layer.n_value = 25;
    design.bear_layer.phi = 35;
    design.bear_layer.nr = 42;
    design.bear_layer.nq = 33;

    write_design_conditions_pdt();

    const std::vector<std::string> expected = {
        "設計条件",         kHeader,
        "$1  SJKN_000.PFM", "00     1.500",
        "01     0.000",     "02     0.500",
        "03    10.100",     "$0  SJKN_011.PFM",
        "00     0.150",     "01     1.200",
        "02     1.000",     "03     0.180",
        "04     0.150",     "05     1.000",
        "06     1.200",     "07     0.200",
        "$0  SJKN_051.PFM", "00     1.200",
        "01     1.000",     "02     1.200",
        "03     1.100",     "04     3.000",
        "05     2.000",     "06     1.200",
        "07     1.000",     "$0  SJKN_052.PFM",
        "08  1000.000",     "09  1500.000",
        "10   200.000",     "11   300.000",
        "$0  SJKN_060.PFM", "$0  SJKN_061.PFM",
        "00     0.000",     "01     4.500",
        "02    10.000",     "03     5.000",
        "$0  SJKN_080.PFM", "$0  SJKN_061.PFM",
        "00    10.000",     "01    15.000",
        "02    10.000",     "03     5.000",
        "$0  SJKN_061.PFM", "00    20.000",
        "01    30.000",     "02     0.000",
        "03    -2.500",     "$0  SJKN_073.PFM",
        "$0  SJKN_071.PFM", "00     2.000",
        "01     0.000",     "$0  SJKN_020.PFM",
        "$0  SJKN_021.PFM", "00    +3.000",
        "01    18.000",     "02    10.000",
        "03    20.000",     "04     1.500",
        "$0  SJKN_022.PFM", "00    -5.250",
        "01    19.000",     "02    10.500",
        "03    35.000",     "$0  SJKN_030.PFM",
        "$0  SJKN_040.PFM", "00    10.000",
        "01     0.500",     "02        25",
        "03    35.000",     "04    42.000",
        "05    33.000",
    };
    // The output is compared byte for byte after conversion to code page 932, so line ends and
    // padding must match exactly.
    EXPECT_TRUE(same_bytes(f.read("DM0000JK.PDT"), cp932_lines(expected)));
}

// One case of the template sequence: a test name, the changes it makes to the shared design, and
// the template numbers it expects.
struct Sequence {
    const char* name;
    std::function<void()> design;
    std::vector<std::string> templates;  // after "$1  SJKN_000.PFM", without the layer and bearing groups
};

class DesignConditionsSequence : public ::testing::TestWithParam<Sequence> {};

// Only the directive lines are compared, so the values under each template are not checked here.
TEST_P(DesignConditionsSequence, TemplatesFollowTheDesign) {
    ReportFolder f;
    GetParam().design();
    write_design_conditions_pdt();
    std::vector<std::string> expected = {"$1  SJKN_000.PFM"};
    for (const std::string& t : GetParam().templates) expected.push_back("$0  SJKN_" + t + ".PFM");
    // No case sets layers or the bearing layer, so every sequence ends with the same three
    // headings.
    for (const char* t : {"020", "030", "040"}) expected.push_back(std::string("$0  SJKN_") + t + ".PFM");
    EXPECT_EQ(directives(f.read("DM0000JK.PDT")), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, DesignConditionsSequence,
    ::testing::Values(
        // The normal case alone: the safety factors follow the water levels directly.
        Sequence{"NormalCaseBlockForm", [] {}, {"050", "052"}},
        Sequence{"DirectSeismicTangentCircles",
                 [] {
                     // Direct seismic input adds SJKN_010, and tangent circles take SJKN_053 where
                     // the other shapes take SJKN_052.
                     design.seismic_sw = 2;
                     design.improve_type = kova::kTangentCircles;
                 },
                 {"010", "050", "053"}},
        Sequence{"GridWithASeabedLoadAlone",
                 [] {
                     // A seabed load with no surface load gives SJKN_073 before SJKN_071.
                     design.improve_type = kova::kGridForm;
                     design.seabed_load[kSeismicCase] = 1.5;
                 },
                 {"050", "052", "073", "071"}},
        // The fourth body-top entry is listed too.
        Sequence{"StraightGroundAfterABodyTopLoad",
                 [] {
                     // After a body-top group, the straight-ground surcharges take SJKN_070;
                     // without one, as in the next case, they take SJKN_072.
                     design.top_load[3][kLoadSeismic] = 4;
                     design.surf_load[kNormalCase] = 10;
                 },
                 {"050", "052", "060", "061", "070", "071"}},
        Sequence{
            "StraightGroundAlone", [] { design.surf_load[kSeismicCase] = 10; }, {"050", "052", "072", "071"}},
        Sequence{"StripsWithoutBodyTopLoad",
                 [] {
                     // With no body-top group before them, the strips' heading is SJKN_081 rather
                     // than SJKN_080.
                     design.grd_arb = 1;
                     design.load_strip[4][kLoadNormal] = 3;
                     design.top_load[0][kLoadXmin] = 5;  // no load, so no body-top group
                 },
                 {"050", "052", "081", "061"}}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

// Bearing type 1 selects SJKN_042 with 16, 30 and 2.5 as items 00 to 02, in place of the sandy
// layer's SJKN_040.
TEST(DesignConditionsReport, DirectSeismicTangentCirclesAndCohesiveBearingLayer) {
    ReportFolder f;
    design.seismic_sw = 2;
    design.seismic_coef.design_ep = 0.12;
    design.seismic_coef.design_inertia = 0.15;
    design.seismic_coef.regional[kForEarthPressure] = 0.2;  // factors are not shown with direct input
    design.improve_type = kova::kTangentCircles;
    design.allow_stress[kAllowCompressive][kNormalCase] = 1000;
    design.allow_stress[kDesignStrength][kNormalCase] = 2400;
    // Tangent circles list only the design-strength pair, as items 08 and 09; the compressive 1000
    // set above is not shown.
    design.allow_stress[kDesignStrength][kSeismicCase] = 3600;
    design.bear_layer.bear_type = 1;
    design.bear_layer.gamma = 16;
    design.bear_layer.co = 30;
    design.bear_layer.k_grad = 2.5;
    design.layer_cnt[kActiveSide] = -1;  // no action points at all

    write_design_conditions_pdt();

    const std::vector<std::string> lines = lines_of(f.read("DM0000JK.PDT"));
    // The first seven lines are the title, the header, SJKN_000 and its four water items, so the
    // comparison starts at the seismic group.
    const std::vector<std::string> tail(lines.begin() + 7, lines.end());
    const std::vector<std::string> expected = {
        // the kit's safety factors, sliding, overturning, bearing: normal, seismic
        "$0  SJKN_010.PFM", "00     0.120", "01     0.150", "$0  SJKN_050.PFM", "00     1.200",
        "01     1.000",     "02     1.200", "03     1.100", "04     2.500",     "05     1.500",
        "$0  SJKN_053.PFM", "08  2400.000", "09  3600.000", "$0  SJKN_020.PFM", "$0  SJKN_030.PFM",
        "$0  SJKN_042.PFM", "00    16.000", "01    30.000", "02     2.500",
    };
    EXPECT_EQ(tail, expected);
}

}  // namespace
