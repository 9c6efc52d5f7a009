// One judgement of a base that lifts for every check of a case: the vertical force that the ground
// reaction distributes (V of the block form, V' of the walls in the wall and grid forms), to 0.001 as the
// engines round (half to even), is 0 or less. Sliding finds no friction exactly where the reaction has no
// distribution, whatever the unimproved soil adds to place the resultant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/common/base_resultant.h"
#include "engines/common/resultants_stage3.h"
#include "engines/dorivex/ground_reaction.h"
#include "engines/dorivex/sliding_check.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {
using kova::test::cp932_lines;
using kova::test::written;

// A base of width 16 with the long walls on 3/4 of it (Ll 3, Ls 1) and the opening of the grid form
// between 4 and 12; the vertical force of the walls is body, that of the unimproved soil 312, placed at
// 12 from the toe, and 300 kN/m push the body seaward.
ResultantRecord resultant(double body) {
    ResultantRecord r{};
    r.eff_weight_body = body;
    r.eff_weight_unimproved = 312;
    r.eff_weight = body + 312;
    r.eff_weight_moment = (body + 312) * 12;
    r.active_h = 300;
    r.passive_h = 5000;
    return r;
}

BodyDims walls() {
    BodyDims d;
    d.B = 16;
    d.Ll = 3;
    d.Ls = 1;
    d.Bl1 = 4;
    d.Bs = 8;
    d.Bl2 = 4;
    return d;
}

TEST(BaseLift, SlidingAndTheReactionTakeOneJudgementInEveryForm) {
    struct Case {
        double body;  // V' (the block form weighs it all: V = body + 312)
        bool walls_lift;
    };
    const Case cases[] = {
        {-100, true},     // V' < 0 though V' + the unimproved soil presses the base down
        {0, true},        // V' exactly 0
        {0.0004, true},   // 0.000 to 0.001
        {-0.0004, true},  //
        {0.0005, true},   // half way: 0.000, the even neighbour, as the engines round
        {-0.0005, true},  //
        {0.0006, false},  // 0.001
        {0.0015, false},  // half way: 0.002
        {100, false},
    };
    for (const Case& c : cases) {
        for (BodyForm form : {BodyForm::block, BodyForm::wall, BodyForm::grid}) {
            SCOPED_TRACE(testing::Message() << c.body << " form " << static_cast<int>(form));
            const bool block = form == BodyForm::block;
            // The block form weighs the unimproved soil with the rest: it lifts only when all of it does.
            ResultantRecord r = resultant(c.body);
            if (block) {
                r.eff_weight = c.body;
                r.eff_weight_moment = c.body * 12;
            }
            const bool lifts = c.walls_lift;
            EXPECT_EQ(base_resultant(r, block, 0, 16).bearing == BaseBearing::lifted, lifts);

            GroundReactionInput g_in;
            g_in.r = r;
            g_in.width = 16;
            g_in.dims = walls();
            const GroundReactionResult g = compute_ground_reaction_values(g_in, form);
            EXPECT_EQ(g.bearing == BaseBearing::lifted, lifts);
            EXPECT_EQ(g.distribution == Distribution::none, lifts);

            SlidingInput s_in;
            s_in.r = r;
            s_in.width = 16;
            s_in.dims = walls();
            s_in.required_fs = 1.2;
            s_in.tau_a = 100;
            s_in.bear.mu_opt = 0;
            s_in.bear.mu = 0.5;
            const SlidingResult s = compute_sliding(s_in, form);
            EXPECT_EQ(s.lifted, lifts);
            EXPECT_EQ(s.fs == kResultNotComputed, lifts);
        }
    }
}

// The walls lift while the whole force still places the resultant: the reaction's page gives the sum
// it judged, V', under the one wording of the lift, and no resultant position; where the walls press
// down but the whole force does not (an unimproved soil lighter than water), that sum. Each as judged:
// to 0.001 by the engines' rounding.
TEST(BaseLift, TheReactionPageOfWallsThatLiftGivesTheSumItJudgedAndNoPosition) {
    struct Case {
        double body, unimproved;
        const char* sum;   // field 00 of the lift
        const char* name;  // field 01
    };
    const Case cases[] = {
        {-100, 312, "00   -100.000", "01  ΣＶ'"},    // V = 212
        {-400, 312, "00   -400.000", "01  ΣＶ'"},    // V = -88: V' is what the reaction distributes
        {0.0005, 312, "00      0.000", "01  ΣＶ'"},  // printf would show 0.001
        {100, -100.0005, "00      0.000", "01  ΣＶ'＋Ｗ$S2$Z"},  // V' presses, V does not
    };
    for (BodyForm form : {BodyForm::wall, BodyForm::grid}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(form) << " " << k.body);
            GroundReactionInput in;
            in.load_case = 1;
            in.r = resultant(k.body);
            in.r.eff_weight_unimproved = k.unimproved;
            in.width = 16;
            in.dims = walls();
            const GroundReactionResult g = compute_ground_reaction_values(in, form);
            EXPECT_EQ(g.bearing, BaseBearing::lifted);
            EXPECT_EQ(g.q1, kResultNotComputed);
            EXPECT_EQ(g.reaction_width, 0.0);
            EXPECT_FALSE(g.x_known);
            const std::string text =
                written([&](std::FILE* f) { write_ground_reaction_report(f, in, g, form); });
            EXPECT_TRUE(text.ends_with(cp932_lines({"$0  JJ_HAN07.PFM", k.sum, k.name}))) << text;
            // x and e (and the grid's e') have no number.
            const std::vector<std::string> none =
                form == BodyForm::grid
                    ? std::vector<std::string>{"11        ―", "12  16.000", "13        ―", "14        ―"}
                    : std::vector<std::string>{"12        ―", "13  16.000", "14        ―", "15        ―"};
            EXPECT_NE(text.find(cp932_lines(none)), std::string::npos) << text;
        }
    }
}

}  // namespace
