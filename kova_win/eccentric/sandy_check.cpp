#include "kova_win/eccentric/sandy_check.h"

#include <cmath>

#include "kova_win/blocks/round_to_step.h"
#include "kova_win/eccentric/not_computed.h"

namespace kova {

std::optional<double> SandyBearingCapacity(double gamma, double B, const std::optional<double>& N) {
    if (!N) return std::nullopt;
    const double qa = RoundToStep(gamma * B * *N / 2, 0.001, 0);
    if (!std::isfinite(qa)) return std::nullopt;
    return qa;
}

std::optional<double> SandySafetyFactor(const std::optional<double>& qa, double V, double B) {
    const std::optional<double> q = Quotient(V, B);
    if (!qa || !q) return std::nullopt;
    const std::optional<double> f = Quotient(*qa, *q);
    if (!f) return std::nullopt;
    return RoundToStep(*f, 0.001, 1);
}

std::string OutsideChartNote(bool normal, bool seismic) {
    if (!normal && !seismic) return {};
    const char* rows = normal && seismic ? "常時と地震時" : normal ? "常時" : "地震時";
    return std::string("※") + rows +
           "の点(|ε|,tanθ)は図表の範囲外の為、Ｎを0としました。設計基準の図表から読み取ったＮを入力して"
           "下さい。";
}

}  // namespace kova
