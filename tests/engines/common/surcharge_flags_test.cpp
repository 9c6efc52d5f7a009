// Which body-top surcharges are given.
#include "engines/common/surcharge_flags.h"

#include <gtest/gtest.h>

#include "engines/common/engine_design_data.h"

using namespace kova::engine;

namespace {

TEST(SurchargeFlags, AnEntryIsGivenWhenAnyOfItsFourValuesReachesATenThousandth) {
    std::int32_t load_present[3] = {};
    design = DesignRecord{};
    design.top_load[0][kLoadXmax] = 5.0;           // only an end x
    design.top_load[1][kLoadNormal] = -0.0001;     // a tenth of a millimetre's load, negative
    design.top_load[2][kLoadSeismic] = 0.0000999;  // below the threshold
    design.top_load[3][kLoadXmin] = 10.0;          // entry 3 is not looked at
    load_present[2] = 1;
    flag_surcharge_loads(load_present);
    EXPECT_EQ(load_present[0], 1);
    EXPECT_EQ(load_present[1], 1);
    EXPECT_EQ(load_present[2], 0);

    design = DesignRecord{};
    flag_surcharge_loads(load_present);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(load_present[i], 0) << i;
}

}  // namespace
