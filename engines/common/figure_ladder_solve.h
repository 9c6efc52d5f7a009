#pragma once
// Where the texts of a crowded side of a figure stand: one after the other in the order of their levels, a
// pitch apart at least, inside the frame, and as near their own places as that allows: the least sum of the
// squares of their shifts. The texts are known by their middles along page x (where the letters of a text
// of these figures are centred across its base line); nothing here knows the page.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kova::engine {

// The pitch of a figure's stack of levels: 1.6 letters between the columns of two texts that share rows,
// as the figure pushes its water levels.
inline int ladder_pitch(int letter) {
    return static_cast<int>(1.6 * letter);
}

// One text of a ladder: the middle it has at its own place, the middles it may take at all (its letters
// inside the frame), and those that something else holds (sorted, closed ranges; its own middle among them
// where its own place cannot be read).
struct LadderSlot {
    int target = 0;
    int lo = 0, hi = 0;
    std::vector<std::pair<int, int>> blocked;
    // The middles at which its leader crosses a line that stays (a water chain's leader): a closed range
    // for each line, a middle in two ranges crossing two lines.
    std::vector<std::pair<int, int>> crossing;
};

// The lines the slot's leader crosses at the middle.
int ladder_crossings(const LadderSlot& slot, int middle);

// The sum of the squares of the middles' shifts from their targets.
std::int64_t ladder_displacement(const std::vector<LadderSlot>& slots, const std::vector<int>& middles);

// The middles in the order of the slots, each at least `pitch` beyond the one before, within its bounds,
// whose displacement is least (the blocked middles not looked at): with d = middle - index * pitch, an
// isotonic regression of the targets so shifted, solved by pooling adjacent violators, each pool at the
// whole middle nearest its mean, and held within the bounds. Empty where the bounds leave no room.
std::vector<int> lay_ladder_middles(const std::vector<LadderSlot>& slots, int pitch);

// The same, but no middle blocked and the fewest lines crossed: of the lays that cross fewest, the least
// displaced, over whole middles, by the slots in turn, each middle's best with the best of the slots before
// it that stand a pitch before it. Empty where no such lay exists.
std::vector<int> lay_ladder_middles_around(const std::vector<LadderSlot>& slots, int pitch);

// The table that lay keeps, to lay the same slots again where only the slots from one on changed, and not
// their bounds (a middle taken, say): the rows before that slot stand.
struct LadderTable {
    std::size_t rows = 0;
    std::vector<int> low, high, settled, reached;
    std::vector<std::size_t> offset;
    std::unique_ptr<std::int64_t[]> up_to;
};
std::vector<int> lay_ladder_middles_around(const std::vector<LadderSlot>& slots, int pitch,
                                           LadderTable& table, std::size_t from);

// Where no lay holds every slot: the lay that holds the most, each held slot at a middle it may take, a pitch
// beyond the one held before; of those, the fewest lines crossed, then the least displaced. A slot left out
// has the middle kLeftOutMiddle.
inline constexpr int kLeftOutMiddle = INT32_MIN;
std::vector<int> lay_ladder_middles_most(const std::vector<LadderSlot>& slots, int pitch);

// The items (given in their order) joined into groups whose rows (first to last page y, an empty span first
// greater than last) share rows, until none is left to join: each group in the items' order, the groups in
// the order of their first items. Sorted by where their rows begin, a group runs on while the next begins
// within the rows it has reached.
std::vector<std::vector<std::size_t>> groups_sharing_rows(const std::vector<std::size_t>& items,
                                                          const std::vector<std::pair<int, int>>& rows);

// Whether the middle is one the slot may take.
bool ladder_middle_free(const LadderSlot& slot, int middle);

}  // namespace kova::engine
