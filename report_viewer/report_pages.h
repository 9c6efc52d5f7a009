#pragma once
// The pages of a report: each print description laid out on upright A4 sheets in millimetres. "$1"
// begins a new sheet; an installed template is set out line by line with its places filled; a
// template that is not there, a file of its name that cannot be read, or one that is neither a template
// nor a generated form, is named with its value lines as field numbers and values; a generated table or text
// form is set out as it is written; a drawing gets the rest of its sheet. What does not fit goes on to the
// next sheet, a table block repeating its running header there. Problems of the files are notes in the place
// where they occur.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/program_options.h"
#include "report_viewer/drawing_file.h"
#include "report_viewer/drawing_renderer.h"
#include "report_viewer/generated_form.h"
#include "report_viewer/print_description.h"
#include "report_viewer/report_folder.h"
#include "report_viewer/report_template.h"

namespace kova::report {

// The sheet's writing area and the sizes the layout uses, in millimetres.
namespace sheet {
inline constexpr double kLeft = 15, kRight = 195, kTop = 24, kBottom = 283;
inline constexpr double kWidth = kRight - kLeft;
inline constexpr double kTitleBase = 15, kRuleY = 18.5, kFooterBase = 291;
inline constexpr double kTitleHeight = 4.5, kSmallHeight = 3.0;
inline constexpr double kHeadingHeight = 5.5, kFieldHeight = 3.0, kFieldRow = 4.5, kItemGap = 1.5;
inline constexpr double kFormCell = 1.8;  // half-width cell of tables and text pages
// A template's block, a table or a text page is narrowed to fit a long line, but its cell never below
// half its width: beyond that the line (or the table) is cut at the width and the page notes it.
inline constexpr double kNarrowestCell = kFormCell / 2;
inline constexpr double kNoteRow = 4.5;
inline constexpr double kFigureMinHeight = 90, kFigureInset = 2;
inline constexpr std::size_t kNotesPerFile = kProblemsNoted;
inline constexpr double kHeadingTextHeight = 3.5;  // a template's name over its fields
}  // namespace sheet

// The note beside the name of a template that is not in the folder.
inline constexpr const char* kMissingTemplate = "（テンプレートがこのフォルダにありません）";
inline constexpr const char* kContinued = "（続き）";
// The note beside the name of a template whose file is there but cannot be read.
inline constexpr const char* kUnreadableTemplate = "（ファイルが読み込めません）";
// The note beside the name of a file that is neither one of our templates nor a generated form.
inline constexpr const char* kForeignTemplate =
    "（このシステムのテンプレートでも生成された帳票でもありません）";

// The half-width cells of a note's row after its mark "※ ": a longer note goes on in the rows below.
std::size_t note_row_cells();
// A note (UTF-8) cut into rows of at most `cells` half-width cells, each measured as it is drawn.
std::vector<std::string> note_rows(const std::string& note, std::size_t cells);

// Template: the values of a template as a field list; Filled: the lines of an installed template.
enum class ItemKind { Template, Filled, Table, Text, Figure, Note };

struct PageItem {
    ItemKind kind = ItemKind::Note;
    Box box;
    std::string name;                // Template, Filled, Figure: the file named, code-page-932 bytes
    bool missing = false;            // Template: not in the folder
    bool foreign = false;            // Template: a file of that name that is no template or form
    bool unreadable = false;         // Template: a file of that name that cannot be read
    bool repeated = false;           // Template, Filled: a running header repeated on a continued sheet
    std::vector<FieldValue> values;  // Template: the values on this sheet
    int columns = 1;                 // Template: fields per row
    double column_width = 0;
    std::shared_ptr<const GeneratedForm> form;   // Table, Text
    int first = 0, count = 0;                    // Table rows, Text lines on this sheet
    double cell = sheet::kFormCell;              // Table, Text, Filled: half-width cell
    std::vector<TemplateLine> lines;             // Filled: the lines on this sheet, places filled
    std::shared_ptr<const DrawingFigure> drawing;  // Figure
    std::string note;                            // Note, UTF-8
    bool continued = false;                      // Note: a row going on from the one above
};

struct ReportPage {
    std::string file_name;  // the print description
    std::string title;      // its line 1, code-page-932 bytes
    std::string stamp;      // run stamp and job title, code-page-932 bytes
    int number = 1, count = 1;
    std::vector<PageItem> items;
};

// What a template name stands for: an installed template, looked up in the report's folder first and
// then in the folder where the templates are installed; or a file there that is none.
struct TemplateLookup {
    std::shared_ptr<const ReportTemplate> found;  // ours
    bool foreign = false;                         // installed folder: a file of that name that is not ours
    bool unreadable = false;                      // either folder: a file of that name that cannot be read
};

// The generated forms, templates and drawings of one folder, each read once.
class FolderFiles {
  public:
    explicit FolderFiles(std::filesystem::path folder,
                         std::filesystem::path installed = known_program_folder())
        : folder_(std::move(folder)), installed_(std::move(installed)) {}
    const std::filesystem::path& folder() const { return folder_; }
    // Nothing when the name is not a file of the folder.
    std::shared_ptr<const GeneratedForm> form(const std::string& name);
    // A fixed figure, named beside its template, may also be one installed with the templates.
    std::shared_ptr<const DrawingFigure> drawing(const std::string& name, bool fixed = false);
    // A file of the report's folder is a template only when it is ours; any other is left to form().
    TemplateLookup report_template(const std::string& name);

  private:
    std::filesystem::path folder_;
    std::filesystem::path installed_;
    std::map<std::string, std::shared_ptr<const GeneratedForm>> forms_;
    std::map<std::string, std::shared_ptr<const DrawingFigure>> drawings_;
    std::map<std::string, std::shared_ptr<const DrawingFigure>> installed_drawings_;
    std::map<std::string, TemplateLookup> templates_;
    // The installed folder when it is not the report's own.
    std::optional<std::filesystem::path> installed_folder() const;
};

std::vector<ReportPage> lay_out_description(const PrintDescription& description, FolderFiles& files);

// Every description of the folder in binding order, each beginning on a new sheet.
std::vector<ReportPage> lay_out_report(FolderFiles& files, const std::vector<ReportListing>& listing);

// The field grid of a template: columns wide enough for the widest "NN  value".
double field_column_width(const std::vector<FieldValue>& values);

}  // namespace kova::report
