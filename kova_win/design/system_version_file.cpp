#include "kova_win/design/system_version_file.h"

#include <cstdio>

#include "platform/cp932_codec.h"
#include "platform/regular_file.h"
#include "platform/text_lines.h"

namespace kova {

std::string ReadSystemVersion(const std::filesystem::path& file) {
    std::FILE* f = open_regular_file(file.c_str());
    if (!f) return {};
    std::string line;
    LineReader reader(f);
    const bool got = reader.next(line);
    std::fclose(f);
    if (!got) return {};

    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return {};
    std::string item;
    if (line[i] == '"') {
        const std::size_t close = line.find('"', i + 1);
        item = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
    } else {
        item = line.substr(i, line.find(',', i) - i);
        const std::size_t last = item.find_last_not_of(" \t");
        item.erase(last == std::string::npos ? 0 : last + 1);
    }
    try {
        return utf8_from_cp932(item);
    } catch (const CodecError&) {
        return {};
    }
}

}  // namespace kova
