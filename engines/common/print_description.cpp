/*
 * Writes each line of a print description through put_line, with the text built by the matching
 * pdt_* line builder. Opening and closing go straight to the shared output-file routines, and
 * pdt_value formats its value itself.
 */
#include "engines/common/print_description.h"

#include <cstdarg>
#include <string>

#include "engines/common/engine_design_data.h"
#include "engines/common/output_file.h"
#include "report_records/print_description_lines.h"

namespace kova::engine {

std::FILE* open_print_description(const char* name) {
    return create_output_file(name);
}

void close_print_description(std::FILE* file, const char* name) {
    close_output_file(file, name);
}

void write_pdt_header(std::FILE* file, const int run_date[3], const int run_time[3], const char* file_title) {
    put_line(file, pdt_header_line(run_date, run_time, file_title));
}

void write_pdt_header(std::FILE* file) {
    // Takes the stamp and title from the engine-wide design data, so the header shows whatever
    // that data holds at the time of the call.
    return write_pdt_header(file, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
}

void write_pdt_header_right15(std::FILE* file, const int run_date[3], const int run_time[3],
                              const char* file_title) {
    put_line(file, pdt_header_right15_line(run_date, run_time, file_title));
}

void pdt_template(std::FILE* file, int new_page, const char* name) {
    put_line(file, pdt_template_line(new_page, name));
}

void pdt_template_with_drawing(std::FILE* file, int new_page, const char* name, const char* drawing) {
    put_line(file, pdt_template_with_drawing_line(new_page, name, drawing));
}

void pdt_drawing(std::FILE* file, int new_page, const char* drawing) {
    put_line(file, pdt_drawing_line(new_page, drawing));
}

void pdt_row_count(std::FILE* file, int count) {
    put_line(file, pdt_row_count_line(count));
}

void pdt_table_begin(std::FILE* file) {
    put_line(file, kPdtTableBegin);
}

void pdt_running_header(std::FILE* file, const char* name) {
    // A null name is passed on as an empty string, so a null name and an empty one both end the
    // running header.
    put_line(file, pdt_running_header_line(name ? name : ""));
}

void pdt_table_end(std::FILE* file) {
    put_line(file, kPdtTableEnd);
}

void pdt_end(std::FILE* file) {
    put_line(file, kPdtEnd);
}

void pdt_value(std::FILE* file, int field, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The field key is put in front of the caller's format, so the arguments are formatted against
    // the joined format in one call. Whatever text the key holds is therefore read as format text.
    std::string fmt = pdt_value_key(field) + format;
    put_printed_linev(file, fmt.c_str(), args);
    va_end(args);
}

}  // namespace kova::engine
