#include "engines/common/print_description.h"

#include <cstdarg>
#include <string>

#include "engines/common/engine_design_data.h"
#include "engines/common/output_file.h"

namespace kova::engine {

std::FILE* open_print_description(const char* name) {
    return create_output_file(name);
}

void close_print_description(std::FILE* file, const char* name) {
    close_output_file(file, name);
}

int write_pdt_header(std::FILE* file, const int run_date[3], const int run_time[3], const char* file_title) {
    put_linef(file, "%4d%4d%4d%4d%4d%4d        %s", run_date[0], run_date[1], run_date[2], run_time[0],
              run_time[1], run_time[2], file_title);
    return 0;
}

int write_pdt_header(std::FILE* file) {
    return write_pdt_header(file, run_date, run_time, file_title);
}

void write_pdt_header_right15(std::FILE* file, const int run_date[3], const int run_time[3],
                              const char* file_title) {
    put_linef(file, "%4d%4d%4d%4d%4d%4d%15s", run_date[0], run_date[1], run_date[2], run_time[0], run_time[1],
              run_time[2], file_title);
}

void pdt_template(std::FILE* file, int new_page, const char* name) {
    put_linef(file, "$%d  %s", new_page ? 1 : 0, name);
}

void pdt_template_with_drawing(std::FILE* file, int new_page, const char* name, const char* drawing) {
    put_linef(file, "$%d  %-16s%s", new_page ? 1 : 0, name, drawing);
}

void pdt_drawing(std::FILE* file, int new_page, const char* drawing) {
    put_linef(file, "$%d%18s%s", new_page ? 1 : 0, "", drawing);
}

void pdt_row_count(std::FILE* file, int count) {
    put_linef(file, "$R  %d", count);
}

void pdt_table_begin(std::FILE* file) {
    put_line(file, "$T  ");
}

void pdt_running_header(std::FILE* file, const char* name) {
    put_linef(file, "$H  %s", name ? name : "");
}

void pdt_table_end(std::FILE* file) {
    put_line(file, "$L  ");
}

void pdt_end(std::FILE* file) {
    put_line(file, "$E");
}

void pdt_value(std::FILE* file, int field, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string fmt = std::string(field < 10 ? "0" : "") + std::to_string(field) + "  " + format;
    put_linev(file, fmt.c_str(), args);
    va_end(args);
}

}  // namespace kova::engine
