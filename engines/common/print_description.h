#pragma once
// Print descriptions (".PDT"): the report files the outside viewer lays out. Line 1 is the title,
// line 2 the run stamp with the job title, then directive and value lines, each a two-character key,
// two blanks and its argument from column 5.

#include <cstdio>

namespace kova::engine {

// Creates the description (an existing one is replaced); a file that cannot be created is fatal.
std::FILE* open_print_description(const char* name);
// Closes it; a failed write is fatal.
void close_print_description(std::FILE* file, const char* name);

// "%4d%4d%4d%4d%4d%4d        %s": date, time, eight blanks, the title unchanged.
void write_pdt_header(std::FILE* file, const int run_date[3], const int run_time[3], const char* file_title);
// The same from the engine design data: run_date, run_time and file_title.
void write_pdt_header(std::FILE* file);
// "%4d%4d%4d%4d%4d%4d%15s": the title right-aligned in 15 columns; a longer one runs on.
void write_pdt_header_right15(std::FILE* file, const int run_date[3], const int run_time[3],
                              const char* file_title);

// "$1  name" (new page) or "$0  name" (current page).
void pdt_template(std::FILE* file, int new_page, const char* name);
// Template and drawing: the template blank-padded to 16 columns, the drawing from column 21.
void pdt_template_with_drawing(std::FILE* file, int new_page, const char* name, const char* drawing);
// A drawing alone: the key, 18 blanks, the drawing from column 21.
void pdt_drawing(std::FILE* file, int new_page, const char* drawing);
// "$R  count": rows of the table block that follows.
void pdt_row_count(std::FILE* file, int count);
void pdt_table_begin(std::FILE* file);                       // "$T  "
void pdt_running_header(std::FILE* file, const char* name);  // "$H  name"; null or "" ends it
void pdt_table_end(std::FILE* file);                         // "$L  "
void pdt_end(std::FILE* file);                               // "$E"
// Value of field nn: "NN  " then the formatted text.
void pdt_value(std::FILE* file, int field, const char* format, ...) __attribute__((format(printf, 3, 4)));

}  // namespace kova::engine
