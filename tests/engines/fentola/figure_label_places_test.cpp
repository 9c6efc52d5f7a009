// The labels of the division figures and the check-condition figures, read back from the files the
// engines wrote, against the same figures drawn before their labels were placed: every record but the
// texts (and the leaders of the levels' texts) is the one drawn, each level stands at its height, a level's
// label stands beside its own line, or off it with a leader back to it (its own lines bent to a column of
// its own, or a thin leader added), and no other line runs through it, a block letter stays in its block,
// no label stands on a block's outline or runs into another text, and every text lies inside the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engines/common/block_file.h"
#include "engines/common/condition_files.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/figure_labels.h"
#include "engines/common/figure_levels.h"
#include "engines/common/figure_page.h"
#include "engines/fentola/division_figure.h"
#include "engines/wirando/check_figure.h"
#include "kova_win/design/design_files.h"
#include "kova_win/design/user_prompt.h"
#include "report_records/drawing_records.h"
#include "tests/design_kit/design_kit.h"
#include "tests/design_kit/figure_design_kit.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engines/common/figure_label_kit.h"
#include "tests/engines/fentola/figure_designs.h"

namespace {

using namespace kova::test;
using kova::engine::figure_test::chain_at;
using kova::engine::figure_test::segments_cross;
using kova::DrawingRecord;
using kova::DrawingRecords;
using kova::PageBox;
using kova::PageSegment;

std::string in_memory(const std::function<void(kova::DrawingFile&)>& draw) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    {
        kova::DrawingFile file(stream, kova::DrawingWriter::Division);
        draw(file);
    }
    std::fclose(stream);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

// The sizes and the offset the figures draw with.
const int kLabelSize = kova::engine::FigurePage{}.label_size;
const int kNumberSize = kova::engine::FigurePage{}.number_size;
// How far a level's text stands from its line.
const int kBesideOffset = -kova::engine::beside_line_x(0, kLabelSize);

const std::regex kLevelText(R"(^ *(H\.W\.L|L\.W\.L|R\.W\.L)? *[+-][0-9]+\.[0-9]{3}$)");

bool is_level(const DrawingRecord& r) {
    return r.v[2] == kLabelSize && std::regex_match(r.text, kLevelText);
}
bool is_water(const DrawingRecord& r) {
    return is_level(r) && r.text.find(".W.L") != std::string::npos;
}
bool is_letter(const DrawingRecord& r) {
    return r.v[2] == kLabelSize && r.text.size() == 1 && r.text[0] >= 'A' && r.text[0] <= 'Z';
}
bool is_note(const DrawingRecord& r) {
    return r.text.find(cp932("省略しました")) != std::string::npos;
}

// What the note calls a text of the figure as first drawn: 0 block letter, 1 water level, 2 elevation,
// 3 dimension number, 4 layer value, 5 any other.
int kind_of(const DrawingRecord& r) {
    if (is_letter(r)) return 0;
    if (is_water(r)) return 1;
    if (is_level(r)) return 2;
    if (r.v[2] == 60) return 3;
    if (r.text.find(cp932("γ")) != std::string::npos || r.text.find(cp932("φ")) != std::string::npos ||
        r.text.find(cp932("Ｃ")) != std::string::npos)
        return 4;
    return 5;
}
const char* const kKindNames[] = {"記号", "水位", "標高", "寸法値", "層の値", "その他の値"};

// The lines a level's label may have been drawn beside: lines of constant page x kBesideOffset from the
// text, along it or, where the figure draws the text beyond the line's end (a stack's
// leader starts beyond the section), nearest to it along its row; those equally near, first the first
// drawn.
std::vector<const PageSegment*> own_lines(const DrawingRecords& f, const PageBox& box) {
    static std::vector<PageSegment> kept;
    kept.clear();
    for (const DrawingRecord& r : f.records)
        for (const PageSegment& s : kova::record_segments(r))
            if (s.x1 == s.x2 && s.weight == kova::kNormalLine &&
                std::min(std::abs(std::abs(s.x1 - box.x1) - kBesideOffset),
                         std::abs(std::abs(s.x1 - box.x2) - kBesideOffset)) <= 2)
                kept.push_back(s);
    // The nearest to kBesideOffset off, then the nearest along the text.
    std::vector<const PageSegment*> best;
    std::pair<int, int> distance;
    for (const PageSegment& s : kept) {
        const std::pair<int, int> d{
            std::min(std::abs(std::abs(s.x1 - box.x1) - kBesideOffset),
                     std::abs(std::abs(s.x1 - box.x2) - kBesideOffset)),
            std::max({0, std::min(s.y1, s.y2) - box.y2, box.y1 - std::max(s.y1, s.y2)})};
        if (best.empty() || d < distance) {
            best.clear();
            distance = d;
        }
        if (d == distance) best.push_back(&s);
    }
    return best;
}

const PageSegment* own_line(const DrawingRecords& f, const PageBox& box) {
    const std::vector<const PageSegment*> lines = own_lines(f, box);
    return lines.empty() ? nullptr : lines[0];
}

bool same(const PageSegment& a, const PageSegment& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// A level's own line with the pieces joined to it (its leader bends from its level to its column).
std::vector<PageSegment> own_pieces(const DrawingRecords& f, const PageSegment& line) {
    std::vector<PageSegment> own{line};
    const auto joined = [](const PageSegment& a, const PageSegment& b) {
        return (a.x1 == b.x1 && a.y1 == b.y1) || (a.x1 == b.x2 && a.y1 == b.y2) ||
               (a.x2 == b.x1 && a.y2 == b.y1) || (a.x2 == b.x2 && a.y2 == b.y2);
    };
    // An inclined ground line from the level's own height is the level's too.
    const auto from_level = [&](const PageSegment& s) {
        return (s.x1 == line.x1 || s.x2 == line.x1) && std::abs(s.y2 - s.y1) > 200;
    };
    for (int round = 0; round < 2; ++round)
        for (const DrawingRecord& r : f.records)
            for (const PageSegment& s : kova::record_segments(r))
                if (s.weight == kova::kNormalLine &&
                    std::none_of(own.begin(), own.end(), [&](const PageSegment& o) { return same(o, s); }) &&
                    (from_level(s) ||
                     std::any_of(own.begin(), own.end(), [&](const PageSegment& o) { return joined(o, s); })))
                    own.push_back(s);
    return own;
}

// Whether the straight way between the two points crosses a block's outline.
bool crosses_outline(const DrawingRecords& f, int x1, int y1, int x2, int y2) {
    for (const DrawingRecord& r : f.records)
        for (const PageSegment& s : kova::record_segments(r))
            if (s.weight == kova::kHeavyLine && r.kind == 'L' && segments_cross(s, {x1, y1, x2, y2, 0})) return true;
    return false;
}

// The outline of the block whose letter is the text record `letter`: the first closed run of heavy lines
// drawn after the letter before it; empty where those lines close no run (a catalogue shape).
std::vector<PageSegment> letter_block(const DrawingRecords& f, const DrawingRecord& letter) {
    std::vector<PageSegment> heavy;
    for (const DrawingRecord& r : f.records) {
        if (&r == &letter) break;
        if (r.kind == 'K' && is_letter(r)) heavy.clear();
        if (r.kind == 'L' && r.v[5] == kova::kHeavyLine) heavy.push_back(kova::record_segments(r)[0]);
    }
    for (std::size_t k = 1; k < heavy.size(); ++k) {
        if (heavy[k].x1 != heavy[k - 1].x2 || heavy[k].y1 != heavy[k - 1].y2) break;
        if (heavy[k].x2 == heavy[0].x1 && heavy[k].y2 == heavy[0].y1)
            return {heavy.begin(), heavy.begin() + static_cast<std::ptrdiff_t>(k) + 1};
    }
    return {};
}

// Whether the box lies wholly inside the closed outline, touching none of it.
bool inside_block(const PageBox& box, const std::vector<PageSegment>& outline) {
    const auto inside_point = [&](double px, double py) {
        bool in = false;
        for (const PageSegment& s : outline) {
            if ((s.y1 > py) == (s.y2 > py)) continue;
            if (s.x1 + (py - s.y1) * (s.x2 - s.x1) / static_cast<double>(s.y2 - s.y1) > px) in = !in;
        }
        return in;
    };
    for (const auto& [x, y] :
         {std::pair{box.x1, box.y1}, {box.x2, box.y1}, {box.x1, box.y2}, {box.x2, box.y2}})
        if (!inside_point(x, y)) return false;
    return std::none_of(outline.begin(), outline.end(),
                        [&](const PageSegment& s) { return kova::segment_meets_box(s, box, 0); });
}

bool inside_frame(const PageBox& b) {
    const PageBox& room = kova::engine::kFigureTextRoom;
    return b.x1 >= room.x1 && b.x2 <= room.x2 && b.y1 >= room.y1 && b.y2 <= room.y2;
}

double distance_to_box(int x, int y, const PageBox& b) {
    const double dx = std::max({b.x1 - x, 0, x - b.x2}), dy = std::max({b.y1 - y, 0, y - b.y2});
    return std::hypot(dx, dy);
}

using Pair = std::pair<const DrawingRecord*, const DrawingRecord*>;  // a text as drawn and as placed
using Faults = std::vector<std::string>;

std::string named(const DrawingRecord& r) {
    return "\"" + r.text + "\" at " + std::to_string(r.v[0]) + "," + std::to_string(r.v[1]);
}

using Keyed = std::map<std::tuple<int, std::string, int>, std::vector<const DrawingRecord*>>;

// The texts of a figure as first drawn keyed by the number of other records before them, their text and
// size.
Keyed keyed_texts(const DrawingRecords& f) {
    Keyed out;
    int others = 0;
    for (const DrawingRecord& r : f.records) {
        if (r.kind != 'K')
            ++others;
        else if (!is_note(r))
            out[{others, r.text, r.v[2]}].push_back(&r);
    }
    return out;
}

// A figure as written with its labels placed, read against the figure as first drawn: its texts keyed as in
// the figure drawn, and the leader of each level's text that has one.
struct PlacedFigure {
    Keyed keyed;
    std::map<const DrawingRecord*, std::vector<PageSegment>> leader_of;
};

// The records of the figure as first drawn that are no text, each with the number of them from it to the
// next text (0 where no text follows): the own lines of a level's text are the records right before it.
struct Drawn {
    std::vector<const DrawingRecord*> records;
    std::vector<std::size_t> to_text;
};

Drawn drawn_records(const DrawingRecords& first) {
    Drawn d;
    for (const DrawingRecord& r : first.records)
        if (r.kind != 'K') d.records.push_back(&r);
    d.to_text.assign(d.records.size(), 0);
    std::size_t run = 0, k = d.records.size();
    bool text_after = false;
    for (auto r = first.records.rbegin(); r != first.records.rend(); ++r) {
        if (r->kind == 'K')
            run = 0, text_after = true;
        else
            d.to_text[--k] = text_after ? ++run : 0;
    }
    return d;
}

// Whether the line `r` is the line `was` moved along page x, as far as the ones before it (`dx`, 0 for the
// first; set).
bool moved_along(const DrawingRecord* was, const DrawingRecord& r, int& dx) {
    if (was == nullptr || was->kind != 'L' || r.kind != 'L' || r.v[1] != was->v[1] || r.v[3] != was->v[3] ||
        r.v[4] != was->v[4] || r.v[5] != was->v[5] || r.v[0] - was->v[0] != r.v[2] - was->v[2] ||
        (dx != 0 && r.v[0] - was->v[0] != dx))
        return false;
    dx = r.v[0] - was->v[0];
    return true;
}

// The own lines of a level's text from the drawn record i on, bent into the lines from placed record j on
// up to the text: from where they start to where they end. Empty where those lines are no such leader.
std::vector<PageSegment> bent_lines(const Drawn& d, std::size_t i, const DrawingRecords& placed,
                                    std::size_t j) {
    if (i >= d.records.size() || d.to_text[i] == 0 || placed.records[j].kind != 'L') return {};
    const std::vector<PageSegment> chain = chain_at(placed, j, false);
    const std::size_t e = j + chain.size();
    const PageSegment from = kova::record_segments(*d.records[i])[0],
                      to = kova::record_segments(*d.records[i + d.to_text[i] - 1])[0];
    if (e < placed.records.size() && placed.records[e].kind == 'K' && is_level(placed.records[e]) &&
        chain[0].x1 == from.x1 && chain[0].y1 == from.y1 && chain.back().y2 == to.y2)
        return chain;
    return {};
}

// Only texts move and levels' texts gain leaders: every other record is the one drawn, in its place in the
// file. A level's text pushed along its ladder has its own lines bent into its leader, written in their
// place, and its symbol (the records right after it) moved with its column; or a thin leader written right
// after it (as a layer's value off its band has).
PlacedFigure read_placed(const DrawingRecords& first, const DrawingRecords& placed, Faults& out) {
    const Drawn d = drawn_records(first);
    PlacedFigure p;
    std::size_t i = 0;              // the next drawn record
    std::vector<PageSegment> bent;  // own lines bent, before their text
    bool moved_marks = false;       // records right after a pushed text, moved with its column
    int dx = 0;
    bool lost = false;
    for (std::size_t j = 0; j < placed.records.size(); ++j) {
        const DrawingRecord& r = placed.records[j];
        const DrawingRecord* was = i < d.records.size() ? d.records[i] : nullptr;
        if (r.kind == 'K') {
            if (!is_note(r)) p.keyed[{static_cast<int>(i), r.text, r.v[2]}].push_back(&r);
            moved_marks = !bent.empty();
            dx = 0;
            if (!bent.empty()) p.leader_of[&r] = std::exchange(bent, {});
            const std::vector<PageSegment> thin = chain_at(placed, j + 1, true);
            const DrawingRecord* next = j + 1 < placed.records.size() ? &placed.records[j + 1] : nullptr;
            if (!thin.empty() && (was == nullptr || was->kind != next->kind || was->v != next->v)) {
                p.leader_of[&r] = thin;
                j += thin.size();
            }
        } else if (was != nullptr && was->kind == r.kind && was->v == r.v) {
            moved_marks = false;
            ++i;
        } else if (moved_marks && moved_along(was, r, dx)) {
            ++i;
        } else if (const std::vector<PageSegment> chain = bent_lines(d, i, placed, j); !chain.empty()) {
            bent = chain;
            i += d.to_text[i];
            j += chain.size() - 1;
        } else {
            if (!lost)
                out.push_back("record " + std::to_string(i + 1) +
                              " of the drawing differs from the figure as drawn");
            lost = true;
            ++i;
        }
    }
    if (i < d.records.size() && !lost)
        out.push_back("record " + std::to_string(i + 1) + " of the drawing differs from the figure as drawn");
    return p;
}

// Each text as drawn with its counterpart as placed, the title first; one left out has none, and counts
// by its kind (a text drawn twice at one place once). A crowded figure may leave out dimension numbers and
// layer values; a level whose line lies beyond the frame has no place for its text.
std::vector<Pair> pair_texts(const DrawingRecords& first, const Keyed& placed_keyed, bool crowded,
                             std::array<int, 6>& left_out, Faults& out) {
    std::vector<Pair> pairs;
    std::vector<std::string> counted;
    for (const auto& [key, drawn] : keyed_texts(first)) {
        const auto found = placed_keyed.find(key);
        const std::size_t kept = found == placed_keyed.end() ? 0 : found->second.size();
        for (std::size_t n = 0; n < drawn.size(); ++n) {
            const DrawingRecord* a = drawn[n];
            if (n < kept) {
                pairs.emplace_back(a, found->second[n]);
                continue;
            }
            const std::string name =
                "\"" + a->text + "\" drawn at " + std::to_string(a->v[0]) + "," + std::to_string(a->v[1]);
            const int kind = kind_of(*a);
            const PageSegment* line = kind == 1 || kind == 2 ? own_line(first, kova::text_box(*a)) : nullptr;
            const bool line_beyond =
                line != nullptr &&
                !inside_frame({std::min(line->x1, line->x2), std::min(line->y1, line->y2),
                               std::max(line->x1, line->x2), std::max(line->y1, line->y2)});
            if (!crowded || (kind < 3 && !line_beyond)) out.push_back(name + " is left out");
            if (std::find(counted.begin(), counted.end(), name) == counted.end()) {
                counted.push_back(name);
                ++left_out[static_cast<std::size_t>(kind)];
            }
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& x, const Pair& y) { return x.first->line < y.first->line; });
    return pairs;
}

// The note names what was left out, by kind, and stands clear in the title band beyond the title.
void note_faults(const DrawingRecords& placed, const std::array<int, 6>& left_out, const DrawingRecord* title,
                 Faults& out) {
    std::string expected;
    for (std::size_t k = 0; k < left_out.size(); ++k)
        if (left_out[k] > 0)
            expected += (expected.empty() ? "" : cp932("、")) + cp932(kKindNames[k]) + " " +
                        std::to_string(left_out[k]) + cp932(" 個");
    if (!expected.empty()) expected = cp932("※図に収まらない") + expected + cp932("を省略しました");
    const DrawingRecord* note = nullptr;
    for (const DrawingRecord& r : placed.records)
        if (r.kind == 'K' && is_note(r)) note = &r;
    if ((note != nullptr ? note->text : std::string()) != expected)
        out.push_back("the note says \"" + (note != nullptr ? note->text : std::string()) + "\", not \"" +
                      expected + "\"");
    if (note == nullptr || title == nullptr) return;
    using kova::engine::kFigureFrame, kova::engine::kFigureTextRoom, kova::engine::kTouchClearance;
    const PageBox box = kova::text_box(*note);
    if (box.x1 <= kFigureFrame.x1 + kTouchClearance || box.x2 >= kFigureTextRoom.x1 - kTouchClearance ||
        box.y1 < kFigureFrame.y1 || kova::boxes_meet(box, kova::text_box(*title), kTouchClearance) ||
        note->v[2] < kova::engine::kFigureNoteSmallSize)
        out.push_back("the note does not stand clear in the title band");
}

// The lines of the figure that come within the touch clearance of the box (of this weight, 0 any), but
// those of `own`.
int lines_met(const DrawingRecords& placed, const PageBox& box, int weight,
              const std::vector<PageSegment>& own) {
    int n = 0;
    for (const DrawingRecord& r : placed.records)
        for (const PageSegment& s : kova::record_segments(r))
            if ((weight == 0 || s.weight == weight) &&
                kova::segment_meets_box(s, box, kova::engine::kTouchClearance) &&
                std::none_of(own.begin(), own.end(), [&](const PageSegment& o) { return same(o, s); }))
                ++n;
    return n;
}

// No text on another, nor on its row nearer end to end than a fifth of a letter (where they would read as
// one).
void run_into_faults(const std::vector<Pair>& pairs, std::size_t i, Faults& out) {
    const DrawingRecord* b = pairs[i].second;
    const PageBox now = kova::text_box(*b);
    for (std::size_t k = 1; k < pairs.size(); ++k) {
        const PageBox other = kova::text_box(*pairs[k].second);
        const bool same_row = other.x1 <= now.x2 && now.x1 <= other.x2 && other.y1 - b->v[3] / 5 <= now.y2 &&
                              now.y1 <= other.y2 + b->v[3] / 5;
        if (k != i &&
            !(pairs[k].second->text == b->text && pairs[k].second->v[0] == b->v[0] &&
              pairs[k].second->v[1] == b->v[1]) &&
            (kova::boxes_meet(other, now, -1) || same_row))
            out.push_back(named(*b) + " runs into \"" + pairs[k].second->text + "\"");
    }
}

// A letter drawn inside a block that can hold it stays inside, and lies on no outline.
void letter_faults(const DrawingRecords& first, const DrawingRecords& placed, const Pair& p, Faults& out) {
    const auto& [a, b] = p;
    const PageBox was = kova::text_box(*a), now = kova::text_box(*b);
    const std::vector<PageSegment> block = letter_block(first, *a);
    if (block.empty()) {
        if (crosses_outline(first, (was.x1 + was.x2) / 2, (was.y1 + was.y2) / 2, (now.x1 + now.x2) / 2,
                            (now.y1 + now.y2) / 2))
            out.push_back(named(*b) + " left its block");
    } else {
        PageBox span{block[0].x1, block[0].y1, block[0].x1, block[0].y1};
        for (const PageSegment& s : block) {
            span.x1 = std::min({span.x1, s.x1, s.x2});
            span.x2 = std::max({span.x2, s.x1, s.x2});
            span.y1 = std::min({span.y1, s.y1, s.y2});
            span.y2 = std::max({span.y2, s.y1, s.y2});
        }
        const int mx = (was.x1 + was.x2) / 2, my = (was.y1 + was.y2) / 2;
        // Whether any place of the letter lies wholly inside the block, off every heavy line.
        std::vector<PageSegment> heavy;
        for (const DrawingRecord& r : placed.records)
            for (const PageSegment& s : kova::record_segments(r))
                if (s.weight == kova::kHeavyLine) heavy.push_back(s);
        const auto holds = [&] {
            const int w = was.x2 - was.x1, h = was.y2 - was.y1;
            for (int x = span.x1; x + w <= span.x2; x += 2)
                for (int y = span.y1; y + h <= span.y2; y += 2) {
                    const PageBox box{x, y, x + w, y + h};
                    if (inside_block(box, block) &&
                        std::none_of(heavy.begin(), heavy.end(), [&](const PageSegment& s) {
                            return kova::segment_meets_box(s, box, 0);
                        }))
                        return true;
                }
            return false;
        };
        if (inside_block({mx, my, mx, my}, block) && !inside_block(now, block) && holds())
            out.push_back(named(*b) + " left its block");
    }
    for (const DrawingRecord& r : placed.records)
        for (const PageSegment& s : kova::record_segments(r))
            if (s.weight == kova::kHeavyLine && kova::segment_meets_box(s, now, 0))
                out.push_back(named(*b) + " lies on an outline");
}

using Leaders = std::map<const DrawingRecord*, std::vector<PageSegment>>;

// Off its line: its leader runs from its own line `line` (or a piece joined to it, `own`) to its letters,
// straight at them, or to a column of its own beside them, as far from it as the text stood from its own
// line and on its rows or beyond its end as the text stood beyond its line's end (the column starting a
// letter past its bend); it strikes no other text and crosses no heavy line but where it starts, crosses no
// other leader, ends beside no other leader's end, and no other line runs through the text.
void led_level_faults(const DrawingRecords& placed, const std::vector<Pair>& pairs, std::size_t i,
                      const Leaders& leaders, const std::vector<PageSegment>& leader, const PageSegment& line,
                      std::vector<PageSegment> own, Faults& out) {
    const auto& [a, b] = pairs[i];
    const PageBox was = kova::text_box(*a), now = kova::text_box(*b);
    const std::string name = named(*b);
    const PageSegment &start = leader.front(), &end = leader.back();
    const PageBox at_start{start.x1, start.y1, start.x1, start.y1};
    const bool on_line = std::any_of(own.begin(), own.end(), [&](const PageSegment& o) {
        return kova::segment_meets_box(o, at_start, 0);
    });
    const auto beyond = [](const PageSegment& s, const PageBox& box) {
        return std::max({0, std::min(s.y1, s.y2) - box.y2, box.y1 - std::max(s.y1, s.y2)});
    };
    const int gap = std::max(now.x1 - end.x1, end.x1 - now.x2);
    const bool joins = end.x1 == end.x2 && end.x1 != start.x1
                           ? gap >= 1 && gap <= 2 * kova::engine::kLabelClearance &&
                                 beyond(end, now) <= beyond(line, was) + kLabelSize
                           : distance_to_box(end.x2, end.y2, now) >= 1 &&
                                 distance_to_box(end.x2, end.y2, now) <= kova::engine::kLabelClearance;
    if (!on_line || !joins) out.push_back(name + " has a leader that does not join it to its line");
    for (const PageSegment& l : leader) {
        for (std::size_t k = 1; k < pairs.size(); ++k)
            if (k != i && kova::segment_meets_box(l, kova::text_box(*pairs[k].second), 0))
                out.push_back(name + " has a leader through \"" + pairs[k].second->text + "\"");
        for (const DrawingRecord& r : placed.records)
            for (const PageSegment& s : kova::record_segments(r))
                if (s.weight == kova::kHeavyLine && kova::segments_meet(s, l, 0) &&
                    !kova::segment_meets_box(s, at_start, kova::engine::kTouchClearance))
                    out.push_back(name + " has a leader across a heavy line");
    }
    // Two leaders that cross cannot be read; two that end side by side, or end to end, read as one line. (A
    // text drawn twice at one place is one text.)
    for (const auto& [other, its] : leaders) {
        if (other->text == b->text && other->v[0] == b->v[0] && other->v[1] == b->v[1]) continue;
        const bool crossed = std::any_of(leader.begin(), leader.end(), [&](const PageSegment& l) {
            return std::any_of(its.begin(), its.end(), [&](const PageSegment& o) { return segments_cross(l, o); });
        });
        if (crossed) out.push_back(name + " has a leader across the leader of \"" + other->text + "\"");
        if (kova::segments_meet(its.back(), end, kova::engine::kLabelClearance - 1))
            out.push_back(name + " has a leader beside the leader of \"" + other->text + "\"");
    }
    own.insert(own.end(), leader.begin(), leader.end());
    if (lines_met(placed, now, 0, own) > 0) out.push_back(name + " is struck by a line");
}

// Beside its line, a fifth of its size off, on its own side or (an elevation) the other; or along its row
// beyond the line's end. Nothing between it and its own line.
void beside_level_faults(const DrawingRecords& placed, const Pair& p, const PageSegment& line,
                         const std::vector<PageSegment>& own, Faults& out) {
    const auto& [a, b] = p;
    const PageBox was = kova::text_box(*a), now = kova::text_box(*b);
    const std::string name = named(*b);
    const bool above = line.x1 >= was.x2;
    const int mirror = above ? line.x1 + kBesideOffset + (was.x2 - was.x1) : line.x1 - kBesideOffset;
    const bool own_side = now.x2 == was.x2, other_side = !is_water(*a) && now.x2 == mirror;
    if (!own_side && !other_side) out.push_back(name + " does not stand beside its line");
    if (lines_met(placed, now, 0, own) > 0) out.push_back(name + " is struck by a line");
    const PageBox gap = now.x2 < line.x1 ? PageBox{now.x2 + 1, now.y1, line.x1 - 1, now.y2}
                                         : PageBox{line.x1 + 1, now.y1, now.x1 - 1, now.y2};
    for (const DrawingRecord& r : placed.records)
        for (const PageSegment& s : kova::record_segments(r))
            if (kova::segment_meets_box(s, gap, 0) &&
                std::none_of(own.begin(), own.end(), [&](const PageSegment& o) { return same(o, s); }))
                out.push_back(name + " has another line between it and its own (" + std::to_string(s.x1) +
                              "," + std::to_string(s.y1) + " " + std::to_string(s.x2) + "," +
                              std::to_string(s.y2) + ")");
}

// A level's text: beside its line, or off it with a leader (a text drawn twice at one place shares the
// first one's leader). Off its line, its own line is the one of those equally near it as first drawn that
// its leader starts from.
void level_faults(const DrawingRecords& first, const DrawingRecords& placed, const std::vector<Pair>& pairs,
                  std::size_t i, const Leaders& leader_of, Faults& out) {
    const auto& [a, b] = pairs[i];
    const std::vector<const PageSegment*> lines = own_lines(first, kova::text_box(*a));
    if (lines.empty()) return;  // a text not drawn beside a line keeps no line
    auto led = leader_of.find(b);
    for (auto k = leader_of.begin(); k != leader_of.end() && led == leader_of.end(); ++k)
        if (k->first->text == b->text && k->first->v[0] == b->v[0] && k->first->v[1] == b->v[1]) led = k;
    if (led == leader_of.end()) {
        beside_level_faults(placed, pairs[i], *lines[0], own_pieces(first, *lines[0]), out);
        return;
    }
    const PageSegment& start = led->second.front();
    const PageSegment* line = lines[0];
    for (const PageSegment* l : lines) {
        const std::vector<PageSegment> pieces = own_pieces(first, *l);
        if (std::any_of(pieces.begin(), pieces.end(), [&](const PageSegment& o) {
                return kova::segment_meets_box(o, {start.x1, start.y1, start.x1, start.y1}, 0);
            })) {
            line = l;
            break;
        }
    }
    led_level_faults(placed, pairs, i, leader_of, led->second, *line, own_pieces(first, *line), out);
}

// The faults of one figure as written, against the figure as first drawn. crowded: a figure with more
// texts than its page holds, which may leave out dimension numbers and layer values (never a water
// level's name, an elevation or a block letter) and then says what it left out.
std::vector<std::string> faults(const std::string& first_bytes, const std::string& placed_bytes,
                                bool crowded = false) {
    const DrawingRecords first = kova::parse_drawing_records(first_bytes);
    const DrawingRecords placed = kova::parse_drawing_records(placed_bytes);
    Faults out;
    const PlacedFigure read = read_placed(first, placed, out);
    std::array<int, 6> left_out{};
    const std::vector<Pair> pairs = pair_texts(first, read.keyed, crowded, left_out, out);
    note_faults(placed, left_out, pairs.empty() ? nullptr : pairs[0].second, out);
    for (std::size_t i = 1; i < pairs.size(); ++i) {  // the title, in its band, first
        const auto& [a, b] = pairs[i];
        const PageBox now = kova::text_box(*b);
        if (!now.empty() && !inside_frame(now)) out.push_back(named(*b) + " leaves the frame");
        // Piece numbers and the loads' values stay as the figure drew them.
        const bool stays = b->v[2] == kNumberSize || kind_of(*a) == 5;
        if (!stays) run_into_faults(pairs, i, out);
        if (is_letter(*a))
            letter_faults(first, placed, pairs[i], out);
        else if (stays)
            continue;
        else if (is_level(*a))
            level_faults(first, placed, pairs, i, read.leader_of, out);
        else if (lines_met(placed, now, 0, {}) > 0)
            out.push_back(named(*b) + " lies on a line");
    }
    return out;
}

// Runs the figure engines in the folder and checks every figure they wrote against the same figure drawn
// before its labels were placed.
void expect_figures_read_right(const EngineFolder& folder, const std::string& design_name,
                               const std::vector<std::string>& engines = {"WIRANDO", "FENTOLA"},
                               bool crowded = false) {
    ASSERT_NO_FATAL_FAILURE(run_engines(folder, engines, {}, {}));
    using namespace kova::engine;
    design = DesignRecord{};
    CurrentFolder here(folder);
    read_condition_files();
    read_block_file();
    int figures = 0;
    for (int t = 0; t < kDivisionFigureCount; ++t) {
        const std::string name = division_figure_name(t);
        if (!folder.exists(name)) continue;
        ++figures;
        FigurePage page = division_page();
        const std::string first =
            in_memory([&](kova::DrawingFile& file) { draw_division_figure(file, page, t); });
        for (const std::string& f : faults(first, folder.read(name), crowded))
            ADD_FAILURE() << design_name << " " << name << ": " << f;
    }
    for (int c = 0; c < 2; ++c) {
        const std::string name = check_figure_name(c);
        if (!folder.exists(name)) continue;
        ++figures;
        CheckPage check = check_condition_page();
        const std::string first =
            in_memory([&](kova::DrawingFile& file) { draw_check_condition_figure(file, check, c); });
        for (const std::string& f : faults(first, folder.read(name), crowded))
            ADD_FAILURE() << design_name << " " << name << ": " << f;
    }
    EXPECT_GE(figures, engines.size() == 1 ? 1 : 4) << design_name;
}

// The check itself sees each fault in a small figure: an elevation beside its line, a water level's name
// beside its own, a block with its letter.
TEST(FigureLabelPlaces, TheCheckSeesEachFault) {
    const std::string head = "F\r\n46  65\r\nK  325 6000  150  150   90 2\r\ntitle\r\n";
    const std::string level = "L 1000 1000 1000 2000 0 2\r\n";
    const std::string water = "L 1500 1000 1500 2000 0 2\r\n";
    const std::string block = "L 2000 2000 2000 3000 0 3\r\nL 2500 2000 2500 3000 0 3\r\n";
    const auto text = [](int x, int y, const std::string& t, int size = 70) {
        char record[64];
        std::snprintf(record, sizeof record, "K %4d %4d %4d %4d   90 2\r\n", x, y, size, size);
        return record + t + "\r\n";
    };
    const auto figure = [&](const std::string& elevation, const std::string& name, const std::string& letter,
                            const std::string& more = "") {
        return head + level + elevation + water + name + block + letter + more;
    };
    const std::string elevation = text(986, 1500, "+1.800"), name = text(1486, 1900, "H.W.L  +1.500"),
                      letter = text(2300, 2500, "A");
    const std::string first = figure(elevation, name, letter);
    const auto note = [&](const char* what) { return text(285, 3500, cp932(what)); };
    // A crowded figure as first drawn, with a dimension number.
    const std::string dimension = text(3030, 1500, "2.500", 60);
    const std::string with_dimension = figure(elevation, name, letter, dimension);
    struct Case {
        const char* what;
        std::string placed;
        const char* fault;  // nullptr: none
        bool crowded = false;
        bool drawn_so = false;   // the figure was drawn as placed, not as `first`
        std::string drawn = {};  // the figure as first drawn where it is neither
    };
    const Case cases[] = {
        {"as drawn", first, nullptr},
        {"an elevation on the other side of its line", figure(text(1084, 1500, "+1.800"), name, letter),
         nullptr},
        {"an elevation away from its line", figure(text(1100, 1500, "+1.800"), name, letter),
         "does not stand beside its line"},
        {"a water level's name on the other side",
         figure(elevation, text(1584, 1900, "H.W.L  +1.500"), letter), "does not stand beside its line"},
        {"a water level's name on its row beyond its line",
         figure(elevation, text(1486, 2500, "H.W.L  +1.500"), letter), nullptr},
        {"a letter out of its block", figure(elevation, name, text(2700, 2500, "A")), "left its block"},
        {"a letter on the outline", figure(elevation, name, text(2060, 2500, "A")), "lies on an outline"},
        {"a letter on another", figure(elevation, name, letter, text(2300, 2500, "B")), "runs into", false,
         true},
        {"beyond the frame", figure(text(986, 200, "+1.800"), name, letter), "leaves the frame"},
        {"a line moved", head + "L 1010 1000 1010 2000 0 2\r\n" + elevation + water + name + block + letter,
         "differs from the figure as drawn"},
        {"another level's line between",
         head + level + "L  993 1000  993 2000 0 2\r\n" + elevation + water + name + block + letter,
         "another line between", false, true},
        {"a line through a level's text", figure(elevation, name, letter, "L  900 1400  990 1400 0 1\r\n"),
         "struck by a line", false, true},
        {"a dimension number on a line",
         figure(elevation, name, letter, "L 3000 1000 3000 2000 0 2\r\n" + text(3030, 1500, "2.500", 60)),
         "lies on a line", false, true},
        {"an elevation left out", figure("", name, letter), "is left out"},
        {"an elevation left out and named in a crowded figure",
         figure("", name, letter, note("※図に収まらない標高 1 個を省略しました")), "is left out", true},
        {"a dimension number left out unnamed in a crowded figure", first, "the note says", true, false,
         with_dimension},
        {"a dimension number left out and named in a crowded figure",
         figure(elevation, name, letter, note("※図に収まらない寸法値 1 個を省略しました")), nullptr, true,
         false, with_dimension},
        {"named wrongly", figure(elevation, name, letter, note("※図に収まらない標高 1 個を省略しました")),
         "the note says", true, false, with_dimension},
        {"a water level's name left out in a crowded figure",
         figure(elevation, "", letter, note("※図に収まらない水位 1 個を省略しました")), "is left out", true},
        {"the note on the band's rule",
         figure(elevation, name, letter, text(398, 3500, cp932("※図に収まらない寸法値 1 個を省略しました"))),
         "does not stand clear", true, false, with_dimension},
        {"an elevation off its line with its leader",
         figure(text(900, 1500, "+1.800") + "L 1000 1400  906 1400 0 1\r\n", name, letter), nullptr},
        {"a leader short of its line",
         figure(text(900, 1500, "+1.800") + "L  990 1400  906 1400 0 1\r\n", name, letter),
         "does not join it to its line"},
        {"a leader short of its text",
         figure(text(900, 1500, "+1.800") + "L 1000 1400  930 1400 0 1\r\n", name, letter),
         "does not join it to its line"},
        {"a leader through another text",
         figure(text(1600, 1500, "+1.800") + "L 1000 1460 1524 1460 0 1\r\n", name, letter),
         "has a leader through"},
        {"a leader across a block's outline",
         figure(text(2700, 2200, "+1.800") + "L 1000 2000 2624 2000 0 1\r\n", name, letter),
         "has a leader across a heavy line"},
        {"two leaders end to end",
         figure(text(900, 1500, "+1.800") + "L 1000 1400  906 1400 0 1\r\n", name, letter,
                text(1200, 1500, "+1.900") + "L 1010 1400 1124 1400 0 1\r\n"),
         "has a leader beside the leader", false, false,
         figure(elevation, name, letter, text(1024, 1500, "+1.900"))},
        {"an elevation pushed, its own line bent to a column beside it",
         head + "L 1000 1000 1000 1035 0 2\r\nL 1000 1035 1100 1070 0 2\r\nL 1100 1070 1100 2000 0 2\r\n" +
             text(1086, 1500, "+1.800") + water + name + block + letter,
         nullptr},
        {"an elevation pushed with a thin leader bent to a column",
         figure(text(1086, 1500, "+1.800") + "L 1000 1100 1100 1135 0 1\r\nL 1100 1135 1100 2000 0 1\r\n",
                name, letter),
         nullptr},
        {"a text away from its bent line's column",
         head + "L 1000 1000 1000 1035 0 2\r\nL 1000 1035 1100 1070 0 2\r\nL 1100 1070 1100 2000 0 2\r\n" +
             text(1200, 1500, "+1.800") + water + name + block + letter,
         "does not join it to its line"},
        {"a leader across another's",
         head + "L 1000 1000 1000 1035 0 2\r\nL 1000 1035 1100 1070 0 2\r\nL 1100 1070 1100 2000 0 2\r\n" +
             text(1086, 1500, "+1.800") + water + name + block + letter + text(1200, 1800, "+1.900") +
             "L 1000 1700 1125 1700 0 1\r\n",
         "has a leader across the leader of", false, false,
         figure(elevation, name, letter, text(1024, 1800, "+1.900"))},
        {"a line through a text off its line",
         figure(text(900, 1500, "+1.800") + "L 1000 1400  906 1400 0 1\r\n", name, letter,
                "L  800 1350  950 1350 0 2\r\n"),
         "struck by a line", false, false, figure(elevation, name, letter, "L  800 1350  950 1350 0 2\r\n")},
    };
    for (const Case& c : cases) {
        const std::string& drawn = !c.drawn.empty() ? c.drawn : c.drawn_so ? c.placed : first;
        const std::vector<std::string> found = faults(drawn, c.placed, c.crowded);
        if (c.fault == nullptr) {
            EXPECT_TRUE(found.empty()) << c.what << ": " << (found.empty() ? "" : found[0]);
            continue;
        }
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }))
            << c.what << ": " << (found.empty() ? "none found" : found[0]);
    }
    // A text drawn twice at one place and left out counts once.
    const std::string twice = figure(elevation, name, letter, dimension + dimension);
    EXPECT_TRUE(
        faults(twice, figure(elevation, name, letter, note("※図に収まらない寸法値 1 個を省略しました")), true)
            .empty());
    // Two texts end to end on one base line run into each other.
    const std::string together =
        head + "K 1500 1500   70   70   90 2\r\n+2.000\r\nK 1500 1300   70   70   90 2\r\nR.W.L +1.000\r\n";
    EXPECT_EQ(faults(together, together).size(), 2u);
}

