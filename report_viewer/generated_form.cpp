#include "report_viewer/generated_form.h"

#include "report_viewer/line_fields.h"

namespace kova::report {
namespace {

constexpr int kMaxRows = 5000;
constexpr int kMaxColumns = 100;
constexpr int kMaxWidth = 400;
constexpr int kDefaultWidth = 10;

std::string at_line(std::size_t index) {
    return std::to_string(index + 1) + "行目: ";
}

// The items of a row line, the empty one after a trailing comma dropped.
std::vector<std::string> row_items(const std::string& line, std::size_t columns) {
    std::vector<std::string> items = comma_items(line);
    // A row line may end with a comma. With 3 columns, "a,b,c," splits into four items and the
    // empty last one is dropped; "a,b,c,d" keeps all four and fails the later count checks.
    if (items.size() == columns + 1 && items.back().empty()) items.pop_back();
    return items;
}

bool is_border_code(const std::string& item) {
    // "@" passes as a border code but gives no edges, because edges_of needs exactly four
    // characters.
    if (item == "@") return true;
    if (item.size() != 4) return false;
    for (char c : item)
        if (c != '0' && c != '1') return false;
    return true;
}

bool is_border_line(const std::string& line, std::size_t columns) {
    const std::vector<std::string> items = row_items(line, columns);
    if (items.size() != columns) return false;
    for (const std::string& i : items)
        if (!is_border_code(i)) return false;
    return true;
}

unsigned edges_of(const std::string& code) {
    if (code.size() != 4) return 0;
    // Each digit set to '1' turns on one edge: "1010" gives left and right.
    return (code[0] == '1' ? kEdgeLeft : 0u) | (code[1] == '1' ? kEdgeBottom : 0u) |
           (code[2] == '1' ? kEdgeRight : 0u) | (code[3] == '1' ? kEdgeTop : 0u);
}

class TableReader {
  public:
    TableReader(GeneratedForm& f, const FileLines& file) : f_(f), lines_(file.lines) {}

    void read(int rows, int columns) {
        f_.kind = GeneratedForm::Kind::Table;
        f_.declared_rows = rows;
        columns_ = static_cast<std::size_t>(columns);
        read_widths();
        std::size_t at = 3;
        while (static_cast<int>(f_.rows.size()) < rows) {
            // A row needs the lines at, at+1 and at+2. When they run out, the table stops short
            // and the note says how many of the declared rows were shown.
            if (at + 2 >= lines_.size()) {
                f_.problems.push_back("表の途中でファイルが終わっています（" + std::to_string(rows) +
                                      "行のうち" + std::to_string(f_.rows.size()) + "行を表示）");
                return;
            }
            at = read_row(at);
        }
        // Extra lines after the last row get a single note, naming the first of them.
        if (at < lines_.size()) f_.problems.push_back(at_line(at) + "表の後の行は無視しました");
    }

  private:
    void read_widths() {
        const std::vector<std::string> items =
            lines_.size() > 2 ? row_items(lines_[2], columns_) : std::vector<std::string>();
        // A bad or missing width still pushes a default, so widths always ends with one entry per
        // column.
        bool ok = items.size() == columns_;
        for (std::size_t c = 0; c < columns_; ++c) {
            int w = 0;
            if (c < items.size() && parse_int(items[c], w) && w > 0 && w <= kMaxWidth) {
                f_.widths.push_back(w);
            } else {
                f_.widths.push_back(kDefaultWidth);
                ok = false;
            }
        }
        if (!ok) f_.problems.push_back(at_line(2) + "列の幅が読み取れません");
    }

