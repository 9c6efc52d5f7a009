#pragma once
// Where the section view puts the number of a point it marks (an action point, a dimension point):
// at the first of its places where the number crosses none of the lines drawn, so that a number
// never sits on the edge of a block through or beside its point, nor on a level label. The room a text
// takes is reckoned from its characters in the picture's font: a figure or a letter 100 twips wide, a
// point 45, a minus 60, a blank 40, a full-width character 165 (the font's size), the letters 135 high
// below the text's top-left corner, and one pixel (15 twips) kept clear around.

#include <array>
#include <span>
#include <string>
#include <vector>

namespace kova {

// A line drawn in the picture, in picture twips.
struct PictureSegment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The text's top-left corner from its point, in picture twips.
struct LabelOffset {
    int dx = 0, dy = 0;
};

// The room the letters of a text take with its top-left corner at (x, y), the clearance included.
struct LabelRoom {
    double left = 0, top = 0, right = 0, bottom = 0;
};

inline constexpr int kLabelFigureWidth = 100;
inline constexpr int kLabelBlankWidth = 40;
inline constexpr int kLabelPointWidth = 45;
inline constexpr int kLabelMinusWidth = 60;
inline constexpr int kLabelFullWidth = 165;
inline constexpr int kLabelHeight = 135;
inline constexpr int kLabelClearance = 15;

// The width of the (UTF-8) text in the picture's font, blanks included.
int LabelWidth(const std::string& text);
LabelRoom LabelRoomAt(double x, double y, const std::string& text);
// Whether the segment touches the room (ends inside, or crossing it).
bool SegmentMeetsRoom(const PictureSegment& s, const LabelRoom& room);
// Whether two rooms share a point.
bool RoomsMeet(const LabelRoom& a, const LabelRoom& b);

// The places of a point's number, in the order they are tried: at dx_first from the point level with it,
// above it and below it, then the same at dx_second.
inline std::array<LabelOffset, 6> PointNumberPlaces(int dx_first, int dx_second) {
    return {{{dx_first, -75},
             {dx_first, -170},
             {dx_first, 40},
             {dx_second, -75},
             {dx_second, -170},
             {dx_second, 40}}};
}

// The first of the places (at least one) where the text at point (x, y) meets none of the lines and
// none of the texts' rooms; the first place when it meets one everywhere.
LabelOffset PlaceLabel(int x, int y, const std::string& text, std::span<const LabelOffset> places,
                       const std::vector<PictureSegment>& lines, std::span<const LabelRoom> texts = {});

}  // namespace kova
