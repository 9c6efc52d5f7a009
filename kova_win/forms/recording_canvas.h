#pragma once
// A canvas that keeps every call as one line of text, for tests to compare with a list worked out by
// hand: "clear 0", "line 15 0 0 100 0", "dotted 15 ...", "box 13 -25 -25 25 25", "text 13 -70 -75 A".

#include <string>
#include <vector>

#include "kova_win/forms/canvas.h"

namespace kova {

class RecordingCanvas : public Canvas {
  public:
    void clear(int colour) override;
    void line(int x1, int y1, int x2, int y2, int colour, LineStyle style = LineStyle::Solid) override;
    void box(int x1, int y1, int x2, int y2, int colour) override;
    void text(int x, int y, const std::string& text, int colour) override;

    std::vector<std::string> ops;
};

}  // namespace kova
