/*
 * Writes, checks and reads the 5,040-byte second stage of the resultants file. Reading fills a
 * heap copy, checks both row counts and every double, and only then copies it over the caller's
 * stage, so a failed read leaves that stage untouched.
 */
#include "engines/common/resultants_stage2.h"

#include <cmath>
#include <memory>

#include "engines/common/output_file.h"

namespace kova::engine {

void write_resultants_second_stage(std::FILE* file, const char* file_name,
                                   const ResultantsSecondStage& stage) {
    write_output_bytes(file, file_name, &stage, sizeof stage);
}

namespace {

bool finite_row(const LayerRow& r) {
    for (double v : {r.top, r.gamma, r.gamma_sub, r.phi, r.cohesion, r.cohesion_grad, r.coh_top, r.coh_bottom,
                     r.mud_gamma}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace

bool resultants_second_stage_finite(const ResultantsSecondStage& stage) {
    if (!resultants_first_stage_finite(stage.first)) return false;
    // All 25 rows of each side are checked, in use or not, because all 25 are written.
    for (int i = 0; i < kLayerTableRows; ++i) {
        if (!finite_row(stage.land_layers[i]) || !finite_row(stage.sea_layers[i])) return false;
    }
    return true;
}

bool read_resultants_second_stage(std::FILE* file, ResultantsSecondStage& stage) {
    auto read = std::make_unique<ResultantsSecondStage>();
    if (std::fread(read.get(), 1, sizeof *read, file) != sizeof *read) return false;
    // A count of 25 is accepted: it fills the whole table.
    auto fits = [](std::int32_t count) { return count >= 0 && count <= kLayerTableRows; };
    if (!fits(read->land_layer_cnt) || !fits(read->sea_layer_cnt)) return false;
    if (!resultants_second_stage_finite(*read)) return false;
    stage = *read;
    return true;
}

}  // namespace kova::engine
