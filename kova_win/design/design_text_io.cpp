#include "kova_win/design/design_text_io.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "design_record/input_limits.h"
#include "kova_win/design/design_numbers.h"
#include "kova_win/design/input_limit_texts.h"
#include "platform/atomic_file.h"
#include "platform/cp932_codec.h"
#include "platform/number_items.h"
#include "platform/regular_file.h"
#include "platform/text_lines.h"

namespace kova {

void LineSink::text(std::string_view utf8, int blanks_when_empty) {
    if (utf8.empty()) {
        lines_.emplace_back(static_cast<std::size_t>(blanks_when_empty), ' ');
        return;
    }
    try {
        lines_.push_back(cp932_from_utf8(utf8));
    } catch (const CodecError&) {
        ok_ = false;
        lines_.emplace_back();
    }
}

void LineSink::ints(std::initializer_list<int> values) {
    int_run(values.begin(), static_cast<int>(values.size()), 0);
}

void LineSink::doubles(std::initializer_list<double> values) {
    double_run(values.begin(), static_cast<int>(values.size()), 0);
}

namespace {

template <class T, class Format>
void run(std::vector<std::string>& lines, const T* first, int count, int per_line, Format format) {
    if (per_line <= 0) per_line = count;
    for (int i = 0; i < count; i += per_line) {
        std::string line;
        for (int k = i; k < count && k < i + per_line; ++k) {
            if (k > i) line.push_back(',');
            line += format(first[k]);
        }
        lines.push_back(std::move(line));
    }
}

// What is wrong at a refused line, in the words of the window's boxes.
const char kDamagedLine[] = "内容が正しくありません。";
const char kNotAWholeNumber[] = "整数ではありません。";
const char kWholeNumberBeyondItsRange[] = "-32768～32767 の整数でなければなりません。";
const char kTooCloseToZero[] = "値が 0 に近すぎます。";
const char kNotCodePage932[] = "シフトJIS（コードページ 932）にない文字があります。";
const char kControlCharacter[] = "制御文字（行の途中の CR など）があります。";

std::string too_large() {
    return RefusedValueReason(HUGE_VAL, std::nullopt);
}

// Why an item that did not read as a number (whole: as a whole number) is refused.
std::string item_reason(std::string_view item, bool whole) {
    double value = 0;
    if (read_real_item(item, value)) {
        if (!whole) return kDamagedLine;
        return std::fabs(value) < 32768 ? kNotAWholeNumber : kWholeNumberBeyondItsRange;
    }
    // A number in form that no double holds: beyond the largest, or a non-zero one below the smallest.
    std::string_view digits = item;
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) digits.remove_prefix(1);
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) digits.remove_suffix(1);
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    double scanned = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), scanned, std::chars_format::general);
    if (digits.empty() || end != digits.data() + digits.size()) return kNotANumberReason;
    if (std::isinf(scanned)) return too_large();
    if (error == std::errc::result_out_of_range) {
        const std::size_t e = digits.find_first_of("eE");
        const bool small = e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        return small ? kTooCloseToZero : too_large();
    }
    return kNotANumberReason;
}

// Why a line does not hold count numbers: too many or too few items, or one of them no number.
std::string line_reason(std::string_view line, int count) {
    const auto items = static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1;
    if (items != count) return ItemCountReason(count);
    return kNotANumberReason;
}

}  // namespace

std::string ValuesReason(int low, int high) {
    return std::to_string(low) + "～" + std::to_string(high) + " のいずれかでなければなりません。";
}

std::string ItemCountReason(int count) {
    return "値の数は " + std::to_string(count) + " 個でなければなりません。";
}

std::string UnreadableFileText(const std::string& unreadable, const FieldReader& file) {
    if (file.failed_line() == 0) return unreadable;
    return RefusedLineText(unreadable, file.failed_line(), file.failed_reason());
}

void LineSink::int_run(const int* first, int count, int per_line) {
    // A whole number whose text would not read back (beyond the signed 16-bit range that every reader of
    // these files takes) is never written: the sink fails, and the file is not saved.
    run(lines_, first, count, per_line, [this](int v) {
        std::string text = std::to_string(v);
        int back = 0;
        if (!read_whole_item(text, back)) ok_ = false;
        return text;
    });
}

