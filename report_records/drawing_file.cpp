#include "report_records/drawing_file.h"

#include <cassert>
#include <string>

#include "platform/text_lines.h"

namespace kova {

// The record's line: the format's characters as they stand, each "%d" or "%<width>d" in it the next value in
// decimal, right-aligned in the width as printf aligns it (a number wider than its field stays whole). A
// figure writes thousands of records, and these fields are all they need.
void DrawingFile::record(const char* format, std::initializer_list<int> values) {
    // The widest record: seven fields of an int's eleven characters, and its letter, blanks and line end.
    char line[128];
    std::size_t n = 0;
    const int* value = values.begin();
    for (const char* f = format; *f != '\0'; ++f) {
        if (*f != '%') {
            line[n++] = *f;
            continue;
        }
        int width = 0;
        while (*++f >= '0' && *f <= '9') width = width * 10 + (*f - '0');
        assert(*f == 'd' && value != values.end() && width <= 11);
        const long long v = *value++;
        unsigned long long magnitude = static_cast<unsigned long long>(v < 0 ? -v : v);
        char digits[20];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (v < 0) digits[count++] = '-';
        for (int pad = width - count; pad > 0; --pad) line[n++] = ' ';
        while (count > 0) line[n++] = digits[--count];
    }
    assert(value == values.end() && n + 2 <= sizeof line);
    line[n++] = '\r';
    line[n++] = '\n';
    std::fwrite(line, 1, n, file_);
    ++records_;
    last_text_ = false;
}

void DrawingFile::text_line(std::string_view text) {
    // A text record is always two lines: a line break inside the text would cut the file's records.
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    kova::write_line(file_, line);
}

void DrawingFile::begin(std::string_view first_line) {
    text_line(first_line);
    switch (writer_) {
        case DrawingWriter::Report:
            kova::write_line(file_, "46 67");
            break;
        case DrawingWriter::Division:
            kova::write_line(file_, "46  65");
            break;
        case DrawingWriter::Chart:
            kova::write_line(file_, "46  35");
            break;
    }
}

void DrawingFile::line(int x1, int y1, int x2, int y2, int t, int w) {
    if (writer_ == DrawingWriter::Chart)
        record("L%5d%5d%5d%5d %d %d", {x1, y1, x2, y2, t, w});
    else
        record("L %4d %4d %4d %4d %d %d", {x1, y1, x2, y2, t, w});
}

void DrawingFile::frame(int x1, int y1, int x2, int y2) {
    if (writer_ == DrawingWriter::Chart)
        record("Q%5d%5d%5d%5d 0 3", {x1, y1, x2, y2});
    else
        record("Q %4d %4d %4d %4d 0 3", {x1, y1, x2, y2});
}

void DrawingFile::text(int x, int y, int h, int w, int angle, int pen, std::string_view text) {
    if (writer_ == DrawingWriter::Chart)
        record("K%5d%5d%5d%5d%5d %d", {x, y, h, w, angle, pen});
    else
        record("K %4d %4d %4d %4d %4d %d", {x, y, h, w, angle, pen});
    text_line(text);
    last_text_ = true;
}

void DrawingFile::title(int x, int y, int h, int w, int angle, std::string_view text) {
    if (writer_ == DrawingWriter::Chart)
        record("K%5d%5d%5d%5d %d 3", {x, y, h, w, angle});
    else
        record("K %4d %4d %4d %4d %d 3", {x, y, h, w, angle});
    text_line(text);
    last_text_ = true;
}

void DrawingFile::arrow(int x1, int y1, int x2, int y2, int head_length, int head_width, int kind) {
    switch (writer_) {
        case DrawingWriter::Report:
            record("Y %4d %4d %4d %4d %d %d %d", {x1, y1, x2, y2, head_length, head_width, kind});
            break;
        case DrawingWriter::Division:
            record("Y %4d %4d %4d %4d %4d %4d %1d", {x1, y1, x2, y2, head_length, head_width, kind});
            break;
        case DrawingWriter::Chart:
            record("Y%5d%5d%5d%5d%5d%5d %d", {x1, y1, x2, y2, head_length, head_width, kind});
            break;
    }
}

void DrawingFile::triangle(int x1, int y1, int x2, int y2, int x3, int y3, int kind) {
    if (writer_ == DrawingWriter::Chart)
        record("P%5d%5d%5d%5d%5d%5d %d", {x1, y1, x2, y2, x3, y3, kind});
    else
        record("P %4d %4d %4d %4d %4d %4d %d", {x1, y1, x2, y2, x3, y3, kind});
}

}  // namespace kova
