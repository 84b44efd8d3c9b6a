#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace qx740 {

// Where the top-left corner of a window of outerSize (its frame included) goes on a screen whose
// free area is available: centred on each axis where it fits; where it does not, against the
// top or left edge, so that the title bar and the menu bar stay on the screen and only the
// bottom or right part hangs over.
QPoint windowPlacement(const QRect& available, const QSize& outerSize);

// Moves a top-level window, sized already, to its windowPlacement on the primary screen. On
// Wayland it leaves the window where it is: a client there cannot place its window, the
// compositor does, and a position asked for would only be remembered by Qt, never shown.
void placeWindow(QWidget& window);

} // namespace qx740