void LineSink::double_run(const double* first, int count, int per_line) {
    // A value whose text would not read back (not finite, or rounded to 15 digits beyond the largest
    // double) is never written: the sink fails, and the file is not saved.
    run(lines_, first, count, per_line, [this](double v) {
        std::string text = format_design_double(v);
        double back = 0;
        if (!read_real_item(text, back)) ok_ = false;
        return text;
    });
}

void LineSink::zero_run(int count, int per_line) {
    std::vector<int> zeros(static_cast<std::size_t>(count), 0);
    int_run(zeros.data(), count, per_line);
}

bool open_for_output(AtomicFile& file) {
    std::error_code ec;
    if (std::filesystem::exists(file.target(), ec) && access(file.target().c_str(), W_OK) != 0) return false;
    return file.open();
}

bool write_lines_to(AtomicFile& file, const std::vector<std::string>& lines) {
    if (!file.file()) return false;
    for (const std::string& line : lines) {
        if (!write_line(file.file(), line)) {
            file.abandon();
            return false;
        }
    }
    return true;
}

bool write_and_commit(AtomicFile& file, const std::vector<std::string>& lines) {
    return write_lines_to(file, lines) && file.commit();
}

bool write_lines_atomically(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    AtomicFile file(path);
    return open_for_output(file) && write_and_commit(file, lines);
}

bool read_file_lines(const std::filesystem::path& path, std::vector<std::string>& lines,
                     bool* last_line_ended) {
    lines.clear();
    // Only a regular file: a FIFO or a device would block or never end.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(open_regular_file(path.c_str()), &std::fclose);
    if (!file) return false;
    // Far beyond any design file; a file past it (a link to an endless device) is not one.
    constexpr std::size_t kLargestFile = 32u << 20;
    LineReader reader(file.get());
    std::string line;
    std::size_t total = 0;
    bool ended = true;
    while (reader.next(line)) {
        total += line.size() + 2;
        if (total > kLargestFile) return false;
        lines.push_back(line);
        ended = reader.last_had_end();
    }
    if (last_line_ended) *last_line_ended = ended;
    return !reader.overlong() && !std::ferror(file.get());
}

void FieldReader::line_of(int count) {
    if (!by_lines_ || failed_) return;
    std::vector<std::string_view> items(static_cast<std::size_t>(count));
    if (mid_line_) {
        fail_at(current_line(), kDamagedLine);
        return;
    }
    if (line_ >= lines_.size()) {
        fail_at(current_line(), kNoSuchLineReason);
        return;
    }
    if (!split_number_line(lines_[line_], count, items.data())) {
        fail_at(current_line(), line_reason(lines_[line_], count));
        return;
    }
    const char* const begin = lines_[line_].data();
    items_.clear();
    for (std::string_view item : items)
        items_.emplace_back(static_cast<std::size_t>(item.data() - begin), item.size());
    next_item_ = 0;
    mid_line_ = true;
}

bool FieldReader::line_item(std::string_view& out) {
    if (failed_) return false;
    // An item outside a line begun by line_of is a layout that does not match the file.
    if (!mid_line_ || next_item_ >= items_.size()) {
        fail_at(current_line(), kDamagedLine);
        return false;
    }
    item_line_ = current_line();
    const auto [at, size] = items_[next_item_++];
    out = std::string_view(lines_[line_]).substr(at, size);
    if (next_item_ == items_.size()) {
        mid_line_ = false;
        ++line_;
    }
    return true;
}

bool FieldReader::field(std::string_view& out) {
    if (failed_) return false;
    if (!mid_line_) {
        if (line_ >= lines_.size()) {
            fail_at(current_line(), kNoSuchLineReason);
            return false;
        }
        pos_ = 0;
        mid_line_ = true;
    }
    item_line_ = current_line();
    const std::string& cur = lines_[line_];
    std::size_t comma = cur.find(',', pos_);
    if (comma != std::string::npos) {
        out = std::string_view(cur).substr(pos_, comma - pos_);
        pos_ = comma + 1;
        if (pos_ < cur.size()) return true;
    } else {
        out = std::string_view(cur).substr(pos_);
    }
    mid_line_ = false;
    ++line_;
    return true;
}

