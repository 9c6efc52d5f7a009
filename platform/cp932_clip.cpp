/*
 * Clips code-page-932 text to a byte limit, walking it character by character from its start.
 */
#include "platform/cp932_clip.h"

#include <cstring>

namespace kova {

std::string_view clip_cp932(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return text;
    std::size_t i = 0;
    while (i < max_bytes) {
        std::size_t width = is_cp932_lead_byte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        // With max_bytes 2, "a" followed by a two-byte character stops at 1 and gives "a" alone.
        if (i + width > max_bytes) break;
        i += width;
    }
    return text.substr(0, i);
}

void copy_into_room(char* room, std::size_t room_size, std::string_view text) {
    // A zero-sized room gets no terminator either.
    if (room_size == 0) return;
    std::string_view fit = clip_cp932(text, room_size - 1);
    std::memcpy(room, fit.data(), fit.size());
    room[fit.size()] = '\0';
}

}  // namespace kova
