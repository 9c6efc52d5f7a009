#pragma once
// Drawing files (".PZK"): the figures of the printed reports, one record a line in integer page units,
// drawn by the outside viewer. Line 1 is the figure's own line, line 2 a size literal of the writing
// program, then the records: L line, Q frame, K text (its text on the next line), Y arrow, P triangle.
// The programs that write figures differ in how they pad some fields; each record is written in the
// form of the program that owns the file, so every figure keeps its own bytes.

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace kova {

enum class DrawingWriter {
    Report,    // the earth-pressure report engine: "46 67", arrow heads and title angles unpadded
    Division,  // the division and check-condition figures: "46  65", every field padded to four
    Chart,     // the eccentric check's chart: "46  35", numbers in five columns without a blank
};

class DrawingFile {
  public:
    // Writes into a stream the caller opened and closes (and checks on closing).
    DrawingFile(std::FILE* file, DrawingWriter writer) : file_(file), writer_(writer) {}

    // Line 1 as given, then the writer's size literal.
    void begin(std::string_view first_line);

    // t: line type 0 to 3; w: weight 1 thin, 2 normal, 3 heavy.
    void line(int x1, int y1, int x2, int y2, int t, int w);
    // A frame: the rectangle with corners (x1, y1) and (x2, y2), solid and heavy.
    void frame(int x1, int y1, int x2, int y2);
    // Text with its base line starting at (x, y); h and w are one full-width character's size.
    void text(int x, int y, int h, int w, int angle, int pen, std::string_view text);
    // A figure's title: pen 3, the angle unpadded.
    void title(int x, int y, int h, int w, int angle, std::string_view text);
    // Arrow with its head at (x2, y2).
    void arrow(int x1, int y1, int x2, int y2, int head_length, int head_width, int kind);
    void triangle(int x1, int y1, int x2, int y2, int x3, int y3, int kind);

    std::FILE* stream() const { return file_; }
    // Records written so far (a text with its line counts once), and whether the last one was a text.
    std::size_t records_written() const { return records_; }
    bool last_was_text() const { return last_text_; }

  private:
    void record(const char* format, std::initializer_list<int> values);
    void text_line(std::string_view text);

    std::FILE* file_;
    DrawingWriter writer_;
    std::size_t records_ = 0;
    bool last_text_ = false;
};

}  // namespace kova
