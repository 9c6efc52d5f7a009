#pragma once
// One application object for the tests that need Qt, and what a PDF file says of itself.

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "report_viewer/viewer_window.h"
#include "tests/engine_kit/test_bytes.h"

namespace kova::report {

inline QApplication& test_app() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "report_viewer_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// The list of the print descriptions, on the left of the window.
inline QListWidget* description_list(const ViewerWindow& window) {
    return window.findChild<QListWidget*>();
}

// The page count of a PDF file's page tree; -1 when the file is no PDF.
inline int pdf_page_count(const std::filesystem::path& pdf) {
    const std::string bytes = test::read_bytes(pdf);
    if (bytes.rfind("%PDF-", 0) != 0) return -1;
    const std::size_t at = bytes.find("/Count ");
    return at == std::string::npos ? -1 : std::atoi(bytes.c_str() + at + 7);
}

// Share of the pixels of an image that are not white: what a page shows.
inline double inked_share(const QImage& image) {
    if (image.isNull()) return 0;
    long inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) ++inked;
    return static_cast<double>(inked) / (static_cast<double>(image.width()) * image.height());
}

}  // namespace kova::report
