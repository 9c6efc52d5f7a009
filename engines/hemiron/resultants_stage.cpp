/*
 * Reads the first stage of the resultants file and writes the file back. A missing or unreadable
 * file throws a console failure, while a short, overlong or non-finite first stage is reported as
 * a damaged file. Writing first checks the first stage and every row of both layer tables for
 * finite values, then writes the binary file and finally the text file.
 */
#include "engines/hemiron/resultants_stage.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "engines/common/damaged_file.h"
#include "engines/common/engine_failure.h"
#include "engines/common/engine_messages.h"
#include "engines/common/output_file.h"
#include "engines/hemiron/hemiron_state.h"
#include "platform/regular_file.h"

namespace kova::engine {

void read_cal_ans(HemironRun& run) {
    kova::InputFile why;
    std::FILE* f = kova::open_regular_file(kResultantsFileName, &why);
    if (!f) {
        // The message depends on whether the file is missing or unreadable.
        const char* said = why == kova::InputFile::missing ? "が見つかりません。" : "が読み込めません。";
        throw EngineFailure::on_console(
            std::string("--- ERROR ---\n\n    計算結果ファイル (CAL_ANS.DAT) ") + said + "\n\n", true);
    }
    std::size_t got = read_resultants_first_stage(f, run.cal_ans.first);
    // The length check runs on the open file before it is closed.
    const bool fits = resultants_length_fits(f, 1);
    std::fclose(f);
    // Computing on from a part of the block engine's loads, or from one it could not compute, would hand
    // on wrong resultants.
    if (got != sizeof run.cal_ans.first || !fits || !resultants_first_stage_finite(run.cal_ans.first))
        fail_damaged_file("計算結果ファイル (CAL_ANS.DAT)");
}

void write_cal_ans(HemironRun& run) {
    require_finite_first_stage(run.cal_ans.first);
    // Checks both tables, all kLayerTableRows rows of each, including rows past the layer counts.
    for (const auto* rows : {run.cal_ans.land_layers, run.cal_ans.sea_layers}) {
        // The group name tells which side's table held the non-finite value.
        const char* group = rows == run.cal_ans.land_layers ? "主働側土層" : "受働側土層";
        for (int i = 0; i < kLayerTableRows; ++i) {
            const LayerRow& r = rows[i];
            const double values[] = {r.top,           r.gamma,   r.gamma_sub,  r.phi,      r.cohesion,
                                     r.cohesion_grad, r.coh_top, r.coh_bottom, r.mud_gamma};
            require_finite_values(values, static_cast<int>(std::size(values)), group);
        }
    }
    // The file is created only after every check has passed, and the text file is written after
    // the binary one.
    std::FILE* f = create_output_file(kResultantsFileName);
    write_resultants_second_stage(f, kResultantsFileName, run.cal_ans);
    close_output_file(f, kResultantsFileName);
    write_resultants_text_file(run.cal_ans.first.record);
}

}  // namespace kova::engine
