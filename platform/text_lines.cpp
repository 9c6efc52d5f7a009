#include "platform/text_lines.h"

#include <string>

#include "platform/printf_text.h"

namespace kova {

bool LineReader::next(std::string& line) {
    line.clear();
    last_had_end_ = false;
    if (overlong_) return false;
    int c;
    bool any = false;
    bool past_bound = false;
    // The CRs at the line's current end: its end when an LF or the end of the file follows them, else bytes
    // of the line. A run longer than any line ends no line either.
    std::size_t crs = 0;
    // The bytes read since the line was last added to, in a buffer of their own (a byte at a time into the
    // line costs more than reading it).
    char chunk[256];
    std::size_t held = 0;
    const auto keep = [&](int byte) {
        chunk[held++] = static_cast<char>(byte);
        if (held == sizeof chunk) {
            line.append(chunk, held);
            held = 0;
        }
    };
    // A reader owns its stream: no other thread reads it, so no lock is taken for each byte.
    while ((c = getc_unlocked(file_)) != EOF) {
        any = true;
        // (Most bytes are none of LF, CR or the bytes below them: the same steps as below, fewer tests.)
        if (c > '\r' && line.size() + held < kLongestTextLine) {
            crs = 0;
            keep(c);
            continue;
        }
        if (c == '\n') {
            last_had_end_ = true;
            break;
        }
        if (c == '\r') {
            if (++crs > kLongestTextLine) {
                past_bound = true;
                break;
            }
        } else if (line.size() + held >= kLongestTextLine) {
            past_bound = true;
            break;
        } else {
            crs = 0;
        }
        keep(c);
    }
    line.append(chunk, held);
    if (!any) return false;
    if (past_bound) {
        overlong_ = true;
        last_had_end_ = false;
        line.clear();
        return false;
    }
    line.resize(line.size() - crs);
    return true;
}

bool write_line(std::FILE* file, std::string_view text) {
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file) != text.size()) return false;
    return std::fwrite("\r\n", 1, 2, file) == 2;
}

bool write_formatted_line_v(std::FILE* file, const char* format, va_list args) {
    std::string text;
    return vprintf_text(format, args, text) && write_line(file, text);
}

bool write_formatted_line(std::FILE* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const bool written = write_formatted_line_v(file, format, args);
    va_end(args);
    return written;
}

}  // namespace kova
