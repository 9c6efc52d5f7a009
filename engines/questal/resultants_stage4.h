#pragma once
// QUESTAL's stage of "CAL_ANS.DAT", the fourth and last (5,600 bytes): the third stage exactly as
// read, then the internal-stability results. No engine reads it back; "CAL_ANS.TXT" is rewritten with
// it in its final form.

#include <cstddef>
#include <cstdio>

#include "engines/common/resultants_stage3.h"

namespace kova::engine {

struct QuestalRun;

struct InternalStabilityBlock {
    double toe_pressure[2];                  // [load case], kN/m2
    double shear_stress[2];                  // block form, or the long wall of the wall and grid forms
    double short_wall_shear[2];              // wall and grid forms
    double pull_out_fs[2][kLayerTableRows];  // [load case][level of the merged layer table]
    double internal_stress[2];               // tangent circles, kN/m2; starts at 0, not at the start value
};

struct ResultantsFourthStage {
    ResultantsThirdStage third;
    InternalStabilityBlock internal;
};

static_assert(sizeof(InternalStabilityBlock) == 464);
static_assert(offsetof(ResultantsFourthStage, internal) == 5136);
static_assert(offsetof(ResultantsFourthStage, internal.shear_stress) == 5152);
static_assert(offsetof(ResultantsFourthStage, internal.short_wall_shear) == 5168);
static_assert(offsetof(ResultantsFourthStage, internal.pull_out_fs) == 5184);
static_assert(offsetof(ResultantsFourthStage, internal.pull_out_fs[1]) == 5384);
static_assert(offsetof(ResultantsFourthStage, internal.internal_stress) == 5584);
static_assert(sizeof(ResultantsFourthStage) == 5600 && kResultantsStageSizes[3] == 5600);

// Reads the third stage of "CAL_ANS.DAT". A missing file ends the run with an "error" box and exit code
// 1; so does one shorter than the third stage, or whose row counts do not fit the tables or leave no
// sea-side base row.
void read_cal_ans(QuestalRun& run);

// Writes the fourth stage into "CAL_ANS.DAT", then the final "CAL_ANS.TXT".
void write_cal_ans(const QuestalRun& run);

// The 40 lines of the final text twin: per line the quoted label, then each number as "," and "%1.3lf".
void write_final_resultants_text(std::FILE* file, const ResultantRecord record[2]);

}  // namespace kova::engine