    // One row: alignment, texts, a border line and perhaps a second one. Returns the next line.
    std::size_t read_row(std::size_t at) {
        const std::vector<std::string> align = row_items(lines_[at], columns_);
        const std::vector<std::string> texts = row_items(lines_[at + 1], columns_);
        std::vector<std::string> border = row_items(lines_[at + 2], columns_);
        if (!valid_alignment(align)) f_.problems.push_back(at_line(at) + "配置の行が読み取れません");
        if (texts.size() != columns_) f_.problems.push_back(at_line(at + 1) + "欄の数が合いません");
        // A rejected border line is cleared, so that row's cells get no edges from it.
        if (!is_border_line(lines_[at + 2], columns_)) {
            f_.problems.push_back(at_line(at + 2) + "罫線の行が読み取れません");
            border.clear();
        }
        std::size_t next = at + 3;
        std::vector<std::string> second;
        // The next line is taken as a second border line only if it parses as one; otherwise it is
        // left to start the next row.
        if (next < lines_.size() && is_border_line(lines_[next], columns_))
            second = row_items(lines_[next++], columns_);

        TableRow row;
        // at is the alignment line's index, so the text line is at+1, which is at+2 when counted
        // from 1.
        row.text_line = static_cast<long>(at) + 2;
        for (std::size_t c = 0; c < columns_; ++c) {
            // An "@" in any column after the first widens the cell on its left, and that column's
            // text and borders are dropped. An "@" in column 0 starts an ordinary cell.
            const bool joined = c > 0 && c < align.size() && align[c] == "@";
            if (joined && !row.cells.empty()) {
                ++row.cells.back().span;
                continue;
            }
            TableCell cell;
            // Only "1" and "3" set the alignment from their digit; "2" and anything unreadable
            // keep TableCell's default.
            if (c < align.size() && (align[c] == "1" || align[c] == "3"))
                cell.align = static_cast<Align>(align[c][0] - '0');
            if (c < texts.size()) cell.text = texts[c];
            if (c < border.size()) cell.edges |= edges_of(border[c]);
            // The edges from both border lines are combined with OR.
            if (c < second.size()) cell.edges |= edges_of(second[c]);
            row.cells.push_back(std::move(cell));
        }
        f_.rows.push_back(std::move(row));
        return next;
    }

    bool valid_alignment(const std::vector<std::string>& align) const {
        if (align.size() != columns_) return false;
        for (const std::string& a : align)
            if (a != "1" && a != "2" && a != "3" && a != "@") return false;
        return true;
    }

    // The reader holds references to the form and the file's lines. It is built and used within
    // one expression, so both outlive it.
    GeneratedForm& f_;
    const std::vector<std::string>& lines_;
    std::size_t columns_ = 0;
};

}  // namespace

GeneratedForm parse_generated_form(const FileLines& file) {
    GeneratedForm f;
    if (!file.opened || file.lines.empty()) {
        f.problems = whole_file_notes(file, "表示しています");
        if (f.problems.empty()) f.problems.push_back("ファイルが空か、読み込めません");
        return f;
    }
    f.name = file.lines[0];
    if (file.lines.size() < 2) {
        f.problems.push_back("2行目がありません");
        return f;
    }
    const std::vector<std::string> size = comma_items(file.lines[1]);
    int v[4] = {};
    if (size.size() == 4 && parse_int(size[0], v[0]) && parse_int(size[1], v[1]) &&
        parse_int(size[2], v[2]) && parse_int(size[3], v[3])) {
        if (v[0] < 1 || v[0] > kMaxRows || v[1] < 1 || v[1] > kMaxColumns) {
            f.problems.push_back("2行目: 表の大きさが範囲外です" + quoted_line(file.lines[1]));
            return f;
        }
        TableReader(f, file).read(v[0], v[1]);
    } else if (size.size() == 1 && parse_int(size[0], v[0]) && v[0] > 0) {
        // A text form needs a positive number. Every line from the third on is copied unchanged;
        // at least two lines exist here.
        f.kind = GeneratedForm::Kind::Text;
        f.number = v[0];
        f.lines.assign(file.lines.begin() + 2, file.lines.end());
    } else {
        f.problems.push_back("2行目が読み取れません" + quoted_line(file.lines[1]));
        return f;
    }
    // Whole-file notes go before the notes gathered while parsing. The early returns above carry
    // only their own single note.
    const std::vector<std::string> notes = whole_file_notes(file, "表示しています");
    f.problems.insert(f.problems.begin(), notes.begin(), notes.end());
    return f;
}

GeneratedForm read_generated_form(const std::filesystem::path& file) {
    return parse_generated_form(read_file_lines(file));
}

}  // namespace kova::report
