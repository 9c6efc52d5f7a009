/*
 * Lays out print descriptions as pages of sheet items. Layout walks the entries of one description
 * in order, placing each item full width at the running height y_ and starting a new page when the
 * next one does not fit; problems found on the way become note items placed after what they
 * concern. FolderFiles caches, per name and including misses, the templates, generated forms and
 * drawings read from the report folder, with an installed folder as a fallback for templates and
 * for drawings that a template entry carries. A template entry becomes a filled template, a table
 * or text form, or a grid of its field values, depending on what the lookup finds. Pages are
 * numbered per description once it is fully laid out, and lay_out_report joins the descriptions of
 * a listing.
 */
#include "report_viewer/report_pages.h"

#include <algorithm>
#include <cmath>

#include "platform/cp932_clip.h"
#include "platform/printf_text.h"
#include "report_viewer/report_text.h"
#include "report_viewer/template_drawing.h"

namespace kova::report {
namespace fs = std::filesystem;
using namespace sheet;

// Misses are cached as null too, so a name that is not there is searched for only once.
std::shared_ptr<const GeneratedForm> FolderFiles::form(const std::string& name) {
    auto it = forms_.find(name);
    if (it != forms_.end()) return it->second;
    std::shared_ptr<const GeneratedForm> f;
    if (auto path = find_in_folder(folder_, name))
        f = std::make_shared<GeneratedForm>(read_generated_form(*path));
    forms_[name] = f;
    return f;
}

// Drawings of the report folder and of the installed folder are cached apart; only a fixed drawing
// falls back to the installed folder, and only when the report folder has none.
std::shared_ptr<const DrawingFigure> FolderFiles::drawing(const std::string& name, bool fixed) {
    auto read = [&](std::map<std::string, std::shared_ptr<const DrawingFigure>>& cache,
                    const fs::path& folder) {
        auto it = cache.find(name);
        if (it != cache.end()) return it->second;
        std::shared_ptr<const DrawingFigure> d;
        if (auto path = find_in_folder(folder, name))
            d = std::make_shared<DrawingFigure>(read_drawing_file(*path));
        cache[name] = d;
        return d;
    };
    std::shared_ptr<const DrawingFigure> d = read(drawings_, folder_);
    if (d || !fixed) return d;
    const auto installed = installed_folder();
    return installed ? read(installed_drawings_, *installed) : nullptr;
}

// No installed folder when none is set or when it is the report folder itself; if that comparison
// fails, the installed folder is still offered.
std::optional<fs::path> FolderFiles::installed_folder() const {
    std::error_code ec;
    if (installed_.empty() || fs::equivalent(folder_, installed_, ec)) return std::nullopt;
    return installed_;
}

// The report folder is tried first, the installed folder only when the name is not in the report
// folder; the result is cached whether anything was found or not.
TemplateLookup FolderFiles::report_template(const std::string& name) {
    auto it = templates_.find(name);
    if (it != templates_.end()) return it->second;
    TemplateLookup found;
    auto ours = [](const FileLines& file) {
        return std::make_shared<const ReportTemplate>(parse_report_template(file));
    };
    if (auto path = find_in_folder(folder_, name)) {
        const FileLines file = read_file_lines(*path);
        // A file of the report folder that is not a template is parsed as a generated form from
        // these same lines and cached for form(), and emplace leaves any entry already there; in
        // the installed folder such a file is only marked foreign.
        if (!file.opened)
            found.unreadable = true;
        else if (is_report_template(file))
            found.found = ours(file);
        else  // a generated form: form() takes it from the lines read here
            forms_.emplace(name, std::make_shared<const GeneratedForm>(parse_generated_form(file)));
    } else if (const auto folder = installed_folder()) {
        if (auto installed = find_in_folder(*folder, name)) {
            const FileLines file = read_file_lines(*installed);
            if (!file.opened)
                found.unreadable = true;
            else if (is_report_template(file))
                found.found = ours(file);
            else
                found.foreign = true;
        }
    }
    templates_[name] = found;
    return found;
}

// Measured in bytes of the widest value: a widest value of 6 bytes gives 10 half-width cells of
// kFieldHeight / 2 plus 3, no values give 4 cells plus 3, and the result is never wider than the
// sheet.
double field_column_width(const std::vector<FieldValue>& values) {
    std::size_t widest = 0;
    for (const FieldValue& v : values) widest = std::max(widest, v.text.size());
    // "NN", two cells of space, the value, and a gap before the next column
    const double width = static_cast<double>(4 + widest) * kFieldHeight / 2 + 3;
    return std::min(width, kWidth);
}

namespace {

// The stamp parts are printed as stored, each at least two digits wide; the job title follows
// after two blanks or stands alone, and with neither the text is empty.
std::string stamp_text(const PrintDescription& d) {
    std::string s;
    if (d.has_stamp) {
        s = kova::printf_text("%02d/%02d/%02d %02d:%02d:%02d", d.stamp[0], d.stamp[1], d.stamp[2], d.stamp[3],
                              d.stamp[4], d.stamp[5]);
    }
    if (!d.job_title.empty()) s += (s.empty() ? "" : "  ") + d.job_title;
    return s;
}

// The half-width cell of a form whose widest line takes `widest` cells: the usual cell, narrowed so that
// the line fits the sheet's width.
double cell_fitting(double widest) {
    // The floor at kNarrowestCell can leave a line still wider than the sheet; callers clip such
    // lines to cells_across.
    const double cell = widest > 0 ? std::min(kFormCell, kWidth / widest) : kFormCell;
    return std::max(cell, kNarrowestCell);
}

// The half-width cells that a line of cells this wide holds across the sheet.
std::size_t cells_across(double cell) {
    // The small tolerance keeps an exact fit from losing a cell to rounding, as when kWidth / cell
    // comes out just under a whole number.
    return static_cast<std::size_t>(std::floor(kWidth / cell + 1e-9));
}

std::string line_cut_note(long line_number, std::size_t cells) {
    return std::to_string(line_number) + "行目が長すぎるため、半角" + std::to_string(cells) +
           "文字分で切っています";
}

// A table form cut to the cells across: the columns beyond are left out, the one that crosses the
// width ends there with its text clipped to fit.
std::shared_ptr<const GeneratedForm> cut_table(const GeneratedForm& form, std::size_t cells) {
    // Widths are taken column by column until the cells run out: widths 10, 20 and 30 cut to 25
    // cells become 10 and 15.
    auto cut = std::make_shared<GeneratedForm>(form);
    cut->widths.clear();
    std::size_t used = 0;
    for (int w : form.widths) {
        if (used >= cells) break;
        const std::size_t take = std::min(static_cast<std::size_t>(w), cells - used);
        cut->widths.push_back(static_cast<int>(take));
        used += take;
    }
    const std::size_t columns = cut->widths.size();
    for (TableRow& row : cut->rows) {
        std::vector<TableCell> kept;
        std::size_t column = 0;
        for (TableCell& c : row.cells) {
            // Cells past the last kept column are dropped, and a span that reaches past it is
            // shortened.
            if (column >= columns) break;
            const std::size_t span = std::min(static_cast<std::size_t>(c.span), columns - column);
            // A shortened cell, or any cell that ends at the last kept column, keeps its text one
            // cell short of its room: with a room of 15 a longer text is clipped to 14.
            if (span < static_cast<std::size_t>(c.span) || column + span == columns) {
                std::size_t room = 0;
                for (std::size_t k = column; k < column + span; ++k)
                    room += static_cast<std::size_t>(cut->widths[k]);
                if (c.text.size() + 1 > room)
                    c.text = std::string(clip_cp932(c.text, room > 0 ? room - 1 : 0));
            }
            c.span = static_cast<int>(span);
            column += span;
            kept.push_back(std::move(c));
        }
        row.cells = std::move(kept);
    }
    return cut;
}

// The start of a text of a file for a note, clipped on a character boundary and marked when cut, so
// that no name or value of a damaged file makes a note of many rows.
std::string shown_start(std::string_view cp932, std::size_t bytes = 40) {
    // Clipped on a character boundary to at most 40 bytes, with "…" added only when something was
    // cut.
    std::string shown = display_text(clip_cp932(cp932, bytes));
    if (cp932.size() > bytes) shown += "…";
    return shown;
}

std::string shown_name(const std::string& cp932_name) {
    return "「" + shown_start(cp932_name) + "」";
}

// Cells of one of the viewer's own texts.
std::size_t own_cells(std::string_view utf8) {
    // Only the first run is counted; text with no runs counts 0.
    const TextRuns runs = own_text_runs(utf8);
    return runs.empty() ? 0 : static_cast<std::size_t>(runs[0].cells);
}

// The cells of a field's value: from after "NN  " to the right edge of the sheet.
constexpr std::size_t kFieldValueCells =
    static_cast<std::size_t>((kWidth - 4 * kFieldHeight / 2) / (kFieldHeight / 2) + 1e-9);

std::string value_cut_note(long line_number, std::size_t cells) {
    return std::to_string(line_number) + "行目: 値が長すぎるため、半角" + std::to_string(cells) +
           "文字分で切っています";
}

constexpr const char* kNoPlaceFor = "に場所のない値:";

class Layout {
  public:
    // The description and the files are held by reference and must outlive the Layout; header_
    // points into the description's entries.
    Layout(const PrintDescription& d, FolderFiles& files) : d_(d), files_(files) {}

