#include "engines/common/figure_ladder_solve.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>

namespace kova::engine {

namespace {

// The whole number nearest the mean sum / count (halves away from zero).
std::int64_t nearest_mean(std::int64_t sum, std::int64_t count) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(sum) / static_cast<double>(count)));
}

}  // namespace

std::int64_t ladder_displacement(const std::vector<LadderSlot>& slots, const std::vector<int>& middles) {
    std::int64_t sum = 0;
    for (std::size_t k = 0; k < slots.size() && k < middles.size(); ++k) {
        const std::int64_t d = static_cast<std::int64_t>(middles[k]) - slots[k].target;
        sum += d * d;
    }
    return sum;
}

std::vector<std::vector<std::size_t>> groups_sharing_rows(const std::vector<std::size_t>& items,
                                                          const std::vector<std::pair<int, int>>& rows) {
    std::vector<std::size_t> by_start(items);
    std::sort(by_start.begin(), by_start.end(), [&](std::size_t a, std::size_t b) {
        return std::pair{rows[a].first, a} < std::pair{rows[b].first, b};
    });
    std::vector<std::size_t> group_of(rows.size(), 0);
    std::size_t groups = 0;
    int reach = 0;
    for (std::size_t k = 0; k < by_start.size(); ++k) {
        const auto& [from, to] = rows[by_start[k]];
        if (k == 0 || from > reach) ++groups, reach = to;
        reach = std::max(reach, to);
        group_of[by_start[k]] = groups - 1;
    }
    // Numbered again in the order of their first items.
    std::vector<std::size_t> number(groups, groups);
    std::vector<std::vector<std::size_t>> grouped;
    for (const std::size_t i : items) {
        std::size_t& n = number[group_of[i]];
        if (n == groups) n = grouped.size(), grouped.emplace_back();
        grouped[n].push_back(i);
    }
    return grouped;
}

int ladder_crossings(const LadderSlot& slot, int middle) {
    int n = 0;
    for (const auto& [a, b] : slot.crossing) n += middle >= a && middle <= b;
    return n;
}

bool ladder_middle_free(const LadderSlot& slot, int middle) {
    if (middle < slot.lo || middle > slot.hi) return false;
    const auto after =
        std::upper_bound(slot.blocked.begin(), slot.blocked.end(), std::pair{middle, INT32_MAX});
    for (auto at = slot.blocked.begin(); at != after; ++at)
        if (at->second >= middle) return false;
    return true;
}

std::vector<int> lay_ladder_middles(const std::vector<LadderSlot>& slots, int pitch) {
    const std::size_t n = slots.size();
    if (n == 0) return {};
    // Pools of adjacent slots that share one shifted middle: their first slot, count and sum.
    struct Pool {
        std::size_t first;
        std::int64_t count, sum;
        std::int64_t value() const { return nearest_mean(sum, count); }
    };
    std::vector<Pool> pools;
    for (std::size_t k = 0; k < n; ++k) {
        pools.push_back(
            {k, 1, static_cast<std::int64_t>(slots[k].target) - static_cast<std::int64_t>(k) * pitch});
        // A pool that would stand higher than the one before it joins it. (Means compared exactly, as
        // fractions.)
        while (pools.size() > 1) {
            const Pool& b = pools.back();
            const Pool& a = pools[pools.size() - 2];
            if (a.sum * b.count < b.sum * a.count) break;
            pools[pools.size() - 2] = {a.first, a.count + b.count, a.sum + b.sum};
            pools.pop_back();
        }
    }
    // The bounds, as the order carries them: no slot below the lowest bound of those before it, nor above
    // the highest of those after it.
    std::vector<std::int64_t> low(n), high(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::int64_t l = static_cast<std::int64_t>(slots[k].lo) - static_cast<std::int64_t>(k) * pitch;
        low[k] = k == 0 ? l : std::max(low[k - 1], l);
    }
    for (std::size_t k = n; k-- > 0;) {
        const std::int64_t h = static_cast<std::int64_t>(slots[k].hi) - static_cast<std::int64_t>(k) * pitch;
        high[k] = k + 1 == n ? h : std::min(high[k + 1], h);
    }
    std::vector<int> middles(n);
    for (std::size_t p = 0; p < pools.size(); ++p) {
        const std::size_t end = p + 1 < pools.size() ? pools[p + 1].first : n;
        for (std::size_t k = pools[p].first; k < end; ++k) {
            if (low[k] > high[k]) return {};
            const std::int64_t d = std::clamp(pools[p].value(), low[k], high[k]);
            middles[k] = static_cast<int>(d + static_cast<std::int64_t>(k) * pitch);
        }
    }
    return middles;
}

