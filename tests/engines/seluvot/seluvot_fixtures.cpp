/*
 * Sets up what the report-engine tests start from, and the files and designs they read.
 * reset_report_state wipes the global design record and the given run, then stamps them. It must
 * therefore come before land_row and sea_row, which write layer rows straight into the run's
 * earth-pressure state. put_force_table lays pieces, totals and a count into a fixed-size byte
 * image and writes it to the current folder, and put_empty_force_tables writes one empty table for
 * each name a case uses. The line helpers turn CP932 text into UTF-8 lines for comparison, and
 * chain_design builds the design a whole engine chain runs on.
 */
#include "tests/engines/seluvot/seluvot_fixtures.h"

#include <cstdio>
#include <cstring>

#include "design_record/design_items.h"
#include "engines/common/earth_pressure_state.h"
#include "engines/common/engine_design_data.h"
#include "engines/seluvot/pressure_diagram.h"
#include "engines/seluvot/seluvot_state.h"
#include "engines/seluvot/surcharge_figure.h"
#include "platform/cp932_codec.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace seluvot_test {

void reset_report_state(SeluvotRun& run) {
    // The design record is a global, so it is reset together with the run; otherwise fields one
    // test set would carry into the next.
    design = DesignRecord{};
    run = SeluvotRun{};
    design.file_title = "untitled";
    design.run_date[0] = 26, design.run_date[1] = 3, design.run_date[2] = 7;
    design.run_time[0] = 9, design.run_time[1] = 5, design.run_time[2] = 3;
}

void land_row(SeluvotRun& run, int i, double top, double thickness, double phi_degrees, double gamma,
              double c_top, double c_bottom) {
    LandWorkRow& r = run.earth_pressure.land_rows[i];
    r.top = top;
    r.thickness = thickness;
    // Degrees become radians, e.g. 30 degrees gives 30 × π / 180 ≈ 0.5236; i must lie inside
    // land_rows.
    r.phi_rad = phi_degrees * kPi / 180.0;
    r.gamma_used = gamma;
    r.cohesion[0] = c_top;
    r.cohesion[1] = c_bottom;
}

void sea_row(SeluvotRun& run, int i, double top, double thickness, double phi_degrees, double gamma,
             double c_top, double c_bottom) {
    SeaWorkRow& r = run.earth_pressure.sea_rows[i];
    r.top = top;
    r.thickness = thickness;
    r.phi_rad = phi_degrees * kPi / 180.0;
    r.gamma_used = gamma;
    r.cohesion[0] = c_top;
    r.cohesion[1] = c_bottom;
}

void put_force_table(const std::string& name, const std::vector<ForcePiece>& pieces, double total_force,
                     double total_moment) {
    // The image starts all zero, so rows past the given pieces read as zero; at most
    // kForcePieceRows pieces are copied, each as raw bytes at i × sizeof(ForcePiece).
    std::string bytes(kForceTableSize, '\0');
    for (std::size_t i = 0; i < pieces.size() && i < kForcePieceRows; ++i)
        std::memcpy(bytes.data() + i * sizeof(ForcePiece), &pieces[i], sizeof(ForcePiece));
    const std::int32_t count = static_cast<std::int32_t>(pieces.size());
    // The totals follow at kForceTableTotalsOffset: force in bytes 0–7, moment in 8–15 and the
    // count as a 32-bit integer in 16–19, all in host byte order.
    std::memcpy(bytes.data() + kForceTableTotalsOffset, &total_force, 8);
    std::memcpy(bytes.data() + kForceTableTotalsOffset + 8, &total_moment, 8);
    std::memcpy(bytes.data() + kForceTableTotalsOffset + 16, &count, 4);
    std::FILE* f = std::fopen(name.c_str(), "wb");
    // A fatal assertion here returns only from this function, so a caller must wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test.
    ASSERT_NE(f, nullptr) << name;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void put_empty_force_tables(int c) {
    // Case 0 gives digit '1' and any other case '2'; for case 1 the files are DAT_SYU2, DAT_JYU2,
    // DAT_SUI2, DAT_ENT2, DAT_ENT4 and DAT_EKI2, all .DAT.
    const char digit = c == 0 ? '1' : '2';
    for (const char* kind : {"SYU", "JYU", "SUI", "ENT"})
        put_force_table(std::string("DAT_") + kind + digit + ".DAT", {}, 0, 0);
    put_force_table(std::string("DAT_ENT") + (c == 0 ? '3' : '4') + ".DAT", {}, 0, 0);
    put_force_table("DAT_EKI2.DAT", {}, 0, 0);
}

std::vector<std::string> utf8_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (const std::string& l : kova::test::lines_of(bytes))
        lines.push_back(kova::utf8_from_cp932_lenient(l));
    return lines;
}

std::vector<std::string> report_lines(const std::string& name) {
    return utf8_lines(kova::test::read_bytes(name));
}

std::unique_ptr<kova::DesignData> chain_design(int improve_type, int seismic_sw) {
    auto d = kova::test::quay_design();
    d->seismic_sw = seismic_sw;
    d->improve_type = improve_type;
    d->water_gamma = 10.0;
    d->seismic_coef.apparent = 0.2;
    d->seismic_coef.design_inertia = 0.15;
    d->seismic_opt[kova::kApparentSeismicMethod] = 1;
    d->liquefy_coef = 0.5;
    d->action_pt[kova::kPassiveSide].count = 3;  // two layers
    d->action_pt[kova::kActiveSide].count = 4;   // three layers
    d->soil_layer[kova::kPassiveSide][0] = kova::test::sand(-8.0, 18.0, 9.0, 30.0);
    d->soil_layer[kova::kPassiveSide][1] = kova::test::clay(-14.0, 17.0, 7.0, 30.0, 1.0);
    d->soil_layer[kova::kActiveSide][0] = kova::test::sand(3.0, 18.0, 10.0, 30.0);
    d->soil_layer[kova::kActiveSide][1] = kova::test::sand(-2.0, 19.0, 10.0, 32.0);
    d->soil_layer[kova::kActiveSide][1].liquefied = 1;
    d->soil_layer[kova::kActiveSide][1].mud_gamma = 16.0;
    d->soil_layer[kova::kActiveSide][2] = kova::test::clay(-12.0, 17.0, 7.0, 20.0, 2.0);
    d->surf_load = {10.0, 5.0};
    // Both check points are the same except the fourth value: 0 for case 0 and 5 for case 1.
    for (int c = 0; c < 2; ++c) d->check_pt[c] = {3, -8, 8, c == 0 ? 0.0 : 5.0, 150, 0};
    return d;
}

}  // namespace seluvot_test
