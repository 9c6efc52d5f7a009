#pragma once
// The report pages that the engines generate (".PFM"): a table form, whose rows carry an alignment
// line, a cell-text line and one or two border lines, or a text form, a number line and its text
// lines. What cannot be read is noted; the rows and lines read before it are kept.

#include <filesystem>
#include <string>
#include <vector>

#include "report_viewer/report_files.h"

namespace kova::report {

enum Edge : unsigned { kEdgeLeft = 1, kEdgeBottom = 2, kEdgeRight = 4, kEdgeTop = 8 };

enum class Align { Right = 1, Left = 2, Centre = 3 };

struct TableCell {
    int span = 1;  // columns this cell covers; the cells joined to it are not listed
    Align align = Align::Left;
    std::string text;    // code-page-932 bytes, blanks kept, escapes still in it
    unsigned edges = 0;  // Edge bits; the two border lines of a row are joined
    bool operator==(const TableCell&) const = default;
};

struct TableRow {
    std::vector<TableCell> cells;  // their spans add up to the number of columns
    long text_line = 0;            // the file's line of the cell texts, from 1
};

struct GeneratedForm {
    enum class Kind { Table, Text, Unreadable };
    Kind kind = Kind::Unreadable;
    std::string name;  // line 1
    // table form
    int declared_rows = 0;
    std::vector<int> widths;  // half-width character cells per column
    std::vector<TableRow> rows;
    // text form
    int number = 0;
    std::vector<std::string> lines;
    std::vector<std::string> problems;  // UTF-8
};

GeneratedForm read_generated_form(const std::filesystem::path& file);
GeneratedForm parse_generated_form(const FileLines& file);

}  // namespace kova::report