    std::vector<ReportPage> run() {
        // A first page exists before any entry, so even an empty description gives one page to
        // carry its note.
        new_page();
        if (!d_.readable) note("ファイルが空か、読み込めません");
        for (const PdtEntry& e : d_.entries) entry(e);
        // Numbers are set only at the end, when the count of this description's pages is known.
        const int count = static_cast<int>(pages_.size());
        for (int i = 0; i < count; ++i) {
            pages_[static_cast<std::size_t>(i)].number = i + 1;
            pages_[static_cast<std::size_t>(i)].count = count;
        }
        return std::move(pages_);
    }

  private:
    void entry(const PdtEntry& e) {
        switch (e.kind) {
            case PdtKind::Template:
                // A new-page mark on a page that is still empty starts no extra page.
                if (e.new_page && !page_empty()) new_page();
                template_entry(e, false);
                // A drawing named with a template is looked up as fixed, so the installed folder
                // may supply it; a drawing alone is looked for in the report folder only.
                if (!e.drawing.empty()) figure(e.drawing, true);
                break;
            case PdtKind::Drawing:
                if (e.new_page && !page_empty()) new_page();
                figure(e.drawing);
                break;
            case PdtKind::RowCount:
                // A row count changes nothing in the layout.
                break;
            case PdtKind::TableBegin:
                in_table_ = true;
                break;
            case PdtKind::RunningHeader:
                // The header is placed once where it stands and remembered for new pages inside a
                // table; an empty name only clears it.
                header_ = nullptr;
                if (!e.name.empty()) {
                    template_entry(e, false);
                    header_ = &e;
                }
                break;
            case PdtKind::TableEnd:
                in_table_ = false;
                // The end of a table also drops the running header, so it is not repeated after
                // the table.
                header_ = nullptr;
                break;
            case PdtKind::Problem:
                note(e.problem);
                break;
        }
    }

