#pragma once
// What the block dialogs share: their window frame and their captions and number fields placed in
// twips.

#include <QString>
#include <QWidget>
#include <functional>

#include "kova_win/forms/controls.h"

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kova {

class Canvas;

inline constexpr const char* kFieldPattern = "###0.000";

// A fixed dialog without minimise and maximise buttons whose client area is width x height twips.
void SetUpBlockDialog(QDialog& dialog, const char* name, const QString& caption, int width, int height);
// Centres the dialog on its screen.
void CentreOnScreen(QDialog& dialog);

// A right-aligned text box that takes at most max_length typed characters.
QLineEdit* TextBox(QWidget* parent, const QString& name, const TwipsRect& place, int max_length);
// A number box of the dialogs: at most typing_length characters typed, as the dialogs limit them, shown
// through kFieldPattern, and as wide as its longest text needs (SetNumberShape).
QLineEdit* NumberTextBox(QWidget* parent, const QString& name, const TwipsRect& place, int typing_length);
// A picture drawn whole through a canvas in twips at every paint, on a cleared background of a
// palette colour.
class CanvasPicture : public QWidget {
  public:
    CanvasPicture(int background, std::function<void(Canvas&)> paint, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int background_;
    std::function<void(Canvas&)> paint_;
};

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& text, const TwipsRect& place);

}  // namespace kova
