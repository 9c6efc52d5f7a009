#include "kova_win/eccentric/sandy_check_report.h"

#include <algorithm>

#include "kova_win/design/design_numbers.h"
#include "kova_win/eccentric/base_reaction.h"
#include "kova_win/eccentric/chart_figure.h"
#include "kova_win/eccentric/check_report.h"
#include "report_records/print_description_lines.h"
#include "verdict_table/limit_verdict.h"
#include "verdict_table/row_comparison.h"

namespace kova {

std::vector<std::string> SandyCheckReportLines(const SandyCheckValues& v, int c) {
    const EccentricLoadData& d = v.data;
    const std::string no_base = BaseNotBearingReason(d, c);
    std::vector<std::string> lines = {
        CheckReportTitle(c),
        CheckReportStamp(d),
        pdt_template_with_drawing_line(1, "DUZ_HKG1.PFM", ChartFigureName(c)),
        CheckValueLine(0, d.H[c], 3, 9),
        CheckValueLine(1, d.V[c], 3, 10),
        CheckValueLine(2, v.tan[c], 3, 6),
        CheckValueLine(3, Eccentricity(d, c), 3, 6),
        CheckValueLine(4, d.B, 3, 6),
        CheckValueLine(5, EccentricityRatio(d, c), 3, 6),
        CheckValueLine(6, v.N[c], 2, 6),
        // Fa as typed: the verdict holds F against it.
        CheckValueLine(7, limit_text(v.Fa[c], 0, 3), 5),
        CheckValueLine(8, v.qa[c], 3, 8),
        no_base.empty() ? CheckValueLine(9, v.F[c], 3, 6) : CheckValueLine(9, kNotComputable, 6),
        CheckValueLine(13, d.gamma, 3, 6),
    };
    // N of a point outside the chart is not "from the figure below": the page says where it came from,
    // whether or not the base carries the check.
    const std::string chart_note = OutsideChartReportNote(v.chart_note[c]);
    if (!no_base.empty()) {
        // No safety factor, so nothing to compare; the reason stands beside |ε|.
        lines.push_back(pdt_value_line(11, "ＯＵＴ"));
        if (!chart_note.empty()) lines.push_back(pdt_value_line(12, chart_note));
        lines.push_back(pdt_value_line(14, "※" + no_base));
        lines.push_back(std::string(kPdtEnd));
        return lines;
    }
    if (!v.F[c]) {
        // No safety factor to compare: no sign, and never a pass.
        lines.push_back(pdt_value_line(11, "ＯＵＴ"));
    } else {
        // F is a safety factor: it must reach Fa, as every check against a required factor. An Fa of 0
        // sets no requirement, and an F of 0 or less leaves the ground bearing nothing, whatever Fa was
        // typed; the page says so where the numbers do not show it.
        const PrintedComparison held =
            ComparePrinted(format_fixed(*v.F[c], 3), limit_text(v.Fa[c], 0, 3), true);
        std::string verdict = "ＯＵＴ";
        if (required_factor_verdict(*v.F[c], v.Fa[c]) == FactorVerdict::no_requirement)
            verdict = std::string("ＯＵＴ（") + kZeroRequiredFactor + "）";
        else if (held.holds)
            verdict = *v.F[c] > 0 ? "ＯＫ" : "ＯＵＴ（支持力ｑａが０以下）";
        lines.push_back(pdt_value_line(10, held.sign));
        lines.push_back(pdt_value_line(11, verdict));
    }
    if (!chart_note.empty()) lines.push_back(pdt_value_line(12, chart_note));
    lines.push_back(std::string(kPdtEnd));
    return lines;
}

std::string WriteSandyCaseReport(const std::filesystem::path& folder, const SandyCheckValues& v, int c) {
    const int phi = std::clamp(v.phi[c], 0, kPhiCharts - 1);
    const std::string figure = ChartFigureName(c);
    if (!WriteChartFigureFile(folder / figure, v.charts[phi], phi, EccentricityRatio(v.data, c),
                              v.tan[c].value_or(0)))
        return figure;
    const std::string report = CheckReportName(c);
    if (!WriteReportFile(folder / report, SandyCheckReportLines(v, c))) return report;
    return {};
}

}  // namespace kova
