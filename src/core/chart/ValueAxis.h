#pragma once

#include <optional>

namespace qx740 {

// The range of a chart's value axis with its tick step.
struct ValueAxisRange
{
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    bool operator==(const ValueAxisRange&) const = default;
};

// The lowest and highest value of the readings a page shows.
struct ValueSpan
{
    double low = 0;
    double high = 0;
};

// A value axis that fits the readings of the page shown: their span with a margin, rounded
// out to whole tick steps of 1, 2, 2.5 or 5 times a power of ten (four to ten of them). A limit
// that lies near the readings (within one span of them, or of their size when they hardly
// vary) is taken in, so its line shows where the readings would fail; far limits (the
// defaults of -6000 and 6000 beside readings of a few m/s) are not. No readings: 0 to 1
// with the limits that are near it.
ValueAxisRange fitValueAxis(std::optional<ValueSpan> readings, std::optional<double> highLimit,
                            std::optional<double> lowLimit);

// The fixed axis from -fullScale to +fullScale, in eight steps.
ValueAxisRange fullScaleAxis(double fullScale);

// A round step (1, 2, 2.5 or 5 times a power of ten) of at least width / steps.
double roundStep(double width, int steps);

} // namespace qx740
