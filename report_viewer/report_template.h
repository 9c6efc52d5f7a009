#pragma once
// The installed report templates, a plain text format of our own: line 1 "*KOVA-TEMPLATE" (a table or
// text form that a run generated has its own name there), then the page text of the block, in which
// "{NN}" is the place of field NN, a line "@rule" is a rule across the writing width and a line that
// begins with '#' is a note for whoever edits the file. One code-page-932 byte is one half-width cell.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "report_viewer/print_description.h"
#include "report_viewer/report_files.h"

namespace kova::report {

inline constexpr std::string_view kTemplateMark = "*KOVA-TEMPLATE";
inline constexpr std::string_view kRuleLine = "@rule";

struct TemplateLine {
    bool rule = false;
    std::string text;  // code-page-932 bytes: with its places in a template, filled on a page
    bool operator==(const TemplateLine&) const = default;
};

struct ReportTemplate {
    std::vector<TemplateLine> lines;    // comments left out
    std::vector<long> line_numbers;     // the file's line of each of lines, from 1
    std::vector<std::string> problems;  // UTF-8
};

// Whether the file is one of our templates: its first line is the mark.
bool is_report_template(const FileLines& file);
ReportTemplate parse_report_template(const FileLines& file);

// The field numbers that have a place in the template.
std::set<int> template_places(const ReportTemplate& t);

// The line with every place replaced by the value text of its field as written; a field that the
// values do not give leaves its place empty, and of a field given twice the last value counts.
std::string fill_places(std::string_view line, const std::vector<FieldValue>& values);

// The template's lines with their places filled.
std::vector<TemplateLine> filled_lines(const ReportTemplate& t, const std::vector<FieldValue>& values);

// The values whose field has no place in the template, in the order given.
std::vector<FieldValue> values_without_place(const ReportTemplate& t, const std::vector<FieldValue>& values);

}  // namespace kova::report
