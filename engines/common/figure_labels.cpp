#include "engines/common/figure_labels.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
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

// What a place costs a label that finds no clear one: beyond the frame, on a block's outline, on another
// line or text.
constexpr long kOffThePage = 1000000000L;
constexpr long kOnAnOutline = 10000;
constexpr long kOnALine = 100;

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

struct PlacedText {
    const DrawingRecord* record = nullptr;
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

// The offsets to try, in order: the label's own place, the slides along its line, the other side of
// its line with its slides, then the rings around its point.
std::vector<std::pair<int, int>> label_places(const LabelLeeway& l) {
    std::vector<std::pair<int, int>> out{{0, 0}};
    const auto slides = [&](int ox, int oy) {
        for (int s = 1; s <= std::max(l.forward, l.back); ++s) {
            if (s <= l.forward) out.emplace_back(ox + s * l.step_x, oy + s * l.step_y);
            if (s <= l.back) out.emplace_back(ox - s * l.step_x, oy - s * l.step_y);
        }
    };
    slides(0, 0);
    if (l.across_x != 0 || l.across_y != 0) {
        out.emplace_back(l.across_x, l.across_y);
        slides(l.across_x, l.across_y);
    }
    for (int r = 1; r <= l.rings; ++r) {
        const int d = r * l.ring;
        for (const auto& [u, v] :
             {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            out.emplace_back(u * d, v * d);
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
    std::vector<PlacedText> texts;
    std::vector<std::size_t> text_of_record(figure.records.size(), static_cast<std::size_t>(-1));
    for (std::size_t k = 0; k < figure.records.size(); ++k) {
        const DrawingRecord& r = figure.records[k];
        for (const PageSegment& s : record_segments(r)) segments.push_back({s, line_clearance(s.weight)});
        if (r.kind != 'K') continue;
        PlacedText t;
        t.record = &r;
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

    // What a place costs the label: nothing where it is clear (of the frame's outside, every line and
    // every other text where that stands now, but `ignore`). The same label drawn twice on one place is
    // one label.
    const auto cost_of = [&](const PlacedText& t, const PageBox& box, const PlacedText* ignore) {
        long cost = inside(box, kFigureTextRoom) ? 0 : kOffThePage;
        for (const Segment& s : segments)
            if (segment_meets_box(s.segment, box, s.clearance))
                cost += s.segment.weight == 3 ? kOnAnOutline : kOnALine;
        for (const PlacedText& o : texts) {
            if (&o == &t || &o == ignore || o.dropped) continue;
            if (o.record->text == t.record->text && o.design_x == t.design_x && o.design_y == t.design_y)
                continue;
            if (texts_meet(o.box, o.record->v[3], box, t.record->v[3])) cost += kOnALine;
        }
        return cost;
    };
    // The places a label may take, its own first; a block letter's only inside its block (its own place
    // counts even when it touches the outline).
    const auto places_of = [&](const PlacedText& t) {
        const LabelLeeway& leeway = movable_[static_cast<std::size_t>(t.movable)].leeway;
        std::vector<std::pair<int, int>> out;
        for (const auto& [dx, dy] : label_places(leeway)) {
            const int x = t.design_x + dx, y = t.design_y + dy;
            if (!leeway.room.empty() && (dx != 0 || dy != 0) && !inside_outline(box_of(t, x, y), leeway.room))
                continue;
            out.emplace_back(x, y);
        }
        return out;
    };
    const auto move = [&](PlacedText& t, int x, int y) {
        t.x = x;
        t.y = y;
        t.box = box_of(t, x, y);
    };

    // Each label in the order drawn, so that none moves into the place of another (a label not yet
    // placed counts where it was drawn).
    for (PlacedText& t : texts) {
        if (t.movable < 0) continue;
        long best = -1;
        for (const auto& [x, y] : places_of(t)) {
            const long cost = cost_of(t, box_of(t, x, y), nullptr);
            if (best < 0 || cost < best) {
                best = cost;
                t.x = x;
                t.y = y;
                if (cost == 0) break;
            }
        }
        t.box = box_of(t, t.x, t.y);
    }

    // A label that found no clear place and runs into another label: the other moves along its own line
    // where the two then touch less, together, than they do now.
    for (PlacedText& t : texts) {
        if (t.movable < 0 || cost_of(t, t.box, nullptr) == 0) continue;
        const std::vector<std::pair<int, int>> own = places_of(t);
        for (PlacedText& o : texts) {
            if (&o == &t || o.movable < 0 || o.dropped) continue;
            if (!texts_meet(o.box, o.record->v[3], t.box, t.record->v[3])) continue;
            long before = cost_of(t, t.box, nullptr) + cost_of(o, o.box, nullptr);
            int ox = o.x, oy = o.y, tx = t.x, ty = t.y;
            for (const auto& [x, y] : places_of(o)) {
                move(o, x, y);
                for (const auto& [px, py] : own) {
                    move(t, px, py);
                    const long together = cost_of(t, t.box, nullptr) + cost_of(o, o.box, nullptr);
                    if (together < before) {
                        before = together;
                        ox = x, oy = y, tx = px, ty = py;
                    }
                }
            }
            move(o, ox, oy);
            move(t, tx, ty);
            if (before == 0) break;
        }
    }

    // A chain's text that still runs into another text is thinned out.
    int dropped = 0;
    for (PlacedText& t : texts) {
        if (t.movable < 0 || !movable_[static_cast<std::size_t>(t.movable)].leeway.may_leave_out) continue;
        for (const PlacedText& o : texts) {
            if (&o == &t || o.dropped) continue;
            if (boxes_meet(o.box, t.box, 0)) {
                t.dropped = true;
                ++dropped;
                break;
            }
        }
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
