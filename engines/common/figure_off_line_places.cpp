/*
 * Builds and walks the places off its line of one level's text. The constructor lays out every
 * start (its letters' room, its side and whether it lies beyond the line's end) and groups starts
 * whose rooms and leaders match into sequences. It also sizes the caches for faults and level
 * lines that outlive a look. restart seeds a min-heap with each sequence's first column. Each
 * next_column takes the sequence with the shortest leaders, puts that sequence's following column
 * back, and hands out all its starts at that column, so places come nearest first; give_up drops a
 * sequence until the next restart.
 */
#include "engines/common/figure_off_line_places.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "engines/common/figure_label_places.h"

namespace kova::engine::label_placement {

// The leader's foot stands at the stretch's page x. Where the stretch and the grown room share
// page-y rows, it crosses at the way's row among them; else it starts from the stretch's end
// nearer the room. Its other end is that foot clamped into the room. E.g. stretch rows 100 to 500
// and room rows 300 to 700 give lo 300 and hi 500, so way 0 crosses at 400.
PageSegment leader_to(const PageBox& stretch, const PageBox& box, int way) {
    const PageBox room{box.x1 - kLeaderGap, box.y1 - kLeaderGap, box.x2 + kLeaderGap, box.y2 + kLeaderGap};
    const int lo = std::max(stretch.y1, room.y1), hi = std::min(stretch.y2, room.y2);
    // The inset is at most half the shared rows, so ways 1 and 2 stay within them; where no rows
    // are shared it is negative but not used.
    const int inset = std::min(kLabelClearance, (hi - lo) / 2);
    const int across = way == 0 ? (lo + hi) / 2 : way == 1 ? lo + inset : hi - inset;
    const int y = lo <= hi ? across : (room.y2 < stretch.y1 ? stretch.y1 : stretch.y2);
    const int x = stretch.x1;
    return PageSegment{x, y, std::clamp(x, room.x1, room.x2), std::clamp(y, room.y1, room.y2), kLeaderWeight};
}

OffLinePlaces::OffLinePlaces(const LabelLeeway& leeway, const DrawingRecord& text, int x, int y,
                             const PageBox& stretch)
    : stretch_(stretch) {
    const auto box_at = [&](int ax, int ay) {
        return text_box(ax, ay, text.v[2], text.v[3], text.v[4], text.text);
    };
    for (const label_placement::Place& p : off_line_places(leeway)) {
        const int x0 = x + p.dx, y0 = y + p.dy;
        const PageBox at = box_at(x0, y0);
        if (at.empty()) continue;
        // A start whose letters lie wholly at smaller page x than the line moves toward smaller
        // page x; any other start moves toward larger.
        const int away = at.x2 < stretch.x1 ? -1 : 1;
        starts_.push_back({x0, y0, away, p.beyond, at});
        if (leeway.kind == LabelKind::kWater) {
            // A water level's text is also tried mirrored across its line, moving the other way.
            const int mirrored = mirrored_anchor_x(x0, text.v[2], stretch.x1);
            starts_.push_back({mirrored, y0, -away, p.beyond, box_at(mirrored, y0)});
        }
    }
    // The sequences, each with its starts in their order.
    std::vector<std::pair<std::tuple<int, int, int, int>, std::size_t>> keyed;
    for (std::size_t k = 0; k < starts_.size(); ++k) {
        const PageSegment leader = leader_to(stretch_, starts_[k].box, 0);
        // Starts whose rooms span the same page x, that move the same way and whose leaders run as
        // far along the line have equal leader lengths at every column, so they form one sequence.
        // The sort orders sequences by this key and the starts within one by index.
        keyed.push_back(
            {{starts_[k].box.x1, starts_[k].box.x2, starts_[k].away, std::abs(leader.y2 - leader.y1)}, k});
    }
    std::sort(keyed.begin(), keyed.end());
    sequence_of_.resize(starts_.size());
    for (std::size_t k = 0; k < keyed.size(); ++k) {
        if (k == 0 || keyed[k].first != keyed[k - 1].first) sequences_.emplace_back();
        sequences_.back().push_back(keyed[k].second);
        sequence_of_[keyed[k].second] = sequences_.size() - 1;
    }
    // Columns run from 0 to kMostColumns, so each start keeps kMostColumns + 1 fault bytes.
    faults_.assign(starts_.size() * static_cast<std::size_t>(kMostColumns + 1), 0);
    level_lines_.resize(starts_.size());
    level_lines_known_.assign(starts_.size(), false);
    restart();
}

void OffLinePlaces::restart() {
    given_up_.assign(sequences_.size(), false);
    heap_.clear();
    // Every look starts at column 1. Farther makes the heap a min-heap on length, then column,
    // then sequence.
    for (std::size_t g = 0; g < sequences_.size(); ++g) heap_.push_back(column_of(g, 1));
    std::make_heap(heap_.begin(), heap_.end(), Farther{});
}

const std::vector<OffLinePlaces::Place>& OffLinePlaces::next_column() {
    std::pop_heap(heap_.begin(), heap_.end(), Farther{});
    // Copied before its slot is overwritten by the same sequence's next column.
    const Column next = heap_.back();
    // Replaced by its sequence's next column.
    if (next.column < kMostColumns) {
        heap_.back() = column_of(next.sequence, next.column + 1);
        std::push_heap(heap_.begin(), heap_.end(), Farther{});
    } else {
        heap_.pop_back();
    }
    column_.clear();
    for (const std::size_t start : sequences_[next.sequence])
        column_.push_back({start, next.column, next.length});
    // Given-up sequences that have come to the top are dropped, so next_length and the next pop
    // see a live one.
    drop_given_up();
    return column_;
}

void OffLinePlaces::give_up(const Place& p) {
    given_up_[sequence_of_[p.start]] = true;
    drop_given_up();
}

// The heap's head is a sequence not given up.
void OffLinePlaces::drop_given_up() {
    while (!heap_.empty() && given_up_[heap_.front().sequence]) {
        std::pop_heap(heap_.begin(), heap_.end(), Farther{});
        heap_.pop_back();
    }
}

// The leaders of a sequence's column: their length squared, alike for all its places.
OffLinePlaces::Column OffLinePlaces::column_of(std::size_t sequence, int column) const {
    // Every start of a sequence gives the same length, so the first stands for all.
    const PageSegment leader = leader_to(stretch_, box({sequences_[sequence][0], column, 0}), 0);
    const auto across = static_cast<std::uint64_t>(std::abs(leader.x2 - leader.x1)),
               along = static_cast<std::uint64_t>(std::abs(leader.y2 - leader.y1));
    return {across * across + along * along, column, sequence};
}

}  // namespace kova::engine::label_placement
