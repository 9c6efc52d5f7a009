#include "kova_win/forms/controls.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

#include "forms_test_kit.h"
#include "kova_win/design/user_prompt.h"

namespace kova::test {
namespace {

TEST(ControlRules, AnOptionButtonClicksOnlyWhenItBecomesChosen) {
    test_app();
    QWidget frame;
    std::array<QRadioButton*, 3> opt{};
    std::array<int, 3> clicks{};
    for (int i = 0; i < 3; ++i) {
        opt[i] = new QRadioButton(&frame);
        OnClick(opt[i], [&clicks, i] { ++clicks[i]; });
    }
    SetValue(opt[0], true);
    SetValue(opt[0], true);
    EXPECT_EQ(clicks, (std::array<int, 3>{1, 0, 0}));
    SetValue(opt[1], true);  // the other loses its choice without a click
    EXPECT_EQ(clicks, (std::array<int, 3>{1, 1, 0}));
    EXPECT_FALSE(opt[0]->isChecked());
    SetValue(opt[1], false);  // the program may clear the chosen button of the group
    EXPECT_FALSE(opt[1]->isChecked());
    EXPECT_TRUE(opt[1]->autoExclusive());
    SetValue(opt[1], true);  // off and on again: a click
    EXPECT_EQ(clicks, (std::array<int, 3>{1, 2, 0}));
    opt[2]->click();  // the user
    EXPECT_EQ(clicks, (std::array<int, 3>{1, 2, 1}));
    opt[2]->click();  // on the chosen one: no change, no click
    EXPECT_EQ(clicks, (std::array<int, 3>{1, 2, 1}));
}

TEST(ControlRules, ButtonGroupsAndPushButtonsOfOptionStyle) {
    test_app();
    QWidget frame;
    QButtonGroup group;
    auto* a = new QPushButton(&frame);
    auto* b = new QPushButton(&frame);
    for (auto* p : {a, b}) {
        p->setCheckable(true);
        group.addButton(p);
    }
    int clicks = 0;
    OnClick(b, [&clicks] { ++clicks; });
    SetValue(b, true);
    SetValue(a, true);  // b loses its choice: no click
    EXPECT_EQ(clicks, 1);
    SetValue(a, false);
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(group.exclusive());
}

TEST(ControlRules, ACheckBoxClicksOnEveryChangeOfState) {
    test_app();
    QCheckBox box;
    int clicks = 0;
    OnClick(&box, [&clicks] { ++clicks; });
    SetValue(&box, true);
    SetValue(&box, true);
    SetValue(&box, false);
    EXPECT_EQ(clicks, 2);
}

TEST(ControlRules, ChangeOnlyOnARealChangeOfText) {
    test_app();
    QLineEdit box;
    Label label;
    int box_changes = 0, label_changes = 0;
    OnChange(&box, [&box_changes] { ++box_changes; });
    QObject::connect(&label, &Label::Change, [&label_changes] { ++label_changes; });
    for (const char* t : {"1.000", "1.000", "2.000", "", ""}) {
        box.setText(QString::fromLatin1(t));
        label.setCaption(QString::fromLatin1(t));
    }
    EXPECT_EQ(box_changes, 3);
    EXPECT_EQ(label_changes, 3);
}

TEST(ControlRules, AMaximumLengthLimitsTypingOnlyAndSaysSoWhenItRefuses) {
    test_app();
    QWidget form;
    auto* box = new QLineEdit(&form);
    form.show();
    SetTypingMaxLength(box, 3);
    // What the user types or pastes goes through insert, and its validation.
    // Whether typing or pasting the key was refused with a note.
    auto noted = [box](const QString& key) { return note_shown_by(box, [&] { box->insert(key); }); };
    EXPECT_FALSE(noted("1"));
    EXPECT_FALSE(noted("2"));
    EXPECT_FALSE(noted("3"));
    EXPECT_TRUE(noted("4"));
    EXPECT_EQ(box->text(), QStringLiteral("123"));
    // The refused keystroke is not dropped without a word: the note stands at the field.
    EXPECT_EQ(QToolTip::text(), TypingLimitNote(3));
    EXPECT_EQ(TypingLimitNote(3), QStringLiteral("3文字までしか入力できません。"));
    // The program's text stays whole, without a note.
    EXPECT_FALSE(note_shown_by(box, [box] { box->setText(QStringLiteral("12345.678")); }));
    EXPECT_EQ(box->text(), QStringLiteral("12345.678"));
    EXPECT_EQ(box->maxLength(), 32767);
    // Such a text may be edited as long as it grows no longer.
    box->setSelection(8, 1);
    EXPECT_FALSE(noted("9"));
    EXPECT_EQ(box->text(), QStringLiteral("12345.679"));
    box->setCursorPosition(9);
    EXPECT_TRUE(noted("1"));
    EXPECT_EQ(box->text(), QStringLiteral("12345.679"));
    box->setText(QStringLiteral("12"));
    EXPECT_TRUE(noted("34"));  // a paste that would pass the limit is refused whole
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    EXPECT_EQ(QToolTip::text(), TypingLimitNote(3));
    QToolTip::hideText();
}

TEST(ControlRules, VisibleIsTheControlsOwnFlag) {
    test_app();
    QWidget window;  // never shown
    auto* child = new QWidget(&window);
    EXPECT_TRUE(ShownFlag(child));
    EXPECT_FALSE(child->isVisible());
    child->hide();
    EXPECT_FALSE(ShownFlag(child));
}

TEST(ControlRules, NumbersReadAndShownThroughTheControls) {
    test_app();
    QLineEdit box;
    for (auto [typed, shown] :
         {std::pair{"12abc", "12.000"}, std::pair{"", "0.000"}, std::pair{"-0.5", "-0.500"}}) {
        box.setText(QString::fromLatin1(typed));
        ReformatField(&box, "###0.000");
        EXPECT_EQ(box.text(), QString::fromLatin1(shown));
    }
    box.setText(QStringLiteral("4.5"));
    SelectAllText(&box);
    EXPECT_EQ(box.selectedText(), QStringLiteral("4.5"));
    Label label(QStringLiteral("***"));
    EXPECT_EQ(ReadNumber(&label), 0);
}

TEST(ControlRules, AMouseClickOfTheUserRaisesClick) {
    test_app();
    QWidget frame;
    auto* opt = new QRadioButton(QStringLiteral("壁式"), &frame);
    opt->resize(80, 20);
    int clicks = 0;
    OnClick(opt, [&clicks] { ++clicks; });
    const QPointF inside(10, 10);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, inside, opt->mapToGlobal(inside), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(opt, &e);
    }
    EXPECT_TRUE(opt->isChecked());
    EXPECT_EQ(clicks, 1);
}

TEST(ControlRules, FocusReachesPlainHandlers) {
    test_app();
    QWidget form;
    auto* a = new QLineEdit(&form);
    auto* b = new QLineEdit(&form);
    FocusHandlers handlers;
    std::vector<std::string> log;
    handlers.watch(
        a, [&log] { log.push_back("got a"); }, [&log] { log.push_back("lost a"); });
    handlers.watch(b, [&log] { log.push_back("got b"); }, {});
    for (auto [w, type] : {std::pair<QWidget*, QEvent::Type>{a, QEvent::FocusIn},
                           {a, QEvent::FocusOut},
                           {b, QEvent::FocusIn},
                           {b, QEvent::FocusOut}}) {
        QFocusEvent e(type, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"got a", "lost a", "got b"}));
    // A menu or another window holding the focus for a while is no move between controls.
    for (Qt::FocusReason passing : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        for (QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
            QFocusEvent e(type, passing);
            QCoreApplication::sendEvent(a, &e);
        }
    }
    EXPECT_EQ(log.size(), 3u);
    // A command finishing the edit: the focus leaves and returns.
    EXPECT_TRUE(handlers.LeaveAndReturn(a));
    EXPECT_FALSE(handlers.LeaveAndReturn(&form));
    EXPECT_EQ(log, (std::vector<std::string>{"got a", "lost a", "got b", "lost a", "got a"}));
    log.resize(3);
    delete a;  // a control that is gone is forgotten
    QFocusEvent e(QEvent::FocusIn);
    QCoreApplication::sendEvent(b, &e);
    EXPECT_EQ(log.size(), 4u);
}

