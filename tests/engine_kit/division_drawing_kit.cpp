/*
 * Builds the lines a division drawing is expected to hold, to compare with what DrawingFile
 * writes.
 */
#include "tests/engine_kit/division_drawing_kit.h"

#include <cstdio>

#include "tests/engine_kit/test_bytes.h"

namespace kova::test {

std::vector<std::string> drawn(const std::function<void(DrawingFile&)>& draw) {
    return lines_of(written([&](std::FILE* f) {
        DrawingFile d(f, DrawingWriter::Division);
        draw(d);
    }));
}

// Six line records: a triangle with its tip at (x, y) and its base 50 to the left, then three
// upright strokes at x + 10, 20 and 30, reaching 75, 50 and 25 each way. For x 100, y 200 the
// first is "L  100  200   50  225 0 2".
std::vector<std::string> water_level_mark(int x, int y) {
    auto line = [](int x1, int y1, int x2, int y2) {
        char b[64];
        std::snprintf(b, sizeof b, "L %4d %4d %4d %4d 0 2", x1, y1, x2, y2);
        return std::string(b);
    };
    return {line(x, y, x - 50, y + 25),           line(x - 50, y + 25, x - 50, y - 25),
            line(x - 50, y - 25, x, y),           line(x + 10, y + 75, x + 10, y - 75),
            line(x + 20, y + 50, x + 20, y - 50), line(x + 30, y + 25, x + 30, y - 25)};
}

std::string four_number_record(const char* format, int a, int b, int c, int d) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

}  // namespace kova::test
