/*
 * Makes fonts from design family names, and on first use registers fallback families for two
 * Japanese design faces and one Latin display face.
 */
#include "kova_win/forms/design_fonts.h"

#include <QStringList>

namespace kova {
namespace {

void install_substitutes() {
    // Qt's substitution table is process-wide, so a single registration serves every later call.
    static bool done = false;
    if (done) return;
    done = true;
    const QStringList gothic = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
                                QStringLiteral("IPAGothic"), QStringLiteral("VL Gothic")};
    const QStringList mono = {QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Noto Sans CJK JP"),
                              QStringLiteral("IPAGothic")};
    // Qt tries the listed substitutes in order when the named family is not installed.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), mono);
    QFont::insertSubstitutions(QStringLiteral("Impact"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Noto Sans CJK JP")});
}

}  // namespace

QFont DesignFont(const char* family, double points, bool bold, bool italic) {
    install_substitutes();
    // The design names are full-width UTF-8 text.
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace kova
