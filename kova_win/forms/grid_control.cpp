#include "kova_win/forms/grid_control.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "design_record/input_limits.h"
#include "kova_win/forms/controls.h"

namespace kova {
namespace {

int pixels(int twips) {
    return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}

// Counts the program's own writes, so that they raise no Edited.
class Programmed {
  public:
    explicit Programmed(int& depth) : depth_(depth) { ++depth_; }
    ~Programmed() { --depth_; }
    Programmed(const Programmed&) = delete;
    Programmed& operator=(const Programmed&) = delete;

  private:
    int& depth_;
};

// The table with the commit of an open cell editor, which QTableWidget keeps to itself, and a call once
// an editor is closed.
class EditableTable : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;
    std::function<void()> editor_closed;
    void commit_open_editor() {
        if (state() != QAbstractItemView::EditingState) return;
        QWidget* editor = indexWidget(currentIndex());
        if (!editor) return;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

  protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        QTableWidget::closeEditor(editor, hint);
        if (editor_closed) editor_closed();
    }
};

// The editor of a cell: it takes whatever is typed, right-aligned as the cells are, and is as wide as
// its text needs. It grows to the left over the cells before it, so that the last column's editor,
// which has no room to its right, never scrolls the start of the number away; where the cells before it
// are too narrow it grows on to the right, and only a number wider than the whole grid scrolls in it.
class CellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QObject::connect(editor, &QLineEdit::textChanged, editor, [editor] { fit(editor); });
        TakeHalfWidthNumbers(editor);
        return editor;
    }
    // A cell holds the half-width form of what was typed, as a number field does. An editor left as it
    // was opened changes nothing, not even an empty cell into one holding an empty text: an editor that
    // a box closes while the grid reports an edit reports none of its own.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const QString text = HalfWidthNumberText(static_cast<QLineEdit*>(editor)->text());
        if (text != index.data(Qt::EditRole).toString()) model->setData(index, text, Qt::EditRole);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        editor->setProperty(kCellProperty, option.rect);
        fit(static_cast<QLineEdit*>(editor));
    }

  private:
    static constexpr const char* kCellProperty = "kova_cell";
    static void fit(QLineEdit* editor) {
        const QRect cell = editor->property(kCellProperty).toRect();
        if (cell.isNull()) return;
        const int needed = TextWidth(editor, editor->text()) + editor->width() - TextRoom(editor);
        const int room = editor->parentWidget() ? editor->parentWidget()->width() : cell.right() + 1;
        const int width = std::max(cell.width(), std::min(needed, std::max(room, cell.right() + 1)));
        editor->setGeometry(std::max(0, cell.right() + 1 - width), cell.top(), width, cell.height());
    }
};

}  // namespace

GridControl::GridControl(QWidget* parent) : QWidget(parent), table_(new EditableTable(this)) {
    static_cast<EditableTable*>(table_)->editor_closed = [this] { report_typed_edit(); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);

    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    table_->setColumnCount(0);
    table_->setRowCount(0);
    // A cell the user types into a fresh row is made from this, so it aligns as the filled ones do.
    auto* prototype = new QTableWidgetItem;
    prototype->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItemPrototype(prototype);
    table_->setItemDelegate(new CellDelegate(table_));
    table_->installEventFilter(this);

    connect(table_->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& top_left, const QModelIndex& bottom_right) {
                if (programmed_ != 0) return;
                if (top_left == bottom_right) round_typed_number(top_left.row(), top_left.column());
                // Committed from an editor Qt is still to close: reported once it has (and should no
                // close follow, once the events of the moment are handled).
                if (edit_owed_) return;
                edit_owed_ = true;
                QMetaObject::invokeMethod(this, &GridControl::report_typed_edit, Qt::QueuedConnection);
            });
}

void GridControl::report_typed_edit() {
    if (!edit_owed_) return;
    edit_owed_ = false;
    emit Edited();
}

void GridControl::setColPattern(int col, const char* pattern) {
    patterns_[col] = pattern;
}

void GridControl::round_typed_number(int table_row, int table_col) {
    const auto pattern = patterns_.find(table_col);
    QTableWidgetItem* cell = table_->item(table_row, table_col);
    if (pattern == patterns_.end() || !cell || cell->text().trimmed().isEmpty()) return;
    // A number far beyond any design quantity, or beyond the range of a double, is refused as typed, not
    // first spelt out in full or read as 0; so is a comma between digits, not read as the number before it.
    const double value = SpelledNumber(cell->text());
    if (!std::isfinite(value) || beyond_any_design_quantity(value) || TypedComma(cell->text())) return;
    Programmed p(programmed_);
    cell->setText(FormatPattern(value, pattern->second));
}

