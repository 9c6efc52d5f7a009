/*
 * Computes the sandy-layer bearing capacity and safety factor from an optional N, giving none when
 * N is missing or a step has no finite result. It also builds the dialog's and the report's notes
 * for rows whose point lies outside the chart. OutsideChartNote puts the not-read rows' sentence
 * before the entered rows' sentence, using rows_of for each.
 */
#include "kova_win/eccentric/sandy_check.h"

#include <cmath>

#include "kova_win/blocks/round_to_step.h"
#include "kova_win/eccentric/not_computed.h"

namespace kova {

std::optional<double> SandyBearingCapacity(double gamma, double B, const std::optional<double>& N) {
    if (!N) return std::nullopt;
    const double qa = RoundToStep(gamma * B * *N / 2, 0.001, 0);
    // An overflowing product gives no value rather than an infinity.
    if (!std::isfinite(qa)) return std::nullopt;
    return qa;
}

std::optional<double> SandySafetyFactor(const std::optional<double>& qa, double V, double B) {
    const std::optional<double> q = Quotient(V, B);
    if (!qa || !q) return std::nullopt;
    const std::optional<double> f = Quotient(*qa, *q);
    if (!f) return std::nullopt;
    // Example: qa = 180, V = 300 and B = 2 give q = 150 and F = 1.2.
    return RoundToStep(*f, 0.001, 1);
}

namespace {

// The rows whose note is `kind`: "常時", "地震時", "常時と地震時", or "" for none.
std::string rows_of(ChartNote kind, ChartNote normal, ChartNote seismic) {
    const bool n = normal == kind, e = seismic == kind;
    // Example: both rows kNotRead gives "常時と地震時"; neither gives "".
    return n && e ? "常時と地震時" : n ? "常時" : e ? "地震時" : "";
}

}  // namespace

std::string OutsideChartNote(ChartNote normal, ChartNote seismic) {
    std::string note;
    const std::string not_read = rows_of(ChartNote::kNotRead, normal, seismic);
    if (!not_read.empty())
        note += "※" + not_read + "の点(|ε|,tanθ)は図表の範囲外の為、Ｎを0としました。\n" +
                "設計基準の図表から読み取ったＮを入力して下さい。";
    const std::string entered = rows_of(ChartNote::kEntered, normal, seismic);
    if (!entered.empty()) {
        // Puts the entered sentence on its own line after any not-read lines.
        if (!note.empty()) note += "\n";
        note += "※" + entered + "の点(|ε|,tanθ)は図表の範囲外の為、Ｎは入力された値です。";
    }
    return note;
}

std::string OutsideChartReportNote(ChartNote note) {
    switch (note) {
        case ChartNote::kNotRead:
            return "※図表の範囲外の為、Ｎを0とした";
        case ChartNote::kEntered:
            return "※図表の範囲外の為、入力されたＮ";
        case ChartNote::kInside:
            break;
    }
    return {};
}

}  // namespace kova
