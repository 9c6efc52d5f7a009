#include "report_viewer/report_output.h"

#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "report_viewer/page_renderer.h"
#include "report_viewer/painter_canvas.h"

namespace kova::report {

bool paint_pages(QPagedPaintDevice& device, const std::vector<const ReportPage*>& pages, QString* error) {
    if (pages.empty()) {
        if (error) *error = QStringLiteral("出力するページがありません。");
        return false;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error) *error = QStringLiteral("出力先を開けません。");
        return false;
    }
    const double scale = std::min(device.width() / kSheetWidth, device.height() / kSheetHeight);
    const QTransform sheet = QTransform::fromTranslate((device.width() - kSheetWidth * scale) / 2,
                                                       (device.height() - kSheetHeight * scale) / 2)
                                 .scale(scale, scale);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            if (error) *error = QStringLiteral("次のページを始められません。");
            painter.end();
            return false;
        }
        painter.setTransform(sheet);
        PainterCanvas canvas(painter);
        draw_page(canvas, *pages[i]);
    }
    if (!painter.end()) {
        if (error) *error = QStringLiteral("出力を書き終えられません。");
        return false;
    }
    return true;
}

bool save_pdf(const QString& path, const std::vector<ReportPage>& pages, const QString& title,
              QString* error) {
    if (pages.empty()) {
        if (error) *error = QStringLiteral("出力するページがありません。");
        return false;
    }
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("VODARUZ2"));
    std::vector<const ReportPage*> all;
    for (const ReportPage& p : pages) all.push_back(&p);
    if (!paint_pages(writer, all, error)) {
        if (error) *error = QStringLiteral("PDFファイル「%1」に書き込めません。").arg(path);
        return false;
    }
    return true;
}

}  // namespace kova::report
