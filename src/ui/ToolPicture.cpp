/*
 * Draws the window's tool button pictures as vector shapes rather than loading image files.
 * `drawPicture` lays each picture out on a 16 x 16 grid. `ToolIconEngine` paints that grid into a
 * transparent pixmap scaled to whatever size is asked for. Any mode other than Normal is handed to
 * the application style to get its disabled or selected look. `toolIcon` wraps a new engine in a
 * `QIcon`, which takes ownership of it.
 */
#include "ToolPicture.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace qx740 {

namespace {

// Draws the picture on a 16 x 16 grid; the painter is scaled to the size asked for.
void drawPicture(QPainter& p, ToolPicture picture)
{
    const QColor outline(64, 64, 64);
    switch (picture) {
    case ToolPicture::Discard: { // a waste bin
        p.setPen(QPen(outline, 0.8));
        p.setBrush(QColor(150, 150, 150));
        p.drawRoundedRect(QRectF(3.5, 2.5, 9, 2), 0.6, 0.6); // lid
        p.drawRect(QRectF(6.5, 1.2, 3, 1.3));                // handle
        const QPolygonF body({{4, 5}, {12, 5}, {11.2, 15}, {4.8, 15}});
        QLinearGradient shade(4, 0, 12, 0);
        shade.setColorAt(0, QColor(120, 120, 120));
        shade.setColorAt(0.4, QColor(185, 185, 185));
        shade.setColorAt(1, QColor(110, 110, 110));
        p.setBrush(shade);
        p.drawPolygon(body);
        p.setPen(QPen(QColor(85, 85, 85), 0.7));
        // The three grooves stay between x = 6.5 and 9.5, inside the body's narrowest span at its
        // bottom, 4.8 to 11.2.
        for (double x : {6.5, 8.0, 9.5})
            p.drawLine(QPointF(x, 6.5), QPointF(x, 13.5));
        break;
    }
    case ToolPicture::Open: { // a folder, its front flap opened towards the viewer
        p.setPen(QPen(QColor(140, 90, 20), 0.8));
        p.setBrush(QColor(205, 140, 50));
        const QPolygonF back({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 14}, {1.5, 14}});
        p.drawPolygon(back);
        QLinearGradient front(0, 7, 0, 14);
        front.setColorAt(0, QColor(250, 200, 100));
        front.setColorAt(1, QColor(225, 160, 60));
        p.setBrush(front);
        const QPolygonF flap({{3.5, 7.5}, {15.5, 7.5}, {13.5, 14}, {1.5, 14}});
        p.drawPolygon(flap);
        break;
    }
    case ToolPicture::Save: { // a floppy disk
        p.setPen(QPen(QColor(20, 50, 110), 0.8));
        QLinearGradient blue(0, 1, 0, 15);
        blue.setColorAt(0, QColor(80, 130, 210));
        blue.setColorAt(1, QColor(30, 75, 160));
        p.setBrush(blue);
        const QPolygonF disk({{1.5, 1.5}, {13, 1.5}, {14.5, 3}, {14.5, 14.5}, {1.5, 14.5}});
        p.drawPolygon(disk);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 2, 9, 5.5)); // label
        p.setBrush(QColor(190, 195, 205));
        p.drawRect(QRectF(4.5, 10, 7, 4.5)); // shutter
        p.setBrush(QColor(30, 55, 110));
        p.drawRect(QRectF(8.8, 11, 1.7, 2.5));
        break;
    }
    case ToolPicture::DetailList: { // a page of lines
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 2, 2);
        p.setPen(QPen(Qt::black, 1.2));
        for (double y : {5.0, 7.3, 9.6, 11.9})
            p.drawLine(QPointF(5, y), QPointF(11, y));
        break;
    }
    case ToolPicture::SkipBackward:
    case ToolPicture::SeekBackward:
    case ToolPicture::SeekForward:
    case ToolPicture::SkipForward: { // two arrow heads, with a bar where the end is reached
        const bool forward =
            picture == ToolPicture::SeekForward || picture == ToolPicture::SkipForward;
        const bool bar =
            picture == ToolPicture::SkipBackward || picture == ToolPicture::SkipForward;
        // The translate and mirror together map x to 16 - x, so the backward pictures reuse the
        // forward shapes: a head tip at 13.5 lands at 2.5.
        if (!forward) { // drawn forwards, mirrored
            p.translate(16, 0);
            p.scale(-1, 1);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40));
        // With a bar, the heads start at 1.5, so the second head's tip reaches 12.5, exactly where
        // the bar begins. Without a bar, they start at 2.5 and the tips end at 13.5, centring the
        // pair on the grid.
        const double left = bar ? 1.5 : 2.5;
        for (double x : {left, left + 5.5}) {
            const QPolygonF head({{x, 3.5}, {x + 5.5, 8}, {x, 12.5}});
            p.drawPolygon(head);
        }
        if (bar)
            p.drawRect(QRectF(12.5, 3.5, 2, 9));
        break;
    }
    }
}

class ToolIconEngine : public QIconEngine
{
public:
    explicit ToolIconEngine(ToolPicture picture) : m_picture(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The ratio falls back to 1.0 when the painter has no device. For example, a 16 x 16 rect
        // at ratio 2 asks `pixmap` for 32 x 32 pixels, and `setDevicePixelRatio` then lets
        // `drawPixmap` fit them back into the 16 x 16 rect sharply.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(rect.size() * dpr, mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            // Width and height scale separately, so a non-square size stretches the picture: 32 x
            // 24 scales by 2 across and 1.5 down.
            p.scale(size.width() / 16.0, size.height() / 16.0);
            drawPicture(p, m_picture);
        }
        // The icon state is ignored, so On and Off draw the same picture.
        if (mode == QIcon::Normal)
            return pm;
        // Disabled, active and selected looks come from the style, as for any other icon.
        QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, pm, &option);
    }

    // A clone needs only the picture, since the engine keeps no other state.
    QIconEngine* clone() const override { return new ToolIconEngine(m_picture); }
    QString key() const override { return QStringLiteral("qx740.ToolPicture"); }

private:
    ToolPicture m_picture;
};

} // namespace

QIcon toolIcon(ToolPicture picture)
{
    return QIcon(new ToolIconEngine(picture));
}

} // namespace qx740
