// The lay of a crowded side's texts: their middles in order, a pitch apart, inside their bounds and clear of
// what stands in their way, with the least sum of squared shifts. Each case is checked against the least
// found by trying every lay of whole middles.
#include "engines/common/figure_ladder_solve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using kova::engine::ladder_crossings;
using kova::engine::ladder_displacement;
using kova::engine::ladder_middle_free;
using kova::engine::LadderSlot;
using kova::engine::lay_ladder_middles;
using kova::engine::lay_ladder_middles_around;

// The least displacement of any lay: every middle tried, in order, a pitch after the one before (a lay
// given up once it costs more than the least found).
std::int64_t least_by_trying_all(const std::vector<LadderSlot>& slots, int pitch) {
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    const std::function<void(std::size_t, int, std::int64_t)> lay = [&](std::size_t k, int from,
                                                                        std::int64_t sum) {
        if (sum >= best) return;
        if (k == slots.size()) {
            best = sum;
            return;
        }
        for (int m = std::max(from, slots[k].lo); m <= slots[k].hi; ++m) {
            if (!ladder_middle_free(slots[k], m)) continue;
            const std::int64_t d = m - slots[k].target;
            lay(k + 1, m + pitch, sum + d * d);
        }
    };
    lay(0, std::numeric_limits<int>::min() / 2, 0);
    return best;
}

// Whether the middles stand in order, a pitch apart, each where its slot may take it.
std::string lay_faults(const std::vector<LadderSlot>& slots, const std::vector<int>& middles, int pitch,
                       bool around) {
    if (middles.size() != slots.size()) return "no lay";
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (k > 0 && middles[k] - middles[k - 1] < pitch)
            return "text " + std::to_string(k) + " within a pitch";
        if (middles[k] < slots[k].lo || middles[k] > slots[k].hi) return "text " + std::to_string(k) + " out";
        if (around && !ladder_middle_free(slots[k], middles[k]))
            return "text " + std::to_string(k) + " blocked";
    }
    return "";
}

// n slots, the k-th at target first + k * apart, all bounded by lo and hi.
std::vector<LadderSlot> stack(int n, int first, int apart, int lo, int hi) {
    std::vector<LadderSlot> slots(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) slots[static_cast<std::size_t>(k)] = {first + k * apart, lo, hi, {}, {}};
    return slots;
}

struct Case {
    const char* what;
    std::vector<LadderSlot> slots;
    int pitch;
};

// Without obstacles the pooled lay and the lay around obstacles both give the least displacement. The small
// cases use the figures' pitch (112); the long ones a small pitch, so that every lay can be tried.
TEST(FigureLadderSolve, TheLayIsTheLeastDisplacementInOrder) {
    std::vector<LadderSlot> uneven = stack(6, 10, 1, -40, 60);
    uneven[2].target = 25;  // out of order with the next
    uneven[4].target = 3;
    // Each text bounded on its own: the second held above, the fourth below (a chain's text between its
    // neighbours' texts).
    std::vector<LadderSlot> own_bounds = stack(5, 30, 1, 0, 80);
    own_bounds[1].hi = 20;
    own_bounds[3].lo = 55;
    const Case cases[] = {
        {"two levels 40 apart", stack(2, 1000, 40, 900, 1300), 112},
        {"two levels 40 apart, held by the top", stack(2, 1000, 40, 990, 1300), 112},
        {"three levels with room", stack(3, 1000, 200, 900, 1500), 112},
        {"fifteen levels within one pitch", stack(15, 0, 0, -22, 24), 3},
        {"fifteen levels spread within one pitch", stack(15, 0, 0, -22, 24), 3},
        {"held by the frame's top", stack(8, 2, 0, 0, 40), 3},
        {"held by the frame's bottom", stack(8, 30, 0, 0, 33), 3},
        {"held by both", stack(8, 15, 0, 0, 21), 3},
        {"levels out of their order", uneven, 3},
        {"texts with bounds of their own", own_bounds, 4},
    };
    for (const Case& c : cases) {
        std::vector<LadderSlot> slots = c.slots;
        if (std::string(c.what) == "fifteen levels spread within one pitch")
            for (std::size_t k = 0; k < slots.size(); ++k) slots[k].target = static_cast<int>(k % 3);
        const std::int64_t least = least_by_trying_all(slots, c.pitch);
        const std::vector<int> pooled = lay_ladder_middles(slots, c.pitch);
        const std::vector<int> around = lay_ladder_middles_around(slots, c.pitch);
        EXPECT_EQ(lay_faults(slots, pooled, c.pitch, false), "") << c.what;
        EXPECT_EQ(lay_faults(slots, around, c.pitch, true), "") << c.what;
        EXPECT_EQ(ladder_displacement(slots, pooled), least) << c.what;
        EXPECT_EQ(ladder_displacement(slots, around), least) << c.what;
    }
}

