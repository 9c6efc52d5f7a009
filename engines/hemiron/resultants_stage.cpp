#include "engines/hemiron/resultants_stage.h"

#include <cstdio>

#include "engines/common/engine_failure.h"
#include "engines/common/engine_messages.h"
#include "engines/common/output_file.h"
#include "engines/hemiron/hemiron_state.h"

namespace kova::engine {

int read_cal_ans() {
    std::FILE* f = std::fopen(kResultantsFileName, "rb");
    if (!f) {
        throw EngineFailure::on_console(
            "--- ERROR ---\n\n    計算結果ファイル (CAL_ANS.DAT) が見つかりません。\n\n", true);
    }
    std::size_t got = read_resultants_first_stage(f, cal_ans.first);
    std::fclose(f);
    // Computing on from a part of the block engine's loads would hand on wrong resultants.
    if (got != sizeof cal_ans.first)
        fail_with_message(-1, "(ERROR)-計算結果ファイル(CAL_ANS.DAT)が読み込めません.");
    return 0;
}

int write_cal_ans() {
    std::FILE* f = create_output_file(kResultantsFileName);
    write_resultants_second_stage(f, kResultantsFileName, cal_ans);
    close_output_file(f, kResultantsFileName);
    write_resultants_text_file(resultant_record);
    return 0;
}

}  // namespace kova::engine
