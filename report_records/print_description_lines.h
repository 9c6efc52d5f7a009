#pragma once
// The lines of a print description (".PDT"), each without its end, shared by every program that writes
// one: the engines and the windowed program's eccentric check. Texts are passed through as the bytes
// given (code page 932); padding counts bytes.

#include <string>
#include <string_view>

namespace kova {

// "%4d%4d%4d%4d%4d%4d        %s": date, time, eight blanks, the title unchanged.
std::string pdt_header_line(const int run_date[3], const int run_time[3], std::string_view file_title);
// "%4d%4d%4d%4d%4d%4d%15s": the title right-aligned in 15 columns; a longer one runs on.
std::string pdt_header_right15_line(const int run_date[3], const int run_time[3],
                                    std::string_view file_title);

// "$1  name" (new page) or "$0  name" (current page).
std::string pdt_template_line(int new_page, std::string_view name);
// Template and drawing: the template blank-padded to 16 columns, the drawing from column 21.
std::string pdt_template_with_drawing_line(int new_page, std::string_view name, std::string_view drawing);
// A drawing alone: the key, 18 blanks, the drawing from column 21.
std::string pdt_drawing_line(int new_page, std::string_view drawing);
// "$R  count".
std::string pdt_row_count_line(int count);
// "$H  name"; an empty name ends the running head.
std::string pdt_running_header_line(std::string_view name);

// The key of a value line, "NN  ": the field number in two digits and two blanks.
std::string pdt_value_key(int field);
// A value line: the key, then the text.
std::string pdt_value_line(int field, std::string_view text);

inline constexpr std::string_view kPdtTableBegin = "$T  ";
inline constexpr std::string_view kPdtTableEnd = "$L  ";
inline constexpr std::string_view kPdtEnd = "$E";

}  // namespace kova
