/*
 * Paints the 25 x 25 magnifier on a transparent, antialiased pixmap: a brown handle first, then a
 * light blue lens with a dark rim over it, then a blue minus bar that a vertical bar turns into a
 * plus when plus is true.
 */
#include "MagnifierPicture.h"

#include <QPainter>

namespace qx740 {

QPixmap magnifierPicture(bool plus)
{
    QPixmap pixmap(25, 25);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The handle, then the lens over it.
    p.setPen(QPen(QColor(90, 60, 30), 4, Qt::SolidLine, Qt::RoundCap));
    // The handle starts just outside the lens edge, so the lens drawn next hides its round cap.
    p.drawLine(QPointF(15.5, 15.5), QPointF(22, 22));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(215, 235, 255));
    p.drawEllipse(QPointF(10, 10), 7.5, 7.5);
    p.setPen(QPen(QColor(0, 0, 160), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(6, 10), QPointF(14, 10));
    if (plus)
        p.drawLine(QPointF(10, 6), QPointF(10, 14));
    return pixmap;
}

} // namespace qx740
