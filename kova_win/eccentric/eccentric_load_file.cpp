#include "kova_win/eccentric/eccentric_load_file.h"

#include <vector>

#include "kova_win/design/design_text_io.h"
#include "kova_win/design/input_limit_texts.h"
#include "platform/cp932_codec.h"

namespace kova {

EccentricLoadReading ReadEccentricLoadData(const std::filesystem::path& file, EccentricLoadData& data,
                                           long* cut_line) {
    std::vector<std::string> text;
    bool ended = true;
    if (!read_file_lines(file, text, &ended)) return EccentricLoadReading::kDamaged;
    const EccentricLoadReading reading = read_eccentric_load_lines(text, data, ended);
    if (reading == EccentricLoadReading::kCut && cut_line) *cut_line = static_cast<long>(text.size());
    return reading;
}

bool ReadEccentricLoadForCheck(const std::filesystem::path& folder, EccentricLoadData& data,
                               UserPrompt& prompt) {
    long cut_line = 0;
    const EccentricLoadReading reading = ReadEccentricLoadData(folder / kEccentricLoadFile, data, &cut_line);
    if (reading == EccentricLoadReading::kWhole) return true;
    data = EccentricLoadData{};
    const std::string box = reading == EccentricLoadReading::kCut
                                ? RefusedLineText(kEccentricLoadUnreadable, cut_line, kEccentricLoadCut)
                                : std::string(kEccentricLoadUnreadable);
    prompt.show(box, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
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