bool FieldReader::number(double& value) {
    std::string_view text;
    return number(value, text);
}

bool FieldReader::number(double& value, std::string_view& f) {
    if (by_lines_ ? !line_item(f) : !field(f)) return false;
    if (!(by_lines_ ? read_real_item(f, value) : parse_design_double(f, value)))
        fail_at(item_line_, item_reason(f, false));
    else if (by_lines_ && beyond_any_design_quantity(value))
        fail_at(item_line_, too_large());
    return !failed_;
}

bool FieldReader::quantity(double& value) {
    if (number(value) && beyond_any_design_quantity(value)) fail_at(item_line_, too_large());
    return !failed_;
}

bool FieldReader::single_quantity(double& value) {
    std::string_view text;
    if (!number(value, text)) return false;
    // Read by lines, this file is the one the engines read; a stream is another program's file, and
    // the engines read the number as the window writes it.
    float single = 0;
    if (!read_single_item(by_lines_ ? std::string(text) : format_design_double(value), single))
        fail_at(item_line_, too_large());
    return !failed_;
}

long FieldReader::line_of_item(const void* item) const {
    const auto it = item_lines_.find(item);
    return it == item_lines_.end() ? 0 : it->second;
}

bool FieldReader::integer(int& value) {
    std::string_view f;
    if (by_lines_ ? !line_item(f) : !field(f)) return false;
    if (!(by_lines_ ? read_whole_item(f, value) : parse_design_integer(f, value)))
        fail_at(item_line_, item_reason(f, true));
    return !failed_;
}

void FieldReader::fail_at(long line, std::string reason) {
    if (failed_) return;
    failed_ = true;
    failed_line_ = line;
    failed_reason_ = std::move(reason);
}

void FieldReader::fail_at_last_line(const std::string& reason) {
    fail_at(item_line_, reason);
}

void FieldReader::fail() {
    fail_at(item_line_, kDamagedLine);
}

void FieldReader::fail_at_item(const void* item, const std::string& reason) {
    fail_at(line_of_item(item), reason);
}

bool FieldReader::ends_here() {
    if (!at_end() && by_lines_) fail_at(current_line(), kLineLeftOverReason);
    return at_end();
}

bool FieldReader::skip_numbers(int count) {
    double ignored = 0;
    for (int i = 0; i < count; ++i)
        if (!number(ignored)) return false;
    return true;
}

bool FieldReader::skip_integers(int count) {
    // A file of another program keeps its lenient reading.
    if (!by_lines_) return skip_numbers(count);
    int ignored = 0;
    for (int i = 0; i < count; ++i)
        if (!integer(ignored)) return false;
    return true;
}

bool FieldReader::text(std::string& utf8) {
    if (failed_) return false;
    std::string_view raw;
    if (mid_line_ && by_lines_) {
        fail_at(current_line(), kDamagedLine);
        return false;
    }
    if (mid_line_) {
        raw = std::string_view(lines_[line_]).substr(pos_);
    } else if (line_ < lines_.size()) {
        raw = lines_[line_];
    } else {
        fail_at(current_line(), kNoSuchLineReason);
        return false;
    }
    item_line_ = current_line();
    mid_line_ = false;
    ++line_;
    try {
        utf8 = utf8_from_cp932(raw);
    } catch (const CodecError&) {
        fail_at(item_line_, kNotCodePage932);
    }
    // In another program's file a CR inside a line is a line end that lost its LF, and no name holds a
    // control character: saved into a project, such a text would not read back as it was.
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    if (!by_lines_ && !failed_ && std::any_of(utf8.begin(), utf8.end(), control))
        fail_at(item_line_, kControlCharacter);
    return !failed_;
}

std::string trim_spaces(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace kova
