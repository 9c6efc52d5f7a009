// Every number field of every page and dialog shows the longest text it is made for whole: the sign and
// every digit of the longest number of its length, written through its pattern; and it takes every
// keystroke, or, where its form limits typing, refuses those past the limit with a note.

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolTip>
#include <map>
#include <memory>
#include <set>

#include "kova_win/blocks/improved_soil_layer_dialog.h"
#include "kova_win/blocks/polygon_block_dialog.h"
#include "kova_win/blocks/rectangle_block_dialog.h"
#include "kova_win/design/user_prompt.h"
#include "kova_win/eccentric/cohesive_check_dialog.h"
#include "kova_win/eccentric/sandy_check_dialog.h"
#include "kova_win/forms/control_numbers.h"
#include "kova_win/forms/custom_data_dialog.h"
#include "kova_win/pages/design_conditions_page.h"
#include "main_window_test_kit.h"
#include "tests/kova_win/eccentric/eccentric_test_kit.h"

namespace kova::test {
namespace {

// The text fields that hold no number, by window: names, and the cohesive check's class fields, which
// show the texts of their lists.
const std::map<std::string, std::set<QString>> kTextFields = {
    {"設計条件",
     {"txt_gm1(0)", "txt_gm19(0)", "txt_gm19(5)", "txt_gm19(10)", "txt_gm19(15)", "txt_gm19(20)",
      "txt_gm19(25)"}},
    {"Form2", {"txt_gm(9)"}},
    {"Form4", {"txt_NB(0)"}},
    {"Form5", {"txt_RA(0)"}},
    {"Form8", {"txt_1(0)", "txt_1(1)", "txt_1(2)", "txt_1(3)", "txt_1(4)", "txt_1(5)"}}};

// Where the box shows the start of its text while it lays the text out for the cursor at `cursor`: a
// paint settles its scrolling, then the cursor goes to the start without one.
int start_x(QLineEdit* box, int cursor) {
    box->setCursorPosition(cursor);
    box->grab();
    box->setCursorPosition(0);
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// The text shows whole when the box does not scroll it, wherever the cursor is: at its end, as the
// program leaves it, or at its start, where the user may go; and it starts inside the box.
void expect_shows_whole(QLineEdit* box, const QString& text, const QString& what) {
    const QString before = box->text();
    box->setText(text);
    const int at_end = start_x(box, static_cast<int>(text.size()));
    EXPECT_EQ(at_end, start_x(box, 0)) << what.toStdString() << " scrolls " << text.toStdString();
    EXPECT_GE(at_end, box->contentsRect().left())
        << what.toStdString() << " hides the start of " << text.toStdString();
    box->setText(before);
}

// Widgets that overlap the number field among the controls beside it.
std::vector<QString> overlapping(const QLineEdit* box) {
    std::vector<QString> out;
    for (QObject* o : box->parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == box || w->isWindow() || w->isHidden()) continue;
        if (w->geometry().intersects(box->geometry()))
            out.push_back(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                    : w->objectName());
    }
    return out;
}

// Typed key by key into the emptied field: every keystroke is taken, or, where the form limits typing,
// those past the limit are refused and the note at the field says so.
void expect_takes_or_notes(QLineEdit* box, const NumberShape& shape, const std::string& what) {
    if (box->isReadOnly()) return;  // a locked field takes no typing
    const QString before = box->text();
    // Unsigned: a negative friction angle or bearing factor asks for the computed one.
    const QString typed(shape.length + 4, QLatin1Char('4'));
    box->setText(QString());
    int refused = 0;
    for (QChar key : typed) refused += note_shown_by(box, [&] { box->insert(QString(key)); });
    if (shape.typing_limited) {
        EXPECT_EQ(box->text(), typed.left(shape.length)) << what;
        EXPECT_EQ(refused, typed.size() - shape.length) << what;  // each one past it
        EXPECT_EQ(QToolTip::text(), TypingLimitNote(shape.length)) << what;
    } else {
        EXPECT_EQ(box->text(), typed) << what;
        EXPECT_EQ(refused, 0) << what;
    }
    box->setText(before);
}

struct Checked {
    int fields = 0;
    int limited = 0;  // of them, those whose form limits typing
};

// Checks every line edit of the window; returns how many number fields it checked.
Checked check_number_fields(QWidget* window, const char* window_name) {
    Checked checked;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(box->parentWidget())) continue;
        const QString what = QString::fromLatin1(window_name) + " " + box->objectName();
        const NumberShape shape = number_shape_of(box);
        const auto texts = kTextFields.find(window_name);
        if (texts != kTextFields.end() && texts->second.count(box->objectName())) {
            EXPECT_EQ(shape.length, 0) << what.toStdString() << " holds text, not a number";
            continue;
        }
        EXPECT_GT(shape.length, 0) << what.toStdString() << " is a number field without a shape";
        if (shape.length == 0) continue;
        ++checked.fields;
        checked.limited += shape.typing_limited ? 1 : 0;
        expect_takes_or_notes(box, shape, what.toStdString());
        const QString longest = LongestNumberText(box->font(), shape);
        EXPECT_LE(TextWidth(box, longest), TextRoom(box))
            << what.toStdString() << ": " << longest.toStdString() << " needs " << TextWidth(box, longest)
            << " pixels, the field has " << TextRoom(box);
        expect_shows_whole(box, longest, what);
        // A long negative number as an engineer types it, and as the field writes it back.
        const QString negative = QString::fromStdString(
            format_pattern(-ReadNumber(QString(shape.length - 1, QLatin1Char('4'))),
                           shape.pattern.empty() ? "0" : shape.pattern));
        expect_shows_whole(box, negative, what);
        if (!box->isHidden()) {
            EXPECT_EQ(overlapping(box), std::vector<QString>{}) << what.toStdString() << " overlaps";
        }
    }
    return checked;
}

