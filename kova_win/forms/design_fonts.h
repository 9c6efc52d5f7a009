#pragma once
// The fonts the windows are designed with ("ＭＳ ゴシック", "ＭＳ Ｐゴシック", ...) stand for an
// installed Japanese font of the same kind; a Latin display face falls back the same way.

#include <QFont>

namespace kova {

// The font of the design name at the size in points, with the substitutes in place.
QFont DesignFont(const char* family, double points, bool bold = false, bool italic = false);

}  // namespace kova
