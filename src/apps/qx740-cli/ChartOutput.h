#pragma once

#include <QString>

#include <memory>

namespace qx740 {
class ChartSurface;
class MeterSession;
class TrendChart;
} // namespace qx740

namespace qx740::cli {

// The chart that --chart draws at the end of a run: the window's own chart drawing, sized as
// the window shows it, made only when a picture is asked for.
class ChartOutput
{
public:
    // fileName empty: no chart, and the session keeps only the page arithmetic.
    explicit ChartOutput(const QString& fileName);
    ~ChartOutput();

    // What the session plots on; null without a chart.
    ChartSurface* surface();
    // Draws the value axis and limit lines as the session has them.
    void follow(const MeterSession& session);
    // Writes the picture if one was asked for; returns the error message, empty on success.
    QString write();

private:
    QString m_fileName;
    std::unique_ptr<TrendChart> m_chart;
};

} // namespace qx740::cli
