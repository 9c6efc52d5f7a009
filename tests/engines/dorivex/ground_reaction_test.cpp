#include "engines/dorivex/ground_reaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/common/resultants_stage3.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;
using kova::kNormalCase;
using kova::kSeismicCase;

namespace {
using kova::test::cp932_lines;
using kova::test::same_bytes;
using kova::test::written;

// V = 1000 kN/m acting at x = arm from the toe of a base of width B.
GroundReactionInput block_at(double B, double arm) {
    GroundReactionInput in;
    in.width = B;
    in.dims.B = B;
    in.r.eff_weight = in.r.eff_weight_body = 1000.0;
    in.r.eff_weight_moment = 1000.0 * arm;
    return in;
}

TEST(GroundReaction, BlockDistributionByEccentricity) {
    // Resultant in the middle and beyond it towards the heel, up to the heel itself: uniform V / B.
    for (double arm : {5.0, 6.0, 10.0}) {
        GroundReactionResult g = compute_ground_reaction_values(block_at(10, arm), BodyForm::block);
        EXPECT_EQ(g.distribution, Distribution::uniform);
        EXPECT_DOUBLE_EQ(g.q1, 100.0);
        EXPECT_DOUBLE_EQ(g.q2, 100.0);
        EXPECT_DOUBLE_EQ(g.reaction_width, 10.0);
    }
    // e = B / 6 exactly is still a trapezoid: B = 12, x = 4, e = 2; q = 1000 / 12 x (1 +- 1).
    GroundReactionResult g = compute_ground_reaction_values(block_at(12, 4), BodyForm::block);
    EXPECT_EQ(g.distribution, Distribution::trapezoid);
    EXPECT_DOUBLE_EQ(g.q1, 166.667);
    EXPECT_DOUBLE_EQ(g.q2, 0.0);
    // Beyond it a triangle over 3x: x = 3, q1 = 2000 / 9.
    g = compute_ground_reaction_values(block_at(12, 3), BodyForm::block);
    EXPECT_EQ(g.distribution, Distribution::triangle);
    EXPECT_DOUBLE_EQ(g.q1, 222.222);
    EXPECT_DOUBLE_EQ(g.q2, 0.0);
    EXPECT_DOUBLE_EQ(g.reaction_width, 9.0);
    EXPECT_EQ(g.bearing, BaseBearing::bears);
}

// A resultant at or behind the toe, beyond the heel, or a vertical force that lifts the base: no
// distribution, whose pressures and width are not computed, and the report says why in place of one.
TEST(GroundReaction, ABaseThatDoesNotBearHasNoDistribution) {
    struct Case {
        double V, arm;
        BaseBearing bearing;
        const char* section;  // the distribution section of the report
    };
    const Case cases[] = {
        {1000, -1, BaseBearing::behind_toe, "$0  JJ_HAN06.PFM\n00    -1.000"},
        {1000, 0, BaseBearing::behind_toe, "$0  JJ_HAN06.PFM\n00     0.000"},
        {1000, 10.001, BaseBearing::behind_heel, "$0  JJ_HAN08.PFM\n00    10.001\n01  10.000"},
        {1000, 40, BaseBearing::behind_heel, "$0  JJ_HAN08.PFM\n00    40.000\n01  10.000"},
        {-500, 2, BaseBearing::lifted, "$0  JJ_HAN07.PFM\n00   -500.000\n01  ΣＶ"},  // x = 2 under V < 0
        {-500, -2, BaseBearing::lifted,
         "$0  JJ_HAN07.PFM\n00   -500.000\n01  ΣＶ"},  // x = -2: lifted all the same
        {0, 0, BaseBearing::lifted, "$0  JJ_HAN07.PFM\n00      0.000\n01  ΣＶ"},  // no position at all
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.V << " at " << k.arm);
        GroundReactionInput in = block_at(10, k.arm);
        in.r.eff_weight = k.V;
        in.r.eff_weight_moment = k.V * k.arm;
        GroundReactionResult g = compute_ground_reaction_values(in, BodyForm::block);
        EXPECT_EQ(g.bearing, k.bearing);
        EXPECT_EQ(g.distribution, Distribution::none);
        EXPECT_EQ(g.q1, kResultNotComputed);
        EXPECT_EQ(g.q2, kResultNotComputed);
        EXPECT_EQ(g.reaction_width, 0.0);
        std::string text =
            written([&](std::FILE* f) { write_ground_reaction_report(f, in, g, BodyForm::block); });
        std::vector<std::string> section;
        for (std::string rest = k.section;;) {
            std::size_t at = rest.find('\n');
            section.push_back(rest.substr(0, at));
            if (at == std::string::npos) break;
            rest.erase(0, at + 1);
        }
        EXPECT_NE(text.find(cp932_lines(section)), std::string::npos) << text;
        // A base that lifts has no resultant position, whatever its moments.
        if (k.bearing == BaseBearing::lifted) {
            EXPECT_FALSE(g.x_known);
            EXPECT_NE(text.find(cp932_lines({"11        ―", "12  10.000", "13        ―", "14        ―"})),
                      std::string::npos);
        }
    }
}

