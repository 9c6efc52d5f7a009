#include "engines/common/calc_file_input.h"

#include <cassert>

#include "engines/common/damaged_file.h"
#include "platform/cp932_clip.h"
#include "platform/cp932_codec.h"
#include "platform/number_items.h"
#include "platform/text_lines.h"

namespace kova::engine {

namespace {

// Reads text as exactly count items, each converted whole by convert(item, value): the number line of
// every reader of these files (platform/number_items.h), so that the windowed program reads it alike.
template <class T, class Convert>
bool scan_exact(std::string_view text, T* items, int count, Convert convert) {
    std::string_view tokens[kova::kMostLineItems];
    assert(count <= kova::kMostLineItems);
    if (count > kova::kMostLineItems || !kova::split_number_line(text, count, tokens)) return false;
    for (int k = 0; k < count; ++k)
        if (!convert(tokens[k], items[k])) return false;
    return true;
}

// Every whole number of these files lies within the signed 16-bit range that the windowed program
// holds; one beyond it is damage, never its low bits.
template <class T>
bool convert_integer(std::string_view token, T& item) {
    int v = 0;
    if (!kova::read_whole_item(token, v)) return false;
    item = static_cast<T>(v);
    return true;
}

bool convert_double(std::string_view token, double& item) {
    return kova::read_real_item(token, item);
}

bool convert_float(std::string_view token, float& item) {
    return kova::read_single_item(token, item);
}

}  // namespace

CalcFileInput::CalcFileInput(std::FILE* file, const char* file_label) : file_(file), label_(file_label) {}

bool CalcFileInput::next_line() {
    kova::LineReader reader(file_);
    bool got = reader.next(line_);
    ++line_number_;
    if (reader.overlong()) damaged();
    return got;
}

void CalcFileInput::damaged() const {
    fail_damaged_file(label_, line_number_);
}

void CalcFileInput::require_line() {
    if (!next_line()) damaged();
}

void CalcFileInput::text_line_is_cp932() const {
    // The windowed program holds every text converted, so a line it cannot convert is damage to both.
    if (!kova::is_cp932_text(line_)) damaged();
}

void CalcFileInput::text(char* room, std::size_t room_size) {
    require_line();
    text_line_is_cp932();
    // A text is a C string to the engines: an embedded terminator ends it.
    kova::copy_into_room(room, room_size, std::string_view(line_.c_str()));
}

void CalcFileInput::text(std::string& s, std::size_t room_size) {
    std::string room(room_size, '\0');
    text(room.data(), room_size);
    s = room.c_str();
}

bool CalcFileInput::scan_exact_ints(std::string_view text, std::int32_t* items, int count) {
    return scan_exact(text, items, count, convert_integer<std::int32_t>);
}

bool CalcFileInput::scan_exact_doubles(std::string_view text, double* items, int count) {
    return scan_exact(text, items, count, convert_double);
}

void CalcFileInput::ints(std::int32_t* items, int count) {
    require_line();
    if (!scan_exact_ints(line_, items, count)) damaged();
}

void CalcFileInput::shorts(std::int16_t* items, int count) {
    require_line();
    if (!scan_exact(line_, items, count, convert_integer<std::int16_t>)) damaged();
}

void CalcFileInput::doubles(double* items, int count) {
    require_line();
    if (!scan_exact_doubles(line_, items, count)) damaged();
}

void CalcFileInput::floats(float* items, int count) {
    require_line();
    if (!scan_exact(line_, items, count, convert_float)) damaged();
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
