// The own serial component at the full speed of a pseudo-terminal: throughput and memory of a
// long stream, one synchronous hand-over per batch.
#include "TCComm.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <pty.h>
#include <thread>
#include <unistd.h>

using namespace qx740;

namespace {

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Streams `total` bytes through a fresh pseudo-terminal; returns the bytes delivered.
qint64 stream(qint64 total)
{
    int master = -1, terminal = -1;
    char name[128] = {};
    if (::openpty(&master, &terminal, name, nullptr, nullptr) != 0)
        return -1;
    TCComm comm;
    qint64 received = 0;
    comm.OnReceiveData = [&received](const char*, quint32 n) { received += n; };
    comm.setCommPort(QString::fromLatin1(name));
    std::thread writer([master, total] {
        const QByteArray chunk(65536, 'x');
        for (qint64 sent = 0; sent < total;) {
            const ssize_t n = ::write(master, chunk.constData(),
                                      std::size_t(std::min<qint64>(chunk.size(), total - sent)));
            if (n <= 0)
                return;
            sent += n;
        }
    });
    QTimer wake;
    wake.start(20);
    while (received < total)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    writer.join();
    comm.ClosePort();
    ::close(master);
    ::close(terminal);
    return received;
}

void BM_TCCommStream100MB(benchmark::State& state)
{
    constexpr qint64 kTotal = 100 << 20;
    stream(1 << 20); // let the allocator settle
    const qint64 before = residentKiB();
    for (auto _ : state)
        benchmark::DoNotOptimize(stream(kTotal));
    const qint64 after = residentKiB();
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kTotal);
    state.counters["rss_growth_KiB"] = double(after - before);
    state.counters["budget_rss_growth_KiB"] = 1024;
    // The fastest rate offered carries 25.6 kB/s; at 10 MB/s the reading and hand-over of it
    // would take under 0.3 % of the GUI thread.
    state.counters["budget_MB_per_s"] = 10;
}
BENCHMARK(BM_TCCommStream100MB)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
