/*
 * Builds the window's chart only when a file name is given, sized as the window shows it. Every
 * later call then works on that chart, or does nothing when there is none, and write then returns
 * an empty message.
 */
#include "ChartOutput.h"

#include "ChartPicture.h"
#include "TrendChart.h"

namespace qx740::cli {

ChartOutput::ChartOutput(const QString& fileName) : m_fileName(fileName)
{
    if (fileName.isEmpty())
        return;
    m_chart = std::make_unique<TrendChart>();
    m_chart->resize(TrendChart::kWidth, TrendChart::kHeight);
}

ChartOutput::~ChartOutput() = default;

ChartSurface* ChartOutput::surface()
{
    return m_chart.get();
}

void ChartOutput::follow(const MeterSession& session)
{
    if (m_chart)
        m_chart->follow(&session);
}

QString ChartOutput::write()
{
    return m_chart ? writeChartPicture(*m_chart, m_fileName) : QString();
}

} // namespace qx740::cli
