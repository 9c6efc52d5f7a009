#include "engines/common/resultants_stage3.h"

#include <memory>

#include "engines/common/output_file.h"

namespace kova::engine {

void write_resultants_third_stage(std::FILE* file, const char* file_name, const ResultantsThirdStage& stage) {
    write_output_bytes(file, file_name, &stage, sizeof stage);
}

bool read_resultants_third_stage(std::FILE* file, ResultantsThirdStage& stage) {
    auto read = std::make_unique<ResultantsThirdStage>();
    if (!read_resultants_second_stage(file, read->second)) return false;
    std::size_t tail = sizeof *read - sizeof read->second;
    if (std::fread(&read->external, 1, tail, file) != tail) return false;
    stage = *read;
    return true;
}

}  // namespace kova::engine
