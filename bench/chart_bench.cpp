// The chart must cost the same per new point, drawn, at ten million points as at one, and
// browsing to the first page and back must not copy the history.
#include "TrendChart.h"
#include "chart/TChartControl.h"

#include <QApplication>
#include <QtCharts/QChartView>

#include <benchmark/benchmark.h>

using namespace qx740;

namespace {

// A chart on screen (offscreen) after a chart reset and `points` readings at 100 a page.
struct ChartOnScreen
{
    explicit ChartOnScreen(qint64 points)
    {
        for (int s = 0; s < chart->seriesCount(); ++s)
            chart->addValue(s, 0);
        for (qint64 i = 0; i < points; ++i)
            pager.AddPoint(double(i % 8000) - 4000);
        view.resize(TrendChart::kWidth, TrendChart::kHeight);
        view.show();
        QApplication::processEvents();
    }
    TrendChart* chart = new TrendChart; // owned by the view
    QChartView view{chart};
    TChartControl pager{*chart, 100};
};

void BM_ChartAppendAndRepaintAtSize(benchmark::State& state)
{
    ChartOnScreen c(state.range(0));
    double v = 0;
    for (auto _ : state) {
        c.pager.AddPoint(v += 7);
        QApplication::processEvents(); // the series follow, the scene marks what changed
        c.view.viewport()->repaint();
    }
    state.counters["points_before"] = double(state.range(0));
    state.counters["bytes_per_point"] =
        double(c.chart->points().bytesUsed()) / double(c.chart->pointCount(0));
    state.counters["budget_bytes_per_point"] = 16;
}
BENCHMARK(BM_ChartAppendAndRepaintAtSize)
    ->Arg(1)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// First page, drawn, then back to the newest page, drawn.
void BM_ChartBrowseFirstAndLastAtSize(benchmark::State& state)
{
    ChartOnScreen c(state.range(0));
    for (auto _ : state) {
        c.pager.ShowFirstPage();
        QApplication::processEvents();
        c.view.viewport()->repaint();
        c.pager.ShowLastPage();
        QApplication::processEvents();
        c.view.viewport()->repaint();
    }
    state.counters["points_before"] = double(state.range(0));
}
BENCHMARK(BM_ChartBrowseFirstAndLastAtSize)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

} // namespace
