/*
 * Centres a window on each axis of the primary screen's free area, or pins it to the top or left
 * edge where it is too big. placeWindow does nothing on Wayland or when there is no primary
 * screen.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qx740 {

namespace {
int place(int start, int room, int length)
{
    // With start 0 and room 1000, a length of 400 gives 300, and a length of 1200 gives 0.
    return length <= room ? start + (room - length) / 2 : start;
}
} // namespace

QPoint windowPlacement(const QRect& available, const QSize& outerSize)
{
    return {place(available.left(), available.width(), outerSize.width()),
            place(available.top(), available.height(), outerSize.height())};
}

void placeWindow(QWidget& window)
{
    // "wayland", "wayland-egl", "wayland-brcm", ...: every Wayland flavour of Qt.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(windowPlacement(screen->availableGeometry(), window.frameGeometry().size()));
}

} // namespace qx740