TEST(FigureLabelPlaces, TheSamples) {
    for (const char* sample : {"SAMPLE1", "SAMPLE2", "SAMPLE3"}) {
        EngineFolder folder;
        put_sample(folder, sample);
        expect_figures_read_right(folder, sample);
    }
}

// SAMPLE2 with the wall raised a metre and the high water level at +2.4.
TEST(FigureLabelPlaces, SAMPLE2WithARaisedWallAndHighWater) {
    EngineFolder folder;
    put_sample(folder, "SAMPLE2");
    const auto edit = [&](const std::string& name, std::vector<std::pair<int, std::string>> lines) {
        std::string bytes = folder.read(name), out;
        int number = 1;
        for (std::size_t pos = 0; pos < bytes.size(); ++number) {
            std::size_t end = bytes.find("\r\n", pos);
            std::string line = bytes.substr(pos, end - pos);
            for (const auto& [n, text] : lines)
                if (n == number) line = text;
            out += line + "\r\n";
            pos = end + 2;
        }
        folder.put(name, out);
    };
    edit("KOVAJKN.CAL", {{9, "2.4,0.3,1.0"}, {54, "4,-5,-18,-20,0"}, {337, "4"}});
    edit("KOVABLK.CAL", {{102, "2,4,4,2,9999,9999,9999,9999,9999,9999"}});
    expect_figures_read_right(folder, "SAMPLE2 raised");
}

