#pragma once
// The engines' message routine for fatal errors: a fixed text chosen by its code, or the caller's own
// text, in a box captioned "error" with the error icon. The caller ends the engine with exit code 1
// right after it (fail_with_message does both).

#include <cstdint>

// Codes 0 to 80 choose a fixed text and ignore text; any other code (the engines pass -1) shows text,
// which is code-page-932 bytes (null shows an empty box). Returns 0 once the box is closed.
int show_error_message(std::int32_t code, const char* text);

// show_error_message, then exit code 1.
[[noreturn]] void fail_with_message(std::int32_t code, const char* text = nullptr);

// Clears the first count bytes of buffer (none for a count of 0 or less). A count above 65000 is a
// fault of the caller: the console gets the message and the engine ends with exit code 1, the buffer
// untouched.
void zero_clear(void* buffer, std::int32_t count);
