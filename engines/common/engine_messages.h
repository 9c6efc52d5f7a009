#pragma once
// The engines' message routine for fatal errors: a fixed text chosen by its code, or the caller's own
// text, in a box captioned "error" with the error icon, shown as the run fails.

#include <cstdint>
#include <string>

namespace kova::engine {

// Fails the run (EngineFailure) with the box of code and text: codes 0 to 80 choose a fixed text and
// ignore text; any other code (the engines pass -1) shows text, which is code-page-932 bytes (null shows
// an empty box).
[[noreturn]] void show_error_message(std::int32_t code, const char* text = nullptr);

// The text show_error_message shows for code and text.
std::string error_message_text(std::int32_t code, const char* text);

// Clears the first count bytes of buffer (none for a count of 0 or less). A count above 65000 is a
// fault of the caller: the run fails with the message on the console, the buffer untouched.
void zero_clear(void* buffer, std::int32_t count);

}  // namespace kova::engine
