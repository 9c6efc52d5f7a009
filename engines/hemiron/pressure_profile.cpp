/*
 * Appends the current case's binary pressure block to the profile file. It writes the land rows,
 * each with its elevations, active intensities and residual water, then the sea rows with their
 * passive intensities. Every value is written as raw native bytes, and a non-finite double stops
 * the write through refuse_non_finite_output.
 */
#include "engines/hemiron/pressure_profile.h"

#include <cmath>
#include <cstdint>

#include "engines/common/finite_format.h"
#include "engines/common/output_file.h"
#include "engines/hemiron/hemiron_state.h"

namespace kova::engine {

namespace {

void put_int(std::FILE* f, std::int32_t v) {
    write_output_bytes(f, kPressureProfileName, &v, 4);
}
void put_double(std::FILE* f, double v) {
    // Like the earth-pressure state and the force tables, never written with a value that is not finite.
    if (!std::isfinite(v)) refuse_non_finite_output(kPressureProfileName);
    write_output_bytes(f, kPressureProfileName, &v, 8);
}

}  // namespace

void write_pressure_profile_block(HemironRun& run, std::FILE* file) {
    // The count equals the rows from land_start through land_row_cnt - 2 that the loop writes.
    put_int(file, run.earth_pressure.land_row_cnt - run.earth_pressure.land_start - 1);
    for (std::int32_t i = run.earth_pressure.land_start; i + 1 < run.earth_pressure.land_row_cnt; ++i) {
        const ActiveResultRow& a = run.earth_pressure.active_results[i];
        put_int(file, i);
        // A row's bottom is the top of the next layer in the cal_ans table.
        for (double v : {run.cal_ans.land_layers[i].top, run.cal_ans.land_layers[i + 1].top, a.p_h[0],
                         a.p_h[1], a.p_water[0], a.p_water[1]}) {
            put_double(file, v);
        }
    }
    // Sea rows carry no water values, hence their shorter record.
    put_int(file, run.earth_pressure.sea_row_cnt - run.earth_pressure.sea_start - 1);
    for (std::int32_t i = run.earth_pressure.sea_start; i + 1 < run.earth_pressure.sea_row_cnt; ++i) {
        const PassiveResultRow& p = run.earth_pressure.passive_results[i];
        put_int(file, i);
        for (double v :
             {run.cal_ans.sea_layers[i].top, run.cal_ans.sea_layers[i + 1].top, p.p_h[0], p.p_h[1]})
            put_double(file, v);
    }
}

}  // namespace kova::engine
