/*
 * Implements the section picture widget. A paint draws the sunken frame, then hands on_paint a
 * canvas clipped and offset to the area inside the frame, or clears that area black when on_paint
 * is unset. Presses and moves are made relative to the same inner area, scaled from pixels to
 * twips, and emitted with button and modifier flags packed into small integers. Hiding the widget
 * while it is shown emits Hidden.
 */
#include "kova_win/view/section_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "kova_win/forms/painter_canvas.h"

namespace kova {

namespace {

int buttons_of(Qt::MouseButtons b) {
    // Example: left and right held give 1 | 2 = 3; buttons other than these three add nothing.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int shift_of(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

// Told on the control's own flag, so that it holds for a window not on the screen as well.
void SectionPicture::setVisible(bool visible) {
    // Read before the base call changes the flag, so Hidden fires only when a shown picture is
    // hidden, not on a repeated hide.
    const bool hiding = !visible && !isHidden();
    QFrame::setVisible(visible);
    if (hiding) emit Hidden();
}

SectionPicture::SectionPicture(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setMouseTracking(true);
    setAutoFillBackground(false);
    // With no automatic background the paint must fill the inner area, which the black clear does
    // when on_paint is unset.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SectionPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect inner = contentsRect();
    painter.setClipRect(inner);
    painter.translate(inner.topLeft());
    PainterCanvas canvas(painter, QRect(QPoint(0, 0), inner.size()));
    if (on_paint) {
        on_paint(canvas);
    } else {
        canvas.clear(kBlack);
    }
}

void SectionPicture::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position() - contentsRect().topLeft();
    // A press reports only the button that caused it (event->button()), while a move reports every
    // button held (event->buttons()).
    emit MouseDown(buttons_of(event->button()), shift_of(event->modifiers()),
                   static_cast<float>(p.x() * kTwipsPerPixel), static_cast<float>(p.y() * kTwipsPerPixel));
}

void SectionPicture::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position() - contentsRect().topLeft();
    emit MouseMove(buttons_of(event->buttons()), shift_of(event->modifiers()),
                   static_cast<float>(p.x() * kTwipsPerPixel), static_cast<float>(p.y() * kTwipsPerPixel));
}

}  // namespace kova
