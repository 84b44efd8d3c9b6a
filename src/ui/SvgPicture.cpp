#include "SvgPicture.h"

#include "BlankLook.h"

#include <QPainter>

namespace qx740 {

SvgPicture::SvgPicture(const QString& file, QWidget* parent) : QWidget(parent), m_renderer(file)
{
}

QSize SvgPicture::sizeHint() const
{
    return m_renderer.isValid() ? m_renderer.defaultSize() : QSize(128, 64);
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // Drawn again only when the widget's size or the screen's pixel ratio changed.
    if (!lookFits(m_cache, size(), ratio)) {
        m_cache = blankLook(size(), ratio);
        QPainter into(&m_cache);
        m_renderer.render(&into, QRectF(QPointF(0, 0), QSizeF(size())));
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_cache);
}

} // namespace qx740
