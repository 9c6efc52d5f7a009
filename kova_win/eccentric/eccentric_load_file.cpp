#include "kova_win/eccentric/eccentric_load_file.h"

#include <vector>

#include "kova_win/design/design_text_io.h"
#include "platform/cp932_codec.h"

namespace kova {

EccentricLoadReading ReadEccentricLoadData(const std::filesystem::path& file, EccentricLoadData& data) {
    std::vector<std::string> text;
    if (!read_file_lines(file, text)) return EccentricLoadReading::kDamaged;
    return read_eccentric_load_lines(text, data);
}

bool ReadEccentricLoadForCheck(const std::filesystem::path& folder, EccentricLoadData& data,
                               UserPrompt& prompt) {
    if (ReadEccentricLoadData(folder / kEccentricLoadFile, data) == EccentricLoadReading::kWhole) return true;
    data = EccentricLoadData{};
    prompt.show(kEccentricLoadUnreadable, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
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