    void new_page() {
        ReportPage p;
        p.file_name = d_.file_name;
        p.title = d_.title;
        p.stamp = stamp_text(d_);
        pages_.push_back(std::move(p));
        y_ = kTop;
        // Inside a table the running header is placed at the top of every new page; repeating_
        // stops the recursion when placing the header itself starts another page.
        if (in_table_ && header_ && !repeating_) {
            repeating_ = true;
            template_entry(*header_, true);
            repeating_ = false;
        }
    }

    bool page_empty() const { return pages_.back().items.empty(); }
    double room() const { return kBottom - y_; }

    // Every item spans the sheet's width; its box starts at the current height, which then moves
    // down by the item's height.
    void place(PageItem item, double height) {
        item.box = {kLeft, y_, kWidth, height};
        y_ += height;
        pages_.back().items.push_back(std::move(item));
    }

    // How many units of `unit` height fit after `fixed`; a new sheet when none does on a used one.
    int units_that_fit(double fixed, double unit) {
        // With 50 of room, 10 fixed and units of 12, three units fit; when none fits on a used
        // page a new one is started, and the result is at least 1, so an item taller than a sheet
        // is still placed.
        int fit = static_cast<int>(std::floor((room() - fixed) / unit + 1e-9));
        if (fit < 1 && !page_empty()) {
            new_page();
            fit = static_cast<int>(std::floor((room() - fixed) / unit + 1e-9));
        }
        return std::max(fit, 1);
    }

