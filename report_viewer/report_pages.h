#pragma once
// The pages of a report: each print description laid out on upright A4 sheets in millimetres. "$1"
// begins a new sheet; a template that is not in the folder (an installed one) is named with its value
// lines as field numbers and values; a generated table or text form is set out as it is written; a
// drawing gets the rest of its sheet. What does not fit goes on to the next sheet, a table block
// repeating its running header there. Problems of the files are notes in the place where they occur.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "report_viewer/drawing_file.h"
#include "report_viewer/drawing_renderer.h"
#include "report_viewer/generated_form.h"
#include "report_viewer/print_description.h"
#include "report_viewer/report_folder.h"

namespace kova::report {

// The sheet's writing area and the sizes the layout uses, in millimetres.
namespace sheet {
inline constexpr double kLeft = 15, kRight = 195, kTop = 24, kBottom = 283;
inline constexpr double kWidth = kRight - kLeft;
inline constexpr double kTitleBase = 15, kRuleY = 18.5, kFooterBase = 291;
inline constexpr double kTitleHeight = 4.5, kSmallHeight = 3.0;
inline constexpr double kHeadingHeight = 5.5, kFieldHeight = 3.0, kFieldRow = 4.5, kItemGap = 1.5;
inline constexpr double kFormCell = 1.8;  // half-width cell of tables and text pages
inline constexpr double kNoteRow = 4.5;
inline constexpr double kFigureMinHeight = 90, kFigureInset = 2;
inline constexpr std::size_t kNotesPerFile = 8;
}  // namespace sheet

enum class ItemKind { Template, Table, Text, Figure, Note };

struct PageItem {
    ItemKind kind = ItemKind::Note;
    Box box;
    std::string name;                // Template, Figure: the file named, code-page-932 bytes
    bool missing = false;            // Template: not in the folder
    bool repeated = false;           // Template: a running header repeated on a continued sheet
    std::vector<FieldValue> values;  // Template: the values on this sheet
    int columns = 1;                 // Template: fields per row
    double column_width = 0;
    std::shared_ptr<const GeneratedForm> form;   // Table, Text
    int first = 0, count = 0;                    // Table rows, Text lines on this sheet
    double cell = sheet::kFormCell;              // Table, Text: half-width cell
    std::shared_ptr<const DrawingFile> drawing;  // Figure
    std::string note;                            // Note, UTF-8
};

struct ReportPage {
    std::string file_name;  // the print description
    std::string title;      // its line 1, code-page-932 bytes
    std::string stamp;      // run stamp and job title, code-page-932 bytes
    int number = 1, count = 1;
    std::vector<PageItem> items;
};

// The generated forms and drawings of one folder, each read once.
class FolderFiles {
  public:
    explicit FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
    const std::filesystem::path& folder() const { return folder_; }
    // Nothing when the name is not a file of the folder.
    std::shared_ptr<const GeneratedForm> form(const std::string& name);
    std::shared_ptr<const DrawingFile> drawing(const std::string& name);

  private:
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<const GeneratedForm>> forms_;
    std::map<std::string, std::shared_ptr<const DrawingFile>> drawings_;
};

std::vector<ReportPage> lay_out_description(const PrintDescription& description, FolderFiles& files);

// Every description of the folder in binding order, each beginning on a new sheet.
std::vector<ReportPage> lay_out_report(FolderFiles& files, const std::vector<ReportListing>& listing);

// The field grid of a template: columns wide enough for the widest "NN  value".
double field_column_width(const std::vector<FieldValue>& values);

}  // namespace kova::report
