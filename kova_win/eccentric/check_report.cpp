/*
 * Holds what the two eccentric-check reports share: a case's file names and its title and stamp
 * lines, value lines right-aligned in a column, comparing two printed numbers, and writing a
 * report file. Lines are built as UTF-8, and every one of them is converted to code page 932
 * before anything is written, so a line that cannot be converted leaves the old file as it was.
 * WriteCaseReports calls the caller's writer once per case and stops at the first file that fails,
 * after showing its box.
 */
#include "kova_win/eccentric/check_report.h"

#include "kova_win/design/design_numbers.h"
#include "kova_win/design/design_text_io.h"
#include "kova_win/eccentric/not_computed.h"
#include "platform/cp932_codec.h"
#include "report_records/print_description_lines.h"
#include "verdict_table/limit_verdict.h"
#include "verdict_table/row_comparison.h"

namespace kova {

std::string CheckReportName(int c) {
    return "DM" + std::to_string(c) + "06SHK.PDT";
}

std::string ChartFigureName(int c) {
    return "M_HSK" + std::to_string(c) + "6H.PZK";
}

std::string CheckReportTitle(int c) {
    return std::string("偏心傾斜荷重　　　　　") + (c == 0 ? "〈常  時〉" : "〈地震時〉");
}

std::string CheckReportStamp(const EccentricLoadData& d) {
    // The stamp holds the date in its first three elements and the time in the next three;
    // pdt_header_line takes them as two arrays.
    const int date[3] = {d.stamp[0], d.stamp[1], d.stamp[2]};
    const int time[3] = {d.stamp[3], d.stamp[4], d.stamp[5]};
    return pdt_header_line(date, time, EccentricLoadTitle(d));
}

std::string CheckValueLine(int field, const std::string& text, int w) {
    std::string padded;
    // Blanks are added only before a shorter text: with w 8, "12.345" gets two. A longer text is
    // passed whole and never cut.
    if (text.size() < static_cast<std::size_t>(w)) padded.assign(w - text.size(), ' ');
    return pdt_value_line(field, padded + text);
}

std::string CheckValueLine(int field, const std::optional<double>& value, int decimals, int w) {
    return CheckValueLine(field, ShownFixed(value, decimals), w);
}

PrintedComparison ComparePrinted(const std::string& first, const std::string& second, bool first_at_least) {
    // The order is found once from the printed strings, and both the sign and the verdict come
    // from it, so the two cannot disagree.
    const int order = printed_order(first, second);
    return {page_sign(order, first_at_least), meets_printed_limit(order, first_at_least)};
}

bool WriteReportFile(const std::filesystem::path& file, const std::vector<std::string>& utf8_lines) {
    std::vector<std::string> lines;
    lines.reserve(utf8_lines.size());
    try {
        // Any line that cannot be converted throws CodecError; false is then returned before
        // write_lines_atomically runs.
        for (const std::string& l : utf8_lines) lines.push_back(cp932_from_utf8(l));
    } catch (const CodecError&) {
        return false;
    }
    return write_lines_atomically(file, lines);
}

std::string ReportUnwritableText(const std::string& name) {
    return "帳票ﾌｧｲﾙ(" + name + ")に書き込み出来ません。";
}

bool WriteCaseReports(int seismic_sw, UserPrompt& prompt, const std::function<std::string(int c)>& write) {
    // Any nonzero seismic_sw gives cases 0 and 1; zero gives case 0 alone.
    const int cases = seismic_sw != 0 ? 2 : 1;
    for (int c = 0; c < cases; ++c) {
        const std::string failed = write(c);
        if (!failed.empty()) {
            prompt.show(ReportUnwritableText(failed), kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}

}  // namespace kova
