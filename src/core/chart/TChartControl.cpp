#include "TChartControl.h"

#include <algorithm>

namespace qx740 {

TChartControl::TChartControl(ChartSurface& chart, int pageSize) : m_chart(chart)
{
    SetPageSize(pageSize);
    showPage(1);
    m_pageCount = 1;
}

int TChartControl::readings() const
{
    // The placeholder at X = 0 that every chart reset leaves is no reading.
    const int n = m_chart.seriesCount() > 0 ? m_chart.pointCount(0) : 0;
    return std::max(0, n - 1);
}

int TChartControl::pagesFor(int readings) const
{
    if (m_pageSize <= 0)
        return 1;
    // No reading still makes one (empty) page; reading k lies on page (k - 1) div P + 1, so a
    // page count never names a page past the newest reading.
    return std::max(1, readings / m_pageSize + (readings % m_pageSize > 0 ? 1 : 0));
}

void TChartControl::showPage(int page)
{
    m_currentPage = page;
    m_chart.setBottomRange(double(page - 1) * m_pageSize + 1, double(page) * m_pageSize);
}

void TChartControl::AddPoint(double value)
{
    for (int s = 0; s < m_chart.seriesCount(); ++s)
        m_chart.addValue(s, value);
    m_pageCount = pagesFor(readings());
    // Following: the window is the newest reading's page.
    if (!m_browsing && m_currentPage != m_pageCount)
        showPage(m_pageCount);
}

void TChartControl::ShowFirstPage()
{
    if (m_pageCount < 2 || m_currentPage == 1)
        return;
    showPage(1);
    m_browsing = true;
}

void TChartControl::ShowPreviousPage()
{
    if (m_currentPage < 2)
        return;
    showPage(m_currentPage - 1);
    m_browsing = true;
}

void TChartControl::ShowNextPage()
{
    if (m_pageCount < 2 || m_currentPage >= m_pageCount)
        return;
    showPage(m_currentPage + 1);
    m_browsing = m_currentPage != m_pageCount;
}

void TChartControl::ShowLastPage()
{
    if (m_pageCount < 2 || m_currentPage == m_pageCount)
        return;
    showPage(m_pageCount);
    m_browsing = false;
}

void TChartControl::SetPageSize(int n)
{
    // A page of no points would make every page count meaningless; such a size is refused.
    if (n == m_pageSize || n < 1)
        return;
    m_pageSize = n;
    m_pageCount = pagesFor(readings());
    showPage(m_pageCount);
    m_browsing = false;
}

void TChartControl::ClearPoints()
{
    for (int s = 0; s < m_chart.seriesCount(); ++s)
        m_chart.clearSeries(s);
    Restart();
}

void TChartControl::Restart()
{
    m_pageCount = pagesFor(readings());
    m_browsing = false;
    showPage(m_pageCount);
}

} // namespace qx740
