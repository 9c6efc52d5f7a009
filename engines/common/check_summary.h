#pragma once
// "CAL_ANZ.DAT" as the engines write and read it: DORIVEX fills the external checks and writes the file;
// QUESTAL reads it back, adds the internal checks and writes it again. The record and its lines are
// verdict_table/'s.

#include "verdict_table/check_summary.h"
#include "verdict_table/limit_verdict.h"
#include "verdict_table/row_comparison.h"

namespace kova::engine {

using kova::CheckSummary;

// Writes both cases (0 normal, 1 seismic; 16 lines) into "CAL_ANZ.DAT"; a value or limit that is not
// finite, or a file that cannot be written, is fatal.
void write_check_summary(const CheckSummary (&cases)[2]);

// Reads both cases from "CAL_ANZ.DAT" into cases. A missing file, or a damaged one (a line
// missing or not read in full, a number that is not finite, a flag other than 0 and 1), ends the run
// with an "error" box and exit code 1: a row lost or spoilt on the way would show a failed check as
// satisfied.
void read_check_summary(CheckSummary (&cases)[2]);

// Why an allowable bearing capacity has no number (code page 932): the practical formula does not reach
// the ratio k·B'/c of the base. DORIVEX says it on its page, QUESTAL in the summary.
inline constexpr const char kBeyondBearingFormula[] = "実用式の適用範囲外";

// Why a check held against a required factor fails where its numbers do not show it: kZeroRequiredFactor
// (verdict_table/row_comparison.h, here in code page 932) for a factor that sets no requirement, else "".
inline const char* required_factor_reason(double required) {
    return kova::sets_requirement(required) ? "" : kZeroRequiredFactor;
}

// The verdict of a safety factor against the factor required of it (verdict_table/limit_verdict.h), and
// the reason of a failure that its printed numbers do not show.
struct SafetyVerdict {
    bool pass = false;
    const char* reason = "";
};
inline SafetyVerdict judge_safety_factor(double fs, double required) {
    const kova::FactorVerdict v = kova::required_factor_verdict(fs, required);
    return {v == kova::FactorVerdict::met, required_factor_reason(required)};
}

}  // namespace kova::engine
