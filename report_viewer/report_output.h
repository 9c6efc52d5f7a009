#pragma once
// Sheets of a report on paper or in a PDF file: every sheet on a page of its own, scaled to the
// page's size and centred on it.

#include <QPagedPaintDevice>
#include <QString>
#include <vector>

#include "report_viewer/report_pages.h"

namespace kova::report {

// False (with the reason) when the device cannot be painted on, such as a file that cannot be created.
bool paint_pages(QPagedPaintDevice& device, const std::vector<const ReportPage*>& pages, QString* error);

// Writes the pages as an A4 PDF file; an existing file is replaced.
bool save_pdf(const QString& path, const std::vector<ReportPage>& pages, const QString& title,
              QString* error);

}  // namespace kova::report
