/*
 * Reads the last run's eccentric-load file and turns a refused reading into the box both check
 * dialogs show. ReadEccentricLoadData reads the raw lines, noting whether the last one ended, and
 * hands them to the shared line parser. ReadEccentricLoadForCheck reads the folder's file and, on
 * any result other than whole, empties the record and shows EccentricLoadUnreadableText, which
 * puts fault_reason's words for the damaged line between the unreadable message and the rerun
 * hint.
 */
#include "kova_win/eccentric/eccentric_load_file.h"

#include <cmath>
#include <optional>
#include <vector>

#include "kova_win/design/design_text_io.h"
#include "kova_win/design/input_limit_texts.h"
#include "platform/cp932_codec.h"

namespace kova {
namespace {

// What is wrong at the damaged line, in the words of the window's other file boxes.
std::string fault_reason(const EccentricLoadDamage& damage) {
    switch (damage.fault) {
        case EccentricLoadFault::kNone:
            // No reason: the box then names no line.
            break;
        case EccentricLoadFault::kCut:
            return kEccentricLoadCut;
        case EccentricLoadFault::kLoneCr:
            return kEccentricLoadLoneCr;
        case EccentricLoadFault::kNoSuchLine:
            return kNoSuchLineReason;
        case EccentricLoadFault::kLineLeftOver:
            return kLineLeftOverReason;
        case EccentricLoadFault::kItemCount:
        case EccentricLoadFault::kNotANumber:
            if (damage.line == 1) return kEccentricLoadStampReason;
            if (damage.fault == EccentricLoadFault::kNotANumber) return kNotANumberReason;
            return ItemCountReason(kEccentricLoadLineNumbers[damage.line - 1]);
        case EccentricLoadFault::kBeyondAnyDesign:
            return RefusedValueReason(HUGE_VAL, std::nullopt);
        case EccentricLoadFault::kNegative:
            return std::string(damage.line == 5   ? "幅 B"
                               : damage.line == 6 ? "偏心量 e"
                                                  : "2e/B") +
                   " は負の値にできません。";
        case EccentricLoadFault::kMarkOnOne:
            return "e と 2e/B（6、7 行目）は、ともに -9999.99 か、ともに 0 以上でなければなりません。";
    }
    return std::string();
}

}  // namespace

EccentricLoadReading ReadEccentricLoadData(const std::filesystem::path& file, EccentricLoadData& data,
                                           EccentricLoadDamage* damage) {
    std::vector<std::string> text;
    bool ended = true;
    // A file that cannot be read at all is damaged with no line set.
    if (!read_file_lines(file, text, &ended)) return EccentricLoadReading::kDamaged;
    return read_eccentric_load_lines(text, data, ended, damage);
}

std::string EccentricLoadUnreadableText(const EccentricLoadDamage& damage) {
    const std::string reason = fault_reason(damage);
    // The line is named only when it is known and has a reason; otherwise the box has just the
    // fixed message.
    const std::string text = damage.line > 0 && !reason.empty()
                                 ? RefusedLineText(kEccentricLoadUnreadable, damage.line, reason)
                                 : std::string(kEccentricLoadUnreadable);
    return text + "\n" + kEccentricLoadRunAgain;
}

bool ReadEccentricLoadForCheck(const std::filesystem::path& folder, EccentricLoadData& data,
                               UserPrompt& prompt) {
    EccentricLoadDamage damage;
    if (ReadEccentricLoadData(folder / kEccentricLoadFile, data, &damage) == EccentricLoadReading::kWhole)
        return true;
    data = EccentricLoadData{};
    prompt.show(EccentricLoadUnreadableText(damage), kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

std::string EccentricLoadTitle(const EccentricLoadData& data) {
    try {
        return utf8_from_cp932(data.title);
    } catch (const CodecError&) {
        return utf8_from_cp932_lenient(data.title);
    }
}

}  // namespace kova
