#pragma once
// What the pictures of the windows (the section view, the pages' and block dialogs' figures) draw
// on: lines, boxes and texts in picture twips and colours of the standard 16-colour palette. A painter
// back end puts them on the screen, a recording back end keeps them for the tests.

#include <string>

namespace kova {

// Indexes of the standard palette used by the drawing.
enum PaletteColour : int {
    kBlack = 0,
    kLightBlue = 9,
    kLightGreen = 10,
    kLightCyan = 11,
    kLightRed = 12,
    kLightMagenta = 13,
    kYellow = 14,
    kWhite = 15,
};

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The colour of palette entry 0 to 15; any other index gives black.
Rgb PaletteRgb(int colour);

enum class LineStyle { Solid, Dotted };

class Canvas {
  public:
    virtual ~Canvas() = default;
    // The whole picture in one colour.
    virtual void clear(int colour) = 0;
    // One pixel wide, both ends included.
    virtual void line(int x1, int y1, int x2, int y2, int colour, LineStyle style = LineStyle::Solid) = 0;
    // The outline of the rectangle between two corners.
    virtual void box(int x1, int y1, int x2, int y2, int colour) = 0;
    // UTF-8 text with its top-left corner at (x, y), in the picture's font.
    virtual void text(int x, int y, const std::string& text, int colour) = 0;
};

}  // namespace kova
