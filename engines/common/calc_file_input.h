#pragma once
// Line input of the calculation files and the custom data: one line at a time, read whole (a long line
// never shifts the lines after it), its end stripped; a number line is scanned like "%d,%d,..." or
// "%lf,%lf,...": items separated by "," in the C locale, the scan stopping at the first item that does
// not convert, which keeps its value (as do all items of a missing line).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace kova::engine {

class CalcFileInput {
  public:
    explicit CalcFileInput(std::FILE* file);

    // Reads the next line; false when the file had no line left (the line is then empty).
    bool next_line();
    // Whether the last read met the end of the file: no line was left, or the line had no end.
    bool met_end() const { return met_end_; }
    const std::string& line() const { return line_; }

    // The next line as text, clipped on a character boundary to fit room_size - 1 bytes, terminated.
    void text(char* room, std::size_t room_size);
    // The next line scanned into count items; returns how many converted.
    int ints(std::int32_t* items, int count);
    int shorts(std::int16_t* items, int count);  // the low 16 bits of each number
    int doubles(double* items, int count);
    int floats(float* items, int count);
    // Single items.
    int int_item(std::int32_t& item) { return ints(&item, 1); }
    int short_item(std::int16_t& item) { return shorts(&item, 1); }
    int double_item(double& item) { return doubles(&item, 1); }
    // Passes over count lines.
    void skip(int count);

    // The scan of a number line, on any text.
    static int scan_ints(const char* text, std::int32_t* items, int count);

  private:
    std::FILE* file_;
    std::string line_;
    bool met_end_ = false;
};

}  // namespace kova::engine
