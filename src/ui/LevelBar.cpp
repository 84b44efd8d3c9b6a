/*
 * Caches two style-drawn pictures of the bar, one empty and one full. Each exposed rectangle is
 * painted by copying the full picture left of the current end and the empty one right of it.
 * setLevel changes the value with updates held back, then invalidates only the strip between the
 * old end and the new. The caches are dropped on resize and on style, palette or enabled changes,
 * and paintEvent rebuilds them when needed.
 */
#include "LevelBar.h"

#include "BlankLook.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionProgressBar>

#include <algorithm>

namespace qx740 {

void LevelBar::setLevel(int level)
{
    const int before = endOf(value());
    // setValue() repaints the whole bar, and the window under it, at once; the flag alone
    // holds that back without the whole update that setUpdatesEnabled(true) makes.
    const bool held = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setValue(level);
    setAttribute(Qt::WA_UpdatesDisabled, held);
    const int after = endOf(value());
    if (after != before) {
        // The style rounds the end of the full part over a few pixels.
        const int margin = 4;
        // For example, moving the end from x 100 to x 120 repaints x 96 to 124 over the bar's full
        // height.
        update(std::min(before, after) - margin, 0, std::abs(after - before) + 2 * margin,
               height());
    }
}

int LevelBar::endOf(int level) const
{
    // Maps the level linearly onto the width. For example, with a range of 0 to 100 on a 200-pixel
    // bar, level 25 ends at x 50. qint64 keeps the product from overflowing, and an empty or
    // inverted range gives 0.
    const int span = maximum() - minimum();
    if (span <= 0)
        return 0;
    return int((qint64(level) - minimum()) * width() / span);
}

QPixmap LevelBar::drawn(int level) const
{
    QPixmap pixmap = blankLook(size(), devicePixelRatioF());
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    // Only progress differs between the two pictures. option.rect is the whole widget, so each
    // picture holds the complete bar.
    option.progress = level;
    option.rect = rect();
    QPainter p(&pixmap);
    style()->drawControl(QStyle::CE_ProgressBar, &option, &p, this);
    return pixmap;
}

void LevelBar::paintEvent(QPaintEvent* event)
{
    // Rebuilt when the caches were dropped or when their size no longer matches the widget.
    if (m_empty.isNull() || m_empty.deviceIndependentSize().toSize() != size()) {
        m_empty = drawn(minimum());
        m_full = drawn(maximum());
    }
    QPainter p(this);
    const int end = endOf(value());
    for (const QRect& r : event->region()) {
        const QRect full = r.intersected(QRect(0, 0, end, height()));
        const QRect empty = r.intersected(QRect(end, 0, width() - end, height()));
        // Source rectangles are in device pixels, so logical coordinates are scaled by the ratio.
        // For example, at ratio 2 a 10-pixel strip at x 30 copies 20 pixels starting at x 60.
        const qreal ratio = m_full.devicePixelRatio();
        if (!full.isEmpty())
            p.drawPixmap(full, m_full, QRectF(full.topLeft() * ratio, full.size() * ratio));
        if (!empty.isEmpty())
            p.drawPixmap(empty, m_empty, QRectF(empty.topLeft() * ratio, empty.size() * ratio));
    }
}

void LevelBar::resizeEvent(QResizeEvent* event)
{
    m_empty = m_full = QPixmap();
    QProgressBar::resizeEvent(event);
}

void LevelBar::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
        m_empty = m_full = QPixmap();
        break;
    default:
        break;
    }
    QProgressBar::changeEvent(event);
}

} // namespace qx740
