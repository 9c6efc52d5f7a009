// A coefficient that the earth-pressure engine took with 0 under the square root, on the user's Yes, is
// noted below its table with the rows and ends concerned; a table whose coefficients all had their root
// has no note.
#include <gtest/gtest.h>

#include <string>

#include "engines/common/angle_units.h"
#include "engines/common/coulomb_root.h"
#include "engines/common/engine_design_data.h"
#include "engines/seluvot/pressure_coefficients.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/seluvot/seluvot_fixtures.h"

namespace {
using namespace seluvot_test;
using kova::test::cp932_lines;

// Land: sand 3 to 1 under k 0.6 (theta 31.0 deg, beyond phi 30: the active root is negative at both ends),
// sand 1 to -8 under k 0.2. Sea: sand -8 to -14.5, its theta 0.2 at the top and 0.6 (rad) at the bottom.
void steep_seismic_state(SeluvotRun& run) {
    reset_report_state(run);
    run.earth_pressure.land_start = 1;
    run.earth_pressure.land_row_cnt = 4;
    run.earth_pressure.land_rows[0].top = 999.99;
    land_row(run, 1, 3.0, 2.0, 30.0, 18.0);
    land_row(run, 2, 1.0, 9.0, 30.0, 10.0);
    run.earth_pressure.land_rows[3].top = -8.0;
    for (int i = 1; i <= 2; ++i) {
        LandWorkRow& r = run.earth_pressure.land_rows[i];
        r.delta_rad = radians(15.0);
        r.k_kind[0] = r.k_kind[1] = kova::kDesignSeismicCoef;
        r.layer_k[0] = r.layer_k[1] = i == 1 ? 0.6 : 0.2;
    }
    run.earth_pressure.sea_start = 0;
    run.earth_pressure.sea_row_cnt = 2;
    sea_row(run, 0, -8.0, 6.5, 30.0, 9.0);
    SeaWorkRow& sea = run.earth_pressure.sea_rows[0];
    sea.delta_rad = radians(15.0);
    sea.theta[0] = 0.2;
    sea.theta[1] = 0.6;
    run.earth_pressure.sea_rows[1].top = -14.5;
}

class ZeroRootNote : public SeluvotTest {};

TEST_F(ZeroRootNote, NamesTheRowsAndEndsTakenWithZero) {
    steep_seismic_state(run);
    // The terms as the earth-pressure engine takes them.
    double k = 0, theta = 0;
    active_pressure_seismic(run.earth_pressure.land_rows[1], 0, true, k, theta);
    EXPECT_DOUBLE_EQ(k, 0.6);
    EXPECT_LT(active_root_term(0, radians(30.0), radians(15.0), 0, theta), 0.0);

    const std::string active =
        kova::test::written([&](std::FILE* f) { write_active_coefficients(run, f, 1); });
    EXPECT_NE(active.find(cp932_lines({"$0  JD_ROOT1.PFM", "00  3.000～1.000 m の上端・下端"})),
              std::string::npos);
    EXPECT_EQ(active.find(kova::test::cp932("1.000～-8.000")), std::string::npos)
        << "the second row had its root";
    const std::string passive = kova::test::written([&](std::FILE* f) { write_passive_pressures(run, f); });
    EXPECT_NE(passive.find(cp932_lines({"$0  JD_ROOT2.PFM", "00  -8.000～-14.500 m の下端"})),
              std::string::npos);

    // The normal case takes no seismic angle: every root of the land side is there.
    const std::string normal =
        kova::test::written([&](std::FILE* f) { write_active_coefficients(run, f, 0); });
    EXPECT_EQ(normal.find("JD_ROOT1"), std::string::npos);
    run.earth_pressure.sea_rows[0].theta[1] = 0.0;
    const std::string calm = kova::test::written([&](std::FILE* f) { write_passive_pressures(run, f); });
    EXPECT_EQ(calm.find("JD_ROOT2"), std::string::npos);
}

}  // namespace