TEST(FigureLabelPlaces, TheQuayOfEveryFormAndEveryBlockType) {
    for (const int shape : kova::test::kEveryImprovementShape) {
        auto d = ::figure_test::quay_on_every_shape(shape);
        EngineFolder folder;
        write_calc_files(*d, folder.path());
        expect_figures_read_right(folder, "quay, improvement shape " + std::to_string(shape));
    }
    auto d = ::figure_test::quay_on_every_shape(kova::kBlockForm);
    ::figure_test::other_block_types(*d, 3);
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "every block type");
}

TEST(FigureLabelPlaces, WaterLevelsCloseTogether) {
    auto d = ::figure_test::quay_on_every_shape(kova::kBlockForm);
    d->tide_level = {0.5, 0.45, 0.48};
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "water levels 5 cm apart");
}

std::unique_ptr<kova::DesignData> sample(const char* name) {
    auto d = new_design();
    kova::RecordingPrompt prompt;
    kova::ReadProjectFiles(*d, (program_path("samples") / name).string(), prompt);
    EXPECT_TRUE(prompt.boxes.empty());
    return d;
}

// Water levels a little above or below a layer's top: the residual water level 0.1 above the land
// layer at -4.0; the three levels about the seabed.
TEST(FigureLabelPlaces, WaterLevelsCloseToLayerTops) {
    {
        auto d = sample("SAMPLE1");
        d->tide_level[kova::kRwl] = -3.9;
        EngineFolder folder;
        write_calc_files(*d, folder.path());
        expect_figures_read_right(folder, "SAMPLE1, R.W.L. at -3.9");
    }
    auto d = sample("SAMPLE1");
    const double seabed = d->soil_layer[kova::kPassiveSide][0].top;
    d->tide_level = {seabed + 0.1, seabed - 0.3, seabed - 0.2};
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "SAMPLE1, water levels about the seabed");
}

