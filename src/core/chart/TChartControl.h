#pragma once

#include "ChartSurface.h"

namespace qx740 {

// The chart pager: adds points, counts pages, follows the newest page while the user is not
// browsing, and moves the window by whole pages. Pages count readings (the placeholder point
// of a chart reset is none), so the page display always names the page whose window is shown
// and no move ever shows a window before the first reading or after the newest one's page.
class TChartControl
{
public:
    TChartControl(ChartSurface& chart, int pageSize);

    void AddPoint(double value);
    void ShowFirstPage();
    void ShowPreviousPage();
    void ShowNextPage();
    void ShowLastPage();
    void SetPageSize(int n);
    void ClearPoints();
    // After the chart's points were reset: page 1 (or the newest reading's page), following.
    void Restart();

    int CurrentPage() const { return m_currentPage; }
    int PageSize() const { return m_pageSize; }
    int PageCount() const { return m_pageCount; }
    bool Browsing() const { return m_browsing; }

private:
    int pagesFor(int readings) const;
    int readings() const;
    void showPage(int page);

    ChartSurface& m_chart;
    int m_currentPage = 0;
    int m_pageSize = 0;
    int m_pageCount = 0;
    bool m_browsing = false;
};

} // namespace qx740
