/*
 * Records each canvas call as a line: its name, the colour, then the coordinates, each number
 * after one space, and for text the string last.
 */
#include "kova_win/forms/recording_canvas.h"

namespace kova {

namespace {

std::string numbers(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) {
        s += ' ';
        s += std::to_string(v);
    }
    return s;
}

}  // namespace

void RecordingCanvas::clear(int colour) {
    ops.push_back("clear" + numbers({colour}));
}

void RecordingCanvas::line(int x1, int y1, int x2, int y2, int colour, LineStyle style) {
    // Solid and dotted lines differ in the name alone.
    ops.push_back((style == LineStyle::Dotted ? "dotted" : "line") + numbers({colour, x1, y1, x2, y2}));
}

void RecordingCanvas::box(int x1, int y1, int x2, int y2, int colour) {
    ops.push_back("box" + numbers({colour, x1, y1, x2, y2}));
}

void RecordingCanvas::text(int x, int y, const std::string& text, int colour) {
    ops.push_back("text" + numbers({colour, x, y}) + " " + text);
}

}  // namespace kova
