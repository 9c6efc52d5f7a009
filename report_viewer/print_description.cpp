#include "report_viewer/print_description.h"

#include <cctype>
#include <iterator>
#include <vector>

#include "report_viewer/line_fields.h"
#include "report_viewer/report_text.h"

namespace kova::report {
namespace {

bool ends_with_pzk(std::string_view name) {
    // At least one character must come before the extension, in any case: "A.pzk" counts, ".PZK"
    // alone does not.
    return name.size() > 4 && upper_ascii(name.substr(name.size() - 4)) == ".PZK";
}

// Line 2: six numbers of four columns each, then the job title.
void read_header(PrintDescription& d, const std::string& line) {
    d.header = line;
    // A line shorter than 24 bytes keeps its text but leaves has_stamp false.
    if (line.size() < 24) return;
    std::array<int, 6> v{};
    for (int i = 0; i < 6; ++i)
        if (!parse_int(std::string_view(line).substr(static_cast<std::size_t>(4 * i), 4), v[i])) return;
    d.has_stamp = true;
    d.stamp = v;
    const std::size_t at = line.find_first_not_of(' ', 24);
    // The job title starts at the first non-blank byte from column 25, or is empty.
    d.job_title = at == std::string::npos ? std::string() : line.substr(at);
}

class Reader {
  public:
    explicit Reader(PrintDescription& d) : d_(d) {}

    void line(const std::string& text, long number) {
        if (text.empty()) return;
        if (text[0] == '$') {
            directive(text, number);
        } else if (text.size() >= 2 && std::isdigit(static_cast<unsigned char>(text[0])) &&
                   std::isdigit(static_cast<unsigned char>(text[1])) &&
                   (text.size() == 2 || text[2] == ' ') && (text.size() <= 3 || text[3] == ' ')) {
            // Reached for two leading digits followed by the end of the line or blanks in the
            // third and fourth bytes: "07", "07 " and "07  abc" count, "071" and "07 x" do not.
            value(text, number);
        } else {
            problem(number, "読み取れない行" + quoted_line(text));
        }
    }

  private:
    void directive(const std::string& text, long number) {
        // The key is the second byte and the argument starts at the fifth; bytes three and four
        // must be blank or absent, so "$R  12" gives R with "12", while "$R12" is unreadable.
        const char key = text.size() > 1 ? text[1] : '\0';
        const std::string_view arg = text.size() > 4 ? std::string_view(text).substr(4) : std::string_view();
        const bool well_formed = text.size() <= 2 || is_blank(std::string_view(text).substr(2, 2));
        if (!well_formed) {
            problem(number, "読み取れない行" + quoted_line(text));
            return;
        }
        PdtEntry e;
        e.line = number;
        switch (key) {
            case '0':
            case '1':
                place(text, arg, key == '1', number);
                return;
            case 'R':
                e.kind = PdtKind::RowCount;
                if (!parse_int(arg, e.count)) {
                    problem(number, "行数が読み取れません" + quoted_line(text));
                    return;
                }
                break;
            case 'T':
                e.kind = PdtKind::TableBegin;
                break;
            case 'H': {
                e.kind = PdtKind::RunningHeader;
                const auto w = words(arg);
                if (!w.empty()) e.name = w[0];
                break;
            }
            case 'L':
                e.kind = PdtKind::TableEnd;
                break;
            case 'E':
                d_.ended = true;
                return;
            default:
                problem(number, "読み取れない行" + quoted_line(text));
                return;
        }
        d_.entries.push_back(e);
        // Only a running header with a name becomes current; any other entry made here clears it,
        // so a value after "$T" is noted as having no template.
        current_ = e.kind == PdtKind::RunningHeader && !e.name.empty() ? d_.entries.size() - 1 : kNone;
    }

    // "$1"/"$0": a template from column 5, a drawing from column 21, or a drawing alone.
    void place(const std::string& text, std::string_view arg, bool new_page, long number) {
        PdtEntry e;
        e.line = number;
        e.new_page = new_page;
        const auto w = words(arg);
        // The template part is the first 16 bytes of the argument, columns 5 to 20; when it is
        // blank, the first name stands in the drawing column.
        const bool template_part_blank = is_blank(arg.substr(0, std::min<std::size_t>(arg.size(), 16)));
        if (w.empty()) {
            problem(number, "名前のない配置行" + quoted_line(text));
            return;
        }
        // A single name ending in ".PZK" is taken as a drawing even in the template column.
        if (template_part_blank || (w.size() == 1 && ends_with_pzk(w[0]))) {
            e.kind = PdtKind::Drawing;
            e.drawing = w[0];
        } else {
            e.kind = PdtKind::Template;
            e.name = w[0];
            if (w.size() > 1) e.drawing = w[1];
        }
        d_.entries.push_back(e);
        // A drawing entry clears the current template, so values after it are noted as having no
        // template.
        current_ = e.kind == PdtKind::Template ? d_.entries.size() - 1 : kNone;
        // Names past the second are dropped with a note, but the entry is still kept.
        if (w.size() > 2) problem(number, "余分な名前は無視しました" + quoted_line(text));
    }