// Texts that crowd together share one pool: shifted by their places in the ladder (k * pitch), their targets'
// mean, taken to the whole middle nearest it (halves away from zero), stands for all of them. Two texts
// whose targets lie 1 apart stand 112 apart about their mean: 1000 and 1001 - 112 give 944.5, so 945 and
// 1057. Three whose shifted targets are 1000, 889 and 777 have the mean 888.67: 889, 1001 and 1113.
TEST(FigureLadderSolve, APoolStandsAtTheWholeMiddleNearestItsMean) {
    struct Exact {
        std::vector<int> targets, middles;
    };
    const Exact cases[] = {{{1000, 1001}, {945, 1057}}, {{1000, 1001, 1001}, {889, 1001, 1113}}};
    for (const Exact& c : cases) {
        std::vector<LadderSlot> slots;
        for (const int t : c.targets) slots.push_back({t, 0, 5000, {}, {}});
        EXPECT_EQ(lay_ladder_middles(slots, 112), c.middles) << c.targets.size();
    }
}

// What stands in the way (a water level's text and symbol across the ladder's rows) holds middles: the lay
// goes around them, in the same order, by the least displacement.
TEST(FigureLadderSolve, TheLayGoesAroundWhatStandsInTheWay) {
    std::vector<LadderSlot> mark = stack(5, 20, 2, 0, 80);
    for (LadderSlot& s : mark) s.blocked = {{18, 30}};
    std::vector<LadderSlot> two = stack(6, 30, 1, 0, 90);
    for (LadderSlot& s : two) s.blocked = {{10, 14}, {36, 41}};
    std::vector<LadderSlot> own = stack(3, 40, 5, 0, 90);
    own[1].blocked = {{44, 44}};  // its own place cannot be read
    const Case cases[] = {{"a ladder around a water mark", mark, 4},
                          {"between two marks", two, 3},
                          {"a text whose own place cannot be read", own, 4}};
    for (const Case& c : cases) {
        const std::int64_t least = least_by_trying_all(c.slots, c.pitch);
        const std::vector<int> around = lay_ladder_middles_around(c.slots, c.pitch);
        EXPECT_EQ(lay_faults(c.slots, around, c.pitch, true), "") << c.what;
        EXPECT_EQ(ladder_displacement(c.slots, around), least) << c.what;
    }
}

// The fewest lines crossed by any lay, and of those lays the least displacement: every middle tried, as
// least_by_trying_all tries them.
std::pair<int, std::int64_t> fewest_crossed_by_trying_all(const std::vector<LadderSlot>& slots, int pitch) {
    std::pair<int, std::int64_t> best{std::numeric_limits<int>::max(), 0};
    const std::function<void(std::size_t, int, int, std::int64_t)> lay = [&](std::size_t k, int from, int crossed,
                                                                             std::int64_t sum) {
        if (std::pair{crossed, sum} >= best) return;
        if (k == slots.size()) {
            best = {crossed, sum};
            return;
        }
        for (int m = std::max(from, slots[k].lo); m <= slots[k].hi; ++m) {
            if (!ladder_middle_free(slots[k], m)) continue;
            const std::int64_t d = m - slots[k].target;
            lay(k + 1, m + pitch, crossed + ladder_crossings(slots[k], m), sum + d * d);
        }
    };
    lay(0, std::numeric_limits<int>::min() / 2, 0, 0);
    return best;
}

std::pair<int, std::int64_t> crossed_and_displacement(const std::vector<LadderSlot>& slots,
                                                      const std::vector<int>& middles) {
    int crossed = 0;
    for (std::size_t k = 0; k < slots.size() && k < middles.size(); ++k)
        crossed += ladder_crossings(slots[k], middles[k]);
    return {crossed, ladder_displacement(slots, middles)};
}

