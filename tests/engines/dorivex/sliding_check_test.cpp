/*
 * Checks compute_sliding for the block, wall and grid forms, and write_sliding_report on the
 * results it returns. level_block builds a level base on sandy ground, and each test changes a few
 * fields to reach one case: level or inclined friction, level or inclined cohesion, a lifted base,
 * or a refusal. On a level friction base the resistance is the lesser of a friction value and a
 * shear value, and the factor is (passive horizontal + resistance) / horizontal forces, cut toward
 * zero at three decimals. Pages are compared byte for byte through written and cp932_lines. Their
 * first line names a template chosen by load case, form and options.
 */
#include "engines/dorivex/sliding_check.h"

#include <gtest/gtest.h>

#include "engines/common/resultants_stage3.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {
using kova::test::cp932_lines;
using kova::test::failure_of;
using kova::test::same_bytes;
using kova::test::written;

// A level block on sandy ground, mu entered as 0.5; only the slots a case sets are non-zero. The wall forms
// weigh the improved part alike.
SlidingInput level_block() {
    // Dh1 equal to Dh2 makes the base level. mu_opt 0 takes mu as entered, whereas the inclined
    // test sets mu_opt 1 and gets its friction from tan phi. With these values R1 = 1000 x 0.5 =
    // 500 and H = 300, so Fs = 500 / 300 = 1.666.
    SlidingInput in;
    in.width = 10.0;
    in.required_fs = 1.2;
    in.tau_a = 100.0;
    in.dims.B = 10.0;
    in.dims.Dh1 = in.dims.Dh2 = -15.0;
    in.bear.mu_opt = 0;
    in.bear.mu = 0.5;
    in.r.eff_weight = in.r.eff_weight_body = 1000.0;
    in.r.active_h = 300.0;
    return in;
}

TEST(Sliding, LevelFrictionSumsTheVerticalForcesAndTakesTheLesserResistance) {
    SlidingInput in = level_block();
    in.r.active_v = 50;
    in.r.other_v = 20;
    in.r.adhesion_active = 10;
    in.r.adhesion_passive = -5;
    in.r.passive_v = 30;
    in.r.passive_h = 40;
    in.r.residual_water = 30;
    in.r.other_h = 10;
    // Replaces the 300 of level_block, so the horizontal sum becomes 200 + 30 + 10 = 240.
    in.r.active_h = 200;
    in.bear.mu = 0.6;
    in.tau_a = 200;
    SlidingResult s = compute_sliding(in, BodyForm::block);
    EXPECT_EQ(s.branch, SlidingBranch::level_friction);
    EXPECT_DOUBLE_EQ(s.V, 1105.0);   // 1000 + 50 + 20 + 10 - 5 + 30
    EXPECT_DOUBLE_EQ(s.R1, 663.0);   // 1105 x 0.6
    EXPECT_DOUBLE_EQ(s.R2, 2000.0);  // 200 x 10
    EXPECT_DOUBLE_EQ(s.R, 663.0);
    EXPECT_DOUBLE_EQ(s.fs, 2.929);  // (40 + 663) / (200 + 30 + 10) = 2.92916..
    EXPECT_TRUE(s.pass);

    // The passive vertical component left out of V.
    in.passive_vertical_option = 1;
    // 1105 - 30 = 1075, and the result then carries pv as 0.
    s = compute_sliding(in, BodyForm::block);
    EXPECT_DOUBLE_EQ(s.V, 1075.0);
    EXPECT_DOUBLE_EQ(s.pv, 0.0);
}

TEST(Sliding, SafetyFactorIsCutTowardZeroAndEqualityPasses) {
    SlidingInput in = level_block();
    // tau_a 10000 makes the shear value 100000, so R1 governs. 1234.9 / 1000 = 1.2349 would round
    // to 1.235 but is cut to 1.234, which passes a required 1.234 and fails 1.235.
    in.r.eff_weight = 2469.8;  // R1 = 1234.9 against H = 1000
    in.r.active_h = 1000.0;
    in.tau_a = 10000.0;
    SlidingResult s = compute_sliding(in, BodyForm::block);
    EXPECT_DOUBLE_EQ(s.fs, 1.234);  // 1.2349, not 1.235
    in.required_fs = 1.234;
    EXPECT_TRUE(compute_sliding(in, BodyForm::block).pass);
    in.required_fs = 1.235;
    EXPECT_FALSE(compute_sliding(in, BodyForm::block).pass);
}

