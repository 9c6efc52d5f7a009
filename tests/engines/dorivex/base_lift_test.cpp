// One judgement of a base that lifts for every check of a case: the vertical force that the ground
// reaction distributes (V of the block form, V' of the walls in the wall and grid forms), as printed to
// 0.001, is 0 or less. Sliding finds no friction exactly where the reaction has no distribution, whatever
// the unimproved soil adds to place the resultant.
#include <gtest/gtest.h>

#include <string>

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
        {0.0004, true},   // 0.000 as printed
        {-0.0004, true},  //
        {0.0006, false},  // 0.001 as printed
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

// The walls lift while the whole force still places the resultant (x = 12, e = -4): the reaction's page
// gives the sum it distributes, V', as the cause, not a pressure of V' / (B·α); where the whole force
// lifts too, the sum of x's denominator as before.
TEST(BaseLift, TheReactionPageOfWallsThatLiftGivesTheSumItDistributes) {
    for (BodyForm form : {BodyForm::wall, BodyForm::grid}) {
        SCOPED_TRACE(static_cast<int>(form));
        GroundReactionInput in;
        in.load_case = 1;
        in.r = resultant(-100);
        in.width = 16;
        in.dims = walls();
        const GroundReactionResult g = compute_ground_reaction_values(in, form);
        EXPECT_EQ(g.q1, kResultNotComputed);
        EXPECT_EQ(g.reaction_width, 0.0);
        EXPECT_DOUBLE_EQ(g.x, 12.0);
        const std::string text = written([&](std::FILE* f) { write_ground_reaction_report(f, in, g, form); });
        EXPECT_TRUE(text.ends_with(cp932_lines({"$0  JJ_HAN09.PFM", "00   -100.000"}))) << text;
        // The resultant's own section still places it.
        EXPECT_NE(text.find(cp932_lines({form == BodyForm::grid ? "11    12.000" : "12    12.000"})),
                  std::string::npos)
            << text;

        in.r = resultant(-400);  // V = -88
        const GroundReactionResult all = compute_ground_reaction_values(in, form);
        EXPECT_EQ(all.bearing, BaseBearing::lifted);
        EXPECT_TRUE(written([&](std::FILE* f) {
                        write_ground_reaction_report(f, in, all, form);
                    }).ends_with(cp932_lines({"$0  JJ_HAN07.PFM", "00    -88.000"})));
    }
}

}  // namespace
