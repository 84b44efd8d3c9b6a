#include "ValueAxis.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace qx740 {

double roundStep(double width, int steps)
{
    const double raw = width / steps;
    if (!(raw > 0) || !std::isfinite(raw))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * power >= raw * (1 - 1e-9))
            return m * power;
    return 10 * power;
}

namespace {

// Equal to the bit: -0 is not 0 here, and a NaN is itself.
bool same(std::optional<double> a, std::optional<double> b)
{
    return a.has_value() == b.has_value() &&
           (!a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b));
}

ValueAxisRange computeValueAxis(std::optional<ValueSpan> readings, std::optional<double> highLimit,
                                std::optional<double> lowLimit)
{
    double lo = 0, hi = 1;
    if (readings) {
        lo = readings->low;
        hi = readings->high;
    }
    // How far a limit may lie from the readings and still be shown: their span, or a tenth of
    // their size when they hardly vary, and never less than one unit.
    const double reach = std::max({hi - lo, 0.1 * std::max(std::fabs(lo), std::fabs(hi)), 1.0});
    for (const std::optional<double>& limit : {highLimit, lowLimit}) {
        if (!limit || !std::isfinite(*limit))
            continue;
        if (*limit >= lo - reach && *limit <= hi + reach) {
            lo = std::min(lo, *limit);
            hi = std::max(hi, *limit);
        }
    }
    const bool noneBelowZero = lo >= 0;
    // Readings that do not vary still get an axis around them.
    if (hi - lo < 1e-12) {
        const double half = std::max(0.05 * std::fabs(hi), 0.5);
        lo -= half;
        hi += half;
    }
    // A margin, so that no reading sits on the frame.
    const double margin = 0.05 * (hi - lo);
    lo -= margin;
    hi += margin;
    // Of the round steps that give four to ten ticks, the one that wastes the least room.
    ValueAxisRange r;
    for (int ticks = 4; ticks <= 10; ++ticks) {
        const double step = roundStep(hi - lo, ticks);
        const double minimum = std::floor(lo / step) * step;
        const double maximum = std::ceil(hi / step) * step;
        if (r.step == 0 || maximum - minimum < r.maximum - r.minimum - 1e-9 * step)
            r = {minimum, maximum, step};
    }
    // Air velocities are never below 0: an axis for them needs no negative part.
    if (noneBelowZero && r.minimum < 0)
        r.minimum = 0;
    return r;
}

} // namespace

ValueAxisRange fitValueAxis(std::optional<ValueSpan> readings, std::optional<double> highLimit,
                            std::optional<double> lowLimit)
{
    // Asked for at every reading (the chart, the tool's JSON lines), while the answer changes
    // only when a reading passes the page's extremes or a limit changes; the search above
    // costs seven powers and logarithms. The last answer is kept, for this thread.
    struct Last
    {
        std::optional<double> low, high, highLimit, lowLimit;
        ValueAxisRange range;
    };
    thread_local std::optional<Last> last;
    const std::optional<double> low = readings ? std::optional(readings->low) : std::nullopt;
    const std::optional<double> high = readings ? std::optional(readings->high) : std::nullopt;
    if (!last || !same(last->low, low) || !same(last->high, high) ||
        !same(last->highLimit, highLimit) || !same(last->lowLimit, lowLimit)) {
        last =
            Last{low, high, highLimit, lowLimit, computeValueAxis(readings, highLimit, lowLimit)};
    }
    return last->range;
}

ValueAxisRange fullScaleAxis(double fullScale)
{
    return {-fullScale, fullScale, roundStep(2 * fullScale, 8)};
}

} // namespace qx740
