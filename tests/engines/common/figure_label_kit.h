#pragma once
// A small figure drawn in memory with its labels placed, read back from the records that FigureLabels
// writes, and what the label tests look for in it: the texts, the note of what was left out, a text's
// leader.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/common/figure_labels.h"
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

}  // namespace kova::engine::figure_test
