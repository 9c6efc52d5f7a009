#pragma once
// A small figure drawn in memory with its labels placed, read back from the records that FigureLabels
// writes, and what the label tests look for in it: the texts, the note of what was left out, a text's
// leader, a pushed level's text and its bent leader, a level's text off its line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/common/figure_label_places.h"
#include "engines/common/figure_labels.h"
#include "engines/common/figure_levels.h"
#include "engines/common/figure_page.h"
#include "report_records/drawing_records.h"
#include "tests/engine_kit/engine_kit.h"

namespace kova::engine::figure_test {

using Draw = std::function<void(DrawingFile&, const FigurePage&)>;

// The figure that `draw` draws after the frame and title on `page`, its labels placed, read back.
inline DrawingRecords placed_on(FigurePage page, const Draw& draw) {
    FigureLabels labels;
    page.labels = &labels;
    {
        DrawingFile file(labels.stream(), DrawingWriter::Division);
        write_figure_head(file, "T.PZK", "title");
        draw(file, page);
    }
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    labels.write(out, DrawingWriter::Division);
    std::fclose(out);
    DrawingRecords records = parse_drawing_records(std::string_view(buffer, size));
    std::free(buffer);
    return records;
}

// The same on a page of the default size.
inline DrawingRecords placed(const Draw& draw) {
    return placed_on(FigurePage{}, draw);
}

// The text records with this text.
inline std::vector<DrawingRecord> texts(const DrawingRecords& f, const std::string& text) {
    std::vector<DrawingRecord> out;
    for (const DrawingRecord& r : f.records)
        if (r.kind == 'K' && r.text == text) out.push_back(r);
    return out;
}

// The note of what was left out, empty when there is none.
inline std::string note(const DrawingRecords& f) {
    for (const DrawingRecord& r : f.records)
        if (r.kind == 'K' && r.text.find(::kova::test::cp932("省略しました")) != std::string::npos)
            return r.text;
    return {};
}

// The thin leader written right after the text record with this text, or nullptr.
inline const DrawingRecord* leader_of(const DrawingRecords& f, const std::string& text) {
    for (std::size_t k = 0; k + 1 < f.records.size(); ++k)
        if (f.records[k].kind == 'K' && f.records[k].text == text && f.records[k + 1].kind == 'L' &&
            f.records[k + 1].v[5] == kThinLine)
            return &f.records[k + 1];
    return nullptr;
}

// The segments of the line records from k on, each starting where the one before ends (of thin lines only,
// where `thin`).
inline std::vector<kova::PageSegment> chain_at(const DrawingRecords& f, std::size_t k, bool thin = false) {
    std::vector<kova::PageSegment> chain;
    for (; k < f.records.size() && f.records[k].kind == 'L' && (!thin || f.records[k].v[5] == kova::kThinLine);
         ++k) {
        const kova::PageSegment s = kova::record_segments(f.records[k])[0];
        if (!chain.empty() && (s.x1 != chain.back().x2 || s.y1 != chain.back().y2)) break;
        chain.push_back(s);
    }
    return chain;
}

// Whether the two segments cross at a point inside both.
inline bool segments_cross(const kova::PageSegment& a, const kova::PageSegment& b) {
    const auto side = [](const kova::PageSegment& s, int px, int py) {
        const long long v = static_cast<long long>(s.x2 - s.x1) * (py - s.y1) -
                            static_cast<long long>(s.y2 - s.y1) * (px - s.x1);
        return (v > 0) - (v < 0);
    };
    return side(a, b.x1, b.y1) * side(a, b.x2, b.y2) < 0 && side(b, a.x1, a.y1) * side(b, a.x2, a.y2) < 0;
}

// The leader of a level's text pushed along its ladder: the line records, one right after another, that run
// from its level's line (at page x level_x, between page y `from` and `to`) to a column of their own and
// along it beside the text's letters (its own lines bent, or a thin leader written after it). Empty where
// there is none.
inline std::vector<kova::PageSegment> ladder_leader_of(const DrawingRecords& f, const std::string& text,
                                                       int level_x, int from, int to) {
    const auto t = texts(f, text);
    if (t.size() != 1) return {};
    const kova::PageBox box = kova::text_box(t[0]);
    for (std::size_t k = 0; k < f.records.size(); ++k) {
        const std::vector<kova::PageSegment> chain = chain_at(f, k);
        if (chain.size() < 2 || chain[0].x1 != level_x || chain[0].y1 < from || chain[0].y1 > to) continue;
        const kova::PageSegment& column = chain.back();
        // The column runs along the letters, beside them as the text stood beside its own line.
        const int gap = std::max(box.x1 - column.x1, column.x1 - box.x2);
        if (column.x1 == column.x2 && column.x1 != level_x && gap > 0 && gap <= 2 * kLabelClearance &&
            std::min(column.y1, column.y2) <= box.y2 && std::max(column.y1, column.y2) >= box.y1)
            return chain;
    }
    return {};
}

// Whether nothing but the text's own lines (`own`) comes within the touch clearance of its letters (`box`)
// and no other text meets them.
inline ::testing::AssertionResult letters_clear(
    const DrawingRecords& f, const std::string& text, const kova::PageBox& box,
    const std::function<bool(const DrawingRecord&, const kova::PageSegment&)>& own) {
    for (const DrawingRecord& r : f.records) {
        if (r.kind == 'K' && r.text != text && kova::boxes_meet(kova::text_box(r), box, 0))
            return ::testing::AssertionFailure() << text << ": on the text " << r.text;
        for (const kova::PageSegment& s : kova::record_segments(r))
            if (!own(r, s) && kova::segment_meets_box(s, box, kTouchClearance))
                return ::testing::AssertionFailure()
                       << text << ": struck by " << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
    }
    return ::testing::AssertionSuccess();
}

// Whether the level's text, pushed along its ladder, can be read with its leader (ladder_leader_of): no
// line but its leader comes within the touch clearance of its letters, and no other text meets them.
// `column`, where given, takes the page x of its leader's column.
inline ::testing::AssertionResult pushed_with_its_leader(const DrawingRecords& f, const std::string& text,
                                                         int level_x, int from, int to,
                                                         int* column = nullptr) {
    const std::vector<kova::PageSegment> leader = ladder_leader_of(f, text, level_x, from, to);
    if (leader.empty())
        return ::testing::AssertionFailure() << text << ": no text with a leader from its level";
    if (column != nullptr) *column = leader.back().x1;
    return letters_clear(
        f, text, kova::text_box(texts(f, text)[0]), [&](const DrawingRecord&, const kova::PageSegment& s) {
            return std::any_of(leader.begin(), leader.end(), [&](const kova::PageSegment& l) {
                return l.x1 == s.x1 && l.y1 == s.y1 && l.x2 == s.x2 && l.y2 == s.y2;
            });
        });
}

// Whether the level's text stands off its line (at page x level_x) with a thin leader straight across to it:
// the leader, written right after the text, runs along page x from the line to the leader's gap short of
// the letters, across the rows they stand on; no other line comes within the touch clearance of the
// letters, and no other text meets them.
inline ::testing::AssertionResult off_line_with_its_leader(const DrawingRecords& f, const std::string& text,
                                                           int level_x) {
    const auto t = texts(f, text);
    if (t.size() != 1) return ::testing::AssertionFailure() << text << " printed " << t.size() << " times";
    const DrawingRecord* leader = leader_of(f, text);
    if (leader == nullptr) return ::testing::AssertionFailure() << text << ": no leader";
    const kova::PageSegment l = kova::record_segments(*leader)[0];
    const kova::PageBox box = kova::text_box(t[0]);
    const int end = l.x2 > l.x1 ? box.x1 - label_placement::kLeaderGap : box.x2 + label_placement::kLeaderGap;
    if (l.x1 != level_x || l.y1 != l.y2 || l.x2 != end || l.y1 < box.y1 || l.y1 > box.y2)
        return ::testing::AssertionFailure() << text << ": leader " << l.x1 << "," << l.y1 << " " << l.x2
                                             << "," << l.y2 << " not straight from its line to its letters";
    return letters_clear(f, text, box,
                         [&](const DrawingRecord& r, const kova::PageSegment&) { return &r == leader; });
}

// A thin line of another level, along page y at page x.
inline void level_line(DrawingFile& file, int x, int from, int to) {
    file.line(x, from, x, to, 0, kNormalLine);
}

// An elevation "-20.000" beside its line at page x 3900 (page y `from` to 1500, 1000 unless said), near the
// frame's edge at page x 4000, which another level's line at 3856 strikes on its own side and one at 3950
// on its other side: it stands off its line, pushed along its ladder. Its row beyond the line's end runs to
// row_end. The figure draws `more` before the line and its text.
inline DrawingRecords off_line_figure(const Draw& more, int row_end = 1500, int from = 1000) {
    return placed([&](DrawingFile& file, const FigurePage& page) {
        level_line(file, 3856, 900, std::max(1600, row_end));
        level_line(file, 3950, 900, std::max(1600, row_end));
        more(file, page);
        level_line(file, 3900, from, 1500);
        put_level_label(file, page, 3886, 1450, "-20.000", 3900, from, 1500, row_end, 1);
    });
}

}  // namespace kova::engine::figure_test
