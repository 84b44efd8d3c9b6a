#pragma once

#include "ChartSurface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qx740 {

// A chart that keeps only what paging needs: point counts, active series and the bottom
// window, and the value span of the readings added while the window holds them (which, with
// the window following the newest reading, is the span of the page shown). Used where no
// chart is drawn.
class PointCountChart : public ChartSurface
{
public:
    int seriesCount() const override { return 2; }
    int pointCount(int series) const override { return m_counts[std::size_t(series)]; }
    void addValue(int series, double value) override
    {
        const int x = m_counts[std::size_t(series)]++;
        if (series != 0 || x < 1 || x < m_min || x > m_max || std::isnan(value))
            return;
        if (!m_span)
            m_span = ValueSpan{value, value};
        m_span->low = std::min(m_span->low, value);
        m_span->high = std::max(m_span->high, value);
    }
    void clearSeries(int series) override
    {
        m_counts[std::size_t(series)] = 0;
        m_span.reset();
    }
    void setSeriesActive(int series, bool active) override
    {
        m_active[std::size_t(series)] = active;
    }
    bool isSeriesActive(int series) const { return m_active[std::size_t(series)]; }

    double bottomMinimum() const override { return m_min; }
    double bottomMaximum() const override { return m_max; }
    void setBottomRange(double minimum, double maximum) override
    {
        if (minimum != m_min || maximum != m_max)
            m_span.reset();
        m_min = minimum;
        m_max = maximum;
    }
    std::optional<ValueSpan> windowValues() const override { return m_span; }

private:
    std::array<int, 2> m_counts{};
    std::array<bool, 2> m_active{true, true};
    double m_min = 0, m_max = 0;
    std::optional<ValueSpan> m_span;
};

} // namespace qx740
