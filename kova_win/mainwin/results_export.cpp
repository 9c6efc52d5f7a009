#include "kova_win/mainwin/results_export.h"

#include <cmath>

#include "kova_win/design/design_text_io.h"
#include "kova_win/forms/control_numbers.h"
#include "platform/atomic_file.h"
#include "platform/cp932_codec.h"
#include "platform/text_lines.h"
#include "verdict_table/limit_verdict.h"
#include "verdict_table/row_comparison.h"

namespace kova {
namespace {

// A whole number as the export lays it out: a blank in the place of the sign, and one after.
std::string printed(int n) {
    // Built by appending: the sum of a literal and a temporary string draws a false -Wrestrict warning
    // from the optimiser (as in the rows below).
    std::string text;
    if (n >= 0) text.push_back(' ');
    text.append(std::to_string(n));
    text.push_back(' ');
    return text;
}

// The number a row holds against its limit: a shear stress acts either way and its limit bounds its
// magnitude, so a shear row shows |τ| (a row without a number keeps its mark, kNoCheckValue).
double judged_value(CheckRow row, double value) {
    if (kRowComparisons[row].magnitude && value < 0.0 && std::fabs(value - kNoCheckValue) >= 1e-6)
        return -value;
    return value;
}

}  // namespace

std::string ResultsExportRows(const CheckSummaryCases& summary) {
    static const char* const names[kCheckRows] = {"滑動",
                                                  "転倒",
                                                  "支持力",
                                                  "端趾圧",
                                                  "せん断(壁式の長壁)",
                                                  "せん断(壁式の短壁)",
                                                  "抜け出し",
                                                  "内部応力(接円式)"};
    std::string out;
    for (int c = 0; c < 2; ++c) {
        out += c == 0 ? "\"常時\"\n" : "\"地震時\"\n";
        for (CheckRow r : kCheckRowOrder) {
            const CheckRowView rec = check_row(summary[c], r);
            out += std::string("\"") + names[r] + "\"," + checked_value_text(judged_value(r, rec.value)) +
                   "," + limit_text(rec.limit, 0, 3) + "," + printed(rec.flag);
            if (r == kPullOutRow) {
                out += ',';
                out += format_pattern(rec.elevation1, "0.000m");
                out += "～";
                out += format_pattern(rec.elevation2, "0.000m");
            }
            out += "\n";
        }
    }
    return out;
}

std::optional<std::vector<std::string>> ReadExportSource(const std::filesystem::path& cal_ans_txt) {
    std::vector<std::string> lines;
    if (!read_file_lines(cal_ans_txt, lines)) return std::nullopt;
    return lines;
}

bool WriteResultsExport(const std::vector<std::string>& source, const CheckSummaryCases& summary,
                        const std::filesystem::path& target) {
    AtomicFile out(target);
    if (!out.open()) return false;
    bool ok = true;
    for (std::size_t k = 0; ok && k < source.size(); ++k) ok = write_line(out.file(), source[k]);

    const std::string rows = ResultsExportRows(summary);
    std::size_t start = 0;
    while (ok && start < rows.size()) {
        const std::size_t end = rows.find('\n', start);
        ok = write_line(out.file(), cp932_from_utf8(rows.substr(start, end - start)));
        start = end + 1;
    }
    return ok && out.commit();
}

}  // namespace kova
