/*
 * Delivers an engine's message box in one of two ways: as a protocol line on standard output
 * answered on standard input, or as readable text on standard error answered from the environment.
 * Every helper walks code-page-932 text byte by byte and copies a lead byte together with the byte
 * after it.
 */
#include "platform/message_box.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp932_clip.h"
#include "platform/cp932_codec.h"

namespace kova {
namespace {

// Escapes line breaks byte-wise on character boundaries, so a trail byte is never taken for one.
std::string escape_breaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // A trail byte can be 0x5C, the backslash, so copying the pair whole keeps unescape_breaks
        // from turning it and a following 'n' into a break.
        if (is_cp932_lead_byte(c) && i + 1 < text.size()) {
            out.push_back(text[i]);
            out.push_back(text[++i]);
        } else if (c == '\n') {
            // Every LF becomes a backslash and n, and every CR is dropped, so "a\r\nb" gives the
            // same bytes as "a\nb".
            out += "\\n";
        } else if (c == '\r') {
            // a CR LF pair counts as one break
        } else if (c == '\t') {
            // Tabs become blanks, so no tab inside a field can be taken for a separator of the
            // record.
            out.push_back(' ');
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

// The text with its CR LF pairs as single line breaks and its tabs as blanks.
std::string real_breaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (is_cp932_lead_byte(c) && i + 1 < text.size()) {
            out.push_back(text[i]);
            out.push_back(text[++i]);
        } else if (c == '\r') {
            // A lone CR becomes a break; a CR before LF is dropped and the LF kept, so "a\rb" and
            // "a\r\nb" both give "a\nb".
            if (i + 1 >= text.size() || text[i + 1] != '\n') out.push_back('\n');
        } else if (c == '\t') {
            out.push_back(' ');
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

std::string unescape_breaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (is_cp932_lead_byte(c) && i + 1 < text.size()) {
            out.push_back(text[i]);
            out.push_back(text[++i]);
        } else if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            // Only a backslash followed by n turns back into a break; any other backslash stays.
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

bool has_choice(unsigned style) {
    return (style & MB_BUTTON_MASK) != MB_OK;
}

// The answer when no usable one arrives: Cancel where the box has it, No for Yes/No, and OK
// otherwise.
int refusal(unsigned style) {
    switch (style & MB_BUTTON_MASK) {
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
            return IDCANCEL;
        case MB_YESNO:
            return IDNO;
        default:
            return IDOK;
    }
}

int answer_from_environment(unsigned style) {
    const char* a = std::getenv("KOVA_MESSAGE_ANSWER");
    unsigned buttons = style & MB_BUTTON_MASK;
    bool yes = a && (std::strcmp(a, "yes") == 0 || std::strcmp(a, "YES") == 0 || std::strcmp(a, "Yes") == 0);
    bool no = a && (std::strcmp(a, "no") == 0 || std::strcmp(a, "NO") == 0 || std::strcmp(a, "No") == 0);
    // Any value but yes, unset included, cancels an OK/Cancel box; a Yes/No/Cancel box is never
    // cancelled here.
    if (buttons == MB_OKCANCEL) return yes ? IDOK : IDCANCEL;
    if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) {
        if (yes) return IDYES;
        if (no) return IDNO;
        return IDNO;
    }
    return IDOK;
}

int answer_from_pipe(unsigned style) {
    char line[64];
    // At the end of input the box is refused.
    if (!std::fgets(line, sizeof line, stdin)) return refusal(style);
    int v = std::atoi(line);
    switch (style & MB_BUTTON_MASK) {
        case MB_OKCANCEL:
            // A number that is not one of the box's buttons counts as refusal: 6 sent to an
            // OK/Cancel box gives Cancel.
            return (v == IDOK || v == IDCANCEL) ? v : IDCANCEL;
        case MB_YESNO:
            return (v == IDYES || v == IDNO) ? v : IDNO;
        case MB_YESNOCANCEL:
            return (v == IDYES || v == IDNO || v == IDCANCEL) ? v : IDCANCEL;
        default:
            return IDOK;
    }
}

}  // namespace

std::string message_box_record(std::string_view text, std::string_view caption, unsigned style) {
    // The style is written in decimal: MB_YESNO | MB_ICONQUESTION, 0x24, is written as 36.
    std::string line = "MSGBOX\t" + std::to_string(style) + "\t";
    line += escape_breaks(caption);
    line += '\t';
    line += escape_breaks(text);
    return line;
}

bool parse_message_box_record(std::string_view line, std::string& text, std::string& caption,
                              unsigned& style) {
    // A CR left by a CR LF line end is removed first.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    constexpr std::string_view tag = "MSGBOX\t";
    if (line.substr(0, tag.size()) != tag) return false;
    line.remove_prefix(tag.size());
    std::size_t t1 = line.find('\t');
    if (t1 == std::string_view::npos) return false;
    std::string_view style_text = line.substr(0, t1);
    if (style_text.empty() || style_text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    std::string_view rest = line.substr(t1 + 1);
    std::size_t t2 = rest.find('\t');
    if (t2 == std::string_view::npos) return false;
    // Style, caption and text are assigned only after the whole line has parsed, so a false result
    // leaves all three untouched.
    style = static_cast<unsigned>(std::strtoul(std::string(style_text).c_str(), nullptr, 10));
    caption = unescape_breaks(rest.substr(0, t2));
    text = unescape_breaks(rest.substr(t2 + 1));
    return true;
}

int engine_message_box(std::string_view text, std::string_view caption, unsigned style) {
    const char* pipe = std::getenv("KOVA_MESSAGE_PIPE");
    if (pipe && std::strcmp(pipe, "1") == 0) {
        std::fflush(stdout);
        std::string line = message_box_record(text, caption, style);
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
        // Flushed so that the program reading the pipe gets the line before the engine waits on
        // standard input.
        std::fflush(stdout);
        return has_choice(style) ? answer_from_pipe(style) : IDOK;
    }
    // Read by a person, on a terminal or from a file: the box's line breaks are real ones.
    std::string line = utf8_from_cp932_lenient(escape_breaks(caption)) + ": " +
                       utf8_from_cp932_lenient(real_breaks(text)) + "\n";
    // The caption keeps its breaks escaped, staying on one line before the colon; lenient
    // conversion shows bad bytes as '?'.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return answer_from_environment(style);
}

}  // namespace kova
