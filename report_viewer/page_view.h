#pragma once
// The sheets of one print description one below the other, at a zoom given in pixels per millimetre.

#include <QWidget>
#include <vector>

#include "report_viewer/report_pages.h"

namespace kova::report {

class PageView : public QWidget {
    Q_OBJECT
  public:
    explicit PageView(QWidget* parent = nullptr);

    void set_pages(std::vector<ReportPage> pages);
    const std::vector<ReportPage>& pages() const { return pages_; }
    void set_zoom(double pixels_per_mm);
    double zoom() const { return zoom_; }
    // Top of a sheet in the widget, for scrolling to it.
    int page_top(int index) const;

    static constexpr int kGap = 16;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void resize_to_pages();

    std::vector<ReportPage> pages_;
    double zoom_ = 3.0;
};

}  // namespace kova::report