    // A note in as many rows as its width takes, each inside the sheet's width.
    void note(const std::string& text) {
        bool continued = false;
        // Room is checked for each row on its own, so a long note may go on over the next page;
        // rows after the first are marked continued.
        for (std::string& row : note_rows(text, note_row_cells())) {
            units_that_fit(0, kNoteRow);
            PageItem item;
            item.kind = ItemKind::Note;
            item.note = std::move(row);
            item.continued = continued;
            place(std::move(item), kNoteRow);
            continued = true;
        }
    }

    void problems_of(const std::string& name, const std::vector<std::string>& problems) {
        // At most kNotesPerFile problems get a note each and one more note counts the rest, so
        // kNotesPerFile + 2 problems give kNotesPerFile + 1 notes.
        for (std::size_t i = 0; i < problems.size() && i < kNotesPerFile; ++i)
            note(shown_name(name) + " " + problems[i]);
        if (problems.size() > kNotesPerFile)
            note(shown_name(name) + " ほか" + std::to_string(problems.size() - kNotesPerFile) +
                 "件の問題があります");
    }

    void template_entry(const PdtEntry& e, bool repeated) {
        // The lookup covers the report folder and then the installed folder; it must come before
        // form(), which then takes a generated form from the lines already read here.
        const TemplateLookup installed = files_.report_template(e.name);
        if (installed.found) {
            filled(e.name, *installed.found, e.values, repeated);
            return;
        }
        if (installed.unreadable) {
            fields(e, Naming::unreadable, repeated);
            return;
        }
        const std::shared_ptr<const GeneratedForm> form = files_.form(e.name);
        if (!form) {
            fields(e, installed.foreign ? Naming::foreign : Naming::missing, repeated);
            return;
        }
        // An unreadable form lists the entry's values as fields marked foreign; any other form
        // lists fields only when there are values.
        const bool unreadable = form->kind == GeneratedForm::Kind::Unreadable;
        std::vector<std::string> problems;
        if (form->kind == GeneratedForm::Kind::Table) problems = table(form);
        if (form->kind == GeneratedForm::Kind::Text) problems = text_page(form);
        if (!e.values.empty() || unreadable) fields(e, unreadable ? Naming::foreign : Naming::none, repeated);
        // The form's own problems first: among them that it was not read whole.
        problems.insert(problems.begin(), form->problems.begin(), form->problems.end());
        problems_of(e.name, problems);
    }

