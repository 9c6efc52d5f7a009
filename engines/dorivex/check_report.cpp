#include "engines/dorivex/check_report.h"

#include "engines/common/print_description.h"

namespace kova::engine {

std::string case_template(int load_case, const char* code) {
    return std::string(load_case == 0 ? "JY_" : "JS_") + code + ".PFM";
}

void put_comparison(std::FILE* file, int field, bool pass) {
    put_text(file, field, pass ? "＞ " : "＜ ");
}

void put_verdict(std::FILE* file, int field, bool pass) {
    put_text(file, field, pass ? "Ｏ.Ｋ." : "ＯＵＴ");
}

void put_text(std::FILE* file, int field, const char* text) {
    pdt_value(file, field, "%s", text);
}

}  // namespace kova::engine
