#pragma once
// Files that an engine writes into the program folder. A file that cannot be created or fully written
// ends the run with an "error" box naming it and exit code 1: a report is never half-written in silence.

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

namespace kova::engine {

// text with a last line giving the system's reason for the failure error (an errno value).
std::string with_system_reason(std::string text, int error);

// Creates (replaces) the file for writing; never returns null. One that cannot be created ends the
// engine with "<name> が作成できません。" and the system's reason.
std::FILE* create_output_file(const char* name);

// Creates (replaces) one of the earth-pressure engine's binary files; never returns null. One that cannot
// be created ends the engine with open_failure_text(kind, name) and the system's reason, in an "error"
// box, exit code 1.
std::FILE* create_binary_file(const char* name, const char* kind);

// Flushes and closes; a failed write or close is fatal.
void close_output_file(std::FILE* file, const char* name);
// Closes a file left on a failure path, unchecked.
void abandon_output_file(std::FILE* file);

// A file that a run leaves whole or not at all, for a figure drawn into memory and written when complete:
// it is created (replacing the file of an earlier run) where a plain output file would be, so that one
// that cannot be created ends the run at the same step, and removed again when the run stops before
// close(), so that a stop leaves no empty or half-written figure behind.
class WholeOutputFile {
  public:
    explicit WholeOutputFile(const char* name);
    ~WholeOutputFile();
    WholeOutputFile(const WholeOutputFile&) = delete;
    WholeOutputFile& operator=(const WholeOutputFile&) = delete;

    std::FILE* stream() const { return file_; }
    // Flushes and closes as close_output_file; the file stays only when this returns.
    void close();

  private:
    std::string name_;
    std::FILE* file_;
    bool closed_ = false;
};

// Writes binary data; a short write is fatal.
void write_output_bytes(std::FILE* file, const char* name, const void* data, std::size_t size);

// A text line followed by CR LF.
void put_line(std::FILE* file, std::string_view text);

// A formatted text line (C locale) followed by CR LF; the line is formatted whole, whatever its length.
void put_linef(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
void put_linev(std::FILE* file, const char* format, va_list args);
// The same for a line of a printed page: a value that prints as zero carries no minus sign
// (printed_text, finite_format.h).
void put_printed_linev(std::FILE* file, const char* format, va_list args);

}  // namespace kova::engine