    // An installed template's lines with their places filled, kept on one sheet when they fit on one,
    // else split by lines. Values that have no place in it are named below it.
    void filled(const std::string& name, const ReportTemplate& t, const std::vector<FieldValue>& values,
                bool repeated) {
        PageItem item;
        item.kind = ItemKind::Filled;
        item.name = name;
        item.repeated = repeated;
        // Lines are measured in bytes, each a half-width cell; rule lines do not count toward the
        // widest.
        std::vector<TemplateLine> lines = filled_lines(t, values);
        std::size_t widest = 0;
        for (const TemplateLine& l : lines)
            if (!l.rule) widest = std::max(widest, l.text.size());
        item.cell = cell_fitting(static_cast<double>(widest));
        std::vector<std::string> problems;
        const std::size_t cells = cells_across(item.cell);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Lines still wider than the cells across are clipped and noted with their template
            // line number, taken from line_numbers at the same index.
            if (lines[i].rule || lines[i].text.size() <= cells) continue;
            lines[i].text = std::string(clip_cp932(lines[i].text, cells));
            problems.push_back(line_cut_note(t.line_numbers[i], cells));
        }
        problems.insert(problems.begin(), t.problems.begin(), t.problems.end());
        auto height = [&](const TemplateLine& l) {
            return (l.rule ? kTemplateRuleCells : kTemplateLineCells) * item.cell;
        };
        double total = 0;
        for (const TemplateLine& l : lines) total += height(l);
        // A template that would fit a whole sheet but not the rest of this one starts a new page
        // so it is not split; one taller than a sheet is split from where it stands.
        if (total > room() && !page_empty() && total <= kBottom - kTop) new_page();
        bool fresh = false;  // a sheet begun for these lines: at least one goes on it
        for (std::size_t done = 0; done < lines.size();) {
            double used = 0;
            std::size_t take = 0;
            // As many lines as the room takes, with a small tolerance for rounding.
            while (done + take < lines.size() && used + height(lines[done + take]) <= room() + 1e-9)
                used += height(lines[done + take++]);
            // When nothing fits on a used page a new one is started once; on a fresh or empty page
            // at least one line is placed anyway, so the loop always advances.
            if (take == 0 && !fresh && !page_empty()) {
                new_page();
                fresh = true;
                continue;
            }
            take = std::max<std::size_t>(take, 1);
            used = 0;
            PageItem part = item;
            // Every part after the first is marked repeated, as continuations are.
            part.repeated = repeated || done > 0;
            for (std::size_t i = done; i < done + take; ++i) {
                used += height(lines[i]);
                part.lines.push_back(std::move(lines[i]));
            }
            place(std::move(part), used);
            done += take;
            fresh = false;
            // A new page follows each part that leaves lines over.
            if (done < lines.size()) {
                new_page();
                fresh = true;
            }
        }
        // The template's problems first: that it was not read whole explains a value without a place.
        problems_of(name, problems);
        // The values without a place go in one note: up to kNotesPerFile as field number and
        // value, each value cut by shown_start, then a count of the rest.
        const std::vector<FieldValue> unplaced = values_without_place(t, values);
        if (!unplaced.empty()) {
            std::string text = shown_name(name) + kNoPlaceFor;
            for (std::size_t i = 0; i < unplaced.size() && i < kNotesPerFile; ++i) {
                text += ' ';
                text += kova::printf_text("%02d", unplaced[i].field);
                text += "＝";
                text += shown_start(unplaced[i].text);
            }
            if (unplaced.size() > kNotesPerFile)
                text += " ほか" + std::to_string(unplaced.size() - kNotesPerFile) + "件";
            note(text);
        }
    }

    // What is said beside the name of a template whose values are listed as fields.
    enum class Naming { none, missing, foreign, unreadable };

