#include "engines/dorivex/bearing_capacity.h"

#include <gtest/gtest.h>

#include "engines/common/resultants_stage3.h"
#include "engines/common/round_to_unit.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {
using kova::test::cp932;
using kova::test::cp932_lines;
using kova::test::failure_of;
using kova::test::same_bytes;
using kova::test::written;

// Seabed -10, L.W.L. 0: 2 m of 10 kN/m3 and 3 m of 9 kN/m3 under water above the base at -15.
std::vector<SeaLayerRow> two_layers() {
    return {{-10, 18, 10}, {-12, 19, 9}, {-15, 0, 0}};
}

TEST(Overburden, SumsTheRowsBelowTheSeabedWithTheirFormula) {
    Overburden o = compute_overburden(two_layers(), -10, 0);
    EXPECT_DOUBLE_EQ(o.sum, 47.0);  // 2 x 10 + 3 x 9
    EXPECT_EQ(o.lines[0], cp932("10.000x 2.000+ 9.000x 3.000 ＝   47.000kN/㎡"));
    EXPECT_EQ(o.lines[1], "");
    EXPECT_EQ(o.lines[2], "");

    // Rows above the seabed add nothing; a mid-level at the L.W.L. is under water, above it in air.
    std::vector<SeaLayerRow> rows = {{0, 20, 11}, {-2, 18, 8}, {-4, 0, 0}};
    o = compute_overburden(rows, -2, -3);
    EXPECT_DOUBLE_EQ(o.sum, 16.0);  // mid-level -3 = L.W.L.: 2 x 8
    o = compute_overburden(rows, -2, -3.5);
    EXPECT_DOUBLE_EQ(o.sum, 36.0);  // 2 x 18

    o = compute_overburden({{0, 20, 11}, {-2, 0, 0}}, -1, 0);
    EXPECT_DOUBLE_EQ(o.sum, 0.0);
    EXPECT_EQ(o.lines[0], cp932(" ＝    0.000kN/㎡"));
    EXPECT_EQ(o.lines[1] + o.lines[2], "");
}

// Rows of 1 m from the seabed at 0 down, all under water, with the given submerged unit weights.
std::vector<SeaLayerRow> metre_rows(const std::vector<double>& gammas) {
    std::vector<SeaLayerRow> rows;
    for (std::size_t i = 0; i < gammas.size(); ++i) rows.push_back({-double(i), 0, gammas[i]});
    rows.push_back({-double(gammas.size()), 0, 0});
    return rows;
}

TEST(Overburden, TermsFoldOverThreeLinesAndALongLastLineIsClipped) {
    const std::string first = "10.000x 1.000", next = "+10.000x 1.000";
    Overburden o = compute_overburden(metre_rows(std::vector<double>(5, 10.0)), 0, 10);
    EXPECT_EQ(o.lines[0], first + next + next + next);
    EXPECT_EQ(o.lines[1], next + cp932(" ＝   50.000kN/㎡"));
    EXPECT_EQ(o.lines[2], "");

    o = compute_overburden(metre_rows(std::vector<double>(9, 10.0)), 0, 10);
    EXPECT_EQ(o.lines[1], next + next + next + next);
    EXPECT_EQ(o.lines[2], next + cp932(" ＝   90.000kN/㎡"));

    // Sixteen terms: the ninth to the sixteenth take 14 + 15 + 6 x 16 = 125 bytes; the total's blank
    // makes 126 and its double-byte "＝" would end at 128, past the room of 127: it is left off whole.
    std::vector<double> gammas(9, 10.0);
    gammas.push_back(100.0);
    gammas.insert(gammas.end(), 6, 1000.0);
    o = compute_overburden(metre_rows(gammas), 0, 10);
    EXPECT_DOUBLE_EQ(o.sum, 6190.0);
    std::string wide;
    for (int i = 0; i < 6; ++i) wide += "+1000.000x 1.000";
    EXPECT_EQ(o.lines[2], next + "+100.000x 1.000" + wide + " ");
    EXPECT_EQ(o.lines[2].size(), 126u);
}

