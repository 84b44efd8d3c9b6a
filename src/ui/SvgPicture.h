#pragma once

#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace qx740 {

// An SVG picture drawn once into a pixmap at the widget's size and pixel ratio, then copied
// on every repaint: the LCD's symbols hold text, and laying that out again each time the
// digits beside them change would cost more than the rest of the panel's paint.
class SvgPicture : public QWidget
{
    Q_OBJECT
public:
    SvgPicture(const QString& file, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSvgRenderer m_renderer;
    QPixmap m_cache;
};

} // namespace qx740
