#pragma once
// The places of a level's text off its line, nearest first, and the thin leader from the line to a
// place.

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engines/common/figure_label_places.h"
#include "engines/common/figure_labels.h"
#include "report_records/drawing_records.h"

namespace kova::engine::label_placement {

// A leader from the own line (the stretch) to the nearest point of the text's room grown by the gap:
// straight across where the text lies beside the stretch (at the middle of the stretch they share, way 0,
// or near either of its ends, ways 1 and 2), from the stretch's end where it lies beyond.
PageSegment leader_to(const PageBox& stretch, const PageBox& box, int way);
inline constexpr int kLeaderWays = 3;

// The places of a level's text off its line, nearest first: the places along its line and on its row
// beyond the line's ends (off_line_places; a water level's name's also on the other side of its line), each
// moved away from the line column by column (at most kMostColumns of them), in the order of their leaders'
// lengths. A place's leader keeps its length along the line (its rows stay) and grows across it column by
// column: the places whose letters stand as far from the line on one side and whose rows lie as far from its
// ends go as one, a sequence of lengths of their own, each taken a column at a time from a heap of the
// sequences' next columns.
class OffLinePlaces {
  public:
    // A place: the start it moves away from (in the order of off_line_places), its column, and its leader's
    // length squared.
    struct Place {
        std::size_t start;
        int column;
        std::uint64_t length;
    };

    // The places of the text `text` (its record as drawn, anchored at (x, y)) whose own line runs along
    // the stretch.
    OffLinePlaces(const LabelLeeway& leeway, const DrawingRecord& text, int x, int y, const PageBox& stretch);

    // Starts a look from the nearest places again.
    void restart();
    bool empty() const { return heap_.empty(); }
    // The length squared of the leaders of the next column.
    std::uint64_t next_length() const { return heap_.front().length; }
    // The places of the next column, as near one as another (until the next call).
    const std::vector<Place>& next_column();

    // A place's letters' room, its anchor and whether it lies beyond the line's end.
    PageBox box(const Place& p) const {
        const Start& s = starts_[p.start];
        const int dx = s.away * p.column * kColumnStep;
        return PageBox{s.box.x1 + dx, s.box.y1, s.box.x2 + dx, s.box.y2};
    }
    int x(const Place& p) const {
        return starts_[p.start].x + starts_[p.start].away * p.column * kColumnStep;
    }
    int y(const Place& p) const { return starts_[p.start].y; }
    bool beyond(const Place& p) const { return starts_[p.start].beyond; }
    // The side of the line the place lies on: 1 toward larger page x.
    int away(const Place& p) const { return starts_[p.start].away; }
    // The page x of the figure's level lines on the place's rows (alike for all columns of its start), where
    // kept.
    std::vector<int>* level_lines(const Place& p) {
        return level_lines_known_[p.start] ? &level_lines_[p.start] : nullptr;
    }
    std::vector<int>& keep_level_lines(const Place& p, std::vector<int> lines) {
        level_lines_known_[p.start] = true;
        return level_lines_[p.start] = std::move(lines);
    }
    // The later columns of the place's sequence are not looked at in this look.
    void give_up(const Place& p);

    // What the figure's own lines and the texts that stay make of a place, kept from one look to the next:
    // the text unreadable there whatever else stands where (kTextFault), the leader of a way too.
    static constexpr std::uint8_t kTextFault = 1;
    static constexpr std::uint8_t leader_fault(int way) { return static_cast<std::uint8_t>(2U << way); }
    std::uint8_t& faults(const Place& p) {
        return faults_[p.start * static_cast<std::size_t>(kMostColumns + 1) +
                       static_cast<std::size_t>(p.column)];
    }

  private:
    struct Start {
        int x, y, away;
        bool beyond;
        PageBox box;  // the letters' room before the first column
    };
    // A sequence's next column in the heap, the nearest (the shortest leaders, then the nearer column,
    // then the sequence first made) on top.
    struct Column {
        std::uint64_t length;
        int column;
        std::size_t sequence;
    };
    struct Farther {
        bool operator()(const Column& a, const Column& b) const {
            return std::tie(a.length, a.column, a.sequence) > std::tie(b.length, b.column, b.sequence);
        }
    };
    Column column_of(std::size_t sequence, int column) const;
    void drop_given_up();

    PageBox stretch_;
    std::vector<Start> starts_;
    std::vector<std::vector<std::size_t>> sequences_;
    std::vector<Column> heap_;
    std::vector<Place> column_;             // the places of the column taken last
    std::vector<std::size_t> sequence_of_;  // each start's sequence
    std::vector<bool> given_up_;            // each sequence's, in this look
    std::vector<std::uint8_t> faults_;
    std::vector<std::vector<int>> level_lines_;
    std::vector<bool> level_lines_known_;
};

}  // namespace kova::engine::label_placement
