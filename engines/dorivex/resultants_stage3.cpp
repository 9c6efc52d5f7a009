#include "engines/dorivex/resultants_stage3.h"

#include <iterator>

#include "engines/common/damaged_file.h"
#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"
#include "engines/common/output_file.h"

namespace kova::engine {

ResultantsThirdStage cal_ans;
ExternalStabilityBlock& external_stability = cal_ans.external;
double (&reaction_width)[2] = cal_ans.reaction_width;

void reset_external_stability() {
    for (int c = 0; c < 2; ++c) {
        external_stability.sliding_fs[c] = kResultNotComputed;
        external_stability.overturning_fs[c] = kResultNotComputed;
        external_stability.ground_reaction[c][0] = kResultNotComputed;
        external_stability.ground_reaction[c][1] = kResultNotComputed;
        external_stability.bearing_qa[c] = kResultNotComputed;
        reaction_width[c] = 0.0;
    }
}

int read_cal_ans() {
    std::FILE* file = open_input_file(kResultantsFileName, "計算結果ファイル (CAL_ANS.DAT)",
                                      "計算結果ファイル (CAL_ANS.DAT) が見つかりません。");
    bool complete = read_resultants_second_stage(file, cal_ans.second);
    complete = complete && resultants_length_fits(file, 2);
    std::fclose(file);
    // The checks read the base row and the row above it.
    if (!complete || cal_ans.second.sea_layer_cnt < 2) {
        fail_damaged_file("計算結果ファイル (CAL_ANS.DAT)");
    }
    return 0;
}

int write_cal_ans() {
    const ExternalStabilityBlock& x = external_stability;
    const double results[] = {x.sliding_fs[0],         x.sliding_fs[1],         x.overturning_fs[0],
                              x.overturning_fs[1],     x.ground_reaction[0][0], x.ground_reaction[0][1],
                              x.ground_reaction[1][0], x.ground_reaction[1][1], x.bearing_qa[0],
                              x.bearing_qa[1],         reaction_width[0],       reaction_width[1]};
    require_finite_values(results, static_cast<int>(std::size(results)), "外的安定");
    std::FILE* file = create_output_file(kResultantsFileName);
    write_resultants_third_stage(file, kResultantsFileName, cal_ans);
    close_output_file(file, kResultantsFileName);
    write_resultants_text_file(cal_ans.second.first.record);
    return 0;
}

}  // namespace kova::engine