    void value(const std::string& text, long number) {
        if (current_ == kNone) {
            problem(number, "テンプレートのない値の行" + quoted_line(text));
            return;
        }
        FieldValue v;
        // The field number comes from the two digits, "07" giving 7; the text is everything from
        // the fifth byte, blanks kept.
        v.field = (text[0] - '0') * 10 + (text[1] - '0');
        v.text = text.size() > 4 ? text.substr(4) : std::string();
        v.line = number;
        // A damaged value is still attached to its template, with the note after it.
        const bool damaged = !shown_as_written(v.text);
        d_.entries[current_].values.push_back(std::move(v));
        if (damaged) problem(number, "値に文字でないバイトがあり、「?」で示しています" + quoted_line(text));
    }

    void problem(long number, std::string what) {
        PdtEntry e;
        e.kind = PdtKind::Problem;
        e.line = number;
        e.problem = std::to_string(number) + "行目: " + std::move(what);
        d_.entries.push_back(std::move(e));
        // A template's values may still follow a damaged line, so the current template stays.
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    PrintDescription& d_;
    std::size_t current_ = kNone;
};

// Like every other file, a description notes its first problems where they occur and counts the rest
// in one note at its end.
void note_first_problems_only(std::vector<PdtEntry>& entries) {
    std::size_t problems = 0;
    std::vector<PdtEntry> kept;
    kept.reserve(entries.size());
    for (PdtEntry& e : entries) {
        // A problem entry is dropped once more than kProblemsNoted have been counted; with
        // kProblemsNoted + 3 problems, the first kProblemsNoted stay and the closing note counts
        // 3.
        if (e.kind == PdtKind::Problem && ++problems > kProblemsNoted) continue;
        kept.push_back(std::move(e));
    }
    if (problems > kProblemsNoted) {
        PdtEntry rest;
        rest.problem = "ほか" + std::to_string(problems - kProblemsNoted) + "件の問題があります";
        kept.push_back(std::move(rest));
    }
    entries = std::move(kept);
}

}  // namespace

PrintDescription parse_print_description(const std::string& file_name, const FileLines& file) {
    PrintDescription d;
    d.file_name = file_name;
    // An unopened or empty file gives a description that is not readable and has no entries.
    if (!file.opened || file.lines.empty()) return d;
    d.readable = true;
    d.title = file.lines[0];
    auto whole_file_problem = [&](std::string what) {
        PdtEntry e;
        e.problem = std::move(what);
        d.entries.push_back(std::move(e));
    };
    if (file.lines.size() < 2) {
        for (std::string& note : whole_file_notes(file, "表示しています", false))
            whole_file_problem(std::move(note));
        whole_file_problem("2行目（日付・時刻・表題）がありません");
        return d;
    }
    read_header(d, file.lines[1]);
    if (!d.has_stamp)
        whole_file_problem("2行目（日付・時刻・表題）が読み取れません" + quoted_line(file.lines[1]));
    Reader reader(d);
    for (std::size_t i = 2; i < file.lines.size() && !d.ended; ++i)
        reader.line(file.lines[i], static_cast<long>(i + 1));
    // That the file was not read whole, or may have been cut off, is noted first, before the entries,
    // so that the counted rest of its problems never hides it.
    std::vector<PdtEntry> notes;
    for (std::string& note : whole_file_notes(file, "表示しています", false)) {
        PdtEntry e;
        e.problem = std::move(note);
        notes.push_back(std::move(e));
    }
    // The unended note is made only when no "$E" was read, and it names the file's last line.
    if (file.unended && !d.ended) {
        PdtEntry e;
        e.line = static_cast<long>(file.lines.size());
        e.problem = std::to_string(e.line) + "行目: " + kUnendedNote;
        notes.push_back(std::move(e));
    }
    // The notes go in front before the trimming, so they come first among the problems that are
    // kept.
    d.entries.insert(d.entries.begin(), std::make_move_iterator(notes.begin()),
                     std::make_move_iterator(notes.end()));
    note_first_problems_only(d.entries);
    return d;
}

PrintDescription read_print_description(const std::filesystem::path& file) {
    // Only the file name, not the folder, goes into the description.
    return parse_print_description(file.filename().string(), read_file_lines(file));
}

}  // namespace kova::report
