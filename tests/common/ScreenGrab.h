#pragma once

#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace qx740::test {

// What the screen shows of `widget`: the pixels the window system holds for its area, as the
// repaints so far left them.
inline QImage shownOnScreen(QWidget& widget)
{
    QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return window->windowHandle()
        ->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The widget drawn afresh into an image of its own, from the background up.
inline QImage drawnWhole(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace qx740::test