    // A template's name and its values in a grid of columns, split over sheets by rows. A name or a
    // value too long for the sheet's width is cut and noted (once, not on a repeated header).
    void fields(const PdtEntry& e, Naming naming, bool repeated) {
        PageItem item;
        item.kind = ItemKind::Template;
        item.missing = naming == Naming::missing;
        item.foreign = naming == Naming::foreign;
        item.unreadable = naming == Naming::unreadable;
        item.repeated = repeated;
        std::vector<std::string> problems;
        // Room for the name beside what is said of it, "（続き）" included, on every sheet alike.
        const auto heading_cells = static_cast<std::size_t>(kWidth / (kHeadingTextHeight / 2) + 1e-9);
        // The words said beside the name and the continuation mark are taken off on every sheet,
        // so the name is cut alike on the first part and on later ones; it never gets fewer than 0
        // cells.
        const std::size_t said = own_cells(item.missing      ? kMissingTemplate
                                           : item.unreadable ? kUnreadableTemplate
                                           : item.foreign    ? kForeignTemplate
                                                             : "") +
                                 own_cells(kContinued);
        const std::size_t name_cells = heading_cells > said ? heading_cells - said : 0;
        item.name = fitted_text(e.name, name_cells);
        // A name changed by fitting is noted with the entry's line.
        if (item.name != e.name)
            problems.push_back(std::to_string(e.line) + "行目: 名前が長すぎるため、半角" +
                               std::to_string(name_cells) + "文字分で切っています");
        std::vector<FieldValue> values = e.values;
        for (FieldValue& v : values) {
            // Values are cut by bytes to the half-width cells left after the field number.
            if (v.text.size() <= kFieldValueCells) continue;
            v.text = std::string(clip_cp932(v.text, kFieldValueCells));
            problems.push_back(value_cut_note(v.line, kFieldValueCells));
        }
        fields_grid(std::move(item), values);
        // A repeated header places its fields again but adds no notes.
        if (!repeated) problems_of(e.name, problems);
    }

    void fields_grid(PageItem item, const std::vector<FieldValue>& values) {
        const bool repeated = item.repeated;
        item.column_width = field_column_width(values);
        // At least one column; with 7 values and 3 columns, 3 rows are needed.
        item.columns = std::max(1, static_cast<int>(std::floor(kWidth / item.column_width)));
        const int columns = item.columns;
        const int rows = (static_cast<int>(values.size()) + columns - 1) / columns;
        // With no values only the heading and gap are placed, on a new page when they do not fit a
        // used one.
        if (rows == 0) {
            if (room() < kHeadingHeight + kItemGap && !page_empty()) new_page();
            place(std::move(item), kHeadingHeight + kItemGap);
            return;
        }
        for (int done = 0; done < rows;) {
            // Rows are split over pages, each part with its own heading; values run row by row, so
            // with 3 columns and 2 rows fitting, values 0 to 5 go in the first part.
            const int take = std::min(rows - done, units_that_fit(kHeadingHeight + kItemGap, kFieldRow));
            PageItem part = item;
            part.repeated = repeated || done > 0;
            const std::size_t from = static_cast<std::size_t>(done * columns);
            const std::size_t to = std::min(values.size(), static_cast<std::size_t>((done + take) * columns));
            part.values.assign(values.begin() + static_cast<long>(from),
                               values.begin() + static_cast<long>(to));
            place(std::move(part), kHeadingHeight + take * kFieldRow + kItemGap);
            done += take;
            if (done < rows) new_page();
        }
    }

    // Rows of a table form or lines of a text page, as many as fit on each sheet.
    void chunks(const std::shared_ptr<const GeneratedForm>& form, ItemKind kind, int total, double cell) {
        // Each table row or text line takes three cells of height.
        const double unit = 3 * cell;
        for (int done = 0; done < total;) {
            const int take = std::min(total - done, units_that_fit(kItemGap, unit));
            PageItem item;
            item.kind = kind;
            item.name = form->name;
            item.form = form;
            // The item names a range of the shared form by first and count instead of copying its
            // rows.
            item.first = done;
            item.count = take;
            item.cell = cell;
            place(std::move(item), take * unit + kItemGap);
            done += take;
            if (done < total) new_page();
        }
    }

