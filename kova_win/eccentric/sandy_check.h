#pragma once
// The check of a sandy bearing layer by the chart method: for each load case N is read from the chart
// of the chosen φ, the bearing capacity is qa = γ·B·N/2 and the safety factor F = qa/(V/B), which the
// user compares with a design safety factor.

#include <array>
#include <optional>
#include <string>

#include "kova_win/eccentric/eccentric_load_file.h"
#include "kova_win/eccentric/phi_chart.h"

namespace kova {

// How N of a row came about when its point (|ε|, tanθ) lies outside the chart of its φ, where the chart
// shows no N.
enum class ChartNote {
    kInside,   // inside the chart: N read from it (or typed)
    kNotRead,  // outside: N taken as 0 until the user enters it from the chart of the standard
    kEntered,  // outside: N entered by hand
};

// What the sandy-ground dialog keeps from one opening to the next, for the program's whole run: the
// values of the last reading, the chart table and what was taken at OK. By case: 0 normal, 1 seismic.
struct SandyCheckValues {
    EccentricLoadData data;
    PhiChartTable charts{};
    std::array<std::optional<double>, 2> N{};
    std::array<std::optional<double>, 2> qa{};
    std::array<std::optional<double>, 2> F{};
    // Taken at OK.
    std::array<std::optional<double>, 2> tan{};
    std::array<int, 2> phi{};
    std::array<double, 2> Fa{};
    // Where the point lies outside the chart of the row's φ, and whether N was then entered by hand.
    std::array<ChartNote, 2> chart_note{};
};

// qa = (γ·B)·N/2 to 0.001 (nearest).
std::optional<double> SandyBearingCapacity(double gamma, double B, const std::optional<double>& N);

// F = qa/(V/B) cut toward zero to 0.001, forgiving a thousandth of a step; none when V or B is 0.
std::optional<double> SandySafetyFactor(const std::optional<double>& qa, double V, double B);

// The dialog's note on rows whose point lies outside the chart of their φ, broken into lines between
// phrases; "" when neither row's does.
std::string OutsideChartNote(ChartNote normal, ChartNote seismic);

// What the report prints beside N of such a point; "" for a point inside the chart.
std::string OutsideChartReportNote(ChartNote note);

}  // namespace kova
