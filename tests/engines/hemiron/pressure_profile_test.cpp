/*
 * Checks the byte layout that write_pressure_profile_block writes for a run built on the
 * straight-ground design. Each active and passive result value is derived from its row's index, so
 * every field can be found by its offset and a shifted row shows up as a wrong number. The block
 * is a land section followed by a sea section. The land section is an int count, then for each row
 * an int index and six doubles. The sea section is a count, then for each row an index and four
 * doubles.
 */
#include "engines/hemiron/pressure_profile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engines/hemiron/hemiron_state.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;
using kova::test::double_at;
using kova::test::int_at;
using kova::test::written;

// Collects everything the writer puts into the FILE* as one string, so the offsets can be checked.
std::string block_bytes(HemironRun& run) {
    return written([&run](std::FILE* f) { write_pressure_profile_block(run, f); });
}

class PressureProfile : public HemironTest {};

TEST_F(PressureProfile, OneBlockHoldsTheLandLayersFromTheGroundTopAndTheSeaLayersFromTheSeabed) {
    start_run(*straight_ground());
    soil_profile_steps();
    for (int i = 0; i < kLayerRows; ++i) {
        run.earth_pressure.active_results[i].p_h[0] = i;
        run.earth_pressure.active_results[i].p_h[1] = i + 0.5;
        run.earth_pressure.active_results[i].p_water[0] = 10 + i;
        run.earth_pressure.active_results[i].p_water[1] = 10.5 + i;
        run.earth_pressure.passive_results[i].p_h[0] = 20 + i;
        run.earth_pressure.passive_results[i].p_h[1] = 20.5 + i;
    }
    std::string b = block_bytes(run);
    // land rows 1 to 6 (land_start 1, 8 rows with the base): 6 x 52; sea rows 0 to 2: 3 x 36
    ASSERT_EQ(b.size(), 4u + 6 * 52 + 4 + 3 * 36);
    EXPECT_EQ(int_at(b, 0), 6);
    const double land_tops[8] = {999.99, 3.0, 1.0, -5.0, -8.0, -12.0, -18.0, -20.0};
    // Block record k is land row k + 1, because output starts at land_start 1 and stops before the
    // base row. Each record's bottom is the next row's top.
    for (int k = 0; k < 6; ++k) {
        std::size_t at = 4 + 52 * k;
        int i = k + 1;
        EXPECT_EQ(int_at(b, at), i);
        EXPECT_EQ(double_at(b, at + 4), land_tops[i]);
        EXPECT_EQ(double_at(b, at + 12), land_tops[i + 1]);
        EXPECT_EQ(double_at(b, at + 20), i);
        EXPECT_EQ(double_at(b, at + 28), i + 0.5);
        EXPECT_EQ(double_at(b, at + 36), 10 + i);
        EXPECT_EQ(double_at(b, at + 44), 10.5 + i);
    }
    std::size_t sea = 4 + 6 * 52;
    EXPECT_EQ(int_at(b, sea), 3);
    const double sea_tops[4] = {-8.0, -14.0, -18.0, -20.0};
    // Sea records start at sea_start 0 and carry only the passive horizontal pressures: 4 + 4 x 8
    // = 36 bytes each.
    for (int i = 0; i < 3; ++i) {
        std::size_t at = sea + 4 + 36 * i;
        EXPECT_EQ(int_at(b, at), i);
        EXPECT_EQ(double_at(b, at + 4), sea_tops[i]);
        EXPECT_EQ(double_at(b, at + 12), sea_tops[i + 1]);
        EXPECT_EQ(double_at(b, at + 20), 20 + i);
        EXPECT_EQ(double_at(b, at + 28), 20.5 + i);
    }
}

}  // namespace
