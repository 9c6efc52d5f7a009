/*
 * Holds and moves the engine's copy of the results file. A run starts with every external
 * stability result at kResultNotComputed and both reaction widths at 0. read_cal_ans fills in the
 * second stage from the file, and the checks then store their results in the external block.
 * write_cal_ans writes the whole third stage back under the same file name, plus a text file of
 * the first-stage record.
 */
#include "engines/dorivex/resultants_stage3.h"

#include <iterator>

#include "engines/common/damaged_file.h"
#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"
#include "engines/common/output_file.h"

namespace kova::engine {

ResultantsThirdStage DorivexRun::start_stage() {
    ResultantsThirdStage stage{};
    ExternalStabilityBlock& x = stage.external;
    // Each result array has two entries, and both are reset here.
    for (int c = 0; c < 2; ++c) {
        x.sliding_fs[c] = kResultNotComputed;
        x.overturning_fs[c] = kResultNotComputed;
        x.ground_reaction[c][0] = kResultNotComputed;
        x.ground_reaction[c][1] = kResultNotComputed;
        x.bearing_qa[c] = kResultNotComputed;
        stage.reaction_width[c] = 0.0;
    }
    return stage;
}

void read_cal_ans(DorivexRun& run) {
    ResultantsThirdStage& cal_ans = run.cal_ans;
    std::FILE* file = open_input_file(kResultantsFileName, "計算結果ファイル (CAL_ANS.DAT)");
    bool complete = read_resultants_second_stage(file, cal_ans.second);
    // && skips the length check once the stage read has failed; the file is closed in either case
    // before the run is failed.
    complete = complete && resultants_length_fits(file, 2);
    std::fclose(file);
    // The checks read the base row and the row above it.
    if (!complete || cal_ans.second.sea_layer_cnt < 2) {
        fail_damaged_file("計算結果ファイル (CAL_ANS.DAT)");
    }
}

void write_cal_ans(const DorivexRun& run) {
    const ResultantsThirdStage& cal_ans = run.cal_ans;
    const ExternalStabilityBlock& x = cal_ans.external;
    const double(&reaction_width)[2] = cal_ans.reaction_width;
    const double results[] = {x.sliding_fs[0],         x.sliding_fs[1],         x.overturning_fs[0],
                              x.overturning_fs[1],     x.ground_reaction[0][0], x.ground_reaction[0][1],
                              x.ground_reaction[1][0], x.ground_reaction[1][1], x.bearing_qa[0],
                              x.bearing_qa[1],         reaction_width[0],       reaction_width[1]};
    // All twelve values that go to the file are passed to require_finite_values before the output
    // file is created. This includes entries still at kResultNotComputed.
    require_finite_values(results, static_cast<int>(std::size(results)), "外的安定");
    std::FILE* file = create_output_file(kResultantsFileName);
    write_resultants_third_stage(file, kResultantsFileName, cal_ans);
    close_output_file(file, kResultantsFileName);
    write_resultants_text_file(cal_ans.second.first.record);
}

}  // namespace kova::engine
