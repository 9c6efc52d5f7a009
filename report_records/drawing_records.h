#pragma once
// Reading a drawing file's records back, and the room they take on the page: one reader for the
// viewer, for the label placement of the figures that the engines draw, and for the tests that look at
// a figure. The writer is DrawingFile (drawing_file.h); this is its other half.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

struct DrawingRecord {
    char kind = 'L';         // 'L', 'Q', 'K', 'Y' or 'P'
    std::array<int, 7> v{};  // the fields in file order; L, Q and K have six, Y and P seven
    std::string text;        // K: the text line, code-page-932 bytes
    long line = 0;           // line number of the record (from 1)
    bool operator==(const DrawingRecord&) const = default;
};

// A record that could not be read is left out and named by its line (index from 0); so is a text whose
// room (text_box, in either direction) would lie beyond the whole numbers.
struct DrawingRecordProblem {
    enum Kind { kUnreadable, kTextLineMissing } kind = kUnreadable;
    std::size_t line_index = 0;
    bool operator==(const DrawingRecordProblem&) const = default;
};

struct DrawingRecords {
    std::string caption;    // line 1, code-page-932 bytes
    std::string size_line;  // line 2 as it stands (the writer's literal)
    std::vector<DrawingRecord> records;
    std::vector<DrawingRecordProblem> problems;
};

// Number of fields after the kind letter; 0 for a letter that is no record.
int record_fields(char kind);
// A whole number written with blanks around it and an optional sign, as the records hold their
// coordinates; false for anything else.
bool parse_whole_number(std::string_view s, int& value);

// The records of the file's lines (line ends removed), in file order. Fields are separated by blanks;
// a minus sign that touches the digits before it starts a new field, and four coordinates of five
// columns each may touch, as the eccentric check's chart writes them.
DrawingRecords parse_drawing_records(const std::vector<std::string>& lines);
// The same from the file's bytes (lines ended by CR LF or LF).
DrawingRecords parse_drawing_records(std::string_view bytes);

// A rectangle of the page, x1 <= x2 and y1 <= y2; x1 > x2 is an empty room.
struct PageBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool empty() const { return x1 > x2; }
};

// The room a text takes: from its anchor (the left end of its base line), a text of angle 90 runs
// toward smaller y with its letters rising toward smaller x, one of angle 0 toward larger x with its
// letters rising toward smaller y; half its width a byte, its height high. Blanks at either end take no
// room.
PageBox text_box(int x, int y, int height, int width, int angle, std::string_view text);
PageBox text_box(const DrawingRecord& text);

// The weights of a line, as a record's last field gives them.
inline constexpr int kThinLine = 1, kNormalLine = 2, kHeavyLine = 3;

// A straight piece of what a record draws, with the weight of its line.
struct PageSegment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int weight = kNormalLine;
};
// The segments of a line, a frame, an arrow or a triangle; none for a text.
std::vector<PageSegment> record_segments(const DrawingRecord& record);

// Whether a slanting segment (or any, with a clearance below zero) comes within the clearance of the box.
bool slant_meets_box(const PageSegment& s, const PageBox& box, int clearance);
// Whether the segment comes within the clearance of the box. An upright or level segment meets the grown
// box where its extent does (the same answer as the clipping of slant_meets_box, without its divisions).
inline bool segment_meets_box(const PageSegment& s, const PageBox& box, int clearance) {
    if (box.empty()) return false;
    if (clearance >= 0 && (s.x1 == s.x2 || s.y1 == s.y2)) {
        const long long c = clearance;
        return std::min(s.x1, s.x2) <= box.x2 + c && box.x1 - c <= std::max(s.x1, s.x2) &&
               std::min(s.y1, s.y2) <= box.y2 + c && box.y1 - c <= std::max(s.y1, s.y2);
    }
    return slant_meets_box(s, box, clearance);
}
// Whether two boxes come within the clearance of each other; an empty room meets nothing.
bool boxes_meet(const PageBox& a, const PageBox& b, int clearance);
// Whether two segments cross, touch or come within the clearance of each other.
bool segments_meet(const PageSegment& a, const PageSegment& b, double clearance);

}  // namespace kova
