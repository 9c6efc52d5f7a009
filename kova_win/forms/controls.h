#pragma once
// The event rules of the windows, written once so that every form and page follows them alike:
//  - an option button or check box set by the program raises its Click only when its state changes;
//    an option button raises Click when it becomes chosen, a check box on every change;
//  - a text box or label raises Change only when its text really changes;
//  - "visible" is a control's own flag (shown_flag), true also while its window is not shown;
//  - a number is read from a control by its leading numeric text and shown through one formatter; a
//    field shows every decimal the number it holds has, at least those of its pattern, and a number
//    typed into it is rounded to its pattern when the field is left;
//  - a number field shows its number from the sign, whether or not its page was showing when it was set;
//  - a maximum length limits typing only, never the text the program sets, and a keystroke it refuses
//    is never refused without a sign: a note at the field says how many characters it takes;
//  - focus in and out reach plain handler methods through one event filter per form (FocusHandlers),
//    so that tests call the handlers directly; only a move of the focus between controls counts, not
//    a menu or another window taking it for a while;
//  - a command that stores what the controls hold first finishes the edit in progress (FinishEdit).
// Places and sizes are twips (15 a pixel); only set_twips converts, and keeps the twips it was given.

#include <QLabel>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "design_record/input_limits.h"

class QAbstractButton;
class QFont;
class QLineEdit;
class QWidget;

namespace kova {

class UserPrompt;

inline constexpr int kTwipsPerPixel = 15;

// --- numbers -------------------------------------------------------------------------------------
// A number is read from the half-width form of its text (HalfWidthNumberText): full-width digits and
// signs spell the number they show.
double ReadNumber(const QString& text);
double ReadNumber(const QLineEdit* box);
double ReadNumber(const QLabel* label);
// The number a text spells, as ReadNumber reads it but with a spelling beyond the range of a double, of
// infinity or of NaN kept as that value rather than read as 0 (leading_number_as_spelled): what a field
// or a grid cell judges before it takes a typed number.
double SpelledNumber(const QString& text);
// The text with the full-width digits, "．", "－", "＋", "Ｅ", "ｅ" and blank in their half-width forms,
// and the hiragana mode's point and minus where they stand as one (half_width_number_text): the one
// conversion of every number field and grid cell.
QString HalfWidthNumberText(const QString& text);
// Whether a typed text, in its half-width form, holds a comma between digits (comma_between_digits).
bool TypedComma(const QString& text);
// The box of a typed number with a comma between its digits.
inline constexpr const char* kCommaNotReadReason =
    "カンマ（,）は読み取れません。桁区切りを付けず、小数点は「.」で入力してください。";
// A typed text that is refused: a comma between its digits, or the number it spells (SpelledNumber)
// refused by ShowValueRefusal. The box says why; true when refused. What a grid cell is judged by.
bool ShowTypedRefusal(UserPrompt& prompt, const QString& text, std::optional<InputLimit> limit);
// The number field or cell editor takes what an input method types in full width in its half-width form,
// and asks the input method for plain numbers, so that the user types them half-width from the start.
void TakeHalfWidthNumbers(QLineEdit* box);
// The number through its pattern ("###0.000", "#0", "0.000", ...), see format_pattern: for what the
// program computes and shows rounded.
QString FormatPattern(double value, const char* pattern);
// The text of a number field that holds the value: through its pattern, with every further decimal the
// value has (format_field), so that the field shows what it holds and reading it back gives the value.
QString FieldText(double value, const char* pattern);

// --- buttons -------------------------------------------------------------------------------------
// Chooses or clears an option button (also one of an exclusive group, which Qt would not clear) or
// sets a check box. Raises Click only when the state changes.
void SetValue(QAbstractButton* button, bool value);
// Connects the button's Click: an option button (a checkable button in an exclusive group) when it
// becomes chosen, by the user or the program; any other checkable button on every change of state;
// a plain push button when it is clicked.
void OnClick(QAbstractButton* button, std::function<void()> handler);

// --- text ----------------------------------------------------------------------------------------
// Connects the box's Change: raised when its text really changes, by typing or by the program.
void OnChange(QLineEdit* box, std::function<void()> handler);
// Limits what the user can type to `length` characters; text set by the program is never cut, and an
// edit that does not lengthen a text already longer is taken. A keystroke or paste refused shows
// TypingLimitNote at the field.
void SetTypingMaxLength(QLineEdit* box, int length);
// The note shown at a field that refused what was typed, for its limit of `length` characters.
QString TypingLimitNote(int length);
// Got focus of a number field: the whole text selected.
void SelectAllText(QLineEdit* box);
// Lost focus of a number field: a typed number rounded to the decimals its pattern shows
// (FormatPattern), a number the program set written back with every decimal kept (FieldText); the text
// then shows from its start.
void ReformatField(QLineEdit* box, const char* pattern);

// A number field that holds its value to a limit (design_record/input_limits.h) beyond the one every
// number field has: no number far beyond any design quantity.
void SetFieldLimit(QLineEdit* box, InputLimit limit);
// The limit of the item the field holds (condition_item_limit), none for an item without one.
void SetFieldLimit(QLineEdit* box, std::optional<InputLimit> limit);
// Lost focus of a number field: a text pasted or dropped in full width is put in its half-width form
// first. When the number it holds is refused, or it holds a comma between digits, a box says why and
// the field gets back the text it held before the refused one was typed: the one the program last set
// in it or the one it last accepted here, whichever came last. True when refused. A field that is no
// number field (SetNumberShape) refuses nothing.
bool RefuseFieldValue(QLineEdit* box, UserPrompt& prompt);

// A label whose caption raises Change when it really changes.
class Label : public QLabel {
    Q_OBJECT
  public:
    explicit Label(const QString& caption = QString(), QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return text(); }

