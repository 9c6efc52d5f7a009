/*
 * Writes and reads the 5,136-byte third stage; reading first runs the full second-stage read and
 * its checks, then reads the 96-byte tail of external-stability results and reaction widths.
 */
#include "engines/common/resultants_stage3.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "engines/common/output_file.h"

namespace kova::engine {

void write_resultants_third_stage(std::FILE* file, const char* file_name, const ResultantsThirdStage& stage) {
    write_output_bytes(file, file_name, &stage, sizeof stage);
}

bool read_resultants_third_stage(std::FILE* file, ResultantsThirdStage& stage) {
    auto read = std::make_unique<ResultantsThirdStage>();
    if (!read_resultants_second_stage(file, read->second)) return false;
    constexpr std::size_t tail = sizeof(ResultantsThirdStage) - sizeof(ResultantsSecondStage);
    if (std::fread(&read->external, 1, tail, file) != tail) return false;
    // The 12 tail doubles are checked one by one; the not-computed marker -9999.99 is finite and
    // passes.
    double results[tail / sizeof(double)];
    static_assert(sizeof results == sizeof read->external + sizeof read->reaction_width);
    std::memcpy(results, &read->external, sizeof results);
    for (double v : results) {
        if (!std::isfinite(v)) return false;
    }
    stage = *read;
    return true;
}

}  // namespace kova::engine
