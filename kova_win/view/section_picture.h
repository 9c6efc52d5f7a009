#pragma once
// pic_gm, the picture box of the section view: a black picture with a sunken border whose paint and
// mouse events give positions in twips from the top-left corner of the drawing area inside the border.

#include <QFrame>
#include <functional>

#include "kova_win/forms/canvas.h"

namespace kova {

class SectionPicture : public QFrame {
    Q_OBJECT
  public:
    explicit SectionPicture(QWidget* parent = nullptr);

    // Draws the picture's content; called by every paint of the widget.
    std::function<void(Canvas&)> on_paint;

  signals:
    // button: 1 left, 2 right, 4 middle (for a move, the buttons held, added); shift: 1 Shift, 2 Ctrl,
    // 4 Alt, added; x, y in twips.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    // The picture was hidden (a page without the section is shown): what it showed is gone.
    void Hidden();

  public:
    void setVisible(bool visible) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace kova
