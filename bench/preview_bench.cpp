// The report preview of 100,000 rows (2,703 pages) must open in about a second: pages are laid
// out and painted only when they come into sight.
#include "ReportPreview.h"
#include "log/ReadingLogTable.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace qx740;

namespace {

void BM_PreviewOpenAndFirstPaint(benchmark::State& state)
{
    ReadingLogTable table;
    std::vector<LogRow> rows;
    for (int i = 1; i <= state.range(0); ++i)
        rows.push_back({i, QStringLiteral("12:34:56"), QStringLiteral("12.34"),
                        QStringLiteral("m|s"), QStringLiteral("25.4"), QStringLiteral("#")});
    table.append(rows);
    for (auto _ : state) {
        const ReportLayout layout(table.store(), table.size(), QStringLiteral("12/12/2026"));
        ReportPreview preview(layout);
        preview.show();
        preview.repaint();
        QApplication::processEvents();
        state.counters["pages"] = layout.pageCount();
    }
    state.counters["budget_s"] = 1.0;
}
BENCHMARK(BM_PreviewOpenAndFirstPaint)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