TEST(GroundReaction, VerticalForceTermsAndTheirOptions) {
    GroundReactionInput in = block_at(10, 0);
    in.r.active_v = 100;
    in.r.adhesion_active = 20;
    in.r.adhesion_passive = -10;
    in.r.passive_v = 40;
    in.r.other_v = 50;
    in.r.eff_weight_moment = 6000.0;
    in.r.active_h_moment = 600.0;  // Mr - Mo = 5400 over V = 1200: x = 4.5
    GroundReactionResult g = compute_ground_reaction_values(in, BodyForm::block);
    EXPECT_DOUBLE_EQ(g.V, 1200.0);
    EXPECT_DOUBLE_EQ(g.x, 4.5);
    EXPECT_DOUBLE_EQ(g.e, 0.5);
    in.passive_vertical_option = 1;
    EXPECT_DOUBLE_EQ(compute_ground_reaction_values(in, BodyForm::block).V, 1160.0);

    in.r.eff_weight = 0.0;  // nothing vertical: the base does not bear
    in.r.active_v = in.r.adhesion_active = in.r.adhesion_passive = in.r.other_v = 0.0;
    EXPECT_EQ(compute_ground_reaction_values(in, BodyForm::block).bearing, BaseBearing::lifted);
}

// x and e follow from Mr, Mo and ΣV as the page prints them and as the lift was judged, each to 0.001, so
// that the printed formula gives its result: a sum of 0.0006 is printed and taken as 0.001. A number after
// a minus sign of the formula, Mo or x, is printed in brackets when negative, never as "－-", and only
// there: Mo on its own line (and x as the result) stands as it is.
TEST(GroundReaction, ThePositionFollowsThePrintedNumbersAndReadsRight) {
    struct Case {
        const char* what;
        int load_case;
        double V, Mr, Mo;
        std::vector<std::string> lines;  // the value lines of Mr to e
    };
    const Case cases[] = {
        {"a sum printed 0.001, the resultant far behind the toe",
         kNormalCase,
         0.0006,
         6647.672,
         20128.507,
         {"07    6647.672", "08   20128.507", "06   20128.507", "09       0.001", "11  -13480835.000",
          "12  14.000", "13  （-13480835.000）", "14  13480842.000"}},
        {"a sum printed 0.001, moments of four decimals",
         kNormalCase,
         0.0006,
         8239.8664,
         8239.8626,
         {"07    8239.866", "08    8239.863", "06    8239.863", "09       0.001", "11     3.000",
          "12  14.000", "13     3.000", "14     4.000"}},
        {"Mo below 0, seismic numbering",
         kSeismicCase,
         100,
         1000,
         -200,
         {"08    1000.000", "09    -200.000", "06  （-200.000）", "10     100.000", "12    12.000",
          "13  14.000", "14    12.000", "15    -5.000"}},
        {"x below 0 from moments",
         kNormalCase,
         100,
         100,
         300,
         {"07     100.000", "08     300.000", "06     300.000", "09     100.000", "11    -2.000",
          "12  14.000", "13  （-2.000）", "14     9.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroundReactionInput in = block_at(14, 0);
        in.load_case = c.load_case;
        in.r.eff_weight = in.r.eff_weight_body = c.V;
        in.r.eff_weight_moment = c.Mr;
        in.r.active_h_moment = c.Mo;
        const GroundReactionResult g = compute_ground_reaction_values(in, BodyForm::block);
        const std::string text =
            written([&](std::FILE* f) { write_ground_reaction_report(f, in, g, BodyForm::block); });
        EXPECT_NE(text.find(cp932_lines(c.lines)), std::string::npos) << text;
    }
}

TEST(GroundReaction, WallTriangleOverTheLongWallsShare) {
    GroundReactionInput in;
    in.load_case = 1;
    in.width = 10;
    in.dims.B = 10;
    in.dims.Ll = 6;
    in.dims.Ls = 4;
    in.r.eff_weight = 1000;
    in.r.eff_weight_body = 800;
    in.r.eff_weight_unimproved = 200;
    in.r.eff_weight_moment = 2500;
    in.r.active_h_moment = 500;
    // x = 2000 / (800 + 200) = 2; e = 3 > 1.667; alpha = 0.6; q1 = 2 x 800 / (3 x 2 x 0.6) = 444.444
    GroundReactionResult g = compute_ground_reaction_values(in, BodyForm::wall);
    EXPECT_DOUBLE_EQ(g.alpha, 0.6);
    EXPECT_DOUBLE_EQ(g.q1, 444.444);
    std::string text = written([&](std::FILE* f) { write_ground_reaction_report(f, in, g, BodyForm::wall); });
    EXPECT_TRUE(same_bytes(
        text,
        cp932_lines({
            "$1  JS_HAN11.PFM", "$0  JS_HAN12.PFM", "00    800.000",  "01     0.000",     "02     0.000",
            "03     0.000",     "04     0.000",     "17     0.000",   "05    800.000",    "08    2500.000",
            "09     500.000",   "06     500.000",   "10     800.000", "11     200.000",   "12     2.000",
            "13  10.000",       "14     2.000",     "15     3.000",   "$0  JS_HAN14.PFM", "16  10.000",
            "17     1.667",     "00    800.000",    "02    2.000",    "03     0.600",     "04   444.444",
            "05     6.000",
        })));

    // Without short walls the base is solid: x from V' + [2] = 1000, pressures of V' over B.
    in.dims.Ls = 0;
    in.r.eff_weight_moment = 5500;  // x = 5: uniform 800 / 10
    g = compute_ground_reaction_values(in, BodyForm::wall);
    EXPECT_DOUBLE_EQ(g.alpha, 1.0);
    EXPECT_DOUBLE_EQ(g.q1, 80.0);
}

// Grid: Bb = B = 10, short walls Ls = 4 with the opening Bs = 4 from Bl1 = 3, long walls Ll = 6.
// A = (100 - 16) / 10 = 8.4; S = (500 - 16 x 5) / 10 = 42; c0 = 5, g = 5;
// I = (10000 / 12 - (4 x 64 / 12 + 0)) / 10 = 81.2; k = 81.2 / (8.4 x 5) = 1.933.
GroundReactionInput grid_at(double arm) {
    GroundReactionInput in;
    in.load_case = 1;
    in.width = 10;
    in.dims.B = 10;
    in.dims.Ls = 4;
    in.dims.Ll = 6;
    in.dims.Bs = 4;
    in.dims.Bl1 = 3;
    in.dims.Bl2 = 3;
    in.r.eff_weight_body = 1000;
    in.r.eff_weight_moment = 1000 * arm;
    return in;
}

TEST(GroundReaction, GridInsideTheCoreUsesTheSectionOfTheGrid) {
    GroundReactionInput in = grid_at(4);  // e = 1 = e' < k
    GroundReactionResult g = compute_ground_reaction_values(in, BodyForm::grid);
    EXPECT_EQ(g.distribution, Distribution::grid_core);
    // q = 1000 / 8.4 +- 1000 x 1 / 81.2 x 5 = 119.048 +- 61.576
    EXPECT_DOUBLE_EQ(g.q1, 180.624);
    EXPECT_DOUBLE_EQ(g.q2, 57.471);
    std::string text = written([&](std::FILE* f) { write_ground_reaction_report(f, in, g, BodyForm::grid); });
    EXPECT_TRUE(same_bytes(
        text,
        cp932_lines({
            "$1  JY_HAN21.PFM", "$0  JY_HAN22.PFM", "00   1000.000",  "01     0.000",   "02     0.000",
            "03     0.000",     "04     0.000",     "17     0.000",   "05   1000.000",  "07    4000.000",
            "08       0.000",   "06       0.000",   "09    1000.000", "10       0.000", "11     4.000",
            "12  10.000",       "13     4.000",     "14     1.000",   "15  ＜",         "16     1.933",
            "18     5.000",     "19     1.000",     "20     8.400",   "21      81.200", "$0  JY_HAN23.PFM",
            "00   1000.000",    "02    8.400",      "04     1.000",   "05     81.200",  "06   10.000",
            "07    5.000",      "08   180.624",     "09    57.471",
        })));
}

TEST(GroundReaction, GridOutsideTheCoreFindsTheCompressedWidth) {
    // x = 2, e' = 3 >= k. The bisection ends at X = 6.8726 (X_new 6.873); S' = S_X / 10 = 20.617,
    // q1 = 1000 x 6.873 / 20.617 = 333.366. First step by hand: X = 5, S_X = 125 - 8 = 117,
    // I_X = 416.667 - 10.667 = 406, d = 3.470, X_new = 3.470 - 3 + 5 = 5.470.
    GroundReactionInput in = grid_at(2);
    GroundReactionResult g = compute_ground_reaction_values(in, BodyForm::grid);
    EXPECT_EQ(g.distribution, Distribution::grid_compressed);
    EXPECT_DOUBLE_EQ(g.X, 6.873);
    EXPECT_DOUBLE_EQ(g.S_prime, 20.617);
    EXPECT_DOUBLE_EQ(g.q1, 333.366);
    EXPECT_DOUBLE_EQ(g.q2, 0.0);
    EXPECT_DOUBLE_EQ(g.reaction_width, 6.873);
    std::string text = written([&](std::FILE* f) { write_ground_reaction_report(f, in, g, BodyForm::grid); });
    EXPECT_NE(text.find(cp932_lines({"15  ≧"})), std::string::npos);
    EXPECT_NE(text.find(cp932_lines({"$0  JY_HAN24.PFM", "00     6.873", "03    6.873", "01    20.617",
                                     "02   1000.000", "04   333.366"})),
              std::string::npos);
}

TEST(GroundReaction, CompressedZoneShortOfTheOpeningIsAsOfASolidBase) {
    // A zone without opening gives the triangle of a solid base: X = 3x, q1 = 2V / 3x.
    for (double Bl1 : {6.0, 0.0}) {
        GroundReactionInput in = grid_at(1);
        in.dims.Bs = 2;
        in.dims.Bl1 = Bl1;
        in.dims.Ls = Bl1 == 0.0 ? 0.0 : 4.0;  // the second pass: no short walls at all
        GroundReactionResult g = compute_ground_reaction_values(in, BodyForm::grid);
        EXPECT_EQ(g.distribution, Distribution::grid_compressed);
        EXPECT_NEAR(g.X, 3.0, 0.0015);
        EXPECT_NEAR(g.S_prime, 4.5, 0.005);  // X^2 / 2 of the last step's X
        EXPECT_NEAR(g.q1, 2000.0 / 3.0, 1.0);
    }
}

}  // namespace

// Every form judges the resultant against the same base: landward of the heel (x > B) nothing bears,
// as seaward of the toe; at the heel itself (x = B, e = -B/2) the reaction is still computed.
TEST(GroundReaction, AResultantBeyondTheHeelBearsInNoForm) {
    for (BodyForm form : {BodyForm::block, BodyForm::wall, BodyForm::grid}) {
        SCOPED_TRACE(static_cast<int>(form));
        GroundReactionInput in = grid_at(10.5);
        in.r.eff_weight = 1000;
        GroundReactionResult g = compute_ground_reaction_values(in, form);
        EXPECT_EQ(g.bearing, BaseBearing::behind_heel);
        EXPECT_EQ(g.distribution, Distribution::none);
        EXPECT_EQ(g.q1, kResultNotComputed);
        EXPECT_EQ(g.reaction_width, 0.0);
        std::string text = written([&](std::FILE* f) { write_ground_reaction_report(f, in, g, form); });
        EXPECT_TRUE(text.ends_with(cp932_lines({"$0  JJ_HAN08.PFM", "00    10.500", "01  10.000"}))) << text;

        in = grid_at(10);
        in.r.eff_weight = 1000;
        g = compute_ground_reaction_values(in, form);
        EXPECT_EQ(g.bearing, BaseBearing::bears);
        EXPECT_DOUBLE_EQ(g.e, -5.0);
        EXPECT_NE(g.q1, kResultNotComputed);
    }
}
