// The checks of shear, pull-out and internal stress are not part of this engine yet. A design whose
// shape calls for them is refused by name rather than given a verdict without them.
#include <string>

#include "engines/common/engine_frame.h"
#include "engines/questal/internal_checks.h"

namespace {

[[noreturn]] void refuse_check(const char* check) {
    std::string text = std::string(check) + "の照査には対応していません。";
    engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
}

}  // namespace

int check_shear() {
    refuse_check("改良地盤のせん断応力度");
}

int check_shear_wall() {
    refuse_check("改良地盤のせん断応力度");
}

int check_pull_out() {
    refuse_check("無改良土の抜け出し");
}

int check_internal_stress() {
    refuse_check("改良地盤の内部応力");
}
