#include "engines/common/figure_labels.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

#include "engines/common/engine_frame.h"
#include "engines/common/figure_page.h"
#include "platform/text_lines.h"

namespace kova::engine {

namespace {

struct Segment {
    PageSegment segment;
    int clearance;
};

// What a place costs a label: beyond the frame; what leaves a text out (on another text, on a block's
// outline; a level's text across or within the clearance of another level's line, where it would read
// as that level); near an outline; near another line (a load's arrows across a level's band) or text.
constexpr long kOffThePage = 1000000000L;
constexpr long kLeftOut = 1000000L;
constexpr long kOnAnOutline = 10000;
constexpr long kOnALine = 100;

// A slide along a line takes at most this many places each way: a longer line is stepped more coarsely,
// so that a label has a bounded number of places however long its line.
constexpr int kMostSlides = 100;

// The note of texts left out, in the title band below the title.
constexpr int kNoteX = 390, kNoteY = 6000, kNoteSize = 50;

bool inside(const PageBox& box, const PageBox& room) {
    return !box.empty() && box.x1 >= room.x1 && box.x2 <= room.x2 && box.y1 >= room.y1 && box.y2 <= room.y2;
}

// Whether the point lies inside the closed outline (a ray toward larger x crosses it an odd number of
// times).
bool inside_outline(double px, double py, const std::vector<PageSegment>& outline) {
    bool in = false;
    for (const PageSegment& s : outline) {
        if ((s.y1 > py) == (s.y2 > py)) continue;
        const double x =
            s.x1 + (py - s.y1) * (static_cast<double>(s.x2) - s.x1) / (static_cast<double>(s.y2) - s.y1);
        if (x > px) in = !in;
    }
    return in;
}

// The letter's room wholly inside the outline: its corners inside and no edge of the outline across it.
bool inside_outline(const PageBox& box, const std::vector<PageSegment>& outline) {
    for (const auto& [x, y] :
         {std::pair{box.x1, box.y1}, {box.x2, box.y1}, {box.x1, box.y2}, {box.x2, box.y2}})
        if (!inside_outline(x, y, outline)) return false;
    for (const PageSegment& s : outline)
        if (segment_meets_box(s, box, 0)) return false;
    return true;
}

// Buckets of a uniform grid over the page and a margin around it; whatever lies beyond falls into the
// border buckets. A segment is kept in the buckets its clearance band passes through (about the number
// of buckets along its length), a text in those its box covers, so that what may meet a place is found
// by looking into the few buckets around it.
class PageGrid {
  public:
    PageGrid() : cells_(static_cast<std::size_t>(kColumns) * kRows) {}

    void add_box(const PageBox& b, int margin, int id) {
        each_cell(b, margin, [&](std::size_t cell) { cells_[cell].push_back(id); });
    }

    void add_segment(const PageSegment& s, int margin, int id) {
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
                cells_[index(c, r)].push_back(id);
        }
    }

    // Calls f with each id kept in a bucket that the box, grown by the margin, covers (an id may come
    // more than once).
    template <class F>
    void visit(const PageBox& b, int margin, F&& f) const {
        each_cell(b, margin, [&](std::size_t cell) {
            for (const int id : cells_[cell]) f(id);
        });
    }

