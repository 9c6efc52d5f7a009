#include "engines/questal/eccentric_load_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/common/base_resultant.h"
#include "engines/common/round_to_unit.h"

using namespace kova::engine;

namespace {

// The eccentricity of "CAL_HEN.DAT" is the one the reaction page of the run prints: both place the
// resultant from Mr, Mo and ΣV to 0.001, so a sum of 0.0006 counts as the 0.001 the page prints, and
// moments of four decimals as their printed three.
TEST(EccentricLoadData, TheEccentricityIsThatOfTheReactionPage) {
    struct Case {
        double V, Mr, Mo;
        double e;  // the page's e = B/2 − x, B 14, in magnitude
    };
    const Case cases[] = {
        {0.0006, 8239.8664, 8239.8626, 4.0},        // x 3, not the 6.333 of the unrounded numbers
        {0.0006, 6647.672, 20128.507, 13480842.0},  // x −13480835, behind the toe
        {100, 100, 300, 9.0},                       // x −2
        {1000, 8000, 1000, 0.0},                    // x 7, in the middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.V << ", " << c.Mr << ", " << c.Mo);
        ResultantRecord records[2]{};
        records[0].eff_weight = records[0].eff_weight_body = c.V;
        records[0].eff_weight_moment = c.Mr;
        records[0].active_h_moment = c.Mo;
        const BaseResultant b = base_resultant(records[0], true, 0, 14);
        ASSERT_TRUE(b.x_known);
        EXPECT_DOUBLE_EQ(std::fabs(rnd(14 / 2.0 - b.x)), c.e);

        LayerRow base{};
        EccentricLoadInput in;
        in.record = records;
        in.width = 14;
        in.sea_rows = &base;
        in.sea_row_cnt = 1;
        const EccentricLoadData d = compute_eccentric_load_data(in);
        EXPECT_DOUBLE_EQ(d.V[0], rnd(c.V));
        EXPECT_DOUBLE_EQ(d.e[0], c.e);
    }
}

}  // namespace