// SAMPLE1 with 15 land points, 0.05 m to 0.15 m from its water levels: the land side's texts crowd, and
// are laid again; the sea side's stand at their own places, the shear crossing +1.000 between H.W.L and
// R.W.L among them. Each is printed, clear of the water levels' names and lines.
TEST(FigureLabelPlaces, LandPointsNearTheWaterLevels) {
    auto d = sample("SAMPLE1");
    figure_kit::side_points(*d, kova::kActiveSide,
                            {3.0, 1.95, 1.85, 1.75, 1.65, 0.75, 0.65, 0.55, 0.45, 0.15, 0.05, -0.05, -0.15, -4.0,
                             -20.0},
                            d->soil_layer[kova::kActiveSide][0]);
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "SAMPLE1, land points near its water levels", {"WIRANDO", "FENTOLA"}, true);
    for (const char* name : {"M_SEN1DV.PZK", "M_SEN2DV.PZK"}) {
        const std::string figure = folder.read(name);
        EXPECT_EQ(figure.find(cp932("※図に収まらない標高")), std::string::npos) << name;
        EXPECT_NE(figure.find("\r\n  +1.000\r\n"), std::string::npos) << name;
    }
}

// The design with every item filled, and a wall-form quay with its pull-out check.
TEST(FigureLabelPlaces, EveryItemFilledAndAWallWithItsPullOutCheck) {
    {
        // Its first block cut at the residual water level has more points than FENTOLA's division
        // takes, which FENTOLA refuses: only WIRANDO draws it.
        auto d = kova::test::design_past_the_rooms();
        EngineFolder folder;
        write_calc_files(*d, folder.path());
        expect_figures_read_right(folder, "every item filled", {"WIRANDO"}, true);
    }
    auto d = kova::test::layered_quay("WALL", kova::kWallForm, 1);
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "wall form");
}

