#pragma once
// A grid of buckets over a figure's page, so that what may meet a place (a line, a text) is found by
// looking into the few buckets around it.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "report_records/drawing_records.h"

namespace kova::engine::label_placement {

// What a bucket keeps of a text: its index.
struct GridText {
    GridText(int text) : id(text) {}  // a text's index is its entry
    int id;
};
// What a bucket keeps of a segment: its index, with its extent and that extent grown by its clearance, so
// that a look tells whether it comes within reach without fetching it.
struct GridSegment {
    GridSegment(int segment, const PageBox& extent, int clearance)
        : id(segment),
          span(extent),
          reach{extent.x1 - clearance, extent.y1 - clearance, extent.x2 + clearance, extent.y2 + clearance} {}
    int id;
    PageBox span, reach;
};

// Buckets of a uniform grid over the page and a margin around it; whatever lies beyond falls into the
// border buckets. A segment is kept in the buckets its clearance band passes through (about the number
// of buckets along its length), a text in those its box covers.
template <class Entry>
class PageGrid {
  public:
    PageGrid() : cells_(static_cast<std::size_t>(kColumns) * kRows) {}

    void add_box(const PageBox& b, int margin, const Entry& e) {
        each_cell(b, margin, [&](std::size_t cell) {
            cells_[cell].push_back(e);
            return true;
        });
    }

    void add_segment(const PageSegment& s, int margin, const Entry& e) {
        each_segment_cell(s, margin, [&](std::size_t cell) { cells_[cell].push_back(e); });
    }

    // Takes back what add_box or add_segment kept, given as it was added.
    void remove_box(const PageBox& b, int margin, int id) {
        each_cell(b, margin, [&](std::size_t cell) {
            erase(cells_[cell], id);
            return true;
        });
    }
    void remove_segment(const PageSegment& s, int margin, int id) {
        each_segment_cell(s, margin, [&](std::size_t cell) { erase(cells_[cell], id); });
    }

    // Calls f with each entry kept in a bucket that the box, grown by the margin, covers (an entry may come
    // more than once), until f returns false.
    template <class F>
    void visit(const PageBox& b, int margin, F&& f) const {
        each_cell(b, margin, [&](std::size_t cell) {
            for (const Entry& e : cells_[cell])
                if (!f(e)) return false;
            return true;
        });
    }

  private:
    static void erase(std::vector<Entry>& cell, int id) {
        const auto at = std::find_if(cell.begin(), cell.end(), [&](const Entry& e) { return e.id == id; });
        if (at != cell.end()) cell.erase(at);
    }
    // Calls f with the index of each bucket that the segment's clearance band passes through.
    template <class F>
    static void each_segment_cell(const PageSegment& s, int margin, F&& f) {
        double x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        for (int c = column(x1 - margin); c <= column(x2 + margin); ++c) {
            // The part of the segment over this column of buckets, grown by the margin.
            const double lo = c == 0 ? x1 : std::max(x1, kLeft + static_cast<double>(c) * kCell - margin);
            const double hi =
                c == kColumns - 1 ? x2 : std::min(x2, kLeft + static_cast<double>(c + 1) * kCell + margin);
            if (lo > hi) continue;
            double ya = y1, yb = y2;
            if (x2 > x1) {
                ya = y1 + (y2 - y1) * ((lo - x1) / (x2 - x1));
                yb = y1 + (y2 - y1) * ((hi - x1) / (x2 - x1));
            }
            for (int r = row(std::min(ya, yb) - margin); r <= row(std::max(ya, yb) + margin); ++r)
                f(index(c, r));
        }
    }
    // Calls f with the index of each bucket that the box, grown by the margin, covers, until f returns
    // false.
    template <class F>
    static void each_cell(const PageBox& b, int margin, F&& f) {
        if (b.empty()) return;
        const long long m = margin;
        const int c2 = column(b.x2 + m), r1 = row(b.y1 - m), r2 = row(b.y2 + m);
        for (int c = column(b.x1 - m); c <= c2; ++c)
            for (int r = r1; r <= r2; ++r)
                if (!f(index(c, r))) return;
    }
    static constexpr double kLeft = -600.0, kTop = -600.0;
    // Buckets a few labels wide: a place and its reach mostly fall into one to four of them, and a long
    // line is kept in few (smaller buckets make each look walk more of them and meet a line many times).
    static constexpr int kCell = 512, kColumns = 11, kRows = 15;  // to 5032 in x and 7080 in y
    static int clamp_cell(double v, int count) {
        if (!(v > 0.0)) return 0;
        return v >= count - 1 ? count - 1 : static_cast<int>(v);
    }
    static int column(double x) { return clamp_cell((x - kLeft) / kCell, kColumns); }
    static int row(double y) { return clamp_cell((y - kTop) / kCell, kRows); }
    // The same for a whole number, without a division in floating point.
    static int clamp_cell(long long from_start, int count) {
        if (from_start <= 0) return 0;
        const long long cell = from_start / kCell;
        return cell >= count - 1 ? count - 1 : static_cast<int>(cell);
    }
    static int column(long long x) { return clamp_cell(x - static_cast<long long>(kLeft), kColumns); }
    static int row(long long y) { return clamp_cell(y - static_cast<long long>(kTop), kRows); }
    static std::size_t index(int c, int r) {
        return static_cast<std::size_t>(c) * kRows + static_cast<std::size_t>(r);
    }
    std::vector<std::vector<Entry>> cells_;
};

// Marks of what one walk over the grid's buckets has seen already, so that an id kept in several
// buckets is looked at once.
class Visits {
  public:
    explicit Visits(std::size_t ids) : seen_(ids, 0) {}
    void add() { seen_.push_back(0); }
    // Starts a new walk.
    void next() { ++walk_; }
    // Whether the walk sees the id for the first time.
    bool first(int id) {
        unsigned& s = seen_[static_cast<std::size_t>(id)];
        if (s == walk_) return false;
        s = walk_;
        return true;
    }

  private:
    std::vector<unsigned> seen_;
    unsigned walk_ = 0;
};

// The extent of the segment along x and y.
inline PageBox span_of(const PageSegment& s) {
    return {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
}

// The least box holding both (the other where one is empty).
inline PageBox joined(const PageBox& a, const PageBox& b) {
    if (a.empty()) return b;
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

// Whether the extent of a segment lies farther from the box than the clearance along x or along y: then
// the segment does not come within the clearance of the box (a quick look before the exact one).
inline bool out_of_reach(const PageBox& span, const PageBox& box, int clearance) {
    return span.x2 < box.x1 - clearance || span.x1 > box.x2 + clearance || span.y2 < box.y1 - clearance ||
           span.y1 > box.y2 + clearance;
}

}  // namespace kova::engine::label_placement
