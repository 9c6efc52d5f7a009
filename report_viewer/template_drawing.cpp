/*
 * Draws one line of a filled template on a ReportCanvas. It walks the code-page-932 characters and
 * keeps a column counter in half-width cells, one cell per byte. Blanks and box characters split
 * the text into pieces, which Pieces collects as runs, each with its own shift, and draws from the
 * column where the piece began. Each box character found in the table is drawn as up to four arm
 * lines. draw_template_rule draws one thin line across a rule row.
 */
#include "report_viewer/template_drawing.h"

#include <string>

namespace kova::report {
namespace {

// The box characters of code page 932 (0x849F to 0x84BE), each as the weights of its arms to the
// left, right, up and down: 0 none, 1 light, 2 heavy.
struct Arms {
    int left, right, up, down;
};
// Indexed by the trail byte minus 0x9F, which gives 32 entries for trail bytes 0x9F to 0xBE after
// lead 0x84.
constexpr Arms kBoxArms[32] = {
    {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 0, 1, 0}, {0, 1, 1, 0},  // ─│┌┐┘└
    {0, 1, 1, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 1},                // ├┬┤┴┼
    {2, 2, 0, 0}, {0, 0, 2, 2}, {0, 2, 0, 2}, {2, 0, 0, 2}, {2, 0, 2, 0}, {0, 2, 2, 0},  // ━┃┏┓┛┗
    {0, 2, 2, 2}, {2, 2, 0, 2}, {2, 0, 2, 2}, {2, 2, 2, 0}, {2, 2, 2, 2},                // ┣┳┫┻╋
    {0, 1, 2, 2}, {2, 2, 0, 1}, {1, 0, 2, 2}, {2, 2, 1, 0}, {2, 2, 1, 1},                // ┠┯┨┷┿
    {0, 2, 1, 1}, {1, 1, 0, 2}, {2, 0, 1, 1}, {1, 1, 2, 0}, {1, 1, 2, 2},                // ┝┰┥┸╂
};

// Called only where cp932_char_bytes counted two bytes at `at`. Any other character gives null and
// is drawn as text.
const Arms* box_arms(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto trail = static_cast<unsigned char>(text[at + 1]);
    if (lead != 0x84 || trail < 0x9F || trail > 0xBE) return nullptr;
    return &kBoxArms[trail - 0x9F];
}

// Arms of weight 0 never reach here, because the callers test each arm first.
int line_weight(int arm) {
    return arm == 2 ? 3 : 2;
}

// Where the rules of a box character cross: the middle of its two cells, and of the text's body
// rather than of the whole row, so that a rule between two text lines sits evenly between them.
constexpr double kBoxMiddleCells = 1.3;

// x is the left edge of the character's first cell. The rules span both cells and the whole row,
// so vertical arms meet the boxes of the lines above and below. For example, with cell 10 and top
// 0 the crossing is at (x+10, 13) and the bottom at 30.
void draw_box(ReportCanvas& c, double x, double top, double cell, const Arms& a) {
    const double mx = x + cell, my = top + kBoxMiddleCells * cell;
    const double right = x + 2 * cell, bottom = top + kTemplateLineCells * cell;
    // Two equal side arms become one line across both cells rather than two halves meeting in the
    // middle.
    if (a.left && a.left == a.right) {
        c.line({x, my}, {right, my}, 0, line_weight(a.left));
    } else {
        if (a.left) c.line({x, my}, {mx, my}, 0, line_weight(a.left));
        if (a.right) c.line({mx, my}, {right, my}, 0, line_weight(a.right));
    }
    if (a.up && a.up == a.down) {
        c.line({mx, top}, {mx, bottom}, 0, line_weight(a.up));
    } else {
        if (a.up) c.line({mx, top}, {mx, my}, 0, line_weight(a.up));
        if (a.down) c.line({mx, my}, {mx, bottom}, 0, line_weight(a.down));
    }
}

// Text between blanks and box characters, drawn from the cell where it begins.
class Pieces {
  public:
    // runs_ holds the runs already closed for the current piece, pending_ the bytes of its current
    // shift, and column_ the cell of its first byte.
    Pieces(ReportCanvas& c, double left, double top, double cell)
        : c_(c), left_(left), top_(top), cell_(cell) {}

    void add(std::string_view bytes, int column, int shift) {
        // Only the first bytes after a flush set the column.
        if (pending_.empty() && runs_.empty()) column_ = column;
        // A change of shift closes the pending bytes, so each run keeps one shift.
        if (shift != shift_) close_run();
        shift_ = shift;
        pending_.append(bytes);
    }

    void flush() {
        close_run();
        if (runs_.empty()) return;
        const double size = 2 * cell_;
        // The text is drawn at column_, with a y of top plus 2.2 cells. Clearing runs_ lets the
        // next add set a new column.
        c_.text({left_ + column_ * cell_, top_ + 2.2 * cell_}, size, size, 0, 2, runs_);
        runs_.clear();
    }

  private:
    void close_run() {
        if (pending_.empty()) return;
        // cells is the byte count, matching how TextRun measures width.
        runs_.push_back({display_text(pending_), static_cast<int>(pending_.size()), shift_});
        pending_.clear();
    }

    ReportCanvas& c_;
    double left_, top_, cell_;
    TextRuns runs_;
    std::string pending_;
    int column_ = 0;
    int shift_ = 0;
};

}  // namespace

// For "AB┌", "AB" is drawn from column 0. The two-byte box follows at column 2 and spans cells 2
// and 3.
void draw_template_line(ReportCanvas& c, double left, double top, double cell, std::string_view text) {
    Pieces pieces(c, left, top, cell);
    int shift = 0;
    int column = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = cp932_char_bytes(text, at);
        const char ch = text[at];
        // A shift code moves the column two cells and draws nothing, so later text stays in the
        // cell its bytes give it.
        if (n == 1 && ch == '$' && at + 1 < text.size() &&
            (text[at + 1] == 'S' || text[at + 1] == 'U' || text[at + 1] == 'Z')) {
            shift = text[at + 1] == 'S' ? -1 : text[at + 1] == 'U' ? 1 : 0;
            column += 2;
            at += 2;
            continue;
        }
        // Flushing at a blank makes the next piece start at its own column, whatever width the
        // font gave the last one.
        if (n == 1 && ch == ' ') {
            pieces.flush();
        } else if (const Arms* arms = n == 2 ? box_arms(text, at) : nullptr) {
            pieces.flush();
            draw_box(c, left + column * cell, top, cell, *arms);
        } else {
            pieces.add(text.substr(at, n), column, shift);
        }
        column += static_cast<int>(n);
        at += n;
    }
    // Draws the last piece when the text does not end in a blank.
    pieces.flush();
}

void draw_template_rule(ReportCanvas& c, double left, double top, double cell, double width) {
    // Middle of the rule row: with cell 10 the line sits 7.5 below top.
    const double y = top + kTemplateRuleCells * cell / 2;
    c.line({left, y}, {left + width, y}, 0, 1);
}

}  // namespace kova::report