    // A table form laid out; the notes of its cut, if it is cut, and of the cells whose text would
    // run out of the sheet's width.
    std::vector<std::string> table(const std::shared_ptr<const GeneratedForm>& form) {
        // The table's width is the sum of its column widths in half-width cells.
        std::size_t width = 0;
        for (int w : form->widths) width += static_cast<std::size_t>(w);
        const double cell = cell_fitting(static_cast<double>(width));
        const std::size_t cells = cells_across(cell);
        std::vector<std::string> problems;
        std::shared_ptr<const GeneratedForm> shown = form;
        if (width > cells) {
            shown = cut_table(*form, cells);
            problems.push_back("表の幅が長すぎるため、半角" + std::to_string(cells) + "文字分で切っています");
        }
        // The cut table is checked again, since a right-aligned or centred text can still reach
        // past the sheet's edges.
        if (auto kept = texts_kept_inside(*shown, cell, problems)) shown = std::move(kept);
        // The row count comes from the original form; cutting keeps every row.
        chunks(shown, ItemKind::Table, static_cast<int>(form->rows.size()), cell);
        return problems;
    }

    // The form with every cell text that would reach past the sheet's edges cut to its own cell, or
    // null when none does. A text that overruns its cell but stays on the sheet is left as written.
    static std::shared_ptr<const GeneratedForm> texts_kept_inside(const GeneratedForm& form, double cell,
                                                                  std::vector<std::string>& problems) {
        std::shared_ptr<GeneratedForm> cut;
        for (std::size_t r = 0; r < form.rows.size(); ++r) {
            std::size_t column = 0;
            double left = kLeft;
            for (std::size_t k = 0; k < form.rows[r].cells.size(); ++k) {
                const TableCell& tc = form.rows[r].cells[k];
                std::size_t room = 0;
                // A span reaching past the last width stops adding room there.
                for (int s = 0; s < tc.span && column < form.widths.size(); ++s)
                    room += static_cast<std::size_t>(form.widths[column++]);
                const double right = left + static_cast<double>(room) * cell;
                const double text_width = runs_cells(form_text_runs(tc.text)) * cell;
                // Left text starts half a cell in, right text ends half a cell before the right
                // edge, centred text sits midway: in a cell 10 wide at kLeft, a right-aligned text
                // 12 cells wide starts 2.5 cells left of kLeft and is clipped to 9.
                double x = left + cell / 2;
                if (tc.align == Align::Right) x = right - cell / 2 - text_width;
                if (tc.align == Align::Centre) x = (left + right - text_width) / 2;
                left = right;
                if (x >= kLeft - 1e-9 && x + text_width <= kRight + 1e-9) continue;
                // The form is copied only at the first text that must be cut.
                if (!cut) cut = std::make_shared<GeneratedForm>(form);
                const std::size_t fits = room > 0 ? room - 1 : 0;
                cut->rows[r].cells[k].text = std::string(clip_cp932(tc.text, fits));
                problems.push_back(std::to_string(form.rows[r].text_line) +
                                   "行目: 欄の文字が長すぎるため、半角" + std::to_string(fits) +
                                   "文字分で切っています");
            }
        }
        return cut;
    }

    // A text form laid out; the notes of its cut lines.
    std::vector<std::string> text_page(const std::shared_ptr<const GeneratedForm>& form) {
        std::size_t widest = 0;
        for (const std::string& l : form->lines) widest = std::max(widest, l.size());
        const double cell = cell_fitting(static_cast<double>(widest));
        const std::size_t cells = cells_across(cell);
        std::vector<std::string> problems;
        std::shared_ptr<const GeneratedForm> shown = form;
        if (widest > cells) {
            auto cut = std::make_shared<GeneratedForm>(*form);
            for (std::size_t i = 0; i < cut->lines.size(); ++i) {
                if (cut->lines[i].size() <= cells) continue;
                cut->lines[i] = std::string(clip_cp932(cut->lines[i], cells));
                // The text lines follow the name and the number line.
                problems.push_back(line_cut_note(static_cast<long>(i) + 3, cells));
            }
            shown = std::move(cut);
        }
        chunks(shown, ItemKind::Text, static_cast<int>(form->lines.size()), cell);
        return problems;
    }