TEST(ControlRules, PlacesAreKeptInTwips) {
    test_app();
    QWidget parent;
    auto* w = new QWidget(&parent);
    SetTwips(w, {360, 1320, 6727, 6375});
    EXPECT_EQ(TwipsOf(w), (TwipsRect{360, 1320, 6727, 6375}));
    EXPECT_EQ(w->geometry(), QRect(24, 88, 448, 425));
    SetTwipsLeft(w, 7500);
    SetTwipsSize(w, 4335, 6855);
    EXPECT_EQ(TwipsOf(w), (TwipsRect{7500, 1320, 4335, 6855}));
    auto* never = new QWidget(&parent);
    never->setGeometry(2, 3, 4, 5);
    EXPECT_EQ(TwipsOf(never), (TwipsRect{30, 45, 60, 75}));
}

// Where the box shows the start of its text while it lays the text out for the cursor at `cursor`: a
// paint settles its scrolling, then the cursor goes to the start without one.
int start_x(QLineEdit& box, int cursor) {
    box.setCursorPosition(cursor);
    box.grab();
    box.setCursorPosition(0);
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// The text shows whole when the box does not scroll it: it stands in the same place wherever the
// cursor is.
bool shown_whole(QLineEdit& box) {
    return start_x(box, static_cast<int>(box.text().size())) == start_x(box, 0);
}

TEST(NumberFields, TheRoomIsWhereTheLineEditBeginsToScrollItsText) {
    test_app();
    const QString text = QStringLiteral("-40000.000");
    for (const QFont& font : {QFont(), NumberFieldFont()}) {
        QLineEdit box;
        box.setFont(font);
        box.setAlignment(Qt::AlignRight);
        box.setText(text);
        const int overhead = box.width() - TextRoom(&box);
        box.setFixedWidth(TextWidth(&box, text) + overhead);
        ASSERT_EQ(TextRoom(&box), TextWidth(&box, text));
        EXPECT_TRUE(shown_whole(box));
        box.setFixedWidth(box.width() - 1);
        EXPECT_FALSE(shown_whole(box));
    }
}

TEST(NumberFields, AShapeWidensOnlyTheBoxThatIsTooNarrow) {
    test_app();
    QWidget form;
    QLineEdit* narrow = NumberEntry(&form, "narrow", {120, 300, 600, 300});
    QLineEdit* wide = NumberEntry(&form, "wide", {1200, 300, 3000, 300});
    const NumberShape shape{8, "###0.000"};
    EXPECT_GT(SetNumberShape(narrow, shape), 0);
    EXPECT_EQ(SetNumberShape(wide, shape), 0);
    EXPECT_EQ(number_shape_of(narrow).length, 8);
    EXPECT_EQ(number_shape_of(narrow).pattern, "###0.000");
    EXPECT_FALSE(number_shape_of(narrow).typing_limited);
    EXPECT_EQ(number_shape_of(new QLineEdit(&form)).length, 0);
    // The narrow box grows to the right by whole pixels, its twips with it; the wide one keeps its place.
    const TwipsRect grown = TwipsOf(narrow);
    EXPECT_EQ(grown.left, 120);
    EXPECT_GT(grown.width, 600);
    EXPECT_EQ(grown.width % kTwipsPerPixel, 0);
    EXPECT_EQ(narrow->width() * kTwipsPerPixel, grown.width);
    EXPECT_EQ(TwipsOf(wide), (TwipsRect{1200, 300, 3000, 300}));
    for (QLineEdit* box : {narrow, wide}) {
        EXPECT_EQ(box->font(), NumberFieldFont());
        EXPECT_LE(TextWidth(box, LongestNumberText(box->font(), shape)), TextRoom(box));
    }
    // A box of a layout gets the width fixed.
    QLineEdit loose;
    loose.setFixedWidth(20);
    SetNumberShape(&loose, shape);
    EXPECT_EQ(loose.minimumWidth(), loose.maximumWidth());
    EXPECT_LE(TextWidth(&loose, LongestNumberText(loose.font(), shape)), TextRoom(&loose));
    // Eight characters typed; the longest of them written back shows in full.
    narrow->setText(QString());
    for (const char* key : {"-", "4", "0", "0", "0", "0", "0", "0"}) narrow->insert(QString::fromLatin1(key));
    ReformatField(narrow, "###0.000");
    EXPECT_EQ(narrow->text(), QStringLiteral("-4000000.000"));
    EXPECT_LE(TextWidth(narrow, narrow->text()), TextRoom(narrow));
}

TEST(NumberFields, AFieldTakesEveryKeystrokeUnlessItsFormLimitsTypingAndThenSaysSo) {
    test_app();
    QWidget form;
    QLineEdit* free_box = NumberEntry(&form, "free", {120, 300, 600, 300});
    QLineEdit* limited = NumberEntry(&form, "limited", {120, 900, 600, 300});
    // A box made with a limit before it became a number field of no limit loses that limit.
    SetTypingMaxLength(free_box, 8);
    SetNumberShape(free_box, {8, "###0.00"});
    SetNumberShape(limited, {8, "###0.00", true});
    EXPECT_TRUE(number_shape_of(limited).typing_limited);
    form.show();
    // Each keystroke as the user gives it, then the field left: what it shows is what it holds, rounded
    // to the decimals of its pattern.
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* shown;
        bool note;
    };
    const Case cases[] = {
        {free_box, "-12345.67", "-12345.67", false},
        {free_box, "12345678901.5", "12345678901.50", false},
        {free_box, "1.23456", "1.23", false},
        {free_box, "-0.005", "-0.01", false},
        {limited, "-12345.67", "-12345.60", true},  // the ninth keystroke refused, with the note
        {limited, "-1234.56", "-1234.56", false},
    };
    for (const Case& c : cases) {
        c.box->setText(QString());
        bool noted = false;
        for (const char* k = c.typed; *k; ++k)
            noted = note_shown_by(c.box, [&] { c.box->insert(QString(QLatin1Char(*k))); }) || noted;
        if (noted) {
            EXPECT_EQ(QToolTip::text(), TypingLimitNote(8)) << c.typed;
        }
        ReformatField(c.box, "###0.00");
        EXPECT_EQ(c.box->text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(noted, c.note) << c.typed;
        EXPECT_EQ(ReadNumber(c.box), ReadNumber(QString::fromLatin1(c.shown))) << c.typed;
    }
    QToolTip::hideText();
}

// A number set while its field is not laid out (a page not showing) shows from its sign once the field
// is laid out narrower than the text, as one set while it shows; its tip holds the whole text.
TEST(NumberFields, ANumberSetBeforeItsFieldIsLaidOutShowsFromItsSign) {
    test_app();
    for (const bool shown_when_set : {false, true}) {
        QWidget form;
        QLineEdit* box = NumberEntry(&form, "box", {120, 300, 3000, 300});
        SetNumberShape(box, {8, "###0.000"});
        if (shown_when_set) form.show();
        box->setText(FieldText(-123456789012, "###0.000"));
        SetTwipsSize(box, 900, 300);  // the room the layout gives it
        form.show();
        box->grab();  // a paint settles the scrolling
        ASSERT_GT(TextWidth(box, box->text()), TextRoom(box));
        EXPECT_EQ(box->cursorPosition(), 0) << shown_when_set;
        EXPECT_GE(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), box->contentsRect().left())
            << shown_when_set;
        EXPECT_EQ(box->toolTip(), box->text()) << shown_when_set;
    }
}

