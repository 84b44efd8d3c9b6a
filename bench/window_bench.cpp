// The window at full link speed: CPU a reading with the pointer over the window, at 1,000 and
// at 10,000,000 logged rows. Run on a real display (xvfb-run), not the offscreen platform: the
// cost it guards against is the window system's round trip, which offscreen does not have.
#include "Frames.h"
#include "TFCOMM.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace qx740;
using namespace qx740::test;

namespace {

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

double cpuSeconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void BM_WindowReadingPointerOver(benchmark::State& state)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.session().policy().setMaxRecords(INT_MAX);
    {
        LogRow row{1,
                   QStringLiteral("12:34:56"),
                   QStringLiteral("12.34"),
                   QStringLiteral("m|s"),
                   QStringLiteral("25.4"),
                   QStringLiteral("#")};
        std::vector<LogRow> batch(100'000, row);
        for (qint64 left = state.range(0); left > 0; left -= qint64(batch.size())) {
            if (left < qint64(batch.size()))
                batch.resize(std::size_t(left));
            w.session().log().append(batch);
        }
    }
    w.show();
    settle(300);
    // The pointer over the judgement panel, where the link picture blinks.
    QCursor::setPos(w.mapToGlobal(w.rect().center()));
    settle(300);

    // At full link speed a read returns many frames at once, as a serial port read does
    // (4 KiB here); two different readings in turn, so that every frame is logged.
    QByteArray chunk;
    for (int i = 0; chunk.size() + 28 <= 4096; ++i)
        chunk += readingFrame(" 123", 2, "25") + readingFrame(" 456", 1, "38");
    const qint64 framesPerChunk = chunk.size() / 14;
    qint64 readings = 0;
    const double cpuBefore = cpuSeconds();
    for (auto _ : state) {
        w.session().H415RData(chunk.constData(), chunk.size());
        QApplication::processEvents(); // the repaint before the next read
        readings += framesPerChunk;
    }
    state.counters["cpu_us_per_reading"] = (cpuSeconds() - cpuBefore) * 1e6 / double(readings);
    state.counters["budget_us"] = 8;
    state.counters["rows_before"] = double(state.range(0));
}
BENCHMARK(BM_WindowReadingPointerOver)->Arg(1'000)->Arg(10'000'000)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
