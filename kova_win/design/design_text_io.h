#pragma once
// Line output and field input of the text data files (conditions, block and custom data files).
// Lines are held as code-page-932 bytes without their ends; texts are converted at this boundary.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kova {

// Collects the lines of one file. A text that code page 932 cannot hold, or a number whose text would not
// read back (not finite, beyond the largest double once written, or a whole number beyond the signed
// 16-bit range), marks the sink failed.
class LineSink {
  public:
    // A text line, written unchanged; an empty text becomes `blanks_when_empty` blanks.
    void text(std::string_view utf8, int blanks_when_empty = 0);
    void ints(std::initializer_list<int> values);
    void doubles(std::initializer_list<double> values);
    // count values from first, cut into lines of per_line values.
    void int_run(const int* first, int count, int per_line);
    void double_run(const double* first, int count, int per_line);
    void zero_run(int count, int per_line);
    // A line written as given (already code page 932).
    void raw(std::string cp932) { lines_.push_back(std::move(cp932)); }

    bool ok() const { return ok_; }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
    bool ok_ = true;
};

// Writes the lines, each ended by CR LF, through a temporary file renamed over `path` when complete.
// False (and the old file untouched) when the file cannot be created or written. A read-only file
// counts as one that cannot be written.
bool write_lines_atomically(const std::filesystem::path& path, const std::vector<std::string>& lines);

class AtomicFile;

// Opens the temporary file of `file`; false when the folder cannot take it or the old file is
// read-only (it could not be opened for output either).
bool open_for_output(AtomicFile& file);
// Writes the lines, each ended by CR LF, into the temporary file; false (the file abandoned) when a
// write fails.
bool write_lines_to(AtomicFile& file, const std::vector<std::string>& lines);
// Writes the lines and renames the file over its target. False on any failure, the target then
// untouched.
bool write_and_commit(AtomicFile& file, const std::vector<std::string>& lines);

// Reads every line of a file (CR LF or LF ends, a last line without an end). False when it cannot be
// opened or read, or holds a line or a size far beyond any design file. `last_line_ended`, when given,
// tells whether the last line had its end (true for a file of no line).
bool read_file_lines(const std::filesystem::path& path, std::vector<std::string>& lines,
                     bool* last_line_ended = nullptr);

// Reads fields in file order: a number ends at "," or at the line end; a text is a whole line. Once a
// field fails, every later read fails too, so nothing after a damaged field is stored.
//
// A file of a layout of ours is read by_lines: each line must hold exactly the items its layout gives
// (line_of), each in the form of its kind, as the engines read it (platform/number_items.h), so that
// an item too many or too few, or a line written twice, makes the file unreadable where the items
// would otherwise run on into the next line, and no file reads one way here and another there. A
// file of another program is read as one stream of items, whatever its lines, in the lenient forms of
// parse_design_double and parse_design_integer.
class FieldReader {
  public:
    enum class Lines { stream, by_lines };
    explicit FieldReader(std::vector<std::string> lines, Lines mode = Lines::stream)
        : lines_(std::move(lines)), by_lines_(mode == Lines::by_lines) {}

    // By lines: the next line must begin here and hold exactly count items, else the file fails; the
    // numbers read next are its items. In a stream, nothing.
    void line_of(int count);
    bool by_lines() const { return by_lines_; }

    bool number(double& value);
    // A number the design takes: in either reading, one beyond any design quantity (design_record/
    // input_limits.h) makes the file unreadable at its line, as it does a project's file.
    bool quantity(double& value);
    // The same for a number the engines read in single precision (platform/number_items.h), where it must
    // have a finite value too.
    bool single_quantity(double& value);
    bool integer(int& value);
    bool skip_numbers(int count);
    // Whole numbers by lines; in a stream, as skip_numbers.
    bool skip_integers(int count);
    // The rest of the current line, or the next line whole, converted to UTF-8 (not trimmed). In a
    // stream, a text holding a control character (a CR left inside its line) makes the file unreadable
    // at its line.
    bool text(std::string& utf8);
    // Whether every line has been consumed.
    bool at_end() const { return !mid_line_ && line_ >= lines_.size(); }
    // By lines, the same, and a line left over makes the file unreadable at that line.
    bool ends_here();
    bool failed() const { return failed_; }
    // The line at which the file became unreadable, counted from 1: the line of the item or text that
    // did not read, or the line that was missing or left over; 0 while it reads. With it, in a few words
    // (UTF-8), what is wrong there: no number, no whole number, the items of the line too many or too
    // few, a text that is not code page 932 (or, in a stream, holds a control character), a number far
    // beyond any design quantity (design_record/input_limits.h), a line missing or left over, or the
    // reason a reader gave.
    long failed_line() const { return failed_line_; }
    const std::string& failed_reason() const { return failed_reason_; }
    // Marks the file unreadable at the line of the item or text read last, for that reason (UTF-8).
    void fail_at_last_line(const std::string& reason);
    // The same for a value that no field may hold, in a file whose box names no reason.
    void fail();
    // Marks the file unreadable at the line `item` was read from (note_item), for that reason (UTF-8): a
    // value refused once the items read after it are known.
    void fail_at_item(const void* item, const std::string& reason);
    // Notes that `item` took the number read last, so that a value refused once the file is read can
    // be named by its line (line_of_item, counted from 1; 0 for an item not read from this file).
    void note_item(const void* item) { item_lines_[item] = item_line_; }
    long line_of_item(const void* item) const;

