#pragma once
// What the two eccentric-check reports share: the file names of a case, the title and run-stamp lines,
// the value lines, and writing a report file in code page 932. Lines are built as UTF-8 and converted
// when the file is written.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kova_win/design/user_prompt.h"
#include "kova_win/eccentric/eccentric_load_file.h"

namespace kova {

// "DM" + case digit + "06SHK.PDT".
std::string CheckReportName(int c);
// "M_HSK" + case digit + "6H.PZK".
std::string ChartFigureName(int c);

// Line 1: "偏心傾斜荷重", five ideographic blanks, then "〈常  時〉" or "〈地震時〉".
std::string CheckReportTitle(int c);
// Line 2: the run stamp and the job title.
std::string CheckReportStamp(const EccentricLoadData& d);

// A value line: the field number, two blanks, the text right-aligned in w columns (none before a
// longer one).
std::string CheckValueLine(int field, const std::string& text, int w);
// The same of a number with fixed decimals, "***" for a value that could not be computed.
std::string CheckValueLine(int field, const std::optional<double>& value, int decimals, int w);

// The cohesive check's note beside Fs: the design's bearing factor of 0 was taken as 1.
inline constexpr const char kZeroFactorTakenAsOne[] = "※所要安全率が０の為、Ｆｓを１とした";

// A limit is printed with the digits it holds by limit_text (verdict_table/limit_verdict.h), and a
// failure for a required factor of 0 is named by kZeroRequiredFactor (verdict_table/row_comparison.h).

// How a report holds a value against its limit, as the check pages of the run do: the sign is page_sign
// (verdict_table/row_comparison.h) and the verdict follows the same printed numbers in that direction
// (meets_printed_limit), so that sign and verdict never disagree.
struct PrintedComparison {
    const char* sign;
    bool holds;  // the first number stands on its passing side of the second, or equals it
};
PrintedComparison ComparePrinted(const std::string& first, const std::string& second, bool first_at_least);

// Writes the lines, each ended by CR LF, as a code-page-932 file that replaces the old one only when
// complete. False when it could not be written.
bool WriteReportFile(const std::filesystem::path& file, const std::vector<std::string>& utf8_lines);

// The box of a report file that could not be written (exclamation icon, application title).
std::string ReportUnwritableText(const std::string& name);

// Writes the report of each case the design computes (the normal case, and the seismic one when
// seismic_sw is set) through write, which returns the name of a file it could not write ("" when all
// were written). The first such file ends it with its box, and false.
bool WriteCaseReports(int seismic_sw, UserPrompt& prompt, const std::function<std::string(int c)>& write);

}  // namespace kova
