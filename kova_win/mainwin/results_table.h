#pragma once
// The verdict table as the results window reads it, and the window's texts: each check with its value,
// comparison sign and limit, and its verdict mark, by the improvement shape and the seismic switch of the
// current design. A sign is the one the numbers shown satisfy; a check not made, not completed or without a
// ground reaction to work on says so in place of its numbers.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kova_win/design/design_data.h"
#include "kova_win/mainwin/run_state.h"
#include "verdict_table/check_summary.h"

namespace kova {

// Both cases of the verdict table: 0 normal, 1 seismic.
using CheckSummaryCases = std::array<CheckSummary, 2>;

// Reads "CAL_ANZ.DAT" as the engines read it: each of its 16 lines exactly the items of its row, the
// flag 0 or 1. False when the file is missing, cannot be read or is damaged; summary is then left as
// it was.
bool ReadCheckSummary(const std::filesystem::path& file, CheckSummaryCases& summary);

// The window's rows, top down; each shows one row of the verdict table (the fourth the toe pressure, or
// the internal stress of the tangent circles).
enum ResultsRow : int {
    kSlidingLine = 0,
    kOverturningLine = 1,
    kBearingLine = 2,
    kToePressureLine = 3,
    kShearLine = 4,
    kShortWallLine = 5,
    kPullOutLine = 6,
};
inline constexpr int kResultsRows = 7;
// The lines top down, for a loop over them.
inline constexpr ResultsRow kResultsRowOrder[kResultsRows] = {
    kSlidingLine, kOverturningLine, kBearingLine, kToePressureLine, kShearLine, kShortWallLine, kPullOutLine,
};

// The row of the verdict table that a line of the window shows under the improvement shape.
CheckRow ResultsLineRecord(ResultsRow line, int improve_type);

using SafetyFactors = std::array<std::array<double, 4>, 2>;

// What the last run itself read, from its conditions file "KOVAJKN.CAL" in the program folder: a table is
// explained by these, never by the design as edited since.
struct RunConditions {
    int improve_type = 0;
    int seismic_sw = 0;
    SafetyFactors safety_fs{};  // [case][sliding, overturning, bearing, pull-out]
};

// The conditions of the run whose files lie in `folder`, read over a copy of `design`; nullopt when the
// file is missing or is not a conditions file the window reads.
std::optional<RunConditions> ReadRunConditions(const std::filesystem::path& folder, const DesignData& design);

struct ResultsTable {
    // Row captions that the improvement shape changes (Label6, Label7, Label8, Label12).
    std::string label6 = "端趾圧";
    std::string label7 = "せん断 長壁";
    std::string label8 = "せん断 短壁";
    std::string label12 = "抜け出し";
    // [ResultsRow][case]: the value cells and the verdict cells; empty when not filled.
    std::array<std::array<std::string, 2>, kResultsRows> value;
    std::array<std::array<std::string, 2>, kResultsRows> verdict;
    // Below the table, one line each: that the run stopped, and why the checks shown as not computed
    // have no number.
    std::vector<std::string> notes;
};

// The table of a summary as read; with no summary (unreadable) every cell stays empty and the
// captions keep their texts. stop: the run that wrote the summary stopped there; the checks of that
// engine and the ones after it were not completed and are shown so, never as not made or satisfied.
// safety_fs: the required safety factors the run read (RunConditions): a check that failed against a
// required factor of 0 says so (none given: the bearing capacity's row without a limit is taken as one
// beyond the practical formula). The other rows tell a required factor of 0 by the limit the run wrote.
ResultsTable BuildResultsTable(const CheckSummaryCases* summary, int improve_type, int seismic_sw,
                               const RunStop* stop = nullptr, const SafetyFactors* safety_fs = nullptr);

}  // namespace kova
