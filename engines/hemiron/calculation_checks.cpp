/*
 * Two stopping points for this engine's calculations: a non-finite value ends the run with an
 * error box naming it, and a Yes/No box lets the user choose.
 */
#include "engines/hemiron/calculation_checks.h"

#include <cmath>
#include <string>

#include "engines/common/engine_failure.h"
#include "engines/common/engine_messages.h"
#include "platform/message_box.h"

namespace kova::engine {

double require_finite(double value, const char* quantity) {
    if (std::isfinite(value)) return value;
    const std::string text = std::string("(ERROR)-") + quantity + "が計算できません.";
    show_error_message(-1, text.c_str());
}

void ask_to_continue_with_zero(const char* text) {
    // Any answer but Yes throws, carrying the text.
    if (kova::engine_message_box(text, "waring", kova::MB_YESNO | kova::MB_ICONEXCLAMATION) != kova::IDYES) {
        throw EngineFailure::answered(text);
    }
}

}  // namespace kova::engine
