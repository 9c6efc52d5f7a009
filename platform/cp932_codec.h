#pragma once
// Conversion between the UTF-8 text the windowed program holds and the code-page-932 bytes of every
// file. Code page 932 (Windows-31J), not strict Shift_JIS: NEC and IBM extensions such as "㎡" and the
// full-width minus "－" must survive a round trip.

#include <stdexcept>
#include <string>
#include <string_view>

namespace kova {

class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws CodecError when the input holds a character the other side cannot represent.
std::string cp932_from_utf8(std::string_view utf8);
std::string utf8_from_cp932(std::string_view cp932);

// Whether the bytes are code page 932 text, as utf8_from_cp932 takes them: the one judgement of a text
// line for every reader of the files, including those that convert nothing.
bool is_cp932_text(std::string_view cp932);

// Lenient forms for display and diagnostics: unconvertible bytes become '?'.
std::string utf8_from_cp932_lenient(std::string_view cp932);

}  // namespace kova
