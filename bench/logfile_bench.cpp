// Export and import of a million rows, each format: half a second each, a second for the XML
// import, which has a whole document to parse.
#include "log/LogExportJob.h"
#include "log/LogFiles.h"
#include "log/ReadingLogTable.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qx740;

namespace {

constexpr int kRows = 1'000'000;

// Builds rows numbered 1 to rows and appends them in one call. Odd rows carry the last two fields
// and even rows leave them empty, so both filled and empty cells go through export and import.
void fill(ReadingLogTable& table, int rows)
{
    std::vector<LogRow> batch;
    batch.reserve(std::size_t(rows));
    for (int i = 1; i <= rows; ++i)
        batch.push_back({i, QStringLiteral("12:34:56"), QStringLiteral("12.34"),
                         QStringLiteral("m|s"), i % 2 ? QStringLiteral("25.4") : QString(),
                         i % 2 ? QStringLiteral("#") : QString()});
    table.append(batch);
}

// Each iteration writes the whole table again to the same file in a temporary directory. If an
// export does not finish as Done, the run is marked failed.
void exportBench(benchmark::State& state, const char* name, double budgetSeconds)
{
    QTemporaryDir dir;
    ReadingLogTable table;
    fill(table, int(state.range(0)));
    const QString file = dir.filePath(QString::fromLatin1(name));
    for (auto _ : state) {
        LogExportJob job(table.store(), file);
        if (job.run() != LogFileJob::Status::Done)
            state.SkipWithError(job.errorString().toStdString().c_str());
    }
    state.counters["rows"] = double(state.range(0));
    // Measured after the loop, so it is the size of the last export's file.
    state.counters["file_MB"] = double(QFileInfo(file).size()) / 1e6;
    state.counters["budget_s"] = budgetSeconds;
}

// Builds the input file once, outside the timed loop. The source table lives in its own block so
// that it is freed before timing starts.
void importBench(benchmark::State& state, const char* name, double budgetSeconds)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(name));
    {
        ReadingLogTable source;
        fill(source, int(state.range(0)));
        LogExportJob(source.store(), file).run();
    }
    for (auto _ : state) {
        // Only the import itself is timed: building the empty table and clearing it afterwards are
        // excluded.
        state.PauseTiming();
        ReadingLogTable table;
        state.ResumeTiming();
        const auto job = LogFiles::importJob(table, file);
        // A short import counts as a failure too, checked by comparing the imported row count with
        // the row count asked for.
        if (job->run() != LogFileJob::Status::Done || table.size() != state.range(0))
            state.SkipWithError("import failed");
        state.PauseTiming(); // freeing the rows is not part of the import
        table.clear();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(state.range(0));
    state.counters["budget_s"] = budgetSeconds;
}

// The text and XML variants differ only in the file name and the budget passed.
void BM_ExportText(benchmark::State& state)
{
    exportBench(state, "log.xls", 0.5);
}
void BM_ExportXml(benchmark::State& state)
{
    exportBench(state, "log.xml", 0.5);
}
void BM_ImportText(benchmark::State& state)
{
    importBench(state, "log.xls", 0.5);
}
void BM_ImportXml(benchmark::State& state)
{
    importBench(state, "log.xml", 1.0);
}
BENCHMARK(BM_ExportText)->Arg(kRows)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportXml)->Arg(kRows)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportText)->Arg(kRows)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportXml)->Arg(kRows)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