void GridControl::setRedraw(bool on) {
    table_->setUpdatesEnabled(on);
}

void GridControl::clear() {
    Programmed p(programmed_);
    table_->clearContents();
    for (int c = 0; c < table_->columnCount(); ++c) table_->setHorizontalHeaderItem(c, new QTableWidgetItem);
    for (int r = 1; r < rows(); ++r) setTextMatrix(r, 0, QString::number(r));
}

void GridControl::setRows(int rows) {
    Programmed p(programmed_);
    const int old = this->rows();
    table_->setRowCount(std::max(0, rows - 1));
    for (int r = old; r < this->rows(); ++r) setTextMatrix(r, 0, QString::number(r));
}

int GridControl::rows() const {
    return table_->rowCount() + 1;
}

void GridControl::setCols(int cols) {
    Programmed p(programmed_);
    const bool had_numbers = table_->columnCount() > 0;
    table_->setColumnCount(std::max(0, cols));
    for (int c = 0; c < table_->columnCount(); ++c)
        if (!table_->horizontalHeaderItem(c)) table_->setHorizontalHeaderItem(c, new QTableWidgetItem);
    if (!had_numbers)
        for (int r = 1; r < rows(); ++r) setTextMatrix(r, 0, QString::number(r));
}

int GridControl::cols() const {
    return table_->columnCount();
}

int GridControl::lastUsedRow() const {
    for (int r = table_->rowCount() - 1; r >= 0; --r) {
        for (int c = 1; c < table_->columnCount(); ++c) {
            const QTableWidgetItem* item = table_->item(r, c);
            if (item && !item->text().isEmpty()) return r + 1;
        }
    }
    return 0;
}

void GridControl::setColWidthTwips(int col, int twips) {
    if (col < 0 || col >= cols()) return;
    table_->setColumnWidth(col, pixels(twips));
}

void GridControl::setControlWidthTwips(int twips) {
    SetTwipsSize(this, twips, TwipsOf(this).height);
}

void GridControl::setTextMatrix(int row, int col, const QString& text) {
    if (col < 0 || col >= cols() || row < 0 || row >= rows()) return;
    Programmed p(programmed_);
    if (row == 0) {
        QTableWidgetItem* header = table_->horizontalHeaderItem(col);
        header->setText(text);
        return;
    }
    item_at(row, col, true)->setText(text);
}

QString GridControl::textMatrix(int row, int col) const {
    if (col < 0 || col >= cols() || row < 0 || row >= rows()) return QString();
    if (row == 0) return table_->horizontalHeaderItem(col)->text();
    const QTableWidgetItem* item = table_->item(row - 1, col);
    return item ? item->text() : QString();
}

void GridControl::setRowText(int row, const QString& text) {
    const QStringList fields = text.split(QLatin1Char('\t'));
    for (int c = 0; c < fields.size() && c < cols(); ++c) setTextMatrix(row, c, fields[c]);
}

void GridControl::FinishEdit() {
    static_cast<EditableTable*>(table_)->commit_open_editor();
    report_typed_edit();
}

QTableWidgetItem* GridControl::item_at(int row, int col, bool create) {
    QTableWidgetItem* item = table_->item(row - 1, col);
    if (!item && create) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (col == 0) number_column_look(item);
        table_->setItem(row - 1, col, item);
    }
    return item;
}

void GridControl::number_column_look(QTableWidgetItem* item) {
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(palette().button());
    item->setTextAlignment(Qt::AlignCenter);
}

bool GridControl::eventFilter(QObject* watched, QEvent* event) {
    // While a cell is edited its editor has the keys, so these reach the table only between edits.
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            user_cleared_selection();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GridControl::user_cleared_selection() {
    bool changed = false;
    {
        Programmed p(programmed_);
        for (QTableWidgetItem* item : table_->selectedItems()) {
            if (item->column() == 0 || item->text().isEmpty()) continue;
            item->setText(QString());
            changed = true;
        }
    }
    if (changed) emit Edited();
}

}  // namespace kova
