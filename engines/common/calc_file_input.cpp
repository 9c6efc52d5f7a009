#include "engines/common/calc_file_input.h"

#include <cstdlib>
#include <cstring>

#include "platform/cp932_clip.h"
#include "platform/text_lines.h"

namespace kova::engine {

namespace {

// Scans count items of the form "item,item,..." from text with convert(text, end) → value.
template <class T, class Convert>
int scan_list(const char* text, T* items, int count, Convert convert) {
    int done = 0;
    const char* p = text;
    while (done < count) {
        if (done > 0) {
            if (*p != ',') break;
            ++p;
        }
        char* end = nullptr;
        auto value = convert(p, &end);
        if (end == p) break;
        items[done++] = static_cast<T>(value);
        p = end;
    }
    return done;
}

long long to_integer(const char* p, char** end) {
    return std::strtoll(p, end, 10);
}

}  // namespace

CalcFileInput::CalcFileInput(std::FILE* file) : file_(file) {}

bool CalcFileInput::next_line() {
    kova::LineReader reader(file_);
    bool got = reader.next(line_);
    met_end_ = !got || !reader.last_had_end();
    // A text is a C string to the engines: an embedded terminator ends it.
    std::size_t nul = line_.find('\0');
    if (nul != std::string::npos) line_.resize(nul);
    return got;
}

void CalcFileInput::text(char* room, std::size_t room_size) {
    next_line();
    kova::copy_into_room(room, room_size, line_);
}

int CalcFileInput::scan_ints(const char* text, std::int32_t* items, int count) {
    return scan_list(text, items, count, [](const char* p, char** end) {
        // The low 32 bits, as the engines' "%d" stores a number that does not fit.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(to_integer(p, end)));
    });
}

int CalcFileInput::ints(std::int32_t* items, int count) {
    next_line();
    return scan_ints(line_.c_str(), items, count);
}

int CalcFileInput::shorts(std::int16_t* items, int count) {
    next_line();
    return scan_list(line_.c_str(), items, count, [](const char* p, char** end) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(to_integer(p, end)));
    });
}

int CalcFileInput::doubles(double* items, int count) {
    next_line();
    return scan_list(line_.c_str(), items, count,
                     [](const char* p, char** end) { return std::strtod(p, end); });
}

int CalcFileInput::floats(float* items, int count) {
    next_line();
    return scan_list(line_.c_str(), items, count,
                     [](const char* p, char** end) { return std::strtof(p, end); });
}

void CalcFileInput::skip(int count) {
    for (int i = 0; i < count; ++i) next_line();
}

}  // namespace kova::engine