    // fixed lets the installed folder supply the drawing; a drawing found nowhere gives only a
    // note.
    void figure(const std::string& name, bool fixed = false) {
        const std::shared_ptr<const DrawingFigure> drawing = files_.drawing(name, fixed);
        if (!drawing) {
            note("図" + shown_name(name) + "がこのフォルダにありません");
            return;
        }
        if (drawing->records.empty()) {
            note("図" + shown_name(name) + "に描く記録がありません");
        } else {
            // Room is kept below the figure for the most notes problems_of can add, one note row
            // each.
            const std::size_t shown = std::min(drawing->problems.size(), kNotesPerFile + 1);
            const double notes = static_cast<double>(shown) * kNoteRow;
            // The figure takes the rest of the sheet less that room, never less than
            // kFigureMinHeight; when less is left on a used page a new one is started first.
            if (room() - notes < kFigureMinHeight && !page_empty()) new_page();
            PageItem item;
            item.kind = ItemKind::Figure;
            item.name = name;
            item.drawing = drawing;
            place(std::move(item), std::max(room() - notes, kFigureMinHeight));
        }
        // A drawing with no records still has its problems noted.
        problems_of(name, drawing->problems);
    }

    const PrintDescription& d_;
    FolderFiles& files_;
    std::vector<ReportPage> pages_;
    // The top of the next item on the last page.
    double y_ = kTop;
    bool in_table_ = false;
    // The running header entry, inside d_.entries, or null when there is none.
    const PdtEntry* header_ = nullptr;
    bool repeating_ = false;
};

}  // namespace

std::size_t note_row_cells() {
    // The half-width cells of small text across the sheet, less the cells of the note mark "※ ".
    return static_cast<std::size_t>(kWidth / (kSmallHeight / 2) + 1e-9) - own_cells("※ ");
}

std::vector<std::string> note_rows(const std::string& note, std::size_t cells) {
    std::vector<std::string> rows;
    std::string row;
    for (std::size_t at = 0; at < note.size();) {
        // One UTF-8 character: its lead byte gives its length.
        const auto lead = static_cast<unsigned char>(note[at]);
        // A byte that cannot lead a character counts as one; n is cut to the bytes that remain.
        std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        n = std::min(n, note.size() - at);
        const std::string next = row + note.substr(at, n);
        // A character starts a new row once the row would exceed the cells; a single character
        // wider than a row still gets a row of its own.
        if (!row.empty() && own_cells(next) > cells) {
            rows.push_back(std::move(row));
            row = note.substr(at, n);
        } else {
            row = next;
        }
        at += n;
    }
    // An empty note still gives one row.
    if (!row.empty() || rows.empty()) rows.push_back(std::move(row));
    return rows;
}

std::vector<ReportPage> lay_out_description(const PrintDescription& description, FolderFiles& files) {
    // files is shared, so what is read for one description is reused by the next.
    return Layout(description, files).run();
}

std::vector<ReportPage> lay_out_report(FolderFiles& files, const std::vector<ReportListing>& listing) {
    std::vector<ReportPage> all;
    for (const ReportListing& l : listing) {
        // Each description is read from the folder afresh and numbered on its own; its pages are
        // appended in listing order.
        std::vector<ReportPage> pages =
            lay_out_description(read_print_description(files.folder() / l.file_name), files);
        all.insert(all.end(), std::make_move_iterator(pages.begin()), std::make_move_iterator(pages.end()));
    }
    return all;
}

}  // namespace kova::report