std::vector<int> lay_ladder_middles_around(const std::vector<LadderSlot>& slots, int pitch) {
    LadderTable table;
    return lay_ladder_middles_around(slots, pitch, table, 0);
}

std::vector<int> lay_ladder_middles_around(const std::vector<LadderSlot>& slots, int pitch,
                                           LadderTable& table, std::size_t from) {
    const std::size_t n = slots.size();
    if (n == 0) return {};
    std::vector<int>&low = table.low, &high = table.high, &settled = table.settled, &reached = table.reached;
    std::vector<std::size_t>& offset = table.offset;
    if (from == 0 || table.rows != n) {
        from = 0;
        table.rows = n;
        // The middles each slot can take at all in the order: no nearer the frame's top than those before
        // it leave room for, nor nearer its bottom than those after it need.
        low.assign(n, 0);
        high.assign(n, 0);
        for (std::size_t k = 0; k < n; ++k)
            low[k] = k == 0 ? slots[k].lo : std::max(slots[k].lo, low[k - 1] + pitch);
        for (std::size_t k = n; k-- > 0;)
            high[k] = k + 1 == n ? slots[k].hi : std::min(slots[k].hi, high[k + 1] - pitch);
        offset.assign(n + 1, 0);
        for (std::size_t k = 0; k < n; ++k) {
            if (low[k] > high[k]) {
                table.rows = 0;
                return {};
            }
            offset[k + 1] = offset[k] + static_cast<std::size_t>(high[k] - low[k]) + 1;
        }
        // (Every cell is written before it is read, so the table is not cleared first.)
        table.up_to.reset(new std::int64_t[offset[n]]);
        // Each row holds its least from this middle on: no middle beyond it reaches less (the cells past
        // it are not written, and read as this one).
        settled = high;
        // The first middle each row reaches (INT_MAX where it reaches none): before it, the row holds none.
        reached.assign(n, INT_MAX);
    }
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    // A line crossed weighs more than any displacement a lay inside the frame can reach (a few thousand
    // units a text, squared, a few hundred texts).
    constexpr std::int64_t kCrossed = std::int64_t{1} << 40;
    // For each slot and each middle it can take: the least displacement of the slots so far with this one
    // at that middle or before it. (A slot's window begins a pitch or more after the one before begins,
    // and ends no later than a pitch before the one after ends.) A row depends on the slots up to its own
    // alone: laid again after a change from the slot `from` on, the rows before it stand.
    std::int64_t* const up_to = table.up_to.get();
    const auto at = [&](std::size_t k, int middle) -> std::int64_t {
        return up_to[offset[k] + static_cast<std::size_t>(std::min(middle, settled[k]) - low[k])];
    };
    for (std::size_t k = from; k < n; ++k) settled[k] = high[k], reached[k] = INT_MAX;
    std::vector<std::pair<int, int>> blocked;
    // Where the weight of the lines the slot crosses changes, by middle, and by how much.
    std::vector<std::pair<int, std::int64_t>> changes;
    std::vector<std::int64_t> rest;
    for (std::size_t k = from; k < n; ++k) {
        const LadderSlot& s = slots[k];
        changes.clear();
        for (const auto& [a, b] : s.crossing) {
            if (a > b) continue;
            changes.push_back({a, kCrossed});
            if (b < INT_MAX) changes.push_back({b + 1, -kCrossed});
        }
        std::sort(changes.begin(), changes.end());
        // The least weight from each change on (`rest[j]`: once the first j changes are made).
        rest.assign(changes.size() + 1, 0);
        std::int64_t weight = 0;
        for (std::size_t j = 0; j < changes.size(); ++j) rest[j + 1] = weight += changes[j].second;
        for (std::size_t j = changes.size(); j-- > 0;) rest[j] = std::min(rest[j], rest[j + 1]);
        auto change = changes.begin();
        std::int64_t crossed = 0;
        blocked = s.blocked;
        std::sort(blocked.begin(), blocked.end());
        auto next = blocked.begin();
        std::int64_t least = kNone;
        // This slot's row of the table, by middle, and the row before it (none for the first slot).
        std::int64_t* const row = up_to + offset[k];
        const std::int64_t* const before_row = k > 0 ? up_to + offset[k - 1] : nullptr;
        const int row_low = low[k], before_low = k > 0 ? low[k - 1] : 0;
        // Up to `unreached` the slot before reaches no middle a pitch before; up to `read` it is read
        // cell by cell; past that it holds its least, `before_least` (none before the first slot: 0).
        int unreached = row_low - 1, read = row_low - 1;
        std::int64_t before_least = 0;
        if (before_row) {
            const bool none = reached[k - 1] == INT_MAX;
            unreached = none ? high[k] : reached[k - 1] + pitch - 1;
            read = settled[k - 1] + pitch;
            if (!none) before_least = before_row[settled[k - 1] - before_low];
        }
        const std::int64_t target = s.target;
        const auto cell = [&](int middle, std::int64_t before, std::int64_t weight) {
            const std::int64_t d = middle - target;
            least = std::min(least, before + d * d + weight);
            row[middle - row_low] = least;
        };
        // Past the target, no middle reaches less than the least so far once its shift alone, added to the
        // least of the row before and the least weight of the lines it crosses from here on, costs as much.
        std::int64_t ahead = 0;
        const auto settles = [&](int middle) {
            const std::int64_t d = middle - target;
            return before_least + ahead + d * d >= least;
        };
        bool settled_here = false;
        for (int m = low[k]; m <= high[k] && !settled_here;) {
            while (next != blocked.end() && next->second < m) ++next;
            if (next != blocked.end() && next->first <= m) {
                // A run of middles the slot may not take.
                for (const int end = std::min(next->second, high[k]); m <= end; ++m) row[m - row_low] = least;
                continue;
            }
            for (; change != changes.end() && change->first <= m; ++change) crossed += change->second;
            ahead = rest[static_cast<std::size_t>(change - changes.begin())];
            // Up to the next blocked middle, or the next change of the lines crossed.
            int end = next != blocked.end() ? std::min(next->first - 1, high[k]) : high[k];
            if (change != changes.end()) end = std::min(end, change->first - 1);
            // (The weight of the lines crossed holds along the run; most runs cross none.)
            const auto run = [&](auto weight) {
                for (const int to = std::min(end, unreached); m <= to; ++m) row[m - row_low] = least;
                if (m <= end && reached[k] == INT_MAX) reached[k] = m;
                const int to = std::min(end, read);
                for (const int before_target = std::min(to, s.target); m <= before_target; ++m)
                    cell(m, before_row[m - pitch - before_low], weight);
                // Past the target, where the shift alone with the lines crossed along the run costs as much
                // as the least so far, no middle of the run reaches less: the run holds it.
                const auto holds = [&] {
                    const std::int64_t d = m - target;
                    if (before_least + weight + d * d < least) return false;
                    std::fill(row + (m - row_low), row + (end - row_low) + 1, least);
                    m = end + 1;
                    return true;
                };
                for (; m <= to; ++m) {
                    if (settles(m)) return true;
                    if (holds()) return false;
                    cell(m, before_row[m - pitch - before_low], weight);
                }
                for (; m <= end; ++m) {
                    if (m > target && settles(m)) return true;
                    if (m > target && holds()) return false;
                    cell(m, before_least, weight);
                }
                return false;
            };
            if (crossed == 0 ? run(std::integral_constant<std::int64_t, 0>{}) : run(crossed)) {
                settled[k] = std::max(m - 1, low[k]);
                settled_here = true;
            }
        }
    }
    // Laid back from the last slot: each at the first middle where its least was reached. (A row never
    // grows along its middles: the first cell that holds the least is found by halving.)
    const auto first_of_least = [&](std::size_t k, int middle) {
        middle = std::min(middle, settled[k]);
        const std::int64_t* const row = up_to + offset[k];
        const std::int64_t* const end = row + (middle - low[k]) + 1;
        const std::int64_t least = end[-1];
        const auto first = std::partition_point(row, end, [&](std::int64_t v) { return v > least; });
        return low[k] + static_cast<int>(first - row);
    };
    if (at(n - 1, high[n - 1]) == kNone) return {};
    std::vector<int> middles(n);
    middles[n - 1] = first_of_least(n - 1, high[n - 1]);
    for (std::size_t k = n - 1; k-- > 0;)
        middles[k] = first_of_least(k, std::min(middles[k + 1] - pitch, high[k]));
    return middles;
}

