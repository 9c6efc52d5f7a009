#pragma once
// Report pages that an engine generates at run time (".PFM"): table forms, whose rows depend on the
// design, and short text pages. Each is named by "$0  name" in the open print description right before
// its file is created; the file's first line is its own name.
//
// Table form: name line; "R,C,0,1"; the C column widths; then per row an alignment line, a cell-text
// line and one or two border lines. Alignment codes 1 right, 2 left, 3 centred; "@" joins a cell to the
// one on its left. Border codes are four digits, left, bottom, right, top. In a cell text "$S" opens a
// subscript, "$U" a superscript, "$Z" closes either.
//
// Text form: name line, one number chosen by the writer, then the text lines.
//
// A form is completed by close() or, when left open, by its destructor; a form that a failure unwinds
// past keeps only what it had.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engines/common/form_text.h"  // the cell texts

namespace kova::engine {

// Creates a form's file, or ends the run with the engine's own message; never returns null.
using FormFileCreator = std::FILE* (*)(const char* name);

class TableForm {
  public:
    // Names the form in print_description (none when null), creates the file (through create, the
    // runtime's own creation when null) and writes its name line.
    TableForm(std::FILE* print_description, const char* name, std::vector<int> widths,
              FormFileCreator create = nullptr);
    ~TableForm() noexcept(false);  // completing the form can fail the run
    TableForm(const TableForm&) = delete;
    TableForm& operator=(const TableForm&) = delete;

    // One row; the lines are written as given. second_border empty: the row has one border line.
    void add_row(std::string_view alignment, std::string_view texts, std::string_view border,
                 std::string_view second_border = {});

    int rows() const { return static_cast<int>(rows_.size()); }

    // Writes the size line with R = the rows added, the width line and every row, and closes the file.
    // A file that cannot be written ends the run with an "error" box naming it.
    void close();

  private:
    std::FILE* file_;
    int failures_at_open_;
    std::string name_;
    std::vector<int> widths_;
    std::vector<std::string> rows_;  // each row's lines, CR LF included
};

class TextForm {
  public:
    // Names the form in print_description (none when null), creates the file and writes its name line and
    // the number line.
    TextForm(std::FILE* print_description, const char* name, int number);
    // A page laid out by an installed page template: the name line names that template, not the file.
    TextForm(std::FILE* print_description, const char* name, const char* template_name, int number);
    ~TextForm() noexcept(false);
    TextForm(const TextForm&) = delete;
    TextForm& operator=(const TextForm&) = delete;

    void line(std::string_view text);
    void close();

  private:
    std::FILE* file_;
    int failures_at_open_;
    std::string name_;
};

}  // namespace kova::engine
