#pragma once

#include <QPixmap>
#include <QSizeF>

namespace qx740 {

// A transparent pixmap to draw a look of `size` (device-independent pixels) into, for a screen
// of pixel ratio `ratio`. Widgets whose pictures cost more to draw than to copy draw them once
// into one of these and copy it at every repaint.
inline QPixmap blankLook(QSizeF size, qreal ratio)
{
    QPixmap look((size * ratio).toSize());
    look.setDevicePixelRatio(ratio);
    look.fill(Qt::transparent);
    return look;
}

// Whether `look` was made by blankLook for the same size and pixel ratio.
inline bool lookFits(const QPixmap& look, QSizeF size, qreal ratio)
{
    return look.size() == (size * ratio).toSize() && look.devicePixelRatio() == ratio;
}

} // namespace qx740
