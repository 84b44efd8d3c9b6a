#pragma once

#include <QAbstractScrollArea>

namespace qx740 {

class ReportPainter;

// The report's pages one below the other on a grey desk. Only the pages in sight are painted,
// so a report of thousands of pages opens at once.
class ReportPageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    ReportPageView(const ReportPainter& painter, int pageCount, QWidget* parent = nullptr);

    // Zoom: 1.0 shows a millimetre as the screen's millimetre.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // The zoom at which a page fills the view's width.
    void fitWidth();
    // The page (from 0) at the top of the view.
    int currentPage() const;
    void showPage(int index);

signals:
    void currentPageChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double dotsPerMm() const;
    int pageHeight() const;
    int pageWidth() const;
    int pageStride() const { return pageHeight() + kGap; }
    void updateScrollBars();

    static constexpr int kGap = 12;
    const ReportPainter& m_painter;
    int m_pageCount;
    double m_zoom = 1.0;
    int m_lastPage = -1;
};

} // namespace qx740
