#include "engines/common/figure_levels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engines/common/figure_ladder_solve.h"
#include "engines/common/finite_format.h"
#include "engines/common/form_text.h"

namespace kova::engine {

namespace {

// Slides by kLabelStep along page y, the text's room (from its anchor toward smaller y) kept between the
// rows from and to.
LabelLeeway along_line(LabelKind kind, int y, int length, int from, int to) {
    const int low = std::min(from, to), high = std::max(from, to);
    LabelLeeway leeway;
    leeway.kind = kind;
    leeway.step_y = kLabelStep;
    leeway.forward = std::max(0, (high - y) / kLabelStep);
    leeway.back = std::max(0, (y - length - low) / kLabelStep);
    return leeway;
}

// The places on its row beyond the end of its line (or band) from `from` to `to` that lies toward row_end,
// up to row_end.
void set_row_beyond(LabelLeeway& leeway, int y, int length, int from, int to, int row_end) {
    if (row_end > std::max(from, to))
        leeway.beyond_forward = std::max(0, (row_end - y) / kLabelStep - leeway.forward);
    else if (row_end < std::min(from, to))
        leeway.beyond_back = std::max(0, (y - length - row_end) / kLabelStep - leeway.back);
}

int text_length(const std::string& text, int size) {
    return static_cast<int>(text.size()) * size / 2;
}

}  // namespace

std::vector<int> stack_columns(const std::vector<int>& levels, int letter) {
    const long long gap = ladder_pitch(letter);
    std::vector<int> columns(levels.size());
    // The lowest and highest column whose text's letters, beside it, and whose leader lie inside the frame,
    // clear of its heavy lines.
    const int clear = line_clearance(kHeavyLine);
    const long long lo = kFigureTextRoom.x1 + clear + letter - beside_line_x(0, letter);
    const long long hi = kFigureTextRoom.x2 - clear;
    long long previous = 0;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const long long a = levels[k];
        long long c = a - previous >= gap ? a : previous + gap;
        if (c < lo) c = lo;
        columns[k] = static_cast<int>(std::min<long long>(c, INT32_MAX));
        previous = columns[k];
    }
    long long next = hi + gap;
    for (std::size_t k = levels.size(); k-- > 0;) {
        columns[k] = static_cast<int>(std::min<long long>(columns[k], next - gap));
        next = columns[k];
    }
    return columns;
}

void draw_level_stack(DrawingFile& file, const FigurePage& page, const std::vector<StackedLevel>& levels,
                      const LevelStackRows& rows, const char* quantity) {
    const int L = page.label_size, half = L / 2;
    std::vector<int> at;
    for (const StackedLevel& level : levels) at.push_back(page.page_x(level.value));
    const std::vector<int> columns = stack_columns(at, L);
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const StackedLevel& level = levels[k];
        const int a = at[k], c = columns[k];
        const int end = level.water ? rows.water_end : rows.structure_end;
        if (c == a) {
            file.line(a, rows.base, c, end, 0, kNormalLine);
        } else {
            file.line(a, rows.base, a, rows.base + half, 0, kNormalLine);
            file.line(a, rows.base + half, c, rows.base + L, 0, kNormalLine);
            file.line(c, rows.base + L, c, end, 0, kNormalLine);
        }
        const double value = quantity != nullptr ? finite_output(level.value, quantity) : level.value;
        const std::string text = data_text("%s%+8.3f", level.name, value);
        // Beside its leader, or (where the stack allows it) on its row beyond it and its symbol, up to the
        // frame; its leader and symbol stay where the chain's rule laid them. Where it can be read at none of
        // those, it stands off its column with a thin leader that leaves the column just past one end of its
        // letters (the end away from its symbol) and runs back beside them.
        LadderLeader ladder;
        ladder.chained = true;
        ladder.own_lines_bend = false;
        const int length = static_cast<int>(text.size()) * half;
        if (rows.beyond) {
            ladder.bend_row = rows.text_row + kLabelClearance + half + 1;
            ladder.end_row = rows.text_row - length;
        } else {
            // Its symbol stands right past its letters: the leader leaves the column at their other end;
            // its row beyond the symbol is the last place it takes.
            ladder.bend_row = rows.text_row - length - kLabelClearance - half - 1;
            ladder.end_row = rows.text_row;
            ladder.last_row_end = kFigureTextRoom.y2;
        }
        put_level_label(file, page, beside_line_x(c, L), rows.text_row, text, c, rows.base, end,
                        rows.beyond ? kFigureTextRoom.y2 : end, c == a ? 1 : 3,
                        level.water ? LabelKind::kWater : LabelKind::kElevation, ladder);
        if (level.water) put_water_level_mark(file, c, end - half - 75);
    }
}

void put_level_label(DrawingFile& file, const FigurePage& page, int x, int y, const std::string& text,
                     int line_x, int from, int to, int row_end, int own_lines, LabelKind kind,
                     const LadderLeader& ladder) {
    const int L = page.label_size, length = text_length(text, L);
    LabelLeeway leeway = along_line(kind, y, length, from, to);
    set_row_beyond(leeway, y, length, from, to, row_end);
    leeway.line_x = line_x;
    leeway.own_lines = own_lines;
    leeway.ladder = ladder;
    if (ladder.last_row_end != 0) {
        LabelLeeway last = along_line(kind, y, length, from, to);
        set_row_beyond(last, y, length, from, to, ladder.last_row_end);
        leeway.last_beyond_forward = last.beyond_forward;
        leeway.last_beyond_back = last.beyond_back;
    }
    // The mirror of its place across its own line: as far from the line on the other side.
    if (kind == LabelKind::kElevation) leeway.across_x = mirrored_anchor_x(x, L, line_x) - x;
    put_figure_label(file, page, x, y, L, text.c_str(), leeway);
}

void put_row_label(DrawingFile& file, const FigurePage& page, int x, int y, const std::string& text, int line_x,
                   int from, int to, LabelKind kind) {
    const int L = page.label_size;
    LabelLeeway leeway = along_line(kind, y, text_length(text, L), from, to);
    leeway.across_x = mirrored_anchor_x(x, L, line_x) - x;
    put_figure_label(file, page, x, y, L, text.c_str(), leeway);
}

void put_band_label(DrawingFile& file, const FigurePage& page, int x, int y, const std::string& text,
                    int from, int to, int top, int bottom, int row_end) {
    const int L = page.label_size, length = text_length(text, L);
    LabelLeeway leeway = along_line(LabelKind::kLayerValue, y, length, from, to);
    // The letters rise from the anchor toward smaller x: half their height beyond the middle, where its
    // row beyond the band's end lies too.
    const int middle = page_trunc((top + bottom) / 2.0);
    if (std::abs(bottom - top) > L + 2 * kTouchClearance) {
        leeway.across_x = middle + L / 2 - x;
        set_row_beyond(leeway, y, length, from, to, row_end);
    }
    leeway.band = {std::min(top, bottom), std::min(from, to), std::max(top, bottom), std::max(from, to)};
    put_figure_label(file, page, x, y, L, text.c_str(), leeway);
}

}  // namespace kova::engine