// A required factor of 0 is met by every factor: the check judges nothing and is not satisfied, its
// verdict saying why beside the comparison its numbers make; just above 0 it is judged as any other.
TEST(Sliding, ARequiredFactorOfZeroIsNotSatisfiedAndSaysWhy) {
    struct Case {
        BodyForm form;
        double required;
        bool pass;
        const char* verdict;  // the page's last line
    };
    const Case cases[] = {
        {BodyForm::block, 0.0, false, "17  ＯＵＴ（所要安全率が０）"},
        {BodyForm::block, 0.001, true, "17  Ｏ.Ｋ."},
        {BodyForm::block, 2.0, false, "17  ＯＵＴ"},
        {BodyForm::wall, 0.0, false, "ＯＵＴ（所要安全率が０）"},
        {BodyForm::grid, 0.0, false, "ＯＵＴ（所要安全率が０）"},
        {BodyForm::grid, 1.0, true, "Ｏ.Ｋ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.required);
        SlidingInput in = level_block();
        // Ll = B gives the wall and grid forms a length ratio; walls of no length are refused, as
        // the last test shows.
        in.dims.Ll = in.dims.B;
        in.required_fs = c.required;
        const SlidingResult s = compute_sliding(in, c.form);
        // level_block gives 500 / 300 = 1.666 in every form here. So 2.0 fails on its numbers,
        // while 0 fails only for being 0.
        EXPECT_GT(s.fs, 1.0);
        EXPECT_EQ(s.pass, c.pass);
        const std::string page = written([&](std::FILE* f) { write_sliding_report(f, in, s, c.form); });
        const std::string last = cp932_lines({c.verdict});
        ASSERT_GE(page.size(), last.size());
        EXPECT_EQ(page.substr(page.size() - last.size()), last);
    }
}

TEST(Sliding, EqualResistancesTakeTheShearOfTheBaseAndShowLessThan) {
    SlidingInput in = level_block();  // V mu = 1000 x 0.5 = 500 = tau_a B = 100 x 10
    SlidingResult s = compute_sliding(in, BodyForm::block);
    EXPECT_DOUBLE_EQ(s.R, 500.0);
    std::string text = written([&](std::FILE* f) { write_sliding_report(f, in, s, BodyForm::block); });
    // The less-than sign and the first mark come with R1 (500) below R2 (1000). The wall page
    // shows the same pair for 400 < 600 and the other pair for 100 > 80.
    EXPECT_NE(text.find(cp932_lines({"08  ＜ ", "09  1$Z"})), std::string::npos);
    // Load case 0, the block form, mu_opt 0 and the vertical options level_block leaves untouched
    // select this template.
    EXPECT_EQ(text.substr(0, 18), "$1  JY_KA01M.PFM\r\n");
}

TEST(Sliding, InclinedFrictionWithTheSlopeLengthWritesItsReport) {
    SlidingInput in = level_block();
    // A drop of 1 over B = 10 makes the base inclined. incl_width 1 then takes the slope length B'
    // in place of B for R2.
    in.dims.Dh1 = -10.0;
    in.dims.Dh2 = -11.0;
    in.bear.mu_opt = 1;
    in.bear.phi = 30.0;
    in.bear.incl_width = 1;
    SlidingResult s = compute_sliding(in, BodyForm::block);
    // alpha = atan(1 / 10) = 5.7106 deg -> 5.71; B' = 10 / cos 5.71 = 10.04987;
    // R1 = cos^2 alpha x 1000 x tan 30 = 0.990100 x 577.350 = 571.635; R2 = 100 x 10.050 = 1005;
    // Fs = 571.635 / (cos alpha sin alpha 1000 + 300) = 571.635 / 399.000 = 1.4327
    EXPECT_EQ(s.branch, SlidingBranch::inclined_friction);
    EXPECT_DOUBLE_EQ(s.alpha, 5.71);
    // alpha and B' come back rounded, to two and three decimals, and later values use the rounded
    // ones: R2 = 100 x 10.05 = 1005, not 1004.987.
    EXPECT_DOUBLE_EQ(s.slope_width, 10.05);
    EXPECT_DOUBLE_EQ(s.R1, 571.635);
    EXPECT_DOUBLE_EQ(s.R2, 1005.0);
    EXPECT_DOUBLE_EQ(s.fs, 1.432);
    std::string text = written([&](std::FILE* f) { write_sliding_report(f, in, s, BodyForm::block); });
    EXPECT_TRUE(same_bytes(
        text, cp932_lines({
                  "$1  JY_KAT03.PFM", "00   1.2",     "01  1000.000",  "02     0.000",
                  "30     0.000",     "31     0.000", "35     0.000",  "32     0.000",
                  "40   1000.000",    "41   5.71",    "03  30.00",     "04    571.635",
                  "05   100.000",     "06   10.050",  "07   1005.000", "80  （傾斜長10.050mを用いる）",
                  "08  ＜ ",          "09  1  ",      "10     0.000",  "11    571.635",
                  "12   300.000",     "33     0.000", "13     0.000",  "14   1.432",
                  "15  ＞ ",          "16   1.200",   "17  Ｏ.Ｋ.",
              })));

    // Within 0.0001 the base counts as level; without the slope switch B' is B.
    in.dims.Dh2 = -10.0001;
    // A drop of 0.0001 still counts as level, so the friction branch taken is the level one.
    EXPECT_EQ(compute_sliding(in, BodyForm::block).branch, SlidingBranch::level_friction);
    in.dims.Dh2 = -11.0;
    in.bear.incl_width = 0;
    // The base is still inclined, but without incl_width the width stays B = 10.
    EXPECT_DOUBLE_EQ(compute_sliding(in, BodyForm::block).slope_width, 10.0);
}

TEST(Sliding, FloatingBodyOnCohesiveGroundResistsByTheCohesionAtTheBase) {
    SlidingInput in = level_block();
    // Load case 1 adds the inertia and hydrodynamic forces to H, as the sum in the factor shows.
    // Its page template starts with JS_, where the normal-case ones start with JY_.
    in.load_case = 1;
    in.required_fs = 1.0;
    // Cohesive ground (bear_type 1) with landing 1 takes the cohesion branch; with landing 0, as
    // set below, it falls back to friction.
    in.bear.bear_type = 1;
    in.bear.landing = 1;
    in.bear.co = 10.0;
    in.bear.k_grad = 2.0;
    in.coh_datum = 0.0;
    in.base_level = -20.0;  // c = 20 x 2 + 10 = 50
    in.r.passive_h = 100;
    in.r.active_h = 200;
    in.r.residual_water = 30;
    in.r.inertia = 50;
    in.r.other_h = 10;
    in.r.hydrodynamic = 10;
    SlidingResult s = compute_sliding(in, BodyForm::block);
    EXPECT_EQ(s.branch, SlidingBranch::level_cohesion);
    EXPECT_DOUBLE_EQ(s.c, 50.0);
    EXPECT_DOUBLE_EQ(s.R, 500.0);  // 50 x 10
    EXPECT_DOUBLE_EQ(s.fs, 2.0);   // (100 + 500) / (200 + 30 + 50 + 10 + 10)
    std::string text = written([&](std::FILE* f) { write_sliding_report(f, in, s, BodyForm::block); });
    EXPECT_TRUE(same_bytes(text, cp932_lines({
                                     "$1  JS_KAT02.PFM",
                                     "00   1.0",
                                     "01   50.000",
                                     "02   10.000",
                                     "03    500.000",
                                     "04   100.000",
                                     "05    500.000",
                                     "06   200.000",
                                     "33    10.000",
                                     "34    10.000",
                                     "07    30.000",
                                     "08  50.000",
                                     "09   2.000",
                                     "10  ＞ ",
                                     "11   1.000",
                                     "12  Ｏ.Ｋ.",
                                 })));

    // A landed body on cohesive ground slides on friction like sandy ground.
    in.bear.landing = 0;
    EXPECT_EQ(compute_sliding(in, BodyForm::block).branch, SlidingBranch::level_friction);
}

TEST(Sliding, InclinedCohesionSeismicReportPutsTheResistanceFirst) {
    SlidingInput in = level_block();
    in.load_case = 1;
    in.required_fs = 1.0;
    // Same drop as the inclined friction test, giving alpha 5.71 and B' 10.05. H is again 200 + 30
    // + 50 + 10 + 10 = 300, to which the slope adds cos a sin a x 1000, about 99.
    in.dims.Dh1 = -10.0;
    in.dims.Dh2 = -11.0;
    in.bear.bear_type = 1;
    in.bear.landing = 1;
    in.bear.incl_width = 1;
    in.bear.co = 10.0;
    in.bear.k_grad = 2.0;
    in.base_level = -20.0;  // c = 20 x 2 + 10 = 50
    in.r.passive_h = 100;
    in.r.active_h = 200;
    in.r.residual_water = 30;
    in.r.inertia = 50;
    in.r.other_h = 10;
    in.r.hydrodynamic = 10;
    // alpha = 5.71, B' = 10.050, R = 50 x 10.05 = 502.5;
    // Fs = (100 + 502.5) / (cos a sin a 1000 + 300) = 602.5 / 398.9998 = 1.51003 -> 1.510
    SlidingResult s = compute_sliding(in, BodyForm::block);
    EXPECT_EQ(s.branch, SlidingBranch::inclined_cohesion);
    EXPECT_DOUBLE_EQ(s.R, 502.5);
    EXPECT_DOUBLE_EQ(s.fs, 1.51);
    std::string text = written([&](std::FILE* f) { write_sliding_report(f, in, s, BodyForm::block); });
    // The cohesion lines for c, B' and R come before the vertical force lines. passive_h and R
    // then appear again under tags 10 and 11 for the factor.
    EXPECT_TRUE(same_bytes(text, cp932_lines({
                                     "$1  JS_KAT5A.PFM", "00   1.0",
                                     "05   50.000",      "06   10.050",
                                     "07    502.500",    "01  1000.000",
                                     "02     0.000",     "30     0.000",
                                     "31     0.000",     "35     0.000",
                                     "32     0.000",     "40   1000.000",
                                     "41   5.71",        "80  （傾斜長10.050mを用いる）",
                                     "10   100.000",     "11    502.500",
                                     "12   200.000",     "33    10.000",
                                     "34    10.000",     "13    30.000",
                                     "14  50.000",       "15   1.510",
                                     "16  ＞ ",          "17   1.000",
                                     "18  Ｏ.Ｋ.",
                                 })));
}

TEST(Sliding, WallFormSharesTheBaseBetweenLongWallsAndUnimprovedSoil) {
    SlidingInput in = level_block();
    in.r.eff_weight = 1000;
    in.r.eff_weight_body = 800;
    in.r.eff_weight_unimproved = 200;
    in.dims.Ll = 6;
    in.dims.Ls = 4;
    in.cohesion_above = 20;
    // V counts only eff_weight_body (800). The unimproved weight (200) and cohesion_above feed Rb,
    // and each side takes its share of the base, f1 = Ll / B and f2 = Ls / B.
    SlidingResult s = compute_sliding(in, BodyForm::wall);
    EXPECT_DOUBLE_EQ(s.V, 800.0);
    EXPECT_DOUBLE_EQ(s.f1, 0.6);  // 6 / 10
    EXPECT_DOUBLE_EQ(s.f2, 0.4);
    EXPECT_DOUBLE_EQ(s.Ra, 400.0);  // min(800 x 0.5, 100 x 10 x 0.6)
    EXPECT_DOUBLE_EQ(s.Rb, 80.0);   // min(200 x 0.5, 20 x 10 x 0.4)
    EXPECT_DOUBLE_EQ(s.fs, 1.6);    // 480 / 300
    std::string text = written([&](std::FILE* f) { write_sliding_report(f, in, s, BodyForm::wall); });
    EXPECT_TRUE(same_bytes(
        text, cp932_lines({
                  "$1  JY_KA11M.PFM", "00   1.2",     "01    800.000", "02     0.000",  "30     0.000",
                  "31     0.000",     "35     0.000", "32     0.000",  "40    800.000", "03   0.50",
                  "04    400.000",    "05  100.000",  "06   10.000",   "07    0.600",   "08    600.000",
                  "09  ＜ ",          "10  1$Z",      "11   200.000",  "12   0.50",     "13   100.000",
                  "14    20.000",     "15    10.000", "16     0.400",  "17    80.000",  "18  ＞ ",
                  "19  2$Z",          "20     0.000", "21    400.000", "22    80.000",  "23   300.000",
                  "33     0.000",     "24     0.000", "25   1.600",    "26  ＞ ",       "27   1.200",
                  "28  Ｏ.Ｋ.",
              })));

    // Seismic: the inertia and the hydrodynamic force join H = 300 + 20 + 50 = 370; Fs = 480 / 370
    // = 1.2973 -> 1.297, and the fields from 25 on shift by one.
    in.load_case = 1;
    in.r.inertia = 50;
    in.r.hydrodynamic = 20;
    s = compute_sliding(in, BodyForm::wall);
    EXPECT_DOUBLE_EQ(s.fs, 1.297);
    text = written([&](std::FILE* f) { write_sliding_report(f, in, s, BodyForm::wall); });
    EXPECT_EQ(text.substr(0, 18), "$1  JS_KA11M.PFM\r\n");
    EXPECT_NE(text.find(cp932_lines({"24     0.000", "25    50.000", "34    20.000", "26   1.297", "27  ＞ ",
                                     "28   1.200", "29  Ｏ.Ｋ."})),
              std::string::npos);
    // Back to the normal case with no seismic forces, so the grid run below again has H = 300.
    in.load_case = 0;
    in.r.inertia = in.r.hydrodynamic = 0;

    // Grid: f1 = (4/10)(5/10) + 6/10 = 0.8, f2 = (5/10)(4/10) = 0.2.
    in.dims.Bs = 5;
    in.dims.Bl1 = 2;
    in.dims.Bl2 = 3;
    // With Bs = 5 the grid shares, worked out above, move f1 to 0.8 and f2 to 0.2, while V and H
    // stay as before.
    s = compute_sliding(in, BodyForm::grid);
    EXPECT_DOUBLE_EQ(s.f1, 0.8);
    EXPECT_DOUBLE_EQ(s.f2, 0.2);
    EXPECT_DOUBLE_EQ(s.Ra, 400.0);  // min(400, 800)
    EXPECT_DOUBLE_EQ(s.Rb, 40.0);   // min(100, 40)
    // Ra + Rb = 440 over H = 300 gives 1.4666, which is cut to 1.466.
    EXPECT_DOUBLE_EQ(s.fs, 1.466);  // 440 / 300 = 1.4667
}

TEST(Sliding, TemplatesFollowTheCustomDataAndTheFrictionOption) {
    struct Case {
        int backfill, passive, mu_opt;
        BodyForm form;
        const char* first_line;
    };
    const Case cases[] = {
        {1, 1, 1, BodyForm::block, "$1  JY_KAT1e.PFM"}, {0, 1, 1, BodyForm::block, "$1  JY_KA0BK.PFM"},
        {0, 0, 1, BodyForm::block, "$1  JY_KAT01.PFM"}, {1, 1, 0, BodyForm::block, "$1  JY_KA1eM.PFM"},
        {0, 1, 0, BodyForm::block, "$1  JY_KA0BM.PFM"}, {1, 1, 1, BodyForm::wall, "$1  JY_KAT4e.PFM"},
        {0, 1, 0, BodyForm::grid, "$1  JY_KA1BM.PFM"},  {0, 0, 1, BodyForm::wall, "$1  JY_KAT11.PFM"},
    };
    // Each case starts again from level_block. Only the first line up to CR LF is compared, so the
    // rest of each page is not checked here.
    for (const Case& c : cases) {
        SlidingInput in = level_block();
        // Lengths of 1 keep the wall and grid forms from being refused for walls of no length.
        in.dims.Ll = in.dims.Ls = 1;
        in.backfill_vertical_option = c.backfill;
        in.passive_vertical_option = c.passive;
        in.bear.mu_opt = c.mu_opt;
        SlidingResult s = compute_sliding(in, c.form);
        std::string text = written([&](std::FILE* f) { write_sliding_report(f, in, s, c.form); });
        EXPECT_EQ(text.substr(0, text.find("\r\n")), c.first_line);
    }
}

// A vertical force that does not press the base down (V <= 0) leaves friction nothing to work on: no
// resistance, no safety factor, and the check fails with the reason, in every form and branch, even
// where the passive pressure alone would hold the body; no resistance below 0 is printed.
TEST(Sliding, ABaseThatLiftsHasNoResistanceAndFails) {
    struct Case {
        double weight;
        BodyForm form;
        int bear_type, landing, backfill, passive;
        const char* first_line;
    };
    const Case cases[] = {
        {-1150, BodyForm::block, 0, 0, 0, 0, "$1  JY_KAT09.PFM"},  // the design: V = -1150
        {0, BodyForm::block, 0, 0, 1, 1, "$1  JY_KAT09.PFM"},      // V = 0 lifts as well
        {-10, BodyForm::block, 1, 1, 0, 1, "$1  JY_KAT09.PFM"},    // floating on cohesive ground
        {-10, BodyForm::wall, 0, 0, 0, 0, "$1  JY_KAT19.PFM"},
        {-10, BodyForm::grid, 1, 1, 0, 1, "$1  JY_KAT19.PFM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        SlidingInput in = level_block();
        in.dims.Ll = in.dims.Ls = 1;
        // Setting eff_weight_body as well makes the wall and grid forms, which take V from the
        // body weight, lift too.
        in.r.eff_weight = in.r.eff_weight_body = c.weight;
        in.r.passive_h = 5000;  // would give Fs 16.666
        in.bear.bear_type = c.bear_type;
        in.bear.landing = c.landing;
        in.backfill_vertical_option = c.backfill;
        in.passive_vertical_option = c.passive;
        SlidingResult s = compute_sliding(in, c.form);
        // However large the passive force, a lifted base fails and no resistance is counted.
        EXPECT_TRUE(s.lifted);
        EXPECT_FALSE(s.pass);
        // The factor is the kResultNotComputed value rather than a number, and every resistance is
        // exactly 0.
        EXPECT_EQ(s.fs, kResultNotComputed);
        EXPECT_EQ(s.R, 0.0);
        EXPECT_EQ(s.R1, 0.0);
        EXPECT_EQ(s.Ra, 0.0);
        std::string text = written([&](std::FILE* f) { write_sliding_report(f, in, s, c.form); });
        EXPECT_EQ(text.substr(0, text.find("\r\n")), c.first_line);
        EXPECT_NE(text.find(cp932_lines({"17  ＯＵＴ（底面が浮き上がる）"})), std::string::npos);
        // A negative zero would print as -0.000, and no such text may appear on the page.
        EXPECT_EQ(text.find("-0.000"), std::string::npos);
    }
    // The seismic page for a lifted block holds the vertical force lines, tags 42 and 43 with
    // fixed text, then the verdict. It has no resistance or factor lines.
    SlidingInput in = level_block();
    in.r.eff_weight = -1150;
    in.load_case = 1;
    SlidingResult s = compute_sliding(in, BodyForm::block);
    EXPECT_TRUE(same_bytes(
        written([&](std::FILE* f) { write_sliding_report(f, in, s, BodyForm::block); }),
        cp932_lines({"$1  JS_KAT09.PFM", "00   1.2", "01  -1150.000", "02     0.000", "30     0.000",
                     "31     0.000", "35     0.000", "32     0.000", "40  -1150.000",
                     "42  受働土圧の鉛直成分            ", "43  Ｗ＋ＰａＶ＋Ｆａ－Ｆｐ－ＰｐＶ＋Ｖｏ",
                     "17  ＯＵＴ（底面が浮き上がる）"})));
}

TEST(Sliding, AResultWithoutANumberIsRefused) {
    SlidingInput in = level_block();
    in.r.active_h = 0.0;  // no horizontal force
    // H sums to 0, so the factor has nothing to divide by and the failure names Fs.
    EXPECT_EQ(failure_of([&] { compute_sliding(in, BodyForm::block); }).box(),
              "error: 滑動の安全率 Fs が計算できません。");
    in = level_block();
    in.bear.bear_type = 2;  // a ground that no branch takes
    EXPECT_EQ(failure_of([&] { compute_sliding(in, BodyForm::block); }).box(),
              "error: 滑動の抵抗力 R が計算できません。");
    in = level_block();  // walls of no length
    EXPECT_EQ(failure_of([&] { compute_sliding(in, BodyForm::wall); }).box(),
              "error: 改良壁の幅の比率 f が計算できません。");
}

}  // namespace
