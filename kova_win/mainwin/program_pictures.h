#pragma once
// The program's own pictures, drawn rather than stored: its icon, the splash background and the
// toolbar buttons.

#include <QIcon>
#include <QRect>

class QPainter;

namespace kova {

// A quay wall on its improved ground, with the sea before it.
QIcon ProgramIcon();
void PaintSplashBackground(QPainter& painter, const QRect& area);
// The picture of toolbar button 1 to 12 (none for a separator).
QIcon ToolbarIcon(int index);

}  // namespace kova
