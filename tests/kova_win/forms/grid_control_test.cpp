#include "kova_win/forms/grid_control.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "forms_test_kit.h"
#include "grid_test_kit.h"
#include "kova_win/forms/controls.h"

namespace kova::test {
namespace {

// The grid as the polygon dialog sets it up: 101 rows, "No.", "X", "Y".
void set_up(GridControl& g) {
    g.setRedraw(false);
    g.clear();
    g.setRows(101);
    g.setCols(3);
    for (int c = 0; c < 3; ++c) g.setTextMatrix(0, c, QStringList{"No.", "X", "Y"}[c]);
    g.setColWidthTwips(0, 500);
    g.setColWidthTwips(1, 1200);
    g.setColWidthTwips(2, 1200);
    g.setControlWidthTwips(3250);
    g.setKey("ZAHYO");
    g.setRedraw(true);
}

void send_key(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

TEST(GridControl, RowsColumnsHeaderAndWidths) {
    test_app();
    GridControl g;
    set_up(g);
    EXPECT_EQ(g.rows(), 101);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.firstDataRow(), 1);
    EXPECT_EQ(g.textMatrix(0, 1), "X");
    EXPECT_EQ(g.textMatrix(100, 0), "100");    // the fixed column numbers every data row
    EXPECT_EQ(g.table()->columnWidth(1), 80);  // 1200 twips at 15 a pixel
    EXPECT_EQ(TwipsOf(&g).width, 3250);
    EXPECT_EQ(g.key(), "ZAHYO");
    EXPECT_EQ(g.textMatrix(101, 1), "");  // outside: empty, and never written
    g.setTextMatrix(101, 1, "x");
    EXPECT_EQ(g.rows(), 101);
}

TEST(GridControl, TabSeparatedRowsAndTheLastUsedRow) {
    test_app();
    GridControl g;
    set_up(g);
    EXPECT_EQ(g.lastUsedRow(), 0);  // numbers alone are no data
    g.setRowText(1, "1\t0.000\t0.000");
    g.setRowText(3, "3\t\t-2.500\tignored");
    EXPECT_EQ(g.textMatrix(1, 0), "1");
    EXPECT_EQ(g.textMatrix(1, 2), "0.000");
    EXPECT_EQ(g.textMatrix(3, 1), "");
    EXPECT_EQ(g.textMatrix(3, 2), "-2.500");
    EXPECT_EQ(g.lastUsedRow(), 3);
    g.setTextMatrix(3, 2, "");
    EXPECT_EQ(g.lastUsedRow(), 1);
    g.clear();
    EXPECT_EQ(g.lastUsedRow(), 0);
    EXPECT_EQ(g.textMatrix(2, 0), "2");
}

TEST(GridControl, EditedIsRaisedOnlyByTheUser) {
    test_app();
    GridControl g;
    int edited = 0;
    QObject::connect(&g, &GridControl::Edited, [&] { ++edited; });
    set_up(g);
    g.setRowText(1, "1\t0.000\t0.000");
    g.setTextMatrix(2, 1, "4.000");
    g.clear();
    g.setRows(120);
    EXPECT_EQ(edited, 0);

    user_types(g, 2, 1, "4.5");  // a cell that held no item yet
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(g.textMatrix(2, 1), "4.5");
    EXPECT_EQ(g.lastUsedRow(), 2);
    user_types(g, 2, 2, "-1");
    EXPECT_EQ(edited, 2);

    // Delete clears the selected cells as one edit; the number column stays.
    g.table()->selectAll();
    send_key(g.table(), Qt::Key_Delete);
    EXPECT_EQ(edited, 3);
    EXPECT_EQ(g.lastUsedRow(), 0);
    EXPECT_EQ(g.textMatrix(2, 0), "2");
    send_key(g.table(), Qt::Key_Delete);  // nothing left to clear: no edit
    EXPECT_EQ(edited, 3);
}

// A number the user types into a column with a pattern is rounded to it when committed; a cell the
// program sets keeps its text, a cleared cell stays empty, and a column without a pattern keeps what is
// typed.
TEST(GridControl, ANumberTypedIntoAColumnWithAPatternIsRoundedToIt) {
    test_app();
    GridControl g;
    set_up(g);
    g.setColPattern(1, "##0.00");
    g.setTextMatrix(1, 1, "4.12345");
    EXPECT_EQ(g.textMatrix(1, 1), "4.12345");
    int edited = 0;
    QObject::connect(&g, &GridControl::Edited, [&] { ++edited; });
    struct Case {
        int col;
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{1, "123456789.125", "123456789.13"}, Case{1, "-0.004", "0.00"},
                          Case{1, "7", "7.00"}, Case{2, "1.23456", "1.23456"}}) {
        user_types(g, 2, c.col, c.typed);
        EXPECT_EQ(g.textMatrix(2, c.col), c.shown) << c.typed;
    }
    EXPECT_EQ(edited, 4);  // one each, the rounding none of its own
    EXPECT_EQ(g.textMatrix(1, 1), "4.12345");
}

// A command finishing the edit commits the open cell as leaving it would; with no cell open it does
// nothing.
TEST(GridControl, FinishEditCommitsTheCellBeingEdited) {
    test_app();
    GridControl g;
    set_up(g);
    g.setRowText(1, "1\t1.000\t2.000");
    int edited = 0;
    QObject::connect(&g, &GridControl::Edited, [&] { ++edited; });
    g.FinishEdit();
    EXPECT_EQ(edited, 0);
    QLineEdit* editor = open_editor(g, 1, 1);
    ASSERT_NE(editor, nullptr);
    editor->setText("7.5");  // no Return
    EXPECT_EQ(g.textMatrix(1, 1), "1.000");
    g.FinishEdit();
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(g.textMatrix(1, 1), "7.5");
    EXPECT_EQ(g.table()->indexWidget(g.table()->model()->index(0, 1)), nullptr);  // the editor is closed
    g.FinishEdit();
    EXPECT_EQ(edited, 1);
}

// Numbers stand right-aligned in every data cell, also in one the user typed into a fresh row.
TEST(GridControl, CellsTheUserFillsAlignLikeThoseTheProgramFills) {
    test_app();
    GridControl g;
    set_up(g);
    g.setRowText(1, "1\t0.000\t0.000");
    user_types(g, 2, 1, "4.5");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    EXPECT_EQ(g.table()->item(0, 1)->textAlignment(), static_cast<int>(right));
    ASSERT_NE(g.table()->item(1, 1), nullptr);
    EXPECT_EQ(g.table()->item(1, 1)->textAlignment(), static_cast<int>(right));
}

TEST(GridControl, TheNumberColumnIsNotEditable) {
    test_app();
    GridControl g;
    set_up(g);
    EXPECT_FALSE(g.table()->item(0, 0)->flags() & Qt::ItemIsEditable);
    g.setRowText(1, "1\t2.000\t3.000");
    EXPECT_TRUE(g.table()->item(0, 1)->flags() & Qt::ItemIsEditable);
}

// Where the editor shows the start of its text while it lays the text out for the cursor at `cursor`.
int editor_start_x(QLineEdit* editor, int cursor) {
    editor->setCursorPosition(cursor);
    editor->grab();
    editor->setCursorPosition(0);
    return editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

TEST(GridControl, ACellEditorShowsTheWholeNumberItIsTyped) {
    test_app();
    GridControl g;
    // The surcharge grid's narrow columns, the last one at the right edge of the control.
    g.setRows(6);
    g.setCols(5);
    for (int c = 0; c < 5; ++c) g.setColWidthTwips(c, c == 0 ? 500 : 800);
    g.setControlWidthTwips(3780);
    g.resize(g.width(), 150);
    g.show();
    QTableWidget* t = g.table();
    for (int col : {1, 4}) {
        const QModelIndex index = t->model()->index(0, col);
        t->setCurrentIndex(index);
        t->edit(index);
        auto* editor = t->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // The user types a long number; every keystroke is taken, none dropped.
        const QString typed = QStringLiteral("-4444444.444");
        for (QChar key : typed) editor->insert(QString(key));
        EXPECT_EQ(editor->text(), typed);
        EXPECT_EQ(editor_start_x(editor, static_cast<int>(typed.size())), editor_start_x(editor, 0))
            << "column " << col;
        EXPECT_GE(editor->geometry().left(), 0) << "column " << col;
        EXPECT_LE(editor->geometry().right(), t->viewport()->width() - 1) << "column " << col;
        // Over the cells before it, and past its own cell only where those are too narrow.
        EXPECT_GE(editor->geometry().right(), t->visualRect(index).right()) << "column " << col;
        if (editor->geometry().left() > 0) {
            EXPECT_EQ(editor->geometry().right(), t->visualRect(index).right()) << "column " << col;
        }
        g.FinishEdit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(g.textMatrix(1, col), typed);
    }
}

// A form whose Edited handler does what the pages and the polygon dialog do: it takes the numbers the
// grid shows, or refuses one with a box and fills the grid anew from the numbers it held.
class RefillingForm {
  public:
    explicit RefillingForm(GridControl& g, bool real_box) : g_(g), real_box_(real_box) {
        QObject::connect(&g, &GridControl::Edited, [this] { edited(); });
        fill();
    }
    std::vector<QString> held{"1.000", "2.000", "3.000"};
    int edits = 0;
    int refusals = 0;

  private:
    void edited() {
        ++edits;
        std::vector<QString> read;
        for (int r = 1; r <= 3; ++r) read.push_back(g_.textMatrix(r, 1));
        for (const QString& text : read) {
            if (std::isfinite(SpelledNumber(text))) continue;
            ++refusals;
            if (real_box_) {
                // A modal window that takes the focus, as the box of a refusal does.
                QDialog box(g_.window());
                when_shown<QDialog>([](QDialog* shown) { shown->accept(); });
                box.exec();
            }
            fill();
            return;
        }
        held = read;
    }
    void fill() {
        set_up(g_);
        for (int r = 1; r <= 3; ++r) g_.setTextMatrix(r, 1, held[r - 1]);
    }
    GridControl& g_;
    bool real_box_;
};

// However a typed cell is committed, an Edited handler may refuse it with a box and fill the grid anew:
// the grid raises Edited once the cell's editor is closed, so that Qt is never left closing an editor
// the grid no longer has (it warns on standard error then), and no edit is lost.
TEST(GridControl, AnEditedHandlerThatFillsTheGridAnewLosesNoEditAndMakesQtWarnOfNothing) {
    test_app();
    auto key = [](int k) {
        return [k](GridControl&, QLineEdit* editor) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(editor, &press);
        };
    };
    const struct {
        const char* how;
        std::function<void(GridControl&, QLineEdit*)> commit;
    } commits[] = {
        {"Return", key(Qt::Key_Return)},
        {"Tab", key(Qt::Key_Tab)},
        {"another cell chosen",
         [](GridControl& g, QLineEdit*) { g.table()->setCurrentIndex(g.table()->model()->index(2, 2)); }},
        {"a command finishing the edit", [](GridControl& g, QLineEdit*) { g.FinishEdit(); }},
    };
    for (const bool real_box : {false, true}) {
        for (const auto& c : commits) {
            for (const char* typed : {"2.5", "1e309"}) {
                SCOPED_TRACE(std::string(c.how) + ", " + typed + (real_box ? ", a real box" : ""));
                QtWarnings warnings;
                QWidget window;
                GridControl g(&window);
                RefillingForm form(g, real_box);
                window.show();
                window.activateWindow();
                QLineEdit* editor = open_editor(g, 2, 1);
                ASSERT_NE(editor, nullptr);
                editor->setText(QString::fromLatin1(typed));
                c.commit(g, editor);
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(form.edits, 1);
                const bool refused = std::string(typed) == "1e309";
                EXPECT_EQ(form.refusals, refused ? 1 : 0);
                EXPECT_EQ(form.held[1], refused ? "2.000" : "2.5");
                EXPECT_EQ(g.textMatrix(2, 1), form.held[1]);
                g.FinishEdit();
                EXPECT_EQ(warnings.seen(), std::vector<std::string>{});
            }
        }
    }
}

// A cell editor takes what an input method types in full width in half width, as a number field does,
// and a cell holds the half-width form of a text pasted in full width: rounded to the pattern of its
// column, or as typed in a column without one.
TEST(GridControl, FullWidthDigitsAndSignsAreTakenInHalfWidth) {
    test_app();
    GridControl g;
    set_up(g);
    g.setColPattern(1, "##0.000");
    QLineEdit* editor = open_editor(g, 1, 2);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->inputMethodHints() & Qt::ImhFormattedNumbersOnly);
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("－１．５"));
    QApplication::sendEvent(editor, &committed);
    EXPECT_EQ(editor->text(), "-1.5");
    g.FinishEdit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(g.textMatrix(1, 2), "-1.5");
    for (auto [col, typed, shown] : {std::tuple{1, "１２", "12.000"}, std::tuple{1, "－３ｅ１", "-30.000"},
                                     std::tuple{2, "１．５", "1.5"}, std::tuple{2, "１２abc", "12abc"}}) {
        user_types(g, 2, col, QString::fromUtf8(typed));
        EXPECT_EQ(g.textMatrix(2, col).toStdString(), shown) << typed;
    }
}

}  // namespace
}  // namespace kova::test
