/*
 * Computes the numbers of the cohesive-ground check and the texts around them. Nc comes from the
 * chosen classes through the coefficient table, or by formula for the steepest tanθ class. The
 * class starts below mirror the items of the dialog's lists, so ClassHolding gives the list index
 * that holds a computed value, and UnsafeClasses compares that index with the user's choice to
 * build the warning of UnsafeClassText. The file also gives Bk/Co, the reason a case cannot pass,
 * and qa.
 */
#include "kova_win/eccentric/cohesive_check.h"

#include <algorithm>
#include <cmath>

#include "kova_win/blocks/round_to_step.h"
#include "kova_win/design/design_numbers.h"
#include "kova_win/eccentric/base_reaction.h"
#include "kova_win/eccentric/not_computed.h"
#include "verdict_table/limit_verdict.h"

namespace kova {

ClassCoefficients CoefficientsOfClasses(const AbCoefficientTable& table, int t, int e, int j, double ratio,
                                        const std::optional<double>& tan) {
    // An index below 0 reads as the first class, and one past the end as the last, so the table is
    // never read outside its arrays.
    t = std::clamp(t, 0, kSteepTanClass);
    e = std::clamp(e, 0, kEpsClasses - 1);
    j = std::clamp(j, 0, kBkCoClasses - 1);
    ClassCoefficients c;
    if (t == kSteepTanClass) {
        // a and b stay none. With ratio 0.2 and tanθ 0.4, Nc = 0.8/0.4 = 2.0; no tanθ leaves Nc
        // none.
        if (tan) c.Nc = Quotient(1 - ratio, *tan);
        return c;
    }
    c.a = table.a[e][t][j];
    c.b = table.b[e][t][j];
    c.Nc = *c.a + *c.b;
    return c;
}

namespace {

// Where each class begins; the tanθ class "0.25以上" is taken apart.
constexpr double kTanClassStart[kTanClasses] = {0, 0.05, 0.10, 0.15, 0.20, 0.25};
constexpr double kEpsClassStart[kEpsClasses] = {0, 0.2, 0.4, 0.6, 0.8};
constexpr double kBkCoClassStart[kBkCoClasses] = {0, 0.2, 0.5, 1, 2, 3, 4, 5, 6, 8, 10};
// The values are shown to 0.001: a value that reaches a class's start within this is in the class.
constexpr double kClassTolerance = 1e-9;

// Walks up while the next class's start is reached: Bk/Co 2.5 reaches 2 but not 3, giving index 4
// ("2.0"). Any value below the second start gives 0.
int last_class_reached(const double* start, int count, double value) {
    int k = 0;
    while (k + 1 < count && start[k + 1] <= value + kClassTolerance) ++k;
    return k;
}

const char* kind_name(ClassKind kind) {
    switch (kind) {
        case kTanKind:
            return "tanθ";
        case kEpsKind:
            return "|ε|";
        default:
            return "Bk/Co";
    }
}

const char* item(ClassKind kind, int index) {
    switch (kind) {
        case kTanKind:
            // The tanθ list has one item more than its table classes ("0.25以上"), so its clamp
            // stops at kTanClasses rather than one below.
            return kTanClassItems[std::clamp(index, 0, kTanClasses)];
        case kEpsKind:
            return kEpsClassItems[std::clamp(index, 0, kEpsClasses - 1)];
        default:
            return kBkCoClassItems[std::clamp(index, 0, kBkCoClasses - 1)];
    }
}

}  // namespace

int ClassHolding(ClassKind kind, double value) {
    switch (kind) {
        case kTanKind:
            // Only a tanθ above 0.25 is in the steep class: 0.25 is class 5 and 0.251 class 6.
            if (value > kTanClassStart[kTanClasses - 1] + kClassTolerance) return kSteepTanClass;
            return last_class_reached(kTanClassStart, kTanClasses, value);
        case kEpsKind:
            return last_class_reached(kEpsClassStart, kEpsClasses, value);
        default:
            return last_class_reached(kBkCoClassStart, kBkCoClasses, value);
    }
}

std::vector<UnsafeClass> UnsafeClasses(const std::array<int, 3>& chosen,
                                       const std::array<std::optional<double>, 3>& values) {
    std::vector<UnsafeClass> unsafe;
    for (ClassKind kind : {kTanKind, kEpsKind, kBkCoKind}) {
        const std::optional<double>& v = values[kind];
        if (!v) continue;
        const int held = ClassHolding(kind, *v);
        // No choice (index below 0) is compared as the first class. With tanθ 0.12, held in class
        // 2 ("0.10"), choosing class 1 ("0.05") is unsafe; for Bk/Co, choosing above the held
        // class is.
        const int k = std::max(chosen[kind], 0);
        // Nc falls as tanθ and |ε| rise and grows with Bk/Co.
        if (kind == kBkCoKind ? k > held : k < held) unsafe.push_back({kind, k, *v});
    }
    return unsafe;
}

std::string UnsafeClassText(const std::vector<CaseUnsafeClasses>& cases) {
    std::string text = "次の区分は計算値より危険側です。\n";
    // One line per unsafe class of every case: the case caption, the kind, the value to three
    // decimals, the chosen item and the item holding the value.
    for (const CaseUnsafeClasses& c : cases)
        for (const UnsafeClass& u : c.classes)
            text += std::string(c.c == 0 ? "常時" : "地震時") + "　" + kind_name(u.kind) + "＝" +
                    format_fixed(u.value, 3) + "　区分 " + item(u.kind, u.chosen) + "（該当区分 " +
                    item(u.kind, ClassHolding(u.kind, u.value)) + "）\n";
    return text + "このまま帳票を作成しますか？";
}

std::optional<double> CohesionRatio(const EccentricLoadData& d, double step) {
    // Also gives none for a cohesion that is NaN, since the test fails for it.
    if (!(d.Co > 0)) return std::nullopt;
    return RoundedQuotient(d.B * d.k, d.Co, step);
}

std::string CohesiveNotBearingReason(const EccentricLoadData& d, int c) {
    std::string reason = BaseNotBearingReason(d, c);
    // The base's own reason comes first; the missing cohesion is named only when the base gives
    // none.
    if (reason.empty() && !(d.Co > 0)) reason = kNoBaseCohesion;
    return reason;
}

std::string CohesiveNotBearingNote(const EccentricLoadData& d, bool seismic) {
    return NotBearingNote([&](int c) { return CohesiveNotBearingReason(d, c); }, seismic);
}

std::optional<double> CohesiveBearingCapacity(const std::optional<double>& Nc, double Co, double overburden,
                                              double& Fs) {
    // Fs is set to 1 before any early return, so the caller's value changes even when no qa can be
    // computed.
    if (Fs == 0) Fs = 1;
    if (!Nc || !(Co > 0)) return std::nullopt;
    // Dividing by the factor as the page prints it keeps qa consistent with the printed Fs; no
    // quotient gives no qa.
    const std::optional<double> share = Quotient(*Nc * Co, printed_factor(Fs));
    if (!share) return std::nullopt;
    // The overburden is added before rounding to 0.001, and a result that is not finite gives
    // none.
    const double qa = RoundToStep(*share + overburden, 0.001, 0);
    if (!std::isfinite(qa)) return std::nullopt;
    return qa;
}

}  // namespace kova
