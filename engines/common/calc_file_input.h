#pragma once
// Line input of the calculation files and the custom data: one line at a time, read whole (a long line
// never shifts the lines after it), its end stripped. A number line must read as exactly its numbers,
// as the windowed program reads them (platform/number_items.h): items separated by ",", each finite, a
// whole number within the signed 16-bit range, a blank only before an item and after the last (a NUL
// is no blank). A line that does not, a line missing at the end
// of the file, or a line beyond any a valid file holds makes the file damaged: the engine ends with the
// damaged-file box naming the file and the line.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kova::engine {

class CalcFileInput {
  public:
    // file_label names the file in the damaged-file text, e.g. "条件設定ファイル (KOVAJKN.CAL)".
    CalcFileInput(std::FILE* file, const char* file_label);

    // Reads the next line; false when the file had no line left (the line is then empty).
    bool next_line();
    const std::string& line() const { return line_; }
    // Number of the line last read, from 1.
    long line_number() const { return line_number_; }
    // Ends the engine: the file is damaged at the line last read.
    [[noreturn]] void damaged() const;
    // The line last read, a text line, must be code page 932 text, else the file is damaged there.
    void text_line_is_cp932() const;

    // The next line, which must be code page 932 text, as text up to a NUL, clipped on a character
    // boundary to fit room_size - 1 bytes, terminated.
    void text(char* room, std::size_t room_size);
    // The same, kept as a string up to the first NUL.
    void text(std::string& s, std::size_t room_size);
    // The next line read as exactly count numbers.
    void ints(std::int32_t* items, int count);
    void shorts(std::int16_t* items, int count);
    void doubles(double* items, int count);
    void floats(float* items, int count);
    // Single items.
    void int_item(std::int32_t& item) { ints(&item, 1); }
    void short_item(std::int16_t& item) { shorts(&item, 1); }
    void double_item(double& item) { doubles(&item, 1); }
    // The next line read as exactly the given items, each its own variable (at most six).
    template <class T>
    void line_items(std::initializer_list<T*> items) {
        assert(items.size() <= 6);
        T values[6] = {};
        int n = 0;
        for (T* item : items) values[n++] = *item;
        numbers(values, n);
        n = 0;
        for (T* item : items) *item = values[n++];
    }
    // n numbers, per_line to a line (0: all on one line); the last line holds what is left.
    template <class T>
    void number_run(T* items, int n, int per_line) {
        if (per_line == 0) per_line = n;
        for (int first = 0; first < n; first += per_line)
            numbers(items + first, std::min(per_line, n - first));
    }
    // One whole number that must lie within lowest .. highest: an option, a switch or a count.
    void bounded_int(std::int32_t& item, int lowest, int highest);
    // Passes over count lines, whatever they hold.
    void skip(int count);
    // The file must end here: a further line makes it damaged at that line.
    void end_of_file();

    // Exactly count numbers in text, as a number line must hold them; false otherwise (items may then
    // be partly set).
    static bool scan_exact_ints(std::string_view text, std::int32_t* items, int count);
    static bool scan_exact_doubles(std::string_view text, double* items, int count);

  private:
    void require_line();
    void numbers(std::int32_t* items, int count) { ints(items, count); }
    void numbers(std::int16_t* items, int count) { shorts(items, count); }
    void numbers(double* items, int count) { doubles(items, count); }
    void numbers(float* items, int count) { floats(items, count); }

    std::FILE* file_;
    const char* label_;
    std::string line_;
    long line_number_ = 0;
};

}  // namespace kova::engine