// A line that stays (a water chain's leader) is crossed by a text's leader where its middle stands on the
// other side of it than its level: the lay crosses as few as it can, then shifts least; where two such lines
// leave a text no room between them, it crosses one.
TEST(FigureLadderSolve, TheLayCrossesFewestLinesThenShiftsLeast) {
    // A chain's column at middle 31: the two higher texts cross it beyond 30, the two lower ones short of 32.
    std::vector<LadderSlot> beside = stack(4, 24, 2, 0, 80);
    for (std::size_t k = 0; k < beside.size(); ++k)
        beside[k].crossing = {k < 2 ? std::pair{31, 80} : std::pair{0, 30}};
    // Two columns a pitch apart (at 30 and 34, their texts holding the middles from 27 to 37), the middle
    // text's level between their levels.
    std::vector<LadderSlot> between = stack(3, 28, 2, 0, 80);
    between[0].crossing = {{30, 80}, {34, 80}};
    between[1].crossing = {{0, 29}, {34, 80}};
    between[2].crossing = {{0, 29}, {0, 33}};
    for (LadderSlot& s : between) s.blocked = {{27, 37}};
    // The same with the frame's top at 28: the second text has no room short of the chain.
    std::vector<LadderSlot> held = beside;
    for (LadderSlot& s : held) s.lo = 28;
    // Two texts whose leaders cross a chain's up to middle 60, well past their own places (30 and 32): the
    // lay goes on past where a shift alone would cost more than the least so far.
    std::vector<LadderSlot> far = stack(2, 30, 2, 0, 80);
    for (LadderSlot& s : far) s.crossing = {{0, 60}};
    const Case cases[] = {{"a chain's leader amid the ladder", beside, 4},
                          {"a level between two leaders a pitch apart", between, 4},
                          {"held by the frame toward the chain", held, 4},
                          {"clear of a chain's leader only far past their own places", far, 4}};
    const int fewest[] = {0, 1, 1, 0};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::pair<int, std::int64_t> best = fewest_crossed_by_trying_all(c.slots, c.pitch);
        const std::vector<int> around = lay_ladder_middles_around(c.slots, c.pitch);
        EXPECT_EQ(lay_faults(c.slots, around, c.pitch, true), "") << c.what;
        EXPECT_EQ(crossed_and_displacement(c.slots, around), best) << c.what;
        EXPECT_EQ(best.first, fewest[i]) << c.what;
    }
}

// Laid again after a slot's middle is taken, with the rows before that slot kept from the last lay, the lay
// is the lay of the slots so changed: for each slot of each case, the middle it was given taken from it.
TEST(FigureLadderSolve, ALayAgainFromASlotIsTheLayOfTheChangedSlots) {
    using kova::engine::LadderTable;
    std::vector<LadderSlot> crossed = stack(4, 24, 2, 0, 80);
    for (std::size_t k = 0; k < crossed.size(); ++k)
        crossed[k].crossing = {k < 2 ? std::pair{31, 80} : std::pair{0, 30}};
    std::vector<LadderSlot> walled = stack(5, 20, 3, 0, 90);
    walled[2].blocked = {{25, 40}};
    for (const std::vector<LadderSlot>& start : {crossed, walled, stack(6, 30, 1, 0, 90)}) {
        for (std::size_t k = 0; k < start.size(); ++k) {
            std::vector<LadderSlot> slots = start;
            LadderTable table;
            const std::vector<int> first = lay_ladder_middles_around(slots, 4, table, 0);
            ASSERT_EQ(first.size(), slots.size());
            slots[k].blocked.push_back({first[k], first[k]});
            EXPECT_EQ(lay_ladder_middles_around(slots, 4, table, k), lay_ladder_middles_around(slots, 4))
                << "slot " << k;
        }
    }
}

// A ladder longer than its bounds allow has no lay.
TEST(FigureLadderSolve, ALadderThatCannotFitHasNoLay) {
    const std::vector<LadderSlot> slots = stack(5, 10, 0, 0, 30);
    EXPECT_TRUE(lay_ladder_middles(slots, 10).empty());
    EXPECT_TRUE(lay_ladder_middles_around(slots, 10).empty());
    std::vector<LadderSlot> walled = stack(3, 10, 0, 0, 60);
    walled[1].blocked = {{0, 60}};
    EXPECT_TRUE(lay_ladder_middles_around(walled, 5).empty());
}

