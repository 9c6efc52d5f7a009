#pragma once
// Fitting code-page-932 text into a fixed room of bytes without splitting a double-byte character.

#include <cstddef>
#include <string_view>

namespace kova {

// True for the first byte of a double-byte character.
constexpr bool is_cp932_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The longest prefix of text that is at most max_bytes long and ends on a character boundary.
std::string_view clip_cp932(std::string_view text, std::size_t max_bytes);

// Copies text into room[0..room_size), clipped to room_size - 1 bytes, and terminates it.
void copy_into_room(char* room, std::size_t room_size, std::string_view text);

}  // namespace kova
