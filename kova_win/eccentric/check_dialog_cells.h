#pragma once
// The cells both eccentric-check dialogs are built of, placed in twips: boxed captions, value labels,
// number boxes and class lists, and the numbers they show.

#include <QString>
#include <QStringList>
#include <optional>

#include "kova_win/forms/controls.h"

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;

namespace kova {

QLabel* CaptionCell(QWidget* parent, const QString& text, const TwipsRect& place);
// A value label, starting as "***".
Label* ValueCell(QWidget* parent, const char* name, const TwipsRect& place);
// A note of several lines, wrapped between words, from the top left.
QLabel* NoteCell(QWidget* parent, const char* name, const TwipsRect& place);
// A text box in the fixed-pitch font; with a pattern, a number field of that pattern (SetNumberShape).
QLineEdit* NumberBox(QWidget* parent, const char* name, const QString& text, const TwipsRect& place,
                     const char* pattern = nullptr);
// A drop-down list of the items, with no item chosen.
QComboBox* ClassList(QWidget* parent, const char* name, const QStringList& items, const TwipsRect& place);
QPushButton* DialogButton(QWidget* parent, const char* name, const QString& caption, const TwipsRect& place);
// The fixed-size window of the dialogs (no minimise and maximise buttons), client area in twips.
void SetDialogFrame(QDialog* dialog, int width, int height);

// The value through the number pattern, "***" when there is none.
QString ShownValue(const std::optional<double>& value, const char* pattern);
// Shows a computed value in its value label: the value through the pattern when the label has room for
// the whole text, else "***", never a text cut at the label's edge; "***" also for no value. Returns the
// value as the pattern gives it (none for no value), whether or not the label could show it.
std::optional<double> ShowValue(Label* label, const std::optional<double>& value, const char* pattern);

// The value a box or label holds: none when it shows "***", else its leading number ("" reads 0).
std::optional<double> HeldValue(const QString& text);
// A typed factor or safety factor, left, is rounded to the box's pattern and shown so: the check
// computes with the value the box and the report show.
void RoundTypedValue(QLineEdit* box, const char* pattern);

}  // namespace kova
