/*
 * Shows a vector of sheets one below the other at a zoom in pixels per millimetre. Setting pages
 * or zoom recomputes the widget's fixed size from the page count and repaints. paintEvent draws
 * only the sheets that meet the exposed rectangle, each with a shadow, a white face and draw_page
 * under a transform from sheet millimetres to pixels.
 */
#include "report_viewer/page_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "report_viewer/page_renderer.h"
#include "report_viewer/painter_canvas.h"

namespace kova::report {

PageView::PageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize_to_pages();
}

void PageView::set_pages(std::vector<ReportPage> pages) {
    pages_ = std::move(pages);
    resize_to_pages();
    update();
}

void PageView::set_zoom(double pixels_per_mm) {
    // The zoom is clamped to 0.5–20 pixels per millimetre.
    zoom_ = std::clamp(pixels_per_mm, 0.5, 20.0);
    resize_to_pages();
    update();
}

int PageView::page_top(int index) const {
    const int height = static_cast<int>(std::lround(kSheetHeight * zoom_));
    // Sheet i starts at kGap + i·(height + kGap), so page_top(count) also gives the total height,
    // including the gap below the last sheet.
    return kGap + index * (height + kGap);
}

void PageView::resize_to_pages() {
    const int width = static_cast<int>(std::lround(kSheetWidth * zoom_)) + 2 * kGap;
    // With no pages, the widget keeps the size of one sheet, painted only grey.
    const int count = std::max<int>(1, static_cast<int>(pages_.size()));
    setFixedSize(width, page_top(count));
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(128, 128, 128));
    const int width = static_cast<int>(std::lround(kSheetWidth * zoom_));
    const int height = static_cast<int>(std::lround(kSheetHeight * zoom_));
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const QRect sheet(kGap, page_top(static_cast<int>(i)), width, height);
        if (!sheet.intersects(event->rect())) continue;
        // Each sheet's transform is left set by the previous pass, so it is reset before the pixel
        // fills.
        painter.resetTransform();
        painter.fillRect(sheet.translated(3, 3), QColor(70, 70, 70));
        painter.fillRect(sheet, Qt::white);
        // PainterCanvas takes this transform as its sheet mapping when it is made, so the
        // transform is set first.
        painter.setTransform(QTransform::fromTranslate(sheet.left(), sheet.top()).scale(zoom_, zoom_));
        PainterCanvas canvas(painter);
        draw_page(canvas, pages_[i]);
    }
}

}  // namespace kova::report
