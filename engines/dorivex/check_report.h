#pragma once
// Pieces shared by the external-stability reports: template names by load case, and the comparison and
// verdict fields.

#include <cstdio>
#include <string>

namespace kova::engine {

// "JY_" (normal) or "JS_" (seismic), the code, ".PFM".
std::string case_template(int load_case, const char* code);

// "＞ " when the check passes, "＜ " when it does not.
void put_comparison(std::FILE* file, int field, bool pass);
// "Ｏ.Ｋ." or "ＯＵＴ".
void put_verdict(std::FILE* file, int field, bool pass);
// A field holding a fixed text.
void put_text(std::FILE* file, int field, const char* text);

}  // namespace kova::engine
