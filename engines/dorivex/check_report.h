#pragma once
// Pieces shared by the external-stability reports: template names by load case, and the comparison and
// verdict fields, whose sign is always the one the printed numbers satisfy.

#include <cstdio>
#include <string>

#include "design_record/design_record.h"
#include "verdict_table/check_summary.h"

namespace kova::engine {

// "JY_" (kNormalCase) or "JS_" (kSeismicCase), the code, ".PFM".
std::string case_template(int load_case, const char* code);

// The required safety factor of field 00 ("%4.1lf", with more decimals where it has them).
void put_required(std::FILE* file, int field, double required);
// Fs ("%6.3lf") of the verdict row, the sign that Fs and the required factor as printed satisfy, the
// required factor and "Ｏ.Ｋ." or "ＯＵＴ" (with its reason where the required factor is 0), in four fields
// from first on.
void put_safety_verdict(std::FILE* file, CheckRow row, int first, double fs, double required, bool pass);
// "Ｏ.Ｋ." or "ＯＵＴ", the latter with its reason in brackets when one is given.
void put_verdict(std::FILE* file, int field, bool pass, const std::string& reason = {});
// A field holding a fixed text.
void put_text(std::FILE* file, int field, const char* text);
// A number that a formula prints after a minus sign: a negative one in full-width brackets, "（-1.234）",
// as the pages print a term that may be negative, so that no "－-" stands in a formula.
void put_subtrahend(std::FILE* file, int field, const char* format, double value);

}  // namespace kova::engine
