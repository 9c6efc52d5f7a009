/*
 * Reads the verdict table in two passes. The first splits every line at its commas into one flat
 * list of text items. The second takes those items in order through two small parsers, number and
 * flag, to fill the 16 records. The table is copied into the caller's summary only when every
 * record parsed, so a failed read leaves the caller's summary as it was.
 */
#include "kova_win/mainwin/check_summary_file.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kova_win/design/design_numbers.h"
#include "platform/regular_file.h"
#include "platform/text_lines.h"

namespace kova {

bool ReadCheckSummary(const std::filesystem::path& file, CheckSummary& summary) {
    std::FILE* f = open_regular_file(file.c_str());
    if (!f) return false;
    std::vector<std::string> items;
    LineReader reader(f);
    std::string line;
    // Far more lines than the table holds: whatever follows them is never read.
    constexpr long kLinesRead = 1000;
    while (reader.lines_read() < kLinesRead && reader.next(line)) {
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = line.find(',', start);
            // With no comma left, substr up to npos takes the rest of the line; a trailing comma
            // adds one empty item.
            items.push_back(
                line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    std::fclose(f);

    std::size_t next = 0;
    auto number = [&](double& out) {
        return next < items.size() && parse_design_double(items[next++], out) && std::isfinite(out);
    };
    auto flag = [&](int& out) {
        double v = 0;
        // A flag must be a whole number no larger than 32767 either way: 1.0 is taken as 1, while
        // 0.5 or 40000 fails the whole read.
        if (!number(v) || v != std::floor(v) || std::fabs(v) > 32767) return false;
        out = static_cast<int>(v);
        return true;
    };
    CheckSummary read{};
    for (auto& records : read) {
        for (int r = 0; r < 8; ++r) {
            CheckRecord& c = records[r];
            // Record 6 takes five items and each of the others three, so one case uses 7×3+5 = 26
            // items and the table 52. The shared counter next carries on from the normal case into
            // the seismic one.
            const bool ok = r == 6 ? number(c.value) && number(c.elevation1) && number(c.elevation2) &&
                                         number(c.limit) && flag(c.flag)
                                   : number(c.value) && number(c.limit) && flag(c.flag);
            if (!ok) return false;
        }
    }
    summary = read;
    return true;
}

}  // namespace kova
