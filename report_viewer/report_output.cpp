/*
 * Prints or saves report pages. paint_pages draws each page through a PainterCanvas on a paged
 * device, mapping the millimetre sheet onto the device at one uniform scale, centred. save_pdf
 * paints into an A4 PDF held in memory, then passes its bytes to correct_text_layer together with
 * printed_character, which for each code the PDF engine told gives the code-page-932 character the
 * reports print with that glyph, and only then writes the file. The glyph tables behind
 * printed_character are built once from the regular and bold report fonts.
 */
#include "report_viewer/report_output.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <algorithm>
#include <map>
#include <string>

#include "platform/cp932_codec.h"
#include "report_viewer/page_renderer.h"
#include "report_viewer/painter_canvas.h"
#include "report_viewer/pdf_text_layer.h"

namespace kova::report {

// Every failure returns false and sets the reason only when error is given; an empty page list is
// refused before the device is touched.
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
    // The smaller ratio keeps the sheet's shape: on a device 420 by 600 units the scale is 2, the
    // sheet covers 420 by 594 and sits 3 units below the top.
    const double scale = std::min(device.width() / kSheetWidth, device.height() / kSheetHeight);
    const QTransform sheet = QTransform::fromTranslate((device.width() - kSheetWidth * scale) / 2,
                                                       (device.height() - kSheetHeight * scale) / 2)
                                 .scale(scale, scale);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Each page after the first begins with newPage; on failure the painter is ended before
        // returning.
        if (i > 0 && !device.newPage()) {
            if (error) *error = QStringLiteral("次のページを始められません。");
            painter.end();
            return false;
        }
        // Set again for every page, so each one starts from the sheet mapping whatever the
        // previous page left on the painter.
        painter.setTransform(sheet);
        PainterCanvas canvas(painter);
        draw_page(canvas, *pages[i]);
    }
    // Ending the painter can fail when the output cannot be finished, and that counts as a
    // failure.
    if (!painter.end()) {
        if (error) *error = QStringLiteral("出力を書き終えられません。");
        return false;
    }
    return true;
}

namespace {

// The characters report text can hold: those of code page 932 but its control characters.
QString printable_characters() {
    QString all;
    // A code whose lenient conversion holds '?' is taken to have no character, except '?' itself;
    // only results of one UTF-16 unit that are not control characters are kept.
    const auto add = [&all](const std::string& cp932) {
        const std::string utf8 = utf8_from_cp932_lenient(cp932);
        if (cp932 != "?" && utf8.find('?') != std::string::npos) return;  // no character there
        const QString c = QString::fromStdString(utf8);
        if (c.size() == 1 && c[0].unicode() >= 0x20 && c[0].unicode() != 0x7F) all += c;
    };
    // Single bytes 0x20 to 0xDF, leaving out 0x80 to 0xA0.
    for (int b = 0x20; b <= 0xDF; ++b)
        if (b < 0x80 || b >= 0xA1) add(std::string(1, static_cast<char>(b)));
    // Two-byte codes: lead bytes 0x81 to 0x9F and 0xE0 to 0xFC, trail bytes 0x40 to 0xFC without
    // 0x7F.
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead < 0xE0) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail)
            if (trail != 0x7F) add(std::string{static_cast<char>(lead), static_cast<char>(trail)});
    }
    return all;
}

// For each font of the reports, the character of code page 932 that it draws with each glyph (the
// first in code order where several share one).
struct PrintedGlyphs {
    QRawFont font;
    std::map<quint32, char16_t> character;
};

const std::vector<PrintedGlyphs>& printed_glyphs() {
    // Built on first use and kept from then on; the regular font comes first, then the bold one.
    static const std::vector<PrintedGlyphs> fonts = [] {
        const QString characters = printable_characters();
        std::vector<PrintedGlyphs> out;
        for (bool bold : {false, true}) {
            PrintedGlyphs p{QRawFont::fromFont(report_font(bold)), {}};
            const QList<quint32> glyphs = p.font.glyphIndexesForString(characters);
            // Bounded by both lists in case their lengths differ; glyph 0 means the font lacks the
            // character and is skipped, and emplace keeps the first character given a glyph.
            for (qsizetype i = 0; i < glyphs.size() && i < characters.size(); ++i)
                if (glyphs[i] != 0) p.character.emplace(glyphs[i], characters[i].unicode());
            out.push_back(std::move(p));
        }
        return out;
    }();
    return fonts;
}

// The character the reports print with the glyph that the PDF engine told as `code`: the code itself
// when report text can hold it, else the character of code page 932 drawn with the same glyph.
char16_t printed_character(char16_t code) {
    // Code 0 and any character report text can hold pass unchanged.
    static const QString printable = printable_characters();
    if (code == 0 || printable.contains(QChar(code))) return code;
    for (const PrintedGlyphs& p : printed_glyphs()) {
        const QList<quint32> glyph = p.font.glyphIndexesForString(QString(QChar(code)));
        // A code that maps to no glyph, or to more than one, is passed over in that font.
        if (glyph.size() != 1 || glyph[0] == 0) continue;
        const auto it = p.character.find(glyph[0]);
        if (it != p.character.end()) return it->second;
    }
    // When no font gives a character, the code stays as the engine told it.
    return code;
}

}  // namespace

bool save_pdf(const QString& path, const std::vector<ReportPage>& pages, const QString& title,
              QString* error) {
    // Refused before anything is created, so no file is written for an empty report.
    if (pages.empty()) {
        if (error) *error = QStringLiteral("出力するページがありません。");
        return false;
    }
    // Written in memory first, for its text layer to be told the characters printed.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own scope so that it is gone before the buffer's bytes are
        // taken.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Zero margins give the whole A4 page to paint_pages, which fits the sheet to it at 600
        // dots per inch.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(600);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("VODARUZ2"));
        std::vector<const ReportPage*> all;
        for (const ReportPage& p : pages) all.push_back(&p);
        // The reason from paint_pages is replaced with a message that names the file.
        if (!paint_pages(writer, all, error)) {
            if (error) *error = QStringLiteral("PDFファイル「%1」に書き込めません。").arg(path);
            return false;
        }
    }
    std::string pdf = buffer.data().toStdString();
    correct_text_layer(pdf, printed_character);
    QFile file(path);
    // Opening with truncation, a complete write and a flush must all succeed; the close that
    // follows is checked through the file's error state.
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(pdf.data(), static_cast<qint64>(pdf.size())) == static_cast<qint64>(pdf.size()) &&
        file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        if (error) *error = QStringLiteral("PDFファイル「%1」に書き込めません。").arg(path);
        return false;
    }
    return true;
}

}  // namespace kova::report