// The same design saved, its project files made those of the first version, and opened again: its
// levels lie closer together in the check-condition figures.
TEST(FigureLabelPlaces, EveryItemFilledFromAFirstVersionProject) {
    auto d = kova::test::design_past_the_rooms();
    EngineFolder project;
    const std::string base = (project.path() / "OLD").string();
    kova::RecordingPrompt prompt;
    int status = -1;
    kova::WriteDesignFiles(*d, base, 0, status, prompt);
    ASSERT_EQ(status, 0);
    project.put("OLD.MSJ", kova::test::conditions_as_version_0(project.read("OLD.MSJ")));
    project.put("OLD.MBJ", kova::test::blocks_as_version_0(project.read("OLD.MBJ")));
    auto old = new_design();
    old->cst_value = d->cst_value;
    kova::ReadProjectFiles(*old, base, prompt);
    ASSERT_TRUE(prompt.boxes.empty());
    EngineFolder folder;
    write_calc_files(*old, folder.path());
    expect_figures_read_right(folder, "every item filled, first version", {"WIRANDO"}, true);
}

// Fifty dimension points a side, 0.28 m apart: more texts than the frame holds beside the chain.
TEST(FigureLabelPlaces, ADimensionChainLongerThanThePage) {
    auto d = sample("SAMPLE1");
    for (int side = 0; side < 2; ++side) {
        d->dim_cnt[side] = 50;
        for (int k = 0; k < 50; ++k) d->dim_x[side][k] = 0.28 * k;
    }
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "SAMPLE1 with 50 dimension points", {"WIRANDO", "FENTOLA"}, true);
    // What could not be shown is said in the figure.
    EXPECT_NE(folder.read("M_BLKDV.PZK").find(kova::test::cp932("省略しました")), std::string::npos);
}

// A wall vertex 32767 m out: the section shrinks to a sliver and its texts would stand far beyond the page.
TEST(FigureLabelPlaces, AVertexFarOutOfTheSection) {
    auto d = ::figure_test::quay_on_every_shape(kova::kBlockForm);
    d->wall_blk[2].vtx.x[3] = 32767;
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    expect_figures_read_right(folder, "a vertex at 32767 m", {"WIRANDO", "FENTOLA"}, true);
    // The lowest level's leader, bent beyond the frame's edge by the stack, bends back inside along its
    // side's ladder: its text is printed, and nothing is left out.
    const std::string blocks = folder.read("M_BLKDV.PZK");
    EXPECT_NE(blocks.find("-22.000"), std::string::npos);
    EXPECT_EQ(blocks.find(kova::test::cp932("省略しました")), std::string::npos);
}

}  // namespace
