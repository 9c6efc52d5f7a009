/*
 * same_calls checks the recorded calls against the expected ones pairwise in order and reports
 * only the first difference, with both calls shown via describe().
 */
#pragma once
// Comparing recorded canvas calls with the calls worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/report_viewer/recording_canvas.h"

namespace kova::report {

// Looping to the longer length turns a length mismatch into a "missing" or "extra" message at the
// first index past the shorter list. Numbers count as equal within 1e-9, so scaled coordinates
// that differ only by rounding still match.
inline ::testing::AssertionResult same_calls(const std::vector<CanvasCall>& actual,
                                             const std::vector<CanvasCall>& expected) {
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        if (i >= actual.size())
            return ::testing::AssertionFailure() << "missing call " << describe(expected[i]);
        if (i >= expected.size())
            return ::testing::AssertionFailure() << "extra call " << describe(actual[i]);
        const CanvasCall& a = actual[i];
        const CanvasCall& e = expected[i];
        bool same = a.op == e.op && a.runs == e.runs && a.v.size() == e.v.size();
        for (std::size_t k = 0; same && k < a.v.size(); ++k) same = std::fabs(a.v[k] - e.v[k]) < 1e-9;
        if (!same)
            return ::testing::AssertionFailure()
                   << "call " << i << ": " << describe(a) << "\n  expected " << describe(e);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kova::report
