/*
 * Reads the whole table file, skips its header line and scans fixed-width records of key, Nr and
 * Nq for the key equal to phi truncated toward zero. The found pair goes out through nr and nq;
 * zeros go out when records were passed without a match. A phi of 40 or more overrides both with
 * fixed values.
 */
#include "kova_win/design/bearing_factors.h"

#include <cmath>
#include <filesystem>
#include <string_view>

#include "kova_win/design/design_numbers.h"
#include "platform/regular_file.h"

namespace kova {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

constexpr std::size_t kKeyWidth = 4;
constexpr std::size_t kNrWidth = 8;
constexpr std::size_t kNqWidth = 6;
// Each record is taken as exactly this many characters from where the last one ended; no line
// break is skipped between records.
constexpr std::size_t kRecordWidth = kKeyWidth + kNrWidth + kNqWidth;
constexpr std::size_t kLargestBearingTable = 1u << 20;

}  // namespace

bool GetBearingFactors(const std::string& app_path, double phi, double& nr, double& nq, UserPrompt& prompt) {
    const std::filesystem::path path = std::filesystem::path(app_path) / kBearingTableName;
    std::string table;
    // A folder, a FIFO or a device in the table's place, or a file far beyond any table, cannot be read.
    if (read_regular_file(path.c_str(), kLargestBearingTable, table) != InputFile::opened || table.empty()) {
        prompt.show(kBearingTableReadError, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }

    const double key_wanted = std::trunc(phi);
    std::size_t pos = table.find('\n');
    // A table holding only a header line leaves pos at the end, so the loop does not run and nr
    // and nq stay as they came.
    pos = pos == std::string::npos ? table.size() : pos + 1;  // the header line
    double found_nr = nr, found_nq = nq;
    while (pos < table.size()) {
        std::string_view rest = std::string_view(table).substr(pos);
        // A short tail made only of blanks, such as a final line break, ends the scan.
        if (rest.size() < kRecordWidth) {
            bool only_blanks = true;
            for (char c : rest)
                if (!is_blank(c)) only_blanks = false;
            if (only_blanks) break;
            // A record cut short: the table is damaged and its values are not to be trusted.
            prompt.show(kBearingTableReadError, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        // The key is rounded to a whole number so that it compares exactly with the truncated phi.
        double key = std::nearbyint(leading_number(rest.substr(0, kKeyWidth)));
        double record_nr = leading_number(rest.substr(kKeyWidth, kNrWidth));
        double record_nq = leading_number(rest.substr(kKeyWidth + kNrWidth, kNqWidth));
        pos += kRecordWidth;
        if (key == key_wanted) {
            found_nr = record_nr;
            found_nq = record_nq;
            break;
        }
        // Each record passed without a match sets zeros, so a table without the key ends with 0
        // and 0.
        found_nr = 0;
        found_nq = 0;
    }
    nr = found_nr;
    nq = found_nq;
    // This is applied after the scan, so it holds even when the key is missing from the table.
    if (key_wanted >= 40) {
        nr = 114;
        nq = 80;
    }
    return true;
}

}  // namespace kova
