#pragma once
// How each row of the verdict table holds its value against its limit, as the stability summary and the
// results window print it: whether it passes at or above the limit (a safety factor) or at or below it
// (a stress, a reaction), the sign its printed value and limit satisfy, and, for a shear stress, which
// acts either way, the name of its magnitude that the limit bounds.
//
// The texts are compiled where they are used, in that program's character set: code page 932 in the
// engines, UTF-8 in the window. The table is a const object of namespace scope, so each translation unit
// has its own copy and no program mixes the two.

#include "verdict_table/check_summary.h"

namespace kova {

struct RowComparison {
    bool at_least;      // passes at or above its limit; else at or below it
    const char* below;  // the sign of a value printed below its limit
    const char* equal;  // ... equal to it
    const char* above;  // ... above it
    // A shear stress: the magnitude held against the limit, so named; null for every other row.
    const char* magnitude = nullptr;
};

constexpr RowComparison kRowComparisons[kCheckRows] = {
    {true, "＜", "≧", "≧"},              // kSlidingRow
    {true, "＜", "≧", "≧"},              // kOverturningRow
    {false, "＜", "≦", "≧"},             // kGroundReactionRow
    {false, "＜", "≦", "≧"},             // kToePressureRow
    {false, "＜", "≦", "≧", "｜τ｜"},    // kShearRow
    {false, "＜", "≦", "≧", "｜τｓ｜"},  // kShortWallShearRow
    {true, "＜", "≧", "≧"},              // kPullOutRow
    {false, "≦", "≦", "＞"},             // kInternalStressRow
};

// The sign of a printed value against its printed limit: order < 0 below, 0 equal, > 0 above.
constexpr const char* row_sign(CheckRow row, int order) {
    const RowComparison& c = kRowComparisons[row];
    return order < 0 ? c.below : order > 0 ? c.above : c.equal;
}

// The sign a check page prints between two numbers, the first of which must be at least the second
// (at_least) or at most it: the one the two printed numbers satisfy, "＞" or "＜", and at equality "≧" or
// "≦" as the check asks, so that the sign never contradicts the verdict beside it. order is
// printed_order of the first against the second (limit_verdict.h).
constexpr const char* page_sign(int order, bool at_least) {
    return order > 0 ? "＞" : order < 0 ? "＜" : at_least ? "≧" : "≦";
}

// Why a check held against a required safety factor of 0 fails: such a factor sets no requirement
// (sets_requirement, limit_verdict.h), so the check cannot be judged until one is entered. The engines'
// pages and summary, the window's eccentric check and its results window all say it in these words.
constexpr const char kZeroRequiredFactor[] = "所要安全率が０";

}  // namespace kova
