#pragma once
// The grid control of the dialogs and pages: a table of text cells whose row 0 is a fixed header and
// whose column 0 is a fixed number column, addressed as the forms address it (row 0 the header, data
// rows from 1). Rows are filled from tab-separated text; the forms read the cells back after each
// edit, up to the last row that holds data. Widths are twips.
//
// Edited is raised after the user has changed a cell (typed text committed, or cells cleared with
// Delete or Backspace), never by what the program sets. A typed text raises it once its editor is
// closed, so that a handler may show a box and fill the grid anew: Qt's item view closes the editor
// after the commit, and a grid filled, or the editor closed by a box taking the focus, in between leaves
// Qt closing an editor it no longer has.

#include <QString>
#include <QWidget>
#include <map>

class QTableWidget;
class QTableWidgetItem;

namespace kova {

class GridControl : public QWidget {
    Q_OBJECT
  public:
    explicit GridControl(QWidget* parent = nullptr);

    // Drawing off while the rows are filled, and on again after.
    void setRedraw(bool on);
    // Empties every cell; the header texts go too.
    void clear();

    // Rows and columns counted with the header row and the number column.
    void setRows(int rows);
    int rows() const;
    void setCols(int cols);
    int cols() const;
    // The first data row: the header is the one fixed row.
    int firstDataRow() const { return 1; }
    // The last data row with text in a data column, or 0 when none has.
    int lastUsedRow() const;

    void setColWidthTwips(int col, int twips);
    // The pattern the column shows its numbers through: a number the user types into a cell of it is
    // rounded to that pattern when committed, as a number field rounds it when left, so that the cell
    // shows what the form reads. Cells the program sets are kept as set.
    void setColPattern(int col, const char* pattern);
    // The width of the whole control; its height stays.
    void setControlWidthTwips(int twips);

    void setKey(const QString& key) { key_ = key; }
    QString key() const { return key_; }

    // Cell text; row 0 is the header. Cells outside the grid read empty and are not written.
    void setTextMatrix(int row, int col, const QString& text);
    QString textMatrix(int row, int col) const;
    // Fills the row from the left with the tab-separated fields of text.
    void setRowText(int row, const QString& text);

    // The cell being edited, if any, is committed as leaving it would and its editor closed; Edited is
    // raised now for a text committed and not yet reported.
    void FinishEdit();

    // The table itself, for the tests and the rare form that needs it.
    QTableWidget* table() const { return table_; }

  signals:
    void Edited();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTableWidgetItem* item_at(int row, int col, bool create);
    void number_column_look(QTableWidgetItem* item);
    void user_cleared_selection();
    void round_typed_number(int table_row, int table_col);
    // Raises the Edited of a committed text, if it is still owed.
    void report_typed_edit();

    QTableWidget* table_;
    QString key_;
    std::map<int, const char*> patterns_;
    int programmed_ = 0;  // > 0 while the program itself writes cells
    bool edit_owed_ = false;  // a typed text committed, its Edited not yet raised
};

}  // namespace kova
