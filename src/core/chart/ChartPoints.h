#pragma once

#include "ChartSurface.h"

#include <array>
#include <cstddef>
#include <deque>

namespace qx740 {

// The plotted points of a chart, kept once for all its series. The pager gives every value to
// every series in turn, so the series always hold the same values and differ at most in how
// many of them they hold: one list serves them all, and a series sees its first pointCount().
// Appending never moves what is stored, so it costs the same at the ten-millionth point.
class ChartPoints : public ChartSurface
{
public:
    static constexpr int kSeriesCount = 2;

    int seriesCount() const override { return kSeriesCount; }
    int pointCount(int series) const override { return m_counts[std::size_t(series)]; }
    // A series behind the shared list writes its value at its own next place, which already
    // holds the same value from the series ahead of it.
    void addValue(int series, double value) override;
    void clearSeries(int series) override;
    void setSeriesActive(int series, bool active) override;
    bool isSeriesActive(int series) const { return m_active[std::size_t(series)]; }

    double bottomMinimum() const override { return m_min; }
    double bottomMaximum() const override { return m_max; }
    void setBottomRange(double minimum, double maximum) override;
    std::optional<ValueSpan> windowValues() const override;

    // The Y value of the point at X = x (0 <= x < the largest point count).
    double value(int x) const { return m_values[std::size_t(x)]; }

    // The points of a series whose X lies in the bottom window: X from first to first+count-1.
    struct Span
    {
        int first = 0;
        int count = 0;
    };
    Span windowSpan(int series) const;
    // The same without the placeholder at X = 0 that a chart reset leaves: the readings.
    Span readingSpan(int series) const;

    // Bytes held for the values, for the memory budget.
    std::size_t bytesUsed() const;

private:
    std::deque<double> m_values;
    std::array<int, kSeriesCount> m_counts{};
    std::array<bool, kSeriesCount> m_active{true, true};
    double m_min = 0, m_max = 0;
};

} // namespace qx740