BearingInput sandy_case() {
    BearingInput in;
    in.required_fs = 3.0;
    in.bear.gamma = 10;
    in.bear.beta = 0.5;
    in.bear.nr = 20;
    in.bear.nq = 18;
    in.seabed = -10;
    in.lwl = 0;
    in.rows = two_layers();
    in.q1 = 151.009;
    in.reaction_width = 10;
    in.width = 10;
    return in;
}

TEST(Bearing, SandyGroundOverTheLoadedWidth) {
    BearingInput in = sandy_case();
    BearingResult b = compute_bearing_capacity(in);
    ASSERT_TRUE(b.computed);
    // (0.5 x 10 x 10 x 20 + 47 x 18) / 3 + 47 = 1846 / 3 + 47
    EXPECT_DOUBLE_EQ(b.qa, 662.333);
    EXPECT_TRUE(b.pass);

    in.q1 = round_to_unit(662.333, 0.001, 0);  // equal passes
    EXPECT_TRUE(compute_bearing_capacity(in).pass);
    in.q1 = 662.334;
    EXPECT_FALSE(compute_bearing_capacity(in).pass);

    // A ground reaction below 0 at the toe: never a pass; 0 still bears. The sign is the one its numbers
    // satisfy, and the verdict says why.
    in.q1 = -11462.0;
    BearingResult negative = compute_bearing_capacity(in);
    EXPECT_FALSE(negative.pass);
    std::string report = written([&](std::FILE* f) { write_bearing_report(f, in, negative); });
    EXPECT_NE(
        report.find(cp932_lines({"11  ＞ ", "12  1", "13  -11462.000", "14  ＯＵＴ（前趾の地盤反力が負）"})),
        std::string::npos);
    in.q1 = -0.001;
    EXPECT_FALSE(compute_bearing_capacity(in).pass);
    in.q1 = 0.0;
    EXPECT_TRUE(compute_bearing_capacity(in).pass);
    in.q1 = -0.001;
    in.Ll = 3.0;  // the wall form's strip formula holds it the same way
    EXPECT_FALSE(compute_bearing_capacity_wall(in).pass);

    // A base that does not bear has no reaction at its toe nor a loaded width: qa over that width is
    // not computed either, the check is not satisfied and its page says why. The strip formula of the
    // wall form needs no such width and keeps its qa.
    for (BaseBearing bearing : {BaseBearing::behind_toe, BaseBearing::behind_heel, BaseBearing::lifted}) {
        in.bearing = bearing;
        in.q1 = kResultNotComputed;
        in.Ll = 0.0;
        BearingResult none = compute_bearing_capacity(in);
        EXPECT_TRUE(none.computed);
        EXPECT_FALSE(none.qa_known);
        EXPECT_EQ(none.qa, kResultNotComputed);
        EXPECT_FALSE(none.pass);
        const std::string reason = bearing == BaseBearing::lifted ? "底面が浮き上がる"
                                   : bearing == BaseBearing::behind_heel ? "合力の作用位置が底面外（陸側）"
                                                                         : "合力の作用位置が底面外";
        EXPECT_EQ(written([&](std::FILE* f) { write_bearing_report(f, in, none); }),
                  cp932_lines({"$1  JJ_SIJ03.PFM", "00  ＯＵＴ（" + reason + "）"}));
        in.Ll = 3.0;
        BearingResult strip = compute_bearing_capacity_wall(in);
        EXPECT_TRUE(strip.qa_known);
        EXPECT_FALSE(strip.pass);
        report = written([&](std::FILE* f) { write_bearing_report(f, in, strip); });
        // r = 1: the judgement without q1, and no sign
        EXPECT_NE(report.find(cp932_lines({"$0  JJ_SIJ16.PFM"})), std::string::npos);
        EXPECT_NE(report.find(cp932_lines({"28  ＯＵＴ（" + reason + "）"})), std::string::npos);
        EXPECT_EQ(report.find("\r\n25  "), std::string::npos);
    }
}

