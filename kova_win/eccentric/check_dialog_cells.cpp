/*
 * Builds the widgets of both eccentric-check dialogs and turns computed numbers into the text they
 * show, and shown text back into numbers. Each builder makes a widget with the dialog as parent,
 * fixes its font and look, and places it by a twips rectangle through SetTwips. Captions and notes
 * use the proportional font; values, boxes and lists use the fixed-pitch one. ShowValue and
 * HeldValue form a pair: a value goes out through its pattern, and what the caller keeps is read
 * back from that same text, with "***" standing for no value both ways.
 */
#include "kova_win/eccentric/check_dialog_cells.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

#include "kova_win/eccentric/not_computed.h"
#include "kova_win/forms/design_fonts.h"

namespace kova {

QLabel* CaptionCell(QWidget* parent, const QString& text, const TwipsRect& place) {
    auto* l = new QLabel(text, parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(DesignFont("ＭＳ Ｐゴシック", 9));
    SetTwips(l, place);
    return l;
}

// A sunken panel, right-aligned with an indent of 4 so the number does not touch the frame;
// ShowValue takes this indent off the room it measures.
Label* ValueCell(QWidget* parent, const char* name, const TwipsRect& place) {
    auto* l = new Label(QString::fromUtf8(kNotComputed), parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setIndent(4);
    l->setFont(DesignFont("ＭＳ ゴシック", 9));
    SetTwips(l, place);
    return l;
}

QLabel* NoteCell(QWidget* parent, const char* name, const TwipsRect& place) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(DesignFont("ＭＳ Ｐゴシック", 9));
    SetTwips(l, place);
    return l;
}

QLineEdit* NumberBox(QWidget* parent, const char* name, const QString& text, const TwipsRect& place,
                     const char* pattern) {
    QLineEdit* b = NumberEntry(parent, QString::fromLatin1(name), place);
    b->setText(text);
    b->setFont(DesignFont("ＭＳ ゴシック", 9));
    // Without a pattern the box takes any text; with one, typing is limited to kNumberTypingLength
    // and shaped by the pattern.
    if (pattern) SetNumberShape(b, {kNumberTypingLength, pattern});
    return b;
}

QComboBox* ClassList(QWidget* parent, const char* name, const QStringList& items, const TwipsRect& place) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    // Adding items to an empty combo box makes the first one current; -1 undoes that so no class
    // counts as chosen until one is picked.
    c->setCurrentIndex(-1);
    c->setFont(DesignFont("ＭＳ ゴシック", 9));
    SetTwips(c, place);
    return c;
}

QPushButton* DialogButton(QWidget* parent, const char* name, const QString& caption, const TwipsRect& place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog default to auto-default, so Enter in a number box would press one;
    // off, Enter presses nothing.
    b->setAutoDefault(false);
    SetTwips(b, place);
    return b;
}

void SetDialogFrame(QDialog* dialog, int width, int height) {
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    // Twips to pixels by integer division, so any remainder below one pixel is dropped.
    dialog->setFixedSize(width / kTwipsPerPixel, height / kTwipsPerPixel);
}

QString ShownValue(const std::optional<double>& value, const char* pattern) {
    return value ? FormatPattern(*value, pattern) : QString::fromUtf8(kNotComputed);
}

std::optional<double> ShowValue(Label* label, const std::optional<double>& value, const char* pattern) {
    const QString text = ShownValue(value, pattern);
    // The label draws its text right-aligned inside its frame, less the indent at that edge.
    const int room = label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
    const bool fits = label->fontMetrics().horizontalAdvance(text) <= room;
    label->setCaption(fits ? text : QString::fromUtf8(kNotComputed));
    // The returned value is read back from the formatted text, not taken from the raw value, so
    // the caller keeps the number the pattern prints even when the label shows "***".
    return HeldValue(text);
}

std::optional<double> HeldValue(const QString& text) {
    // "***" is turned into no value before ReadNumber, so it is never read as a number.
    if (text == QString::fromUtf8(kNotComputed)) return std::nullopt;
    return ReadNumber(text);
}

void RoundTypedValue(QLineEdit* box, const char* pattern) {
    // The typed text is read as a number and written back through the pattern, so the box holds
    // the rounded value.
    box->setText(FormatPattern(ReadNumber(box), pattern));
}

}  // namespace kova
