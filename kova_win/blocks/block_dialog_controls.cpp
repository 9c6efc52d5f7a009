/*
 * Shared builders for the block dialogs. Each takes a place in twips and converts it through the
 * controls helpers, so a dialog lays out its captions, boxes and buttons in the same units as its
 * own size.
 */
#include "kova_win/blocks/block_dialog_controls.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "kova_win/forms/painter_canvas.h"

namespace kova {

void SetUpBlockDialog(QDialog& dialog, const char* name, const QString& caption, int width, int height) {
    dialog.setObjectName(name);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setWindowTitle(caption);
    // Twips become pixels by integer division, so a size that is not a multiple of kTwipsPerPixel
    // is cut down.
    dialog.setFixedSize(width / kTwipsPerPixel, height / kTwipsPerPixel);
}

void CentreOnScreen(QDialog& dialog) {
    // Without a screen, the dialog stays where it is.
    if (QScreen* s = dialog.screen()) dialog.move(s->availableGeometry().center() - dialog.rect().center());
}

QLineEdit* TextBox(QWidget* parent, const QString& name, const TwipsRect& place, int max_length) {
    QLineEdit* box = NumberEntry(parent, name, place);
    SetTypingMaxLength(box, max_length);
    return box;
}

QLineEdit* NumberTextBox(QWidget* parent, const QString& name, const TwipsRect& place, int typing_length) {
    QLineEdit* box = NumberEntry(parent, name, place);
    SetNumberShape(box, {typing_length, kFieldPattern, true});
    return box;
}

CanvasPicture::CanvasPicture(int background, std::function<void(Canvas&)> paint, QWidget* parent)
    : QWidget(parent), background_(background), paint_(std::move(paint)) {
    // paintEvent clears the whole rectangle before drawing, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterCanvas canvas(painter, rect());
    canvas.clear(background_);
    paint_(canvas);
}

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& text,
                           const TwipsRect& place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Keeps the button from becoming the dialog's default when it takes focus, so Enter does not
    // press it.
    button->setAutoDefault(false);
    SetTwips(button, place);
    return button;
}

}  // namespace kova
