/*
 * Turns a refused number into the window's words: RefusedValueReason chooses the reason,
 * ShowValueRefusal shows it in an exclamation box, and RefusedLineText joins a file's unreadable
 * text to the line and reason.
 */
#include "kova_win/design/input_limit_texts.h"

#include <cmath>

#include "design_record/input_limits.h"
#include "kova_win/design/design_text_io.h"

namespace kova {

std::string RefusedValueReason(double value, std::optional<InputLimit> limit) {
    // "nan" typed is refused as the same text is in a file.
    if (std::isnan(value)) return kNotANumberReason;
    // Infinity and any number beyond a design quantity are called too large before any limit is
    // checked.
    if (!std::isfinite(value) || beyond_any_design_quantity(value)) return "値が大きすぎます。";
    // Empty means taken: either no limit applies, or the value is within it.
    if (!limit || !beyond_input_limit(*limit, value)) return std::string();
    switch (*limit) {
        case InputLimit::kSafetyFactor:
            return "安全率は負の値にできません。";
        case InputLimit::kUnitWeight:
            return "単位体積重量は負の値にできません。";
        case InputLimit::kBearingFactor:
            break;
    }
    // kBearingFactor breaks out of the switch and reaches this return.
    return "支持力係数は負の値にできません。";
}

bool ShowValueRefusal(UserPrompt& prompt, double value, std::optional<InputLimit> limit) {
    const std::string reason = RefusedValueReason(value, limit);
    if (reason.empty()) return false;
    prompt.show(reason, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

std::string RefusedLineText(const std::string& unreadable, long line, const std::string& reason) {
    return unreadable + "\n" + std::to_string(line) + " 行目：" + reason;
}

}  // namespace kova
