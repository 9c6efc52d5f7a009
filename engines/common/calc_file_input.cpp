#include "engines/common/calc_file_input.h"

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

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// Reads text as exactly count items joined by ",", each converted whole by convert(token, item): as the
// formatted scan of the line reads them, a blank may stand before an item and at the end of the line,
// nowhere else; an empty item, a character no number holds or a further item makes the line unreadable.
template <class T, class Convert>
bool scan_exact(const char* text, T* items, int count, const char* allowed, Convert convert) {
    const char* p = text;
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            if (*p != ',') return false;
            ++p;
        }
        while (is_blank(*p)) ++p;
        const char* start = p;
        while (*p && *p != ',' && !is_blank(*p)) {
            if (!std::strchr(allowed, *p)) return false;
            ++p;
        }
        if (p == start) return false;
        std::string token(start, p);
        if (!convert(token.c_str(), items[k])) return false;
    }
    while (is_blank(*p)) ++p;
    return *p == '\0';
}

template <class T, class Wide>
bool convert_integer(const char* token, T& item) {
    char* end = nullptr;
    long long v = std::strtoll(token, &end, 10);
    if (*end != '\0') return false;
    // The low bits, as the engines' "%d" stores a number that does not fit.
    item = static_cast<T>(static_cast<Wide>(v));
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
    // A text is a C string to the engines: an embedded terminator ends it.
    std::size_t nul = line_.find('\0');
    if (nul != std::string::npos) line_.resize(nul);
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
    kova::copy_into_room(room, room_size, line_);
}

void CalcFileInput::text(std::string& s, std::size_t room_size) {
    std::string room(room_size, '\0');
    text(room.data(), room_size);
    s = room.c_str();
}

int CalcFileInput::scan_ints(const char* text, std::int32_t* items, int count) {
    int done = 0;
    const char* p = text;
    while (done < count) {
        if (done > 0) {
            if (*p != ',') break;
            ++p;
        }
        char* end = nullptr;
        long long v = std::strtoll(p, &end, 10);
        if (end == p) break;
        items[done++] = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        p = end;
    }
    return done;
}

bool CalcFileInput::scan_exact_ints(const char* text, std::int32_t* items, int count) {
    return scan_exact(text, items, count, kIntegerChars, convert_integer<std::int32_t, std::uint32_t>);
}

bool CalcFileInput::scan_exact_doubles(const char* text, double* items, int count) {
    return scan_exact(text, items, count, kNumberChars, convert_real<double>);
}

void CalcFileInput::ints(std::int32_t* items, int count) {
    require_line();
    if (!scan_exact_ints(line_.c_str(), items, count)) damaged();
}

void CalcFileInput::shorts(std::int16_t* items, int count) {
    require_line();
    if (!scan_exact(line_.c_str(), items, count, kIntegerChars, convert_integer<std::int16_t, std::uint16_t>))
        damaged();
}

void CalcFileInput::doubles(double* items, int count) {
    require_line();
    if (!scan_exact_doubles(line_.c_str(), items, count)) damaged();
}

void CalcFileInput::floats(float* items, int count) {
    require_line();
    if (!scan_exact(line_.c_str(), items, count, kNumberChars, convert_real<float>)) damaged();
}

void CalcFileInput::bounded_int(std::int32_t& item, int lowest, int highest) {
    std::int32_t v = 0;
    ints(&v, 1);
    if (v < lowest || v > highest) damaged();
    item = v;
}

void CalcFileInput::skip(int count) {
    for (int i = 0; i < count; ++i) require_line();
}

}  // namespace kova::engine
