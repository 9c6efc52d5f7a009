/*
 * Writes the form files of a printed report. TableForm keeps its rows in memory and writes them at
 * close, after a head line with the row count and column count and a line of column widths.
 * TextForm writes a number line and then each line as it comes. Both register their template in
 * the print description when one is given. Their destructors close the file, unless an exception
 * thrown since construction is unwinding.
 */
#include "engines/common/generated_forms.h"

#include <cstdarg>
#include <exception>
#include <utility>

#include "engines/common/finite_format.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"

namespace kova::engine {

std::string form_text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    require_finite_arguments(format, args);
    std::string out = printed_text(format, args);
    va_end(args);
    return out;
}

namespace {

// Adds the template when there is a print description, opens the file through create or else
// create_output_file, and writes the name line before anything else.
std::FILE* open_form(std::FILE* print_description, const char* name, const char* name_line,
                     FormFileCreator create = nullptr) {
    if (print_description) pdt_template(print_description, 0, name);
    std::FILE* f = create ? create(name) : create_output_file(name);
    put_line(f, name_line);
    return f;
}

// The CR LF ends travel with the text, because close writes each row's bytes unchanged.
void append_line(std::string& lines, std::string_view text) {
    lines.append(text);
    lines.append("\r\n");
}

}  // namespace

// failures_at_open_ counts the exceptions already in flight, so the destructor can recognise a new
// one.
TableForm::TableForm(std::FILE* print_description, const char* name, std::vector<int> widths,
                     FormFileCreator create)
    : file_(open_form(print_description, name, name, create)),
      failures_at_open_(std::uncaught_exceptions()),
      name_(name),
      widths_(std::move(widths)) {}

TableForm::~TableForm() noexcept(false) {
    if (!file_) return;
    // Left by a new exception: the file is only fclosed, without its head, widths or rows.
    if (std::uncaught_exceptions() > failures_at_open_) {
        std::fclose(file_);
        return;
    }
    close();
}

// A row is three CRLF-ended lines, or four when second_border is not empty. Rows wait for close
// because the head line needs their count.
void TableForm::add_row(std::string_view alignment, std::string_view texts, std::string_view border,
                        std::string_view second_border) {
    std::string lines;
    append_line(lines, alignment);
    append_line(lines, texts);
    append_line(lines, border);
    if (!second_border.empty()) append_line(lines, second_border);
    rows_.push_back(std::move(lines));
}

void TableForm::close() {
    if (!file_) return;
    // Example: 3 rows over widths {10, 20} give "3,2,0,1" and then "10,20".
    put_linef(file_, "%d,%d,0,1", rows(), static_cast<int>(widths_.size()));
    std::string width_line;
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        if (i) width_line += ',';
        width_line += std::to_string(widths_[i]);
    }
    put_line(file_, width_line);
    for (const std::string& row : rows_) write_output_bytes(file_, name_.c_str(), row.data(), row.size());
    // file_ is cleared first, so a later close or the destructor does nothing.
    std::FILE* f = file_;
    file_ = nullptr;
    close_output_file(f, name_.c_str());
}

TextForm::TextForm(std::FILE* print_description, const char* name, int number)
    : TextForm(print_description, name, name, number) {}

TextForm::TextForm(std::FILE* print_description, const char* name, const char* template_name, int number)
    : file_(open_form(print_description, name, template_name)),
      failures_at_open_(std::uncaught_exceptions()),
      name_(name) {
    // The number line follows the name line that open_form wrote.
    put_linef(file_, "%d", number);
}

TextForm::~TextForm() noexcept(false) {
    if (!file_) return;
    if (std::uncaught_exceptions() > failures_at_open_) {
        std::fclose(file_);
        return;
    }
    close();
}

void TextForm::line(std::string_view text) {
    put_line(file_, text);
}

void TextForm::close() {
    if (!file_) return;
    std::FILE* f = file_;
    file_ = nullptr;
    close_output_file(f, name_.c_str());
}

}  // namespace kova::engine
