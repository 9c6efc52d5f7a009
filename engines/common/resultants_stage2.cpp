#include "engines/common/resultants_stage2.h"

#include <memory>

#include "engines/common/output_file.h"

namespace kova::engine {

void write_resultants_second_stage(std::FILE* file, const char* file_name,
                                   const ResultantsSecondStage& stage) {
    write_output_bytes(file, file_name, &stage, sizeof stage);
}

bool read_resultants_second_stage(std::FILE* file, ResultantsSecondStage& stage) {
    auto read = std::make_unique<ResultantsSecondStage>();
    if (std::fread(read.get(), 1, sizeof *read, file) != sizeof *read) return false;
    auto fits = [](std::int32_t count) { return count >= 0 && count <= kLayerTableRows; };
    if (!fits(read->land_layer_cnt) || !fits(read->sea_layer_cnt)) return false;
    stage = *read;
    return true;
}

}  // namespace kova::engine
