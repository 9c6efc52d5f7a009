/*
 * Draws one ReportPage on a ReportCanvas in sheet millimetres. draw_page resets the placement and
 * ink, draws the band and footer, then hands each PageItem to the drawer for its kind. Table and
 * text items draw rows or lines first to first+count-1 of their GeneratedForm, template items lay
 * out their field values in a grid, filled items stack their template lines downward, figures fit
 * a drawing inside an inset box, and notes write a warning line. The template and note drawers set
 * the ink back to Normal after each faint or warning text.
 */
#include "report_viewer/page_renderer.h"

#include <algorithm>
#include <string>

#include "platform/printf_text.h"
#include "report_viewer/template_drawing.h"

namespace kova::report {
using namespace sheet;
namespace {

// A text on the sheet's base line with square character cells.
void sheet_text(ReportCanvas& c, double x, double base, double size, int pen, const TextRuns& runs) {
    if (!runs.empty()) c.text({x, base}, size, size, 0, pen, runs);
}

void draw_band(ReportCanvas& c, const ReportPage& page) {
    // The stamp and job title take half the band at most, the title the rest.
    const TextRuns stamp =
        plain_runs(fitted_text(page.stamp, static_cast<std::size_t>(kWidth / 2 / (kSmallHeight / 2))));
    const double stamp_width = runs_cells(stamp) * kSmallHeight / 2;
    // A title longer than the band is cut on a character boundary and marked.
    const auto room =
        static_cast<std::size_t>(std::max(0.0, (kWidth - stamp_width - 4) / (kTitleHeight / 2)));
    sheet_text(c, kLeft, kTitleBase, kTitleHeight, 3, plain_runs(fitted_text(page.title, room)));
    // The stamp is right-aligned so that it ends at kRight.
    sheet_text(c, kRight - stamp_width, kTitleBase, kSmallHeight, 2, stamp);
    c.line({kLeft, kRuleY}, {kRight, kRuleY}, 0, 2);
    const std::string number = kova::printf_text("   %d / %d", page.number, page.count);
    const auto footer_cells = static_cast<std::size_t>(kWidth / (kSmallHeight / 2));
    // Only the file name is clipped to make room for the sheet number; if the number alone fills
    // the footer, the name gets no cells.
    const std::size_t name_cells = footer_cells > number.size() ? footer_cells - number.size() : 0;
    const TextRuns footer = plain_runs(fitted_text(page.file_name, name_cells) + number);
    // The footer is centred: its width is cells·size/2, so half of it is cells·size/4.
    sheet_text(c, (kLeft + kRight) / 2 - runs_cells(footer) * kSmallHeight / 4, kFooterBase, kSmallHeight, 2,
               footer);
}

void draw_template(ReportCanvas& c, const PageItem& item) {
    const double base = item.box.y + 4.2;
    const double size = kHeadingTextHeight;
    const TextRuns name = plain_runs(item.name);
    sheet_text(c, item.box.x, base, size, 3, name);
    // The next text starts after the name, at half the text height per half-width cell.
    double x = item.box.x + runs_cells(name) * size / 2;
    if (item.missing || item.foreign || item.unreadable) {
        c.set_ink(Ink::Warning);
        const TextRuns missing = own_text_runs(item.missing      ? kMissingTemplate
                                               : item.unreadable ? kUnreadableTemplate
                                                                 : kForeignTemplate);
        sheet_text(c, x, base, size, 2, missing);
        x += runs_cells(missing) * size / 2;
        c.set_ink(Ink::Normal);
    }
    if (item.repeated) {
        c.set_ink(Ink::Faint);
        sheet_text(c, x, base, size, 2, own_text_runs(kContinued));
        c.set_ink(Ink::Normal);
    }
    for (std::size_t i = 0; i < item.values.size(); ++i) {
        const FieldValue& v = item.values[i];
        // Values fill the grid row by row: with 3 columns, value 4 goes to row 1, column 1.
        const int column = static_cast<int>(i) % item.columns;
        const int row = static_cast<int>(i) / item.columns;
        const double fx = item.box.x + column * item.column_width;
        const double fy = item.box.y + kHeadingHeight + row * kFieldRow + 3.3;
        c.set_ink(Ink::Faint);
        sheet_text(c, fx, fy, kFieldHeight, 2, plain_runs(kova::printf_text("%02d", v.field)));
        c.set_ink(Ink::Normal);
        // The value starts four half-width cells right of its faint two-digit field number.
        sheet_text(c, fx + 4 * kFieldHeight / 2, fy, kFieldHeight, 2, plain_runs(v.text));
    }
}

void draw_table(ReportCanvas& c, const PageItem& item) {
    const GeneratedForm& form = *item.form;
    const double cell = item.cell;
    // Each table row is three cells high and its text two cells high.
    const double row_height = 3 * cell;
    const double size = 2 * cell;
    for (int r = 0; r < item.count; ++r) {
        const TableRow& row = form.rows[static_cast<std::size_t>(item.first + r)];
        const double top = item.box.y + r * row_height;
        const double bottom = top + row_height;
        std::size_t column = 0;
        double left = item.box.x;
        for (const TableCell& tc : row.cells) {
            int cells = 0;
            // A cell is as wide as the columns it spans, and the count stops at the last column:
            // with widths {4,6,8}, a span of 2 from column 0 gives 10 cells and a span of 5 from
            // column 1 gives 14.
            for (int s = 0; s < tc.span && column < form.widths.size(); ++s) cells += form.widths[column++];
            const double right = left + cells * cell;
            const TextRuns runs = form_text_runs(tc.text);
            const double width = runs_cells(runs) * cell;
            // Left alignment keeps half a cell of margin; right alignment ends half a cell before
            // the right edge; centring splits the spare width evenly.
            double x = left + cell / 2;
            if (tc.align == Align::Right) x = right - cell / 2 - width;
            if (tc.align == Align::Centre) x = (left + right - width) / 2;
            // The base line lies 0.35 of the text height below the middle of the row.
            sheet_text(c, x, top + row_height / 2 + size * 0.35, size, 2, runs);
            // Each edge bit draws one side of this cell, so a side shared with a neighbour is
            // drawn by whichever cell carries it, or by both.
            if (tc.edges & kEdgeLeft) c.line({left, top}, {left, bottom}, 0, 2);
            if (tc.edges & kEdgeBottom) c.line({left, bottom}, {right, bottom}, 0, 2);
            if (tc.edges & kEdgeRight) c.line({right, top}, {right, bottom}, 0, 2);
            if (tc.edges & kEdgeTop) c.line({left, top}, {right, top}, 0, 2);
            left = right;
        }
    }
}

void draw_text_page(ReportCanvas& c, const PageItem& item) {
    const double cell = item.cell;
    for (int i = 0; i < item.count; ++i) {
        const std::string& line = item.form->lines[static_cast<std::size_t>(item.first + i)];
        sheet_text(c, item.box.x, item.box.y + i * 3 * cell + 2.2 * cell, 2 * cell, 2, plain_runs(line));
    }
}

void draw_filled(ReportCanvas& c, const PageItem& item) {
    double top = item.box.y;
    for (const TemplateLine& l : item.lines) {
        // Rules and text lines advance the top by their own cell counts, so the item's height
        // follows the order of its lines.
        if (l.rule) {
            draw_template_rule(c, item.box.x, top, item.cell, item.box.w);
            top += kTemplateRuleCells * item.cell;
        } else {
            draw_template_line(c, item.box.x, top, item.cell, l.text);
            top += kTemplateLineCells * item.cell;
        }
    }
}

void draw_figure(ReportCanvas& c, const PageItem& item) {
    // The drawing is fitted, through fit_placement, into the box less kFigureInset on every side.
    const Box inner{item.box.x + kFigureInset, item.box.y + kFigureInset, item.box.w - 2 * kFigureInset,
                    item.box.h - 2 * kFigureInset};
    draw_drawing(c, *item.drawing, fit_placement(drawing_extent(*item.drawing), inner));
}

void draw_note(ReportCanvas& c, const PageItem& item) {
    c.set_ink(Ink::Warning);
    // A row going on from the one above stands under its text, not under the mark.
    const double x =
        item.continued ? item.box.x + own_text_runs("※ ")[0].cells * kSmallHeight / 2 : item.box.x;
    sheet_text(c, x, item.box.y + 3.4, kSmallHeight, 2,
               own_text_runs(item.continued ? item.note : "※ " + item.note));
    c.set_ink(Ink::Normal);
}

}  // namespace

void draw_page(ReportCanvas& canvas, const ReportPage& page) {
    canvas.set_placement({});
    canvas.set_ink(Ink::Normal);
    draw_band(canvas, page);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
            case ItemKind::Template:
                draw_template(canvas, item);
                break;
            case ItemKind::Filled:
                draw_filled(canvas, item);
                break;
            case ItemKind::Table:
                draw_table(canvas, item);
                break;
            case ItemKind::Text:
                draw_text_page(canvas, item);
                break;
            case ItemKind::Figure:
                draw_figure(canvas, item);
                break;
            case ItemKind::Note:
                draw_note(canvas, item);
                break;
        }
    }
}

}  // namespace kova::report
