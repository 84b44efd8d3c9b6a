#pragma once

#include <QString>

namespace qx740 {

class TrendChart;

// Writes the chart as it is drawn now (page, active curve, current size) on a white
// background: PNG for a name ending in ".png", SVG for ".svg", a Windows bitmap otherwise.
// Returns the message to show when the file cannot be written (naming the file and the
// system's reason), empty on success. An existing file is replaced only by a complete picture.
QString writeChartPicture(TrendChart& chart, const QString& fileName);

} // namespace qx740
