#include "ChartPoints.h"

#include <algorithm>
#include <cmath>

namespace qx740 {

void ChartPoints::addValue(int series, double value)
{
    int& n = m_counts[std::size_t(series)];
    if (std::size_t(n) == m_values.size())
        m_values.push_back(value);
    else
        m_values[std::size_t(n)] = value;
    ++n;
}

void ChartPoints::clearSeries(int series)
{
    m_counts[std::size_t(series)] = 0;
    // Keep only what another series still holds; with every series empty the memory goes.
    const int kept = *std::max_element(m_counts.begin(), m_counts.end());
    if (kept == 0)
        std::deque<double>().swap(m_values);
    else
        m_values.resize(std::size_t(kept));
}

void ChartPoints::setSeriesActive(int series, bool active)
{
    m_active[std::size_t(series)] = active;
}

void ChartPoints::setBottomRange(double minimum, double maximum)
{
    m_min = minimum;
    m_max = maximum;
}

ChartPoints::Span ChartPoints::windowSpan(int series) const
{
    const int n = pointCount(series);
    // Point numbers are whole: the window holds X from ceil(min) to floor(max).
    const double lo = std::max(0.0, std::ceil(m_min));
    const double hi = std::min(double(n - 1), std::floor(m_max));
    if (n == 0 || hi < lo)
        return {};
    return {int(lo), int(hi - lo) + 1};
}

ChartPoints::Span ChartPoints::readingSpan(int series) const
{
    Span span = windowSpan(series);
    if (span.count > 0 && span.first == 0) {
        span.first = 1;
        --span.count;
    }
    return span;
}

std::optional<ValueSpan> ChartPoints::windowValues() const
{
    const Span span = readingSpan(0);
    // Overloads (NaN) have no value to fit.
    std::optional<ValueSpan> v;
    for (int x = span.first; x < span.first + span.count; ++x) {
        const double y = value(x);
        if (std::isnan(y))
            continue;
        if (!v)
            v = ValueSpan{y, y};
        v->low = std::min(v->low, y);
        v->high = std::max(v->high, y);
    }
    return v;
}

std::size_t ChartPoints::bytesUsed() const
{
    // A deque stores its values in blocks of 512 bytes plus one pointer per block.
    const std::size_t blocks = (m_values.size() * sizeof(double) + 511) / 512;
    return blocks * (512 + sizeof(double*));
}

} // namespace qx740
