#pragma once
// Line input and output of the text files: lines end in CR LF on writing. A reader takes a line's end
// to be its LF with every CR just before it (LF, CR LF, and the CR CR LF of a file whose ends were
// converted twice), or the CRs ending a last line without an LF; a CR elsewhere is a byte of its line.
// It returns a long line whole up to a bound far beyond any line a valid file holds. The bound counts
// the line's bytes without its end, whichever end it has. Past the bound it stops reading, so a file
// that never ends a line cannot make it grow without end.

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace kova {

inline constexpr std::size_t kLongestTextLine = 64 * 1024;

class LineReader {
  public:
    explicit LineReader(std::FILE* file) : file_(file) {}

    // Reads the next line without its end. False at the end of the file when nothing was left, and
    // false once a line (its end not counted) has run past kLongestTextLine (overlong() then tells it; the
    // file is damaged).
    bool next(std::string& line);

    // Whether reading stopped on a line longer than kLongestTextLine.
    bool overlong() const { return overlong_; }

    // Whether the line last returned was ended by LF (false for a last line without an end).
    bool last_had_end() const { return last_had_end_; }

  private:
    std::FILE* file_;
    bool last_had_end_ = false;
    bool overlong_ = false;
};

// Writes text followed by CR LF. False when the write failed.
bool write_line(std::FILE* file, std::string_view text);

// Writes a line printf formats, whole whatever its length, followed by CR LF. False when it could not be
// formatted or written.
bool write_formatted_line(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool write_formatted_line_v(std::FILE* file, const char* format, va_list args);

}  // namespace kova
