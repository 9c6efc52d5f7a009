/*
 * Works out the picture room a point number takes and tries candidate offsets until one lies clear
 * of every recorded line and text room. The width sums per-character widths over the UTF-8 bytes.
 * The room adds the clearance on each side. Segment clipping decides whether a line enters the
 * room.
 */
#include "kova_win/view/label_placement.h"

#include <algorithm>
#include <utility>

namespace kova {

int LabelWidth(const std::string& text) {
    int width = 0;
    // Continuation bytes 0x80 to 0xBF add nothing, so a multi-byte character counts once, by its
    // lead byte; "-1.5" gives 60 + 100 + 45 + 100 = 305.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == ' ') {
            width += kLabelBlankWidth;
        } else if (byte == '.') {
            width += kLabelPointWidth;
        } else if (byte == '-') {
            width += kLabelMinusWidth;
        } else if (byte < 0x80) {
            width += kLabelFigureWidth;
        } else if (byte >= 0xC0) {  // the first byte of a multi-byte character: a full-width one
            width += kLabelFullWidth;
        }
    }
    return width;
}

LabelRoom LabelRoomAt(double x, double y, const std::string& text) {
    // Leading blanks move the letters right; the room is that of the letters.
    const std::size_t first = std::min(text.find_first_not_of(' '), text.size());
    const double left = x + kLabelBlankWidth * static_cast<double>(first);
    const double right = left + LabelWidth(text.substr(first));
    return {left - kLabelClearance, y - kLabelClearance, right + kLabelClearance,
            y + kLabelHeight + kLabelClearance};
}

// The part of the segment inside the room, clipped one border at a time (Liang and Barsky).
bool SegmentMeetsRoom(const PictureSegment& s, const LabelRoom& room) {
    const double x0 = s.x1, y0 = s.y1, dx = static_cast<double>(s.x2) - s.x1,
                 dy = static_cast<double>(s.y2) - s.y1;
    // t0 and t1 bound the part of the segment still inside; a border the segment enters through (p
    // < 0) raises t0, and one it leaves through (p > 0) lowers t1.
    double t0 = 0, t1 = 1;
    const std::pair<double, double> borders[4] = {
        {-dx, x0 - room.left}, {dx, room.right - x0}, {-dy, y0 - room.top}, {dy, room.bottom - y0}};
    for (const auto& [p, q] : borders) {
        if (p == 0) {
            if (q < 0) return false;  // parallel to this border and outside it
            continue;
        }
        const double t = q / p;
        if (p < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        // An empty range means the segment misses the room.
        if (t0 > t1) return false;
    }
    return true;
}

bool RoomsMeet(const LabelRoom& a, const LabelRoom& b) {
    // The comparisons use <=, so rooms that only touch along an edge count as meeting.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

LabelOffset PlaceLabel(int x, int y, const std::string& text, std::span<const LabelOffset> places,
                       const std::vector<PictureSegment>& lines, std::span<const LabelRoom> texts) {
    // With no places, the zero offset is returned.
    if (places.empty()) return {};
    for (const LabelOffset& place : places) {
        const LabelRoom room =
            LabelRoomAt(static_cast<double>(x) + place.dx, static_cast<double>(y) + place.dy, text);
        const bool clear =
            std::none_of(lines.begin(), lines.end(),
                         [&room](const PictureSegment& s) { return SegmentMeetsRoom(s, room); }) &&
            std::none_of(texts.begin(), texts.end(),
                         [&room](const LabelRoom& t) { return RoomsMeet(t, room); });
        if (clear) return place;
    }
    // When every place is blocked the first place is used anyway, so the number is still drawn.
    return places.front();
}

}  // namespace kova
