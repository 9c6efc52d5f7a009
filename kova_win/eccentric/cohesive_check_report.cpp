#include "kova_win/eccentric/cohesive_check_report.h"

#include <cstdlib>

#include "kova_win/design/design_numbers.h"
#include "kova_win/eccentric/base_reaction.h"
#include "kova_win/eccentric/check_report.h"
#include "kova_win/eccentric/not_computed.h"
#include "report_records/print_description_lines.h"
#include "verdict_table/limit_verdict.h"
#include "verdict_table/row_comparison.h"

namespace kova {

std::vector<std::string> CohesiveCheckReportLines(const CohesiveCheckValues& v, int c, double Fs) {
    const EccentricLoadData& d = v.data;
    const std::string no_base = BaseNotBearingReason(d, c);
    std::vector<std::string> lines = {
        CheckReportTitle(c),
        CheckReportStamp(d),
        // The unit of the reaction stands in the template after its number; without a reaction the
        // page has none.
        pdt_template_line(1, no_base.empty() ? "DUZ_HKG2.PFM" : "DUZ_HKG3.PFM"),
        CheckValueLine(0, d.H[c], 3, 9),
        CheckValueLine(1, d.V[c], 3, 10),
        CheckValueLine(2, LoadInclination(d, c), 3, 6),
        CheckValueLine(3, Eccentricity(d, c), 3, 6),
        CheckValueLine(4, d.B, 3, 6),
        CheckValueLine(5, EccentricityRatio(d, c), 3, 6),
        CheckValueLine(6, d.B, 3, 6),
        CheckValueLine(7, d.k, 2, 5),
        // Co with the decimals that show it (0.001, not 0.00), so that Bk/Co and qa beside it follow
        // from it as printed, and a Co that fails the check for its sign shows it (-0.001, not -0.00).
        CheckValueLine(8, limit_text(d.Co, 0, 2), 6),
        CheckValueLine(9, CohesionRatio(d, 0.01), 2, 6),
        CheckValueLine(10, v.Nc[c], 2, 6),
        // Fs with the digits qa was computed with (1.2345, not 1.235), as the bearing page of the run
        // prints it.
        CheckValueLine(11, limit_text(printed_factor(Fs), 0, 3), 6),
        CheckValueLine(12, d.overburden, 3, 8),
        CheckValueLine(13, v.qa[c], 3, 9),
        no_base.empty() ? CheckValueLine(15, d.q1[c], 3, 9) : CheckValueLine(15, kNotComputable, 9),
    };
    // A required factor of 0 sets no requirement; the check takes it as 1 and says so beside Fs.
    auto end = [&] {
        if (v.factor_taken_as_one[c]) lines.push_back(pdt_value_line(18, kZeroFactorTakenAsOne));
        lines.push_back(std::string(kPdtEnd));
        return lines;
    };
    if (!no_base.empty()) {
        // No reaction, so nothing to compare; the reason stands beside |ε|.
        lines.push_back(pdt_value_line(16, "ＯＵＴ"));
        lines.push_back(pdt_value_line(17, "※" + no_base));
        return end();
    }
    if (!v.qa[c]) {
        // No bearing capacity to compare: no sign, and never a pass; a base without cohesion says why.
        const std::string why = CohesiveNotBearingReason(d, c);
        lines.push_back(pdt_value_line(16, why.empty() ? std::string("ＯＵＴ") : "ＯＵＴ（" + why + "）"));
        return end();
    }
    // The page prints the capacity before the reaction that must stay at or below it (the verdict
    // table's ground-reaction row), so qa is the number that must be at least the other.
    const std::string q1 = format_fixed(d.q1[c], 3);
    const PrintedComparison held =
        ComparePrinted(format_fixed(*v.qa[c], 3), q1, !kRowComparisons[kGroundReactionRow].at_least);
    // A reaction below 0 means the body does not bear on its base: never a pass, and where the numbers
    // do not show the failure the page gives its reason.
    const bool bears = std::strtod(q1.c_str(), nullptr) >= 0;
    std::string verdict = "ＯＵＴ";
    if (held.holds) verdict = bears ? "Ｏ.Ｋ." : std::string("ＯＵＴ（") + kToeReactionNegative + "）";
    lines.push_back(pdt_value_line(14, held.sign));
    lines.push_back(pdt_value_line(16, verdict));
    return end();
}

std::string WriteCohesiveCaseReport(const std::filesystem::path& folder, const CohesiveCheckValues& v, int c,
                                    double Fs) {
    const std::string report = CheckReportName(c);
    if (!WriteReportFile(folder / report, CohesiveCheckReportLines(v, c, Fs))) return report;
    return {};
}

}  // namespace kova