// Where no lay holds every slot, the lay that holds the most: of those, the fewest lines crossed, then the
// least displaced (every subset of the slots tried with every lay of it); where one holds them all, that one.
TEST(FigureLadderSolve, WhereNoLayHoldsThemAllTheLayHoldsTheMost) {
    using kova::engine::kLeftOutMiddle;
    using kova::engine::lay_ladder_middles_most;
    struct Least {
        int out = 0, crossed = 0;
        std::int64_t shift = 0;
        auto operator<=>(const Least&) const = default;
    };
    const auto least_by_trying_all = [](const std::vector<LadderSlot>& slots, int pitch) {
        Least best{static_cast<int>(slots.size()) + 1, 0, 0};
        const std::function<void(std::size_t, int, Least)> lay = [&](std::size_t k, int from, Least sum) {
            if (sum >= best) return;
            if (k == slots.size()) {
                best = sum;
                return;
            }
            lay(k + 1, from, {sum.out + 1, sum.crossed, sum.shift});
            for (int m = std::max(from, slots[k].lo); m <= slots[k].hi; ++m) {
                if (!ladder_middle_free(slots[k], m)) continue;
                const std::int64_t d = m - slots[k].target;
                lay(k + 1, m + pitch,
                    {sum.out, sum.crossed + ladder_crossings(slots[k], m), sum.shift + d * d});
            }
        };
        lay(0, std::numeric_limits<int>::min() / 2, {});
        return best;
    };
    // Two walls leave room for three texts of six, at the frame's bottom: the lowest three.
    std::vector<LadderSlot> walled = stack(6, 20, 2, 0, 60);
    for (LadderSlot& s : walled) s.blocked = {{0, 49}};
    // Room on both sides of a wall: the texts beside it split either way; one left out.
    std::vector<LadderSlot> split = stack(7, 30, 3, 0, 60);
    for (LadderSlot& s : split) s.blocked = {{13, 47}};
    // A text whose own middle alone is free, amid others held only far off.
    std::vector<LadderSlot> own = stack(5, 30, 2, 0, 70);
    for (LadderSlot& s : own) s.blocked = {{0, 55}};
    own[0].blocked = {{0, 29}, {31, 70}};
    // Held across a line rather than left out: only two of the four fit short of a chain's leader (middles 10
    // to 17); the other two cross it.
    std::vector<LadderSlot> crossing = stack(4, 20, 2, 10, 40);
    for (LadderSlot& s : crossing) s.crossing = {{18, 40}};
    // Room for all: the lay that holds them all.
    const std::vector<LadderSlot> roomy = stack(4, 20, 2, 0, 60);
    const Case cases[] = {{"two walls", walled, 5},
                          {"room on both sides of a wall", split, 5},
                          {"a free own middle amid blocked ones", own, 5},
                          {"crossing a leader", crossing, 5},
                          {"room for all", roomy, 5}};
    const int out[] = {3, 1, 1, 0, 0};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::vector<int> most = lay_ladder_middles_most(c.slots, c.pitch);
        ASSERT_EQ(most.size(), c.slots.size()) << c.what;
        Least got;
        int before = std::numeric_limits<int>::min() / 2;
        for (std::size_t k = 0; k < most.size(); ++k) {
            if (most[k] == kLeftOutMiddle) {
                ++got.out;
                continue;
            }
            EXPECT_TRUE(ladder_middle_free(c.slots[k], most[k])) << c.what << ", text " << k;
            EXPECT_GE(most[k] - before, c.pitch) << c.what << ", text " << k;
            before = most[k];
            const std::int64_t d = most[k] - c.slots[k].target;
            got.crossed += ladder_crossings(c.slots[k], most[k]);
            got.shift += d * d;
        }
        EXPECT_EQ(got, least_by_trying_all(c.slots, c.pitch)) << c.what;
        EXPECT_EQ(got.out, out[i]) << c.what;
    }
    // Where a lay holds them all, it is the lay around the obstacles.
    EXPECT_EQ(lay_ladder_middles_most(roomy, 5), lay_ladder_middles_around(roomy, 5));
}

// Rows sharing rows join, however far apart their first rows, and groups keep the order the items came in.
TEST(FigureLadderSolve, GroupsJoinTheItemsWhoseRowsShareRows) {
    using kova::engine::groups_sharing_rows;
    const std::vector<std::pair<int, int>> rows = {
        {100, 200}, {500, 600}, {150, 520}, {700, 800}, {800, 900}};
    const std::vector<std::vector<std::size_t>> expected = {{0, 1, 2}, {3, 4}};
    EXPECT_EQ(groups_sharing_rows({0, 1, 2, 3, 4}, rows), expected);
    const std::vector<std::vector<std::size_t>> reordered = {{4, 3}, {2, 1, 0}};
    EXPECT_EQ(groups_sharing_rows({4, 2, 3, 1, 0}, rows), reordered);
}

}  // namespace
