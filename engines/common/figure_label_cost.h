#pragma once
// What a place costs a figure's label: counts of its faults by tiers, compared tier by tier.

#include <cstddef>
#include <cstdint>

namespace kova::engine::label_placement {

// The tiers, compared in order: a count of a lesser tier never outweighs one of a greater, however many
// lines a place comes near (each count is held below kTierCap).
enum CostTier : std::size_t {
    kOffThePage,  // beyond the frame
    kUnreadable,  // on another text, touching or across a line it does not belong to (a block letter: a
                  // block's outline), a level's text with another line between it and its own line
    kTouchingAnOutline,  // a block letter within the touch clearance of a block's outline, not across it
    kBeyondItsLine,      // on its row beyond its line's end rather than beside the line
    kNearAnOutline,      // within the clearance of a block's outline
    kNearALine,          // within the clearance of another line (a block letter: on a thin line; a level's
                         // text: on its own bent leader)
    kNearAText,          // near another text
    kCostTiers
};
inline constexpr int kTierCap = 1000;
// The counts are held as fields of kTierBits bits, the greater tiers in the higher bits of `high` and the
// least tier in `low`, so that two costs compare as two pairs of numbers (a cost is compared after every
// line and text a look meets).
inline constexpr int kTierBits = 10;
static_assert(kTierCap < (1 << kTierBits) && (kCostTiers - 1) * kTierBits <= 64);
struct Cost {
    std::uint64_t high = 0, low = 0;
    constexpr int count(CostTier tier) const {
        return tier + 1 == kCostTiers ? static_cast<int>(low)
                                      : static_cast<int>((high >> shift(tier)) & ((1U << kTierBits) - 1));
    }
    constexpr void add(CostTier tier) {
        if (count(tier) >= kTierCap) return;
        if (tier + 1 == kCostTiers)
            ++low;
        else
            high += std::uint64_t{1} << shift(tier);
    }
    constexpr bool unreadable() const { return count(kOffThePage) > 0 || count(kUnreadable) > 0; }
    constexpr bool operator<(const Cost& o) const { return high < o.high || (high == o.high && low < o.low); }
    // One fault of the tier.
    static constexpr Cost of(CostTier tier) {
        Cost c;
        c.add(tier);
        return c;
    }
    // The most a place can cost: a limit no look stops at.
    static constexpr Cost worst() {
        Cost c;
        for (std::size_t t = 0; t + 1 < kCostTiers; ++t)
            c.high |= std::uint64_t{kTierCap} << shift(static_cast<CostTier>(t));
        c.low = kTierCap;
        return c;
    }

  private:
    // The place of a tier's field in `high`: the greatest tier highest.
    static constexpr int shift(CostTier tier) {
        return (kCostTiers - 2 - static_cast<int>(tier)) * kTierBits;
    }
};
// The least a place can cost, beside its line or beyond its end.
inline constexpr Cost kBesideAndClear{}, kBeyondAndClear = Cost::of(kBeyondItsLine);
// The least an unreadable place can cost.
inline constexpr Cost kFirstUnreadable = Cost::of(kUnreadable);
// A limit that a look stops at on its first fault past the least.
inline Cost first_fault_past(Cost least) {
    least.add(kNearAText);
    return least;
}

}  // namespace kova::engine::label_placement