// A number field refuses, with a box that says why, a number beyond its limit or beyond any design
// quantity, and gets back the text the program last set in it; a field that holds no number refuses
// nothing.
TEST(NumberFields, ARefusedNumberSaysWhyAndGivesBackTheTextSet) {
    test_app();
    QWidget form;
    QLineEdit* safety = NumberEntry(&form, "safety", {120, 300, 1200, 300});
    QLineEdit* weight = NumberEntry(&form, "weight", {120, 900, 1200, 300});
    QLineEdit* level = NumberEntry(&form, "level", {120, 1500, 1200, 300});
    QLineEdit* name = NumberEntry(&form, "name", {120, 2100, 1200, 300});
    for (QLineEdit* box : {safety, weight, level}) SetNumberShape(box, {8, "###0.000"});
    SetFieldLimit(safety, InputLimit::kSafetyFactor);
    SetFieldLimit(weight, InputLimit::kUnitWeight);
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* box_text;  // empty: taken
    };
    const Case cases[] = {
        {safety, "0", ""},
        {safety, "-1.2e29", "安全率は負の値にできません。"},
        {safety, "0.001", ""},
        // judged as the field will hold it, rounded to its three decimals
        {safety, "-0.0004", ""},
        {safety, "-0.0005", "安全率は負の値にできません。"},
        {weight, "-0.00049", ""},
        {weight, "-0.001", "単位体積重量は負の値にできません。"},
        {weight, "0", ""},
        {weight, "1E+308", "値が大きすぎます。"},
        {level, "-1E+101", "値が大きすぎます。"},
        // beyond the range of a double, or no finite number at all: refused alike, not read as 0
        {safety, "1e400", "値が大きすぎます。"},
        {weight, "1e309", "値が大きすぎます。"},
        {level, "-1e309", "値が大きすぎます。"},
        {level, "1D400", "値が大きすぎます。"},
        // "nan" is no number, as in a file; infinity too large, as in a file
        {level, "nan", "数値ではありません。"},
        {weight, "-NaN", "数値ではありません。"},
        {safety, "inf", "値が大きすぎます。"},
        {weight, "-INFINITY", "値が大きすぎます。"},
        // a comma between digits is not read as the number before it, whatever the field's limit
        {level, "1,500", kCommaNotReadReason},
        {safety, "1,5", kCommaNotReadReason},
        {weight, "-1,5", kCommaNotReadReason},
        {level, "1,", ""},
        // a number that only underflows is 0, as a text that is no number is
        {weight, "1e-400", ""},
        {level, "abc", ""},
        {level, "-1E+100", ""},
        {level, "-123456", ""},
        {name, "1E+308", ""},
        {name, "1,500", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RecordingPrompt prompt;
        c.box->setText(QStringLiteral("1.500"));
        c.box->selectAll();
        c.box->insert(QString::fromLatin1(c.typed));  // as typed over it
        const bool refused = RefuseFieldValue(c.box, prompt);
        EXPECT_EQ(refused, *c.box_text != '\0');
        if (refused) {
            ASSERT_EQ(prompt.boxes.size(), 1u);
            EXPECT_EQ(prompt.boxes[0].text, c.box_text);
            EXPECT_EQ(prompt.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
            EXPECT_EQ(c.box->text(), QStringLiteral("1.500"));
        } else {
            EXPECT_TRUE(prompt.boxes.empty());
            EXPECT_EQ(c.box->text(), QString::fromLatin1(c.typed));
        }
    }
}

// With a Japanese input method on, what the user types in full width reaches a number field in half
// width, as a key or as the text the input method commits, and stays the user's own edit; a text pasted
// in full width is put in half width when the field is left. The field asks the input method for plain
// numbers in the first place.
TEST(NumberFields, FullWidthDigitsAndSignsAreTakenInHalfWidth) {
    test_app();
    QWidget form;
    QLineEdit* box = NumberEntry(&form, "box", {120, 300, 1200, 300});
    SetNumberShape(box, {8, "###0.00", true});
    EXPECT_TRUE(box->inputMethodHints() & Qt::ImhFormattedNumbersOnly);
    form.show();
    auto commit = [box](const char* text) {
        QInputMethodEvent composing(QString::fromUtf8(text), {});
        QApplication::sendEvent(box, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(QString::fromUtf8(text));
        QApplication::sendEvent(box, &committed);
    };
    auto key = [box](const char* text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text));
        QApplication::sendEvent(box, &press);
    };
    commit("－１２");
    key("．");
    commit("５");
    EXPECT_EQ(box->text(), "-12.5");
    EXPECT_TRUE(box->isModified());
    // The typing limit counts the characters as the field holds them.
    commit("６７８");
    EXPECT_EQ(box->text(), "-12.5678");
    EXPECT_TRUE(note_shown_by(box, [&] { commit("９"); }));
    EXPECT_EQ(box->text(), "-12.5678");
    QToolTip::hideText();
    RecordingPrompt prompt;
    EXPECT_FALSE(RefuseFieldValue(box, prompt));
    ReformatField(box, "###0.00");
    EXPECT_EQ(box->text(), "-12.57");

    // Pasted: read as it spells, and shown in half width once the field is left.
    EXPECT_EQ(ReadNumber(QStringLiteral("１．５")), 1.5);
    box->selectAll();
    box->insert(QStringLiteral("１．５ｍ"));
    EXPECT_EQ(ReadNumber(box), 1.5);
    EXPECT_FALSE(RefuseFieldValue(box, prompt));
    EXPECT_EQ(box->text(), "1.5ｍ");
    ReformatField(box, "###0.00");
    EXPECT_EQ(box->text(), "1.50");
    box->selectAll();
    box->insert(QStringLiteral("１ｅ３０９"));
    EXPECT_TRUE(RefuseFieldValue(box, prompt));
    EXPECT_EQ(box->text(), "1.50");
    EXPECT_TRUE(prompt.boxes.size() == 1 && prompt.boxes[0].text == "値が大きすぎます。");

    // In its hiragana mode the input method types "ー" for the minus and "。" for the point. Committed
    // with its digits, the minus is a sign at once; the point typed alone, once the field is left; and
    // read by what follows from the field, the text is the number it spells all along.
    box->selectAll();
    commit("ー１");
    key("。");
    commit("５");
    EXPECT_EQ(box->text(), "-1。5");
    EXPECT_EQ(ReadNumber(box), -1.5);
    EXPECT_FALSE(RefuseFieldValue(box, prompt));
    EXPECT_EQ(box->text(), "-1.5");
    ReformatField(box, "###0.00");
    EXPECT_EQ(box->text(), "-1.50");
    // Its half-width katakana mode types "ｰ" for the minus, key by key as the digits after it: once the
    // field is left, a minus as "ー" is.
    box->selectAll();
    for (const char* k : {"ｰ", "1", ".", "5"}) key(k);
    EXPECT_EQ(box->text(), "ｰ1.5");
    EXPECT_EQ(ReadNumber(box), -1.5);
    EXPECT_FALSE(RefuseFieldValue(box, prompt));
    EXPECT_EQ(box->text(), "-1.5");
    ReformatField(box, "###0.00");
    EXPECT_EQ(box->text(), "-1.50");
    // The comma key of that mode types "、": refused as a comma is, and the field gets back its text.
    prompt.boxes.clear();
    box->selectAll();
    commit("１、５００");
    EXPECT_TRUE(RefuseFieldValue(box, prompt));
    EXPECT_EQ(box->text(), "-1.50");
    EXPECT_TRUE(prompt.boxes.size() == 1 && prompt.boxes[0].text == kCommaNotReadReason);
}

}  // namespace
}  // namespace kova::test