  private:
    bool field(std::string_view& out);
    // number(value), with the text it was read from.
    bool number(double& value, std::string_view& text);
    bool line_item(std::string_view& out);
    // Marks the file unreadable at that line for that reason, unless it already is.
    void fail_at(long line, std::string reason);
    // The line, counted from 1, that the next item or text would be read from.
    long current_line() const { return static_cast<long>(line_) + 1; }

    std::vector<std::string> lines_;
    std::size_t line_ = 0;
    std::size_t pos_ = 0;
    bool mid_line_ = false;
    bool failed_ = false;
    bool by_lines_ = false;
    // By lines: where the items of the current line lie in it, and how long they are.
    std::vector<std::pair<std::size_t, std::size_t>> items_;
    std::size_t next_item_ = 0;
    long item_line_ = 0;
    long failed_line_ = 0;
    std::string failed_reason_;
    std::unordered_map<const void*, long> item_lines_;
};

// The box of a file that a FieldReader refused: the file's own unreadable text, then the line and what
// is wrong there; the text alone when no line is known (the file is missing or cannot be read).
std::string UnreadableFileText(const std::string& unreadable, const FieldReader& file);

// Why a whole number that must be one of low .. high is refused (UTF-8).
std::string ValuesReason(int low, int high);

// What is wrong at a refused line, in the words of every file box of the window (UTF-8).
inline constexpr const char* kNoSuchLineReason = "行がありません（ファイルが途中で終わっています）。";
inline constexpr const char* kLineLeftOverReason = "余分な行です（ファイルはこの前の行で終わるはずです）。";
inline constexpr const char* kNotANumberReason = "数値ではありません。";
// Why a line of numbers holds more or fewer than `count`.
std::string ItemCountReason(int count);

// Leading and trailing spaces removed.
std::string trim_spaces(std::string_view s);

// The reading side of a file layout: an item keeps its value when its field does not scan, and a count
// below 0 or beyond its array, or a number beyond any design quantity, makes the file unreadable, read by
// lines or as a stream. Each call is one line of the layout (a run is cut into lines of per_line items),
// which a reader by lines holds the file to.
class LayoutReader {
  public:
    explicit LayoutReader(FieldReader& in) : in_(in) {}

    // The blank count and the room only matter to the writer.
    void text(std::string& s, int, int) {
        std::string t;
        if (in_.text(t)) s = trim_spaces(t);
    }
    template <class T>
    void i(T& v) {
        in_.line_of(1);
        item(v);
    }
    void d(double& v) {
        in_.line_of(1);
        item(v);
    }
    void dd(double& a, double& b) {
        in_.line_of(2);
        item(a), item(b);
    }
    void ii(int& a, int& b) {
        in_.line_of(2);
        item(a), item(b);
    }
    // An option or switch beyond its values is refused, as the engines refuse the file that carries it;
    // the item keeps its old value.
    void option(int& v, int low, int high) {
        in_.line_of(1);
        within(v, low, high);
    }
    template <class T>
    void count(T& v, int capacity) {
        in_.line_of(1);
        counted(v, capacity);
    }
    void drun(double* p, int n, int per_line = 0) { run(p, n, per_line); }
    void irun(int* p, int n, int per_line) { run(p, n, per_line); }

  protected:
    // One item of the current line.
    template <class T>
    void item(T& v) {
        int t = 0;
        // Every integer item reads within the 16-bit range, so a 16-bit field takes it whole.
        if (in_.integer(t)) {
            v = static_cast<T>(t);
            in_.note_item(&v);
        }
    }
    void item(double& v) {
        double t = 0;
        if (in_.quantity(t)) {
            v = t;
            in_.note_item(&v);
        }
    }
    // An item the engines read in single precision.
    void single_item(double& v) {
        double t = 0;
        if (in_.single_quantity(t)) {
            v = t;
            in_.note_item(&v);
        }
    }
    template <class T>
    void counted(T& v, int capacity) {
        // A count is never negative: the engines refuse it, and a count derived from it (the soil layers,
        // one less than their action points) would leave the range this reader takes back.
        within(v, 0, capacity);
    }
    // One whole number of the current line that must lie in low .. high: beyond them the file is
    // refused, and the item keeps its old value.
    template <class T>
    void within(T& v, int low, int high) {
        int t = 0;
        if (!in_.integer(t)) return;
        if (t < low || t > high)
            in_.fail_at_last_line(ValuesReason(low, high));
        else
            v = static_cast<T>(t);
    }
    template <class T>
    void run(T* p, int n, int per_line) {
        run(p, n, per_line, [this](T& v) { item(v); });
    }
    // The same, each item read by read(item).
    template <class T, class Read>
    void run(T* p, int n, int per_line, Read read) {
        if (per_line <= 0) per_line = n;
        for (int k = 0; k < n; ++k) {
            if (k % per_line == 0) in_.line_of(n - k < per_line ? n - k : per_line);
            read(p[k]);
        }
    }

    FieldReader& in_;
};

// The writing side of a file layout: names are written trimmed (and kept so), counts as they stand.
class LayoutWriter {
  public:
    explicit LayoutWriter(LineSink& out) : out_(out) {}

    void text(std::string& s, int blanks, int) {
        s = trim_spaces(s);
        out_.text(s, blanks);
    }
    template <class T>
    void i(T& v) {
        out_.ints({v});
    }
    void d(double& v) { out_.doubles({v}); }
    void dd(double& a, double& b) { out_.doubles({a, b}); }
    void ii(int& a, int& b) { out_.ints({a, b}); }
    template <class T>
    void count(T& v, int) {
        i(v);
    }
    void drun(double* p, int n, int per_line) { out_.double_run(p, n, per_line); }
    void irun(int* p, int n, int per_line) { out_.int_run(p, n, per_line); }

  protected:
    LineSink& out_;
};

}  // namespace kova