std::vector<int> lay_ladder_middles_most(const std::vector<LadderSlot>& slots, int pitch) {
    const std::size_t n = slots.size();
    if (n == 0) return {};
    int first = INT_MAX, last = INT_MIN;
    for (const LadderSlot& s : slots)
        if (s.lo <= s.hi) first = std::min(first, s.lo), last = std::max(last, s.hi);
    if (first > last) return std::vector<int>(n, kLeftOutMiddle);
    // What a lay costs: the slots left out (above 2^32), then the lines crossed, then the squares of the
    // shifts; compared as two numbers.
    struct Cost {
        std::uint64_t out_and_crossed = 0, shift = 0;
        bool operator<(const Cost& o) const {
            return out_and_crossed < o.out_and_crossed ||
                   (out_and_crossed == o.out_and_crossed && shift < o.shift);
        }
    };
    constexpr std::uint64_t kOneLeftOut = std::uint64_t{1} << 32;
    const std::size_t width = static_cast<std::size_t>(last - first) + 1;
    // best[m]: the least lay of the slots so far whose last held middle is first + m at most; from[k * width
    // + m]: where that lay holds slot k (kLeftOutMiddle: left out, the slots before as best[m] before it).
    std::vector<Cost> best(width), next(width);
    const std::unique_ptr<int[]> from(new int[n * width]);
    // For the slot at hand: where the count of its blocked ranges that hold a middle changes, and the count
    // of the lines its leader crosses (each range clipped to the range of all, by the middle's place in it,
    // and by how much), in the order of the middles.
    using Change = std::pair<long long, int>;
    std::vector<Change> blocked_changes, crossed_changes;
    const auto changes_of = [&](std::vector<Change>& changes,
                                const std::vector<std::pair<int, int>>& ranges) {
        changes.clear();
        for (const auto& [a, b] : ranges) {
            const long long from_m = std::max<long long>(a, first) - first,
                            to_m = std::min<long long>(b, last) - first;
            if (from_m > to_m) continue;
            changes.push_back({from_m, 1});
            changes.push_back({to_m + 1, -1});
        }
        std::sort(changes.begin(), changes.end());
    };
    for (std::size_t k = 0; k < n; ++k) {
        const LadderSlot& s = slots[k];
        changes_of(blocked_changes, s.blocked);
        changes_of(crossed_changes, s.crossing);
        int* const held_by = from.get() + k * width;
        const Cost* const before = best.data();
        Cost* const after = next.data();
        // The slots before, all left out: the lay before any middle of the range.
        const Cost none{k * kOneLeftOut, 0};
        // The middles the slot may take: from..to within the range.
        const long long from_m = std::max<long long>(s.lo, first) - first,
                        to_m = std::min<long long>(s.hi, last) - first;
        const long long w = static_cast<long long>(width);
        Cost held;
        int held_at = kLeftOutMiddle;
        // The least lay up to the middle with this slot left out.
        const auto left_out = [&](long long m) {
            Cost out = before[m];
            out.out_and_crossed += kOneLeftOut;
            return out;
        };
        const auto hold_or_leave_out = [&](long long m) {
            const Cost out = left_out(m);
            const bool hold = held_at != kLeftOutMiddle && !(out < held);
            after[m] = hold ? held : out;
            held_by[m] = hold ? held_at : kLeftOutMiddle;
        };
        // The same over middles up to `to` where what it holds stays: no lay before grows along the middles
        // (each row of the table holds the least so far), so from the first middle where leaving it out costs
        // less than holding it (found by halving) on, it is left out.
        const auto leave_or_keep = [&](long long& m, long long to) {
            long long lo = m, hi = to;
            while (held_at != kLeftOutMiddle && lo < hi) {
                const long long mid = lo + (hi - lo) / 2;
                if (left_out(mid) < held)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            for (; m < lo; ++m) after[m] = held, held_by[m] = held_at;
            for (; m < to; ++m) after[m] = left_out(m), held_by[m] = kLeftOutMiddle;
        };
        // Over the middles it may take, the least lay that holds it at one of them so far, where none of its
        // blocked ranges holds the middle.
        auto next_blocked = blocked_changes.begin(), next_crossed = crossed_changes.begin();
        int blocked = 0, crossed = 0;
        // Before the first middle it may take, it is left out (nothing is held yet).
        const long long start = std::clamp<long long>(from_m, 0, w), end = std::min(to_m + 1, w);
        long long m = 0;
        leave_or_keep(m, start);
        while (m < end) {
            for (; next_blocked != blocked_changes.end() && next_blocked->first <= m; ++next_blocked)
                blocked += next_blocked->second;
            for (; next_crossed != crossed_changes.end() && next_crossed->first <= m; ++next_crossed)
                crossed += next_crossed->second;
            // A run of middles up to the next change of either count.
            long long run_end = end;
            if (next_blocked != blocked_changes.end()) run_end = std::min(run_end, next_blocked->first);
            if (next_crossed != crossed_changes.end()) run_end = std::min(run_end, next_crossed->first);
            if (blocked != 0) {
                leave_or_keep(m, run_end);
                continue;
            }
            for (; m < run_end; ++m) {
                const long long reach = m - pitch;
                Cost c = reach < 0 ? none : before[reach];
                const std::int64_t d = static_cast<std::int64_t>(first) + m - s.target;
                c.out_and_crossed += static_cast<std::uint64_t>(crossed);
                c.shift += static_cast<std::uint64_t>(d * d);
                if (held_at == kLeftOutMiddle || c < held) held = c, held_at = first + static_cast<int>(m);
                hold_or_leave_out(m);
            }
        }
        // Past them, the least so far held, or left out.
        leave_or_keep(m, w);
        std::swap(best, next);
    }
    std::vector<int> middles(n, kLeftOutMiddle);
    long long m = static_cast<long long>(width) - 1;
    for (std::size_t k = n; k-- > 0 && m >= 0;) {
        const int at = from[k * width + static_cast<std::size_t>(m)];
        if (at == kLeftOutMiddle) continue;
        middles[k] = at;
        m = static_cast<long long>(at) - pitch - first;
    }
    return middles;
}

}  // namespace kova::engine
