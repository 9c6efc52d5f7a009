#pragma once
// Overturning of the improved body about the toe: resisting against overturning moments, per load case.

#include <cstdio>

#include "engines/common/base_resultant.h"
#include "engines/dorivex/check_values.h"

namespace kova::engine {

struct OverturningResult {
    double Mr = 0;  // resisting moment
    double Mo = 0;  // overturning moment
    double fs = 0;
    bool pass = false;
    // The base lifts (the one judgement of the case, BaseResultant): a floating body is not safe against
    // overturning, so Fs is not computed (kResultNotComputed) and the check fails with that reason.
    bool lifted = false;
    double lift_sum = 0;
    const char* lift_sum_name = "";
};

// base: where the case's resultant meets the base; a base that lifts has no safety factor.
OverturningResult compute_overturning(const ResultantRecord& r, double required_fs,
                                      const BaseResultant& base = {});

// The report from its template line on.
void write_overturning_report(std::FILE* file, int load_case, const ResultantRecord& r, double required_fs,
                              int backfill_vertical_option, const OverturningResult& o);

}  // namespace kova::engine
