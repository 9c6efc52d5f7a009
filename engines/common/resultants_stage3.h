#pragma once
// The third stage of "CAL_ANS.DAT" (5,136 bytes): the second stage exactly as read, then the
// external-stability results of both load cases and the two ground-reaction widths. The
// external-stability engine writes it; the internal-stability engine reads it back.

#include <cstddef>
#include <cstdio>

#include "engines/common/resultants_stage2.h"

namespace kova::engine {

// Start value of every result: what a check does not compute goes into the file as this.
inline constexpr double kResultNotComputed = -9999.99;

struct ExternalStabilityBlock {
    double sliding_fs[2];          // [load case]
    double overturning_fs[2];      // [load case]
    double ground_reaction[2][2];  // [load case][q1 at the toe, q2 at the heel], kN/m2
    double bearing_qa[2];          // [load case], kN/m2
};

struct ResultantsThirdStage {
    ResultantsSecondStage second;
    ExternalStabilityBlock external;
    double reaction_width[2];  // [load case], m; 0 for a case the ground reaction does not compute
};

static_assert(sizeof(ExternalStabilityBlock) == 80);
static_assert(offsetof(ExternalStabilityBlock, overturning_fs) == 16);
static_assert(offsetof(ExternalStabilityBlock, ground_reaction) == 32);
static_assert(offsetof(ExternalStabilityBlock, bearing_qa) == 64);
static_assert(offsetof(ResultantsThirdStage, external) == 5040);
static_assert(offsetof(ResultantsThirdStage, reaction_width) == 5120);
static_assert(sizeof(ResultantsThirdStage) == 5136 && kResultantsStageSizes[2] == 5136);

inline constexpr std::size_t kResultantsThirdStageSize = sizeof(ResultantsThirdStage);

// Writes the 5,136 bytes to an open binary stream; a short write ends the run with an "error" box
// naming file_name.
void write_resultants_third_stage(std::FILE* file, const char* file_name, const ResultantsThirdStage& stage);

// Reads the third stage from the start of an open binary stream. False when the file ends before it,
// a row count lies outside 0 .. 25 or a double is not finite; stage is then left as it was.
bool read_resultants_third_stage(std::FILE* file, ResultantsThirdStage& stage);

}  // namespace kova::engine