  signals:
    void Change();
};

// --- visibility and places -----------------------------------------------------------------------
// The control's own visible flag: true when the program has not hidden it, whether or not its window
// is on the screen.
bool ShownFlag(const QWidget* widget);

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsRect&) const = default;
};
// Places a control by twips relative to its parent; the twips are kept for twips_of.
void SetTwips(QWidget* widget, const TwipsRect& rect);
void SetTwipsLeft(QWidget* widget, int left);
void SetTwipsSize(QWidget* widget, int width, int height);
// The twips the control was last placed at (from its pixels when it never was).
TwipsRect TwipsOf(const QWidget* widget);
// A plain caption and a right-aligned number box, placed by twips as the fixed forms lay them out.
QLabel* Caption(QWidget* parent, const QString& text, const TwipsRect& place);
QLineEdit* NumberEntry(QWidget* parent, const QString& name, const TwipsRect& place);

// --- number fields -------------------------------------------------------------------------------
// A number field never hides the sign or a digit of what it holds. Its shape gives the room it is made
// for, the characters of a typed number shown whole with the text the pattern makes of them, in the
// forms' fixed-pitch font, whose digits are narrow and line up; the field is widened where its room is
// still too small, and a longer text (a number read from a file with more digits) scrolls in it. Only a
// field whose form names a typing limit limits typing, to that length; the others take whatever is
// typed, and are made for as many characters as the pattern "###0.000" has.
inline constexpr int kNumberRoomLength = 8;
// The room of a field without a typing limit, under the name the dialogs of the eccentric check use.
inline constexpr int kNumberTypingLength = kNumberRoomLength;

struct NumberShape {
    int length = 0;       // characters of a typed number the field shows whole
    std::string pattern;  // empty: the field keeps its text as typed
    bool typing_limited = false;  // the form limits typing to `length` characters
};
// Limits typing when the shape does, keeps the shape on the box, gives it the number font and widens
// it, if it must, to show its longest text: a box placed by twips grows to the right (its twips follow),
// a box of a layout gets a fixed width, and keeps the height it had. Returns the pixels the box grew by.
int SetNumberShape(QLineEdit* box, const NumberShape& shape);
// The font of the number fields.
QFont NumberFieldFont();
// The longest text the field of that shape is made to show, in pixels of `font`: every number of at most
// the shape's length in plain decimal form, as typed and as written through the pattern, each digit
// counted as the widest digit of the font.
QString LongestNumberText(const QFont& font, const NumberShape& shape);
// The pixels in which the box lays its text out: its contents less the frame, the text margins, the
// margin the line edit keeps at each side, and the pixel of the cursor after the text.
int TextRoom(const QLineEdit* box);
// The pixels the text takes in the box's font, as the box measures it.
int TextWidth(const QLineEdit* box, const QString& text);

// --- focus ---------------------------------------------------------------------------------------
// One event filter per form: the focus handlers of its controls are plain methods it calls.
class FocusHandlers : public QObject {
    Q_OBJECT
  public:
    explicit FocusHandlers(QObject* parent = nullptr) : QObject(parent) {}
    ~FocusHandlers() override;
    void watch(QWidget* control, std::function<void()> got_focus, std::function<void()> lost_focus);
    // The focus leaves the control and comes back to it: its lost-focus handler, then its got-focus
    // handler. False when the control is not watched here.
    bool LeaveAndReturn(QWidget* control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Handlers {
        std::function<void()> got;
        std::function<void()> lost;
    };
    std::map<QObject*, Handlers> handlers_;
};

// Finishes the edit in progress in the window as a focus change would: the lost-focus handler of the
// text field that has the focus runs, with its checks and boxes (the field keeps the focus, so its
// got-focus handler runs again after it), or the grid cell being edited is committed. A control that is
// not on the screen holds no edit in progress.
void FinishEdit(QWidget* window);

}  // namespace kova
