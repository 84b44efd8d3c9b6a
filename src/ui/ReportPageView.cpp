/*
 * Lays the pages out one below the other, each taking pageHeight plus kGap, at zoom times the
 * screen's dots per millimetre. The vertical scroll bar's value is the pixel offset into that
 * column. Painting asks ReportPainter only for the pages that meet the rectangle being drawn.
 * setZoom keeps the same page in view, and scrolling emits currentPageChanged once for each change
 * of page.
 */
#include "ReportPageView.h"

#include "ReportPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace qx740 {

ReportPageView::ReportPageView(const ReportPainter& painter, int pageCount, QWidget* parent)
    : QAbstractScrollArea(parent), m_painter(painter), m_pageCount(pageCount)
{
    setObjectName(QStringLiteral("ReportPages"));
    verticalScrollBar()->setSingleStep(20);
}

double ReportPageView::dotsPerMm() const
{
    // 25.4 mm to the inch: at 96 dpi and zoom 1 this is about 3.78 dots per mm.
    return m_zoom * logicalDpiX() / 25.4;
}

int ReportPageView::pageWidth() const
{
    return int(ReportLayout::kPageWidthMm * dotsPerMm());
}

int ReportPageView::pageHeight() const
{
    return int(ReportLayout::kPageHeightMm * dotsPerMm());
}

void ReportPageView::setZoom(double zoom)
{
    // Read before the zoom changes the stride, so showPage can return to the same page.
    const int page = currentPage();
    m_zoom = std::clamp(zoom, 0.1, 5.0);
    updateScrollBars();
    showPage(page);
    viewport()->update();
}

void ReportPageView::fitWidth()
{
    const double available = viewport()->width() - 2 * kGap;
    // Leaves kGap on each side of the page.
    setZoom(available / (ReportLayout::kPageWidthMm * logicalDpiX() / 25.4));
}

int ReportPageView::currentPage() const
{
    // The page whose middle is nearest the top half of the view.
    const int y = verticalScrollBar()->value() + pageStride() / 2;
    // Half a stride is added so that a page counts as current once the top passes its middle: with
    // a stride of 1000, a value of 600 gives 1100, which is page 1.
    return std::clamp(y / pageStride(), 0, m_pageCount - 1);
}

void ReportPageView::showPage(int index)
{
    index = std::clamp(index, 0, m_pageCount - 1);
    verticalScrollBar()->setValue(index * pageStride());
}

void ReportPageView::updateScrollBars()
{
    // Page strides in an int: at a high zoom the longest reports need the clamp.
    const qint64 total = qint64(m_pageCount) * pageStride() + kGap;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(
        0, int(std::min<qint64>(std::numeric_limits<int>::max(),
                                std::max<qint64>(0, total - viewport()->height()))));
    horizontalScrollBar()->setPageStep(viewport()->width());
    // A page narrower than the view leaves a range of 0, and paintEvent centres it.
    horizontalScrollBar()->setRange(0, std::max(0, pageWidth() + 2 * kGap - viewport()->width()));
}

void ReportPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ReportPageView::scrollContentsBy(int, int)
{
    viewport()->update();
    const int page = currentPage();
    if (page != m_lastPage) {
        m_lastPage = page;
        emit currentPageChanged(page);
    }
}

void ReportPageView::paintEvent(QPaintEvent* event)
{
    QPainter p(viewport());
    p.fillRect(event->rect(), QColor(0x80, 0x80, 0x80)); // the desk under the pages
    const int top = verticalScrollBar()->value();
    const int left =
        std::max(kGap, (viewport()->width() - pageWidth()) / 2) - horizontalScrollBar()->value();
    // Only the pages that the rectangle being drawn touches are painted: with a stride of 1000 and
    // a top of 2500, rows 0 to 700 of the view give pages 2 and 3.
    const int first = std::max(0, (top + event->rect().top()) / pageStride());
    const int last = std::min(m_pageCount - 1, (top + event->rect().bottom()) / pageStride());
    for (int i = first; i <= last; ++i) {
        const int y = kGap + i * pageStride() - top;
        // The dark shadow sits 3 pixels right of and below the page, which is painted over it
        // next.
        p.fillRect(QRect(left + 3, y + 3, pageWidth(), pageHeight()), QColor(0x40, 0x40, 0x40));
        p.save();
        p.translate(left, y);
        // The clip keeps the painter's drawing within the page.
        p.setClipRect(QRect(0, 0, pageWidth(), pageHeight()));
        m_painter.paintPage(p, i, dotsPerMm());
        p.restore();
    }
}

} // namespace qx740
