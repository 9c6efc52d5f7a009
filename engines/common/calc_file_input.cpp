#include "engines/common/calc_file_input.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engines/common/damaged_file.h"
#include "platform/cp932_clip.h"
#include "platform/text_lines.h"

namespace kova::engine {

namespace {

constexpr const char kIntegerChars[] = "+-0123456789";
constexpr const char kNumberChars[] = "+-.0123456789eE";

constexpr long long kLowestInteger = -32768;
constexpr long long kHighestInteger = 32767;

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// Reads text as exactly count items joined by ",", each converted whole by convert(token, item): as the
// formatted scan of the line reads them, a blank may stand before an item and at the end of the line,
// nowhere else; an empty item, a character no number holds (a NUL among them) or a further item makes
// the line unreadable.
template <class T, class Convert>
bool scan_exact(std::string_view text, T* items, int count, const char* allowed, Convert convert) {
    const char* p = text.data();
    const char* const end = p + text.size();
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            if (p == end || *p != ',') return false;
            ++p;
        }
        while (p != end && is_blank(*p)) ++p;
        const char* start = p;
        while (p != end && *p != ',' && !is_blank(*p)) {
            if (*p == '\0' || !std::strchr(allowed, *p)) return false;
            ++p;
        }
        if (p == start) return false;
        std::string token(start, p);
        if (!convert(token.c_str(), items[k])) return false;
    }
    while (p != end && is_blank(*p)) ++p;
    return p == end;
}

// Every whole number of these files lies within the signed 16-bit range that the windowed program
// holds; one beyond it is damage, never its low bits.
template <class T>
bool convert_integer(const char* token, T& item) {
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(token, &end, 10);
    if (*end != '\0' || errno == ERANGE || v < kLowestInteger || v > kHighestInteger) return false;
    item = static_cast<T>(v);
    return true;
}

template <class T>
bool convert_real(const char* token, T& item) {
    char* end = nullptr;
    T v;
    if constexpr (sizeof(T) == sizeof(float)) {
        v = std::strtof(token, &end);
    } else {
        v = std::strtod(token, &end);
    }
    if (*end != '\0' || !std::isfinite(v)) return false;
    item = v;
    return true;
}

}  // namespace

CalcFileInput::CalcFileInput(std::FILE* file, const char* file_label) : file_(file), label_(file_label) {}

bool CalcFileInput::next_line() {
    kova::LineReader reader(file_);
    bool got = reader.next(line_);
    ++line_number_;
    if (reader.overlong()) damaged();
    met_end_ = !got || !reader.last_had_end();
    return got;
}

void CalcFileInput::damaged() const {
    fail_damaged_file(label_, line_number_);
}

void CalcFileInput::require_line() {
    if (!next_line()) damaged();
}

void CalcFileInput::text(char* room, std::size_t room_size) {
    require_line();
    // A text is a C string to the engines: an embedded terminator ends it.
    kova::copy_into_room(room, room_size, std::string_view(line_.c_str()));
}

void CalcFileInput::text(std::string& s, std::size_t room_size) {
    std::string room(room_size, '\0');
    text(room.data(), room_size);
    s = room.c_str();
}

int CalcFileInput::scan_ints(std::string_view text, std::int32_t* items, int count) {
    const std::string terminated(text);
    int done = 0;
    const char* p = terminated.c_str();
    while (done < count) {
        if (done > 0) {
            if (*p != ',') break;
            ++p;
        }
        char* end = nullptr;
        errno = 0;
        long long v = std::strtoll(p, &end, 10);
        if (end == p) break;
        if (errno == ERANGE || v < kLowestInteger || v > kHighestInteger) return -1;
        items[done++] = static_cast<std::int32_t>(v);
        p = end;
    }
    return done;
}

bool CalcFileInput::scan_exact_ints(std::string_view text, std::int32_t* items, int count) {
    return scan_exact(text, items, count, kIntegerChars, convert_integer<std::int32_t>);
}

bool CalcFileInput::scan_exact_doubles(std::string_view text, double* items, int count) {
    return scan_exact(text, items, count, kNumberChars, convert_real<double>);
}

void CalcFileInput::ints(std::int32_t* items, int count) {
    require_line();
    if (!scan_exact_ints(line_, items, count)) damaged();
}

void CalcFileInput::shorts(std::int16_t* items, int count) {
    require_line();
    if (!scan_exact(line_, items, count, kIntegerChars, convert_integer<std::int16_t>)) damaged();
}

void CalcFileInput::doubles(double* items, int count) {
    require_line();
    if (!scan_exact_doubles(line_, items, count)) damaged();
}

void CalcFileInput::floats(float* items, int count) {
    require_line();
    if (!scan_exact(line_, items, count, kNumberChars, convert_real<float>)) damaged();
}

void CalcFileInput::bounded_int(std::int32_t& item, int lowest, int highest) {
    std::int32_t v = 0;
    ints(&v, 1);
    if (v < lowest || v > highest) damaged();
    item = v;
}

void CalcFileInput::end_of_file() {
    if (next_line()) damaged();
}

void CalcFileInput::skip(int count) {
    for (int i = 0; i < count; ++i) require_line();
}

}  // namespace kova::engine