// Shows the window, with its layouts settled, for the places of its controls.
void settle(QWidget* window) {
    window->show();
    QApplication::processEvents();
}

class NumberFields : public MainWindowTest {};

TEST_F(NumberFields, LongestShapesAreTheTypedNumbersThroughTheirPatterns) {
    // In a proportional font, where the sign and the point are narrower than a digit, the longest of a
    // shape is the plain number of as many digits as can be typed, written back through the pattern;
    // every digit counts as the widest digit of the font.
    const QFont font;
    struct Case {
        NumberShape shape;
        const char* longest;
    };
    for (const Case& c : {Case{{8, "###0.000"}, "99999999.999"}, Case{{10, "###0.00"}, "9999999999.99"},
                          Case{{6, "###0.000"}, "999999.999"}, Case{{10, "###0.0"}, "9999999999.9"},
                          Case{{10, ""}, "9999999999"}}) {
        QString got = LongestNumberText(font, c.shape);
        for (QChar& ch : got)
            if (ch.isDigit()) ch = QLatin1Char('9');
        EXPECT_EQ(got.toStdString(), c.longest) << c.shape.length << " " << c.shape.pattern;
    }
    // In the fixed-pitch font of the fields every character is as wide: the longest has as many
    // characters as the pattern can make of a typed number.
    EXPECT_EQ(LongestNumberText(NumberFieldFont(), {8, "###0.000"}).size(), 12);
    EXPECT_EQ(LongestNumberText(NumberFieldFont(), {7, "###0.00"}).size(), 10);
}

TEST_F(NumberFields, EveryFieldOfThePagesShowsItsLongestTextWhole) {
    ASSERT_TRUE(load());
    settle(form.get());
    Checked checked;
    const char* const pages[] = {"設計条件", "上部工", "改良体", "地表面", "支持層", "寸法線", "土圧作用"};
    for (int page = 0; page < 7; ++page) {
        form->opt_menu_Click(page);
        InputPage* p = form->tab_gm[page];
        // Every sub-tab in turn, for the places of the controls it shows.
        for (int k = 0; k < p->count(); ++k) {
            p->setCurrentIndex(k);
            QApplication::processEvents();
        }
        const Checked on_page = check_number_fields(p, pages[page]);
        checked.fields += on_page.fields;
        checked.limited += on_page.limited;
    }
    // 設計条件 72, 上部工 2, 改良体 15, 地表面 9, 支持層 11, 土圧作用 9.
    EXPECT_EQ(checked.fields, 118);
    // Limited by the form: 設計条件 the nine seismic fields and the 24 force values, 土圧作用 all nine.
    EXPECT_EQ(checked.limited, 42);
}

TEST_F(NumberFields, TheWiderFieldsOfTheFirstPageFitTheWindowWithoutScrolling) {
    ASSERT_TRUE(load());
    settle(form.get());
    auto* page = static_cast<DesignConditionsPage*>(form->tab_gm[0]);
    for (int k = 0; k < 3; ++k) {
        page->setCurrentIndex(k);
        QApplication::processEvents();
        QFrame* tab = page->fra_tb1[k];
        auto* scroll = qobject_cast<QScrollArea*>(tab->parentWidget()->parentWidget());
        ASSERT_NE(scroll, nullptr);
        const QSize needed = tab->minimumSizeHint();
        const QSize room = scroll->maximumViewportSize();
        EXPECT_LE(needed.width(), room.width()) << "sub-tab " << k;
        EXPECT_LE(needed.height(), room.height()) << "sub-tab " << k;
    }
}

TEST_F(NumberFields, EveryFieldOfTheDialogsShowsItsLongestTextWhole) {
    fill_check_folder(folder);
    auto design = new_design(folder.path());
    design->seismic_sw = 2;
    RecordingPrompt prompt;
    RecordingHelpViewer help;
    VertexBuffer buffer{};
    int count = 0;
    const std::array<QString, 5> body = {"0.000", "0.000", "10.000", "-10.000", "-10.000"};

    Form2 layer(*design, 0, false, body, buffer, count, prompt);
    Form3 custom(*design, prompt, help);
    Form4 polygon(*design, 0, true, prompt);
    Form5 rectangle(*design, 0, true, prompt);
    SandyCheckValues sandy_values;
    Form7 sandy(*design, sandy_values, svc.services, nullptr);
    CohesiveCheckValues cohesive_values;
    Form8 cohesive(*design, cohesive_values, svc.services, nullptr);
    const std::pair<QWidget*, const char*> dialogs[] = {{&layer, "Form2"},   {&custom, "Form3"},
                                                        {&polygon, "Form4"}, {&rectangle, "Form5"},
                                                        {&sandy, "Form7"},   {&cohesive, "Form8"}};
    Checked checked;
    for (auto [dialog, name] : dialogs) {
        settle(dialog);
        const Checked in_dialog = check_number_fields(dialog, name);
        checked.fields += in_dialog.fields;
        checked.limited += in_dialog.limited;
        dialog->hide();
    }
    // Form2 7, Form3 7, Form4 5, Form5 7, Form7 4, Form8 2; the block dialogs' limited by their forms.
    EXPECT_EQ(checked.fields, 32);
    EXPECT_EQ(checked.limited, 19);
}

}  // namespace
}  // namespace kova::test
