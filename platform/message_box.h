#pragma once
// The engines' message box. An engine has no window of its own on this platform, so a box reaches the
// user in one of two ways:
//  - started by the windowed program (KOVA_MESSAGE_PIPE=1): one line on standard output,
//      MSGBOX<TAB>style<TAB>caption<TAB>text
//    with the text in code page 932 and a line break inside it written as the two characters "\n";
//    for a box with a choice the engine then reads the pressed button's number as one line on
//    standard input (1 OK, 2 Cancel, 6 Yes, 7 No).
//  - otherwise (a shell, a test): "caption: text" in UTF-8 on standard error, with the real line breaks
//    of the text (a person reads it, on a terminal or from a file); a box with a choice takes its
//    answer from KOVA_MESSAGE_ANSWER ("yes" or "no"), and without it a Yes/No box is answered No.

#include <string>
#include <string_view>

namespace kova {

// Box styles and answers, with the values the windowed program's protocol uses.
enum MessageBoxStyle : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
};
constexpr unsigned MB_BUTTON_MASK = 0xF;
constexpr unsigned MB_ICON_MASK = 0xF0;

enum MessageBoxAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Shows a box; text and caption are code-page-932 bytes. Returns the pressed button.
int engine_message_box(std::string_view text, std::string_view caption, unsigned style);

// The protocol line of one box, without its line end (exposed for the windowed program and tests).
std::string message_box_record(std::string_view text, std::string_view caption, unsigned style);

// Parses a protocol line; false when the line is not a box record. Text and caption stay in code page
// 932 with "\n" turned back into line breaks.
bool parse_message_box_record(std::string_view line, std::string& text, std::string& caption,
                              unsigned& style);

}  // namespace kova
