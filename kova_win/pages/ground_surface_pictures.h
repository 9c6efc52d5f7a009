#pragma once
// The explanatory pictures of the ground-surface page, drawn to the size of their place: the two
// surface shapes, the signs of the inclination angles, and the surcharges of both shapes.

#include <QWidget>

namespace kova {

class GroundSurfacePicture : public QWidget {
  public:
    enum Kind {
        kShapes,      // 直線形状 and 任意形状 side by side
        kAngleSigns,  // 地表面、海底面傾斜角の符号
        kSurcharges,  // a uniform load on the straight surface, strips on the arbitrary one
    };
    GroundSurfacePicture(Kind kind, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind kind_;
};

}  // namespace kova