  private:
    // Calls f with the index of each bucket that the box, grown by the margin, covers.
    template <class F>
    static void each_cell(const PageBox& b, int margin, F&& f) {
        if (b.empty()) return;
        for (int c = column(b.x1 - static_cast<double>(margin));
             c <= column(b.x2 + static_cast<double>(margin)); ++c)
            for (int r = row(b.y1 - static_cast<double>(margin));
                 r <= row(b.y2 + static_cast<double>(margin)); ++r)
                f(index(c, r));
    }
    static constexpr double kLeft = -600.0, kTop = -600.0;
    static constexpr int kCell = 128, kColumns = 42, kRows = 58;  // to 4776 in x and 6824 in y
    static int clamp_cell(double v, int count) {
        if (!(v > 0.0)) return 0;
        return v >= count - 1 ? count - 1 : static_cast<int>(v);
    }
    static int column(double x) { return clamp_cell((x - kLeft) / kCell, kColumns); }
    static int row(double y) { return clamp_cell((y - kTop) / kCell, kRows); }
    static std::size_t index(int c, int r) {
        return static_cast<std::size_t>(c) * kRows + static_cast<std::size_t>(r);
    }
    std::vector<std::vector<int>> cells_;
};

// How far around a place the buckets are looked into: the widest clearance of a line or a text.
constexpr int kReach = 64;

struct PlacedText {
    const DrawingRecord* record = nullptr;
    std::size_t record_index = 0;
    bool dropped = false;
    int design_x = 0, design_y = 0;
    int x = 0, y = 0;
    PageBox box;
    int movable = -1;  // index among the labels that may move, -1 for a text that stays
};

PageBox box_of(const PlacedText& t, int x, int y) {
    const DrawingRecord& r = *t.record;
    return text_box(x, y, r.v[2], r.v[3], r.v[4], r.text);
}

// A place to try: the offset from the label's own place and, on a slide stepped more coarsely than
// kLabelStep allows, the step back toward the own place and the number of places skipped there.
struct Place {
    int dx = 0, dy = 0;
    int back_x = 0, back_y = 0, skipped = 0;
};

// The places to try, in order: the label's own place, the slides along its line, the other side of its
// line with its slides, then the rings around its point. At most 1 + 4 * kMostSlides + 1 + 8 * rings
// places.
std::vector<Place> label_places(const LabelLeeway& l) {
    std::vector<Place> out{{}};
    const int most = std::max(l.forward, l.back);
    const int stride = most > kMostSlides ? (most + kMostSlides - 1) / kMostSlides : 1;
    const auto slides = [&](int ox, int oy) {
        for (int s = stride; s <= most; s += stride) {
            if (s <= l.forward)
                out.push_back({ox + s * l.step_x, oy + s * l.step_y, -l.step_x, -l.step_y, stride - 1});
            if (s <= l.back)
                out.push_back({ox - s * l.step_x, oy - s * l.step_y, l.step_x, l.step_y, stride - 1});
        }
    };
    slides(0, 0);
    if (l.across_x != 0 || l.across_y != 0) {
        out.push_back({l.across_x, l.across_y});
        slides(l.across_x, l.across_y);
    }
    for (int r = 1; r <= l.rings; ++r) {
        const int d = r * l.ring;
        for (const auto& [u, v] :
             {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            out.push_back({u * d, v * d});
    }
    return out;
}

[[noreturn]] void lost_label() {
    engine_fatal("図の文字の記録が見つかりません。", kova::MB_OK | kova::MB_ICONERROR);
}

}  // namespace

FigureLabels::FigureLabels() {
    memory_ = open_memstream(&buffer_, &size_);
    if (memory_ == nullptr)
        engine_fatal("図を作成するメモリが確保できません。", kova::MB_OK | kova::MB_ICONERROR);
}

FigureLabels::~FigureLabels() {
    if (memory_ != nullptr) std::fclose(memory_);
    std::free(buffer_);
}

void FigureLabels::last_text_moves(const DrawingFile& file, const LabelLeeway& leeway) {
    // Only a text just written into this figure can be one of its labels.
    if (file.stream() != memory_ || file.records_written() == 0 || !file.last_was_text()) lost_label();
    movable_.push_back({file.records_written() - 1, leeway});
}

// The cost of the placement, with S segments, T texts and K <= 1 + 4 * 100 + 1 + 8 * 12 + 100 places
// a label may take: O(S * b + T * K * d), b the number of buckets along a segment (at most the grid's
// columns and rows) and d the number of segments and placed texts in the few buckets around one place, a
// count that each look stops early once the place costs more than the best one found. No label is tried
// against all others, and none is placed twice.
void FigureLabels::write(std::FILE* out, DrawingWriter writer) {
    std::fflush(memory_);
    const std::string_view all(buffer_ != nullptr ? buffer_ : "", size_);

    // The lines as written, to copy every record that keeps its place byte for byte.
    std::vector<std::string_view> lines;
    for (std::size_t pos = 0; pos < all.size();) {
        std::size_t end = all.find("\r\n", pos);
        if (end == std::string_view::npos) end = all.size();
        lines.push_back(all.substr(pos, end - pos));
        pos = end + 2;
    }
    const DrawingRecords figure = parse_drawing_records(all);
    if (!figure.problems.empty()) lost_label();

    std::vector<Segment> segments;
    std::vector<std::size_t> segment_record;  // the record each segment belongs to
    std::vector<PlacedText> texts;
    std::vector<std::size_t> text_of_record(figure.records.size(), static_cast<std::size_t>(-1));
    PageGrid segment_grid, text_grid;
    for (std::size_t k = 0; k < figure.records.size(); ++k) {
        const DrawingRecord& r = figure.records[k];
        for (const PageSegment& s : record_segments(r)) {
            const int clearance = line_clearance(s.weight);
            segment_grid.add_segment(s, clearance, static_cast<int>(segments.size()));
            segments.push_back({s, clearance});
            segment_record.push_back(k);
        }
        if (r.kind != 'K') continue;
        PlacedText t;
        t.record = &r;
        t.record_index = k;
        t.design_x = t.x = r.v[0];
        t.design_y = t.y = r.v[1];
        t.box = box_of(t, t.x, t.y);
        text_of_record[k] = texts.size();
        texts.push_back(t);
    }
    for (std::size_t m = 0; m < movable_.size(); ++m) {
        const std::size_t k = movable_[m].record;
        if (k >= figure.records.size() || text_of_record[k] == static_cast<std::size_t>(-1)) lost_label();
        texts[text_of_record[k]].movable = static_cast<int>(m);
    }
    // The texts that stay count from the start.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].movable >= 0) continue;
        text_grid.add_box(texts[i].box, 0, static_cast<int>(i));
    }

    const auto leeway_of = [&](const PlacedText& t) -> const LabelLeeway& {
        return movable_[static_cast<std::size_t>(t.movable)].leeway;
    };
    // A level's own lines: the line records drawn right before its text.
    const auto own_line = [&](const PlacedText& t, std::size_t segment) {
        const std::size_t k = segment_record[segment];
        const LabelLeeway& l = leeway_of(t);
        return k < t.record_index && k + static_cast<std::size_t>(l.own_lines) >= t.record_index;
    };

    // What a place costs the label, counted until it reaches `limit`: nothing where it is clear of the
    // frame's outside, every line and every text placed so far.
    std::vector<unsigned> segment_seen(segments.size(), 0), text_seen(texts.size(), 0);
    unsigned look = 0;
    const auto cost_of = [&](const PlacedText& t, const PageBox& box, long limit) {
        long cost = inside(box, kFigureTextRoom) ? 0 : kOffThePage;
        if (cost >= limit || box.empty()) return cost;
        const bool level = leeway_of(t).level;
        ++look;
        segment_grid.visit(box, kReach, [&](int id) {
            if (cost >= limit || segment_seen[static_cast<std::size_t>(id)] == look) return;
            segment_seen[static_cast<std::size_t>(id)] = look;
            const Segment& s = segments[static_cast<std::size_t>(id)];
            if (!segment_meets_box(s.segment, box, s.clearance)) return;
            const bool on = segment_meets_box(s.segment, box, 0);
            if (s.segment.weight == 3)
                cost += on ? kLeftOut : kOnAnOutline;
            else if (level && s.segment.x1 == s.segment.x2 && !own_line(t, static_cast<std::size_t>(id)))
                cost += kLeftOut;  // another level's line through its text, or too near to tell them apart
            else
                cost += kOnALine;
        });
        text_grid.visit(box, kReach, [&](int id) {
            if (cost >= limit || text_seen[static_cast<std::size_t>(id)] == look) return;
            text_seen[static_cast<std::size_t>(id)] = look;
            const PlacedText& o = texts[static_cast<std::size_t>(id)];
            if (&o == &t || o.dropped) return;
            if (boxes_meet(o.box, box, 0))
                cost += kLeftOut;
            else if (texts_meet(o.box, o.record->v[3], box, t.record->v[3]))
                cost += kOnALine;
        });
        return cost;
    };

    // The labels in their order: block letters, water levels, other levels, the others; each class in
    // the order drawn.
    std::vector<std::size_t> order;
    for (int cls = 0; cls < 4; ++cls)
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].movable < 0) continue;
            const LabelLeeway& l = leeway_of(texts[i]);
            const int own = l.rings > 0 ? 0 : (l.level ? (l.water ? 1 : 2) : 3);
            if (own == cls) order.push_back(i);
        }

    int dropped = 0;
    std::map<std::tuple<std::string_view, int, int>, std::size_t> first_of;
    for (const std::size_t i : order) {
        PlacedText& t = texts[i];
        const LabelLeeway& leeway = leeway_of(t);
        // The same label drawn twice on one place is one label: it follows the first.
        const auto [first, fresh] =
            first_of.try_emplace(std::tuple{std::string_view(t.record->text), t.design_x, t.design_y}, i);
        if (!fresh) {
            const PlacedText& twin = texts[first->second];
            t.x = twin.x;
            t.y = twin.y;
            t.box = twin.box;
            t.dropped = twin.dropped;
            continue;
        }
        long best = -1;
        int bx = t.x, by = t.y;
        const auto try_place = [&](int dx, int dy) {
            const int x = t.design_x + dx, y = t.design_y + dy;
            const PageBox box = box_of(t, x, y);
            // A block letter only inside its block (its own place counts even when it touches the outline).
            if (!leeway.room.empty() && (dx != 0 || dy != 0) && !inside_outline(box, leeway.room)) return;
            const long cost = cost_of(t, box, best < 0 ? kOffThePage * 4 : best);
            if (best < 0 || cost < best) {
                best = cost;
                bx = x;
                by = y;
            }
        };
        for (const Place& p : label_places(leeway)) {
            try_place(p.dx, p.dy);
            if (best != 0) continue;
            // A clear place on a coarse slide: the nearest clear one of the places skipped before it (at
            // most kMostSlides of them).
            const int fine = p.skipped / kMostSlides + 1;
            for (int k = p.skipped; k >= 1; k -= fine) {
                const int x = p.dx + k * p.back_x, y = p.dy + k * p.back_y;
                if (cost_of(t, box_of(t, t.design_x + x, t.design_y + y), 1) == 0) {
                    bx = t.design_x + x;
                    by = t.design_y + y;
                    break;
                }
            }
            break;
        }
        t.x = bx;
        t.y = by;
        t.box = box_of(t, bx, by);
        // A letter stays in its block where it touches least; any other text that can only stand where it
        // cannot be read is left out.
        if (leeway.rings == 0 && best >= kLeftOut) {
            t.dropped = true;
            ++dropped;
            continue;
        }
        text_grid.add_box(t.box, 0, static_cast<int>(i));
    }

    // What still lies beyond the frame is left out (the title stands in its own band).
    for (std::size_t i = 1; i < texts.size(); ++i) {
        if (texts[i].dropped || inside(texts[i].box, kFigureTextRoom) || texts[i].box.empty()) continue;
        texts[i].dropped = true;
        ++dropped;
    }

    DrawingFile file(out, writer);
    std::size_t next_line = 0;  // index of the next line to copy
    for (std::size_t k = 0; k < figure.records.size(); ++k) {
        const std::size_t at = static_cast<std::size_t>(figure.records[k].line - 1);
        for (; next_line < at; ++next_line) kova::write_line(out, lines[next_line]);
        const std::size_t i = text_of_record[k];
        if (i != static_cast<std::size_t>(-1) && texts[i].dropped) {
            next_line = at + 2;
            continue;
        }
        if (i != static_cast<std::size_t>(-1) &&
            (texts[i].x != texts[i].design_x || texts[i].y != texts[i].design_y)) {
            const DrawingRecord& r = figure.records[k];
            file.text(texts[i].x, texts[i].y, r.v[2], r.v[3], r.v[4], r.v[5], r.text);
            next_line = at + 2;  // the record and its text line
        }
    }
    for (; next_line < lines.size(); ++next_line) kova::write_line(out, lines[next_line]);
    if (dropped > 0) {
        const std::string note = "※図に収まらない文字 " + std::to_string(dropped) + " 個は省略しました";
        file.text(kNoteX, kNoteY, kNoteSize, kNoteSize, 90, 2, note);
    }
}

void put_figure_label(DrawingFile& file, const FigurePage& page, int x, int y, int size, const char* text,
                      const LabelLeeway& leeway) {
    put_figure_text(file, x, y, size, text);
    if (page.labels != nullptr) page.labels->last_text_moves(file, leeway);
}

}  // namespace kova::engine