// A required factor of 0 would let qa take 1 / 0 and any reaction meet it: every form and ground gives
// no qa and fails, its page saying why beside the reaction (or why the base gives none).
TEST(Bearing, ARequiredFactorOfZeroGivesNoCapacityAndFailsWithThatReason) {
    struct Case {
        const char* what;
        int bear_type;
        bool wall;
        BaseBearing bearing;
        const char* reaction;  // line 19
    };
    const Case cases[] = {
        {"block form, sandy", 0, false, BaseBearing::bears, "19   151.009"},
        {"block form, cohesive", 1, false, BaseBearing::bears, "19   151.009"},
        {"wall form, sandy", 0, true, BaseBearing::bears, "19   151.009"},
        {"wall form, cohesive", 1, true, BaseBearing::bears, "19   151.009"},
        {"block form, lifted", 0, false, BaseBearing::lifted, "19  算定できません（底面が浮き上がる）"},
        {"wall form, behind the toe", 0, true, BaseBearing::behind_toe,
         "19  算定できません（合力の作用位置が底面外）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BearingInput in = sandy_case();
        in.required_fs = 0.0;
        in.bear.bear_type = c.bear_type;
        in.bear.co = 10;
        in.Ll = 6;
        in.Ls = 4;
        in.bearing = c.bearing;
        const BearingResult b = c.wall ? compute_bearing_capacity_wall(in) : compute_bearing_capacity(in);
        EXPECT_TRUE(b.computed);
        EXPECT_TRUE(b.zero_factor);
        EXPECT_EQ(b.qa, kResultNotComputed);
        EXPECT_FALSE(b.pass);
        EXPECT_EQ(written([&](std::FILE* f) { write_bearing_report(f, in, b); }),
                  cp932_lines({"$1  JJ_SIJ06.PFM", "08   0.00", c.reaction, "20  ＯＵＴ（所要安全率が０）"}));
    }
    // Just above 0 the formula stands, however large qa grows.
    BearingInput in = sandy_case();
    in.required_fs = 0.001;
    const BearingResult b = compute_bearing_capacity(in);
    EXPECT_FALSE(b.zero_factor);
    EXPECT_DOUBLE_EQ(b.qa, 1846047.0);  // 1846 / 0.001 + 47
    EXPECT_TRUE(b.pass);
}

TEST(Bearing, CohesiveGroundWithinAndBeyondThePracticalFormula) {
    BearingInput in = sandy_case();
    in.required_fs = 2.0;
    in.bear.bear_type = 1;
    in.bear.co = 10;
    in.bear.k_grad = 2;
    in.coh_datum = 0;        // c at the base -15: 15 x 2 + 10 = 40
    in.reaction_width = 80;  // k B' / c = 160 / 40 = 4: still the formula
    in.q1 = 200;
    BearingResult b = compute_bearing_capacity(in);
    EXPECT_EQ(b.formula, BearingFormula::cohesive);
    EXPECT_DOUBLE_EQ(b.c, 40.0);
    EXPECT_FALSE(b.beyond_range);
    // (1.018 x 2 x 80 + 5.14 x 40) / 2 + 47 = (162.88 + 205.6) / 2 + 47
    EXPECT_DOUBLE_EQ(b.qa, 231.24);
    std::string text = written([&](std::FILE* f) { write_bearing_report(f, in, b); });
    EXPECT_TRUE(same_bytes(text, cp932_lines({
                                     "$1  JJ_SIJ02.PFM",
                                     "30  10.000x 2.000+ 9.000x 3.000 ＝   47.000kN/㎡",
                                     "31  ",
                                     "32  ",
                                     "08   2.000",
                                     "09  80.000",
                                     "11  40.000",
                                     "14   2.00",
                                     "15    47.000",
                                     "16   231.240",
                                     "17  ＞ ",
                                     "18  1",
                                     "19   200.000",
                                     "20  Ｏ.Ｋ.",
                                 })));

    // Beyond the formula's range the capacity has no number and the check is not satisfied, whatever
    // the reaction (0 included); the page prints the ratio that leaves the range and no formula line.
    in.reaction_width = 80.02;  // 4.001
    for (double q1 : {200.0, 0.0}) {
        in.q1 = q1;
        b = compute_bearing_capacity(in);
        EXPECT_TRUE(b.beyond_range);
        EXPECT_DOUBLE_EQ(b.range_ratio, 4.001);
        EXPECT_EQ(b.qa, kResultNotComputed);
        EXPECT_FALSE(b.pass);
    }
    in.q1 = 200;
    b = compute_bearing_capacity(in);
    EXPECT_TRUE(same_bytes(written([&](std::FILE* f) { write_bearing_report(f, in, b); }),
                           cp932_lines({"$1  JJ_SIJ04.PFM", "08   2.000", "09  80.020", "11  40.000",
                                        "21   4.001", "19   200.000", "20  ＯＵＴ（実用式の適用範囲外）"})));

    // No cohesion at the base: the range cannot be judged, nor the capacity given.
    in.bear.co = 0;
    in.bear.k_grad = 0;
    in.q1 = -1;
    b = compute_bearing_capacity(in);
    EXPECT_TRUE(b.beyond_range);
    EXPECT_EQ(b.qa, kResultNotComputed);
    EXPECT_FALSE(b.pass);
    EXPECT_TRUE(same_bytes(written([&](std::FILE* f) { write_bearing_report(f, in, b); }),
                           cp932_lines({"$1  JJ_SIJ05.PFM", "08   0.000", "09  80.020", "11   0.000",
                                        "19    -1.000", "20  ＯＵＴ（実用式の適用範囲外）"})));

    // A cohesion below 0 passes any range test k·B'/c <= 4: it is beyond the formula as 0 is, and gives
    // no qa, whatever the reaction; the smallest cohesion above 0 is judged by the ratio.
    struct Cohesion {
        double co;
        const char* printed;  // field 11
    };
    in.bear.k_grad = 25;
    in.coh_datum = -15;  // c at the base = Co
    in.reaction_width = 18;
    in.q1 = 264.519;
    for (const Cohesion& k : {Cohesion{-60, "11  -60.000"}, Cohesion{-0.001, "11  -0.001"}}) {
        SCOPED_TRACE(k.co);
        in.bear.co = k.co;
        b = compute_bearing_capacity(in);
        EXPECT_TRUE(b.beyond_range);
        EXPECT_EQ(b.range_ratio, 0.0);
        EXPECT_EQ(b.qa, kResultNotComputed);
        EXPECT_FALSE(b.pass);
        EXPECT_TRUE(same_bytes(written([&](std::FILE* f) { write_bearing_report(f, in, b); }),
                               cp932_lines({"$1  JJ_SIJ05.PFM", "08  25.000", "09  18.000", k.printed,
                                            "19   264.519", "20  ＯＵＴ（実用式の適用範囲外）"})));
    }
    in.bear.co = 0.001;
    b = compute_bearing_capacity(in);
    EXPECT_TRUE(b.beyond_range);
    EXPECT_DOUBLE_EQ(b.range_ratio, 450000.0);  // 25 x 18 / 0.001
    EXPECT_EQ(b.qa, kResultNotComputed);
}

// The wall form's qa is the sum of two rounded values, which may lie a hair below the rounded reaction
// that prints the same: a reaction equal to its capacity as printed satisfies it.
TEST(Bearing, AReactionEqualToTheWallFormsCapacityAsPrintedPasses) {
    BearingInput in = sandy_case();
    in.Ll = 1;
    in.Ls = 2;  // alpha 0.333, r 3.003: qa = qa1 + qL = 329 + 33.333
    const struct {
        double q1;
        bool pass;
        const char* sign;
        const char* verdict;
    } cases[] = {
        {362.333, true, "15  ≧ ", "18  Ｏ.Ｋ."},
        {362.334, false, "15  ＜ ", "18  ＯＵＴ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.q1);
        in.q1 = round_to_unit(c.q1, 0.001, 0);
        const BearingResult b = compute_bearing_capacity_wall(in);
        ASSERT_TRUE(b.long_walls);
        EXPECT_EQ(b.pass, c.pass);
        const std::string text = written([&](std::FILE* f) { write_bearing_report(f, in, b); });
        EXPECT_NE(text.find(cp932_lines({"14   362.333", c.sign, "16  1"})), std::string::npos);
        EXPECT_NE(text.find(cp932_lines({c.verdict})), std::string::npos);
    }
}

TEST(Bearing, WallFormBetweenTheStripsOverTheLongWallsAndOverTheWidth) {
    BearingInput in = sandy_case();
    in.Ll = 6;
    in.Ls = 4;
    in.q1 = 600;
    BearingResult b = compute_bearing_capacity_wall(in);
    // alpha = 0.6, r = 1.667; qa1 = 47 x 18 / 3 + 47 = 329; qL = 0.5 x 10 x 6 x 20 / 3 = 200;
    // qB = 0.5 x 10 x 10 x 20 / 3 = 333.333; qi = 133.333 x 0.5 x (3 - 1.6667) + 200 = 288.889
    EXPECT_DOUBLE_EQ(b.ratio, 1.667);
    EXPECT_DOUBLE_EQ(b.qi, 288.889);
    EXPECT_NEAR(b.qa, 617.889, 1e-9);
    std::string text = written([&](std::FILE* f) { write_bearing_report(f, in, b); });
    EXPECT_TRUE(same_bytes(text, cp932_lines({
                                     "$1  JJ_SIJ12.PFM",
                                     "$0  JJ_SIJ14.PFM",
                                     "00   0.600",
                                     "01   1.667",
                                     "30  10.000x 2.000+ 9.000x 3.000 ＝   47.000kN/㎡",
                                     "31  ",
                                     "32  ",
                                     "02    47.000",
                                     "03    18.000",
                                     "04   3.000",
                                     "05    47.000",
                                     "06   329.000",
                                     "07  10.000",
                                     "08   6.000",
                                     "09    20.000",
                                     "10   3.000",
                                     "11   200.000",
                                     "12  10.000",
                                     "13  10.000",
                                     "14    20.000",
                                     "15   3.000",
                                     "16   333.333",
                                     "17   200.000",
                                     "18   333.333",
                                     "19   200.000",
                                     "20   0.600",
                                     "21   288.889",
                                     "22   329.000",
                                     "23   288.889",
                                     "24   617.889",
                                     "25  ＞ ",
                                     "26  1",
                                     "27   600.000",
                                     "28  Ｏ.Ｋ.",
                                 })));

    // Long walls three times the short ones or more: qa1 + qL. Ll = 2, Ls = 4: alpha 0.333, r 3.003.
    in.Ll = 2;
    b = compute_bearing_capacity_wall(in);
    EXPECT_TRUE(b.long_walls);
    EXPECT_NEAR(b.qa, 329.0 + 66.667, 1e-9);
    text = written([&](std::FILE* f) { write_bearing_report(f, in, b); });
    EXPECT_NE(text.find(cp932_lines({"12   329.000", "13    66.667", "14   395.667", "15  ＜ ", "16  1",
                                     "17   600.000", "18  ＯＵＴ"})),
              std::string::npos);

    // Without short walls the strip over the full width: qi = qB.
    in.Ll = 6;
    in.Ls = 0;
    b = compute_bearing_capacity_wall(in);
    EXPECT_DOUBLE_EQ(b.ratio, 1.0);
    EXPECT_DOUBLE_EQ(b.qi, 333.333);

    // A negative short wall puts the ratio below 1: the check ends.
    in.Ls = -1;
    EXPECT_FALSE(compute_bearing_capacity_wall(in).computed);

    // No long walls: alpha = 0 and the ratio 1 / alpha has no number.
    in.Ll = 0;
    in.Ls = 4;
    EXPECT_EQ(failure_of([&] { compute_bearing_capacity_wall(in); }).box(),
              "error: 原地盤の許容支持力 qa が計算できません。");
    in.Ll = 6;

    // Cohesive ground takes the block form's formula with B'.
    in.Ls = 4;
    in.bear.bear_type = 1;
    in.bear.co = 10;
    in.bear.k_grad = 2;
    EXPECT_EQ(compute_bearing_capacity_wall(in).formula, BearingFormula::cohesive);
}

}  // namespace
