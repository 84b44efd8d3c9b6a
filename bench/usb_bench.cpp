// USB report reassembly runs per input report, at most 1000 of them a second from a
// full-speed cable. Budget: 1 µs per report (0.1 % of a core), and a bounded text.
#include "UsbReports.h"
#include "link/UsbReportAssembler.h"

#include <benchmark/benchmark.h>

using namespace qx740;

namespace {

constexpr double kBudgetNsPerReport = 1000;

void reportFigures(benchmark::State& state, std::size_t reports)
{
    state.counters["ns_per_report"] =
        benchmark::Counter(double(state.iterations() * reports),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["budget_ns_per_report"] = kBudgetNsPerReport;
}

// Payload that never brings CR LF: the open text must stay bounded and cheap.
void BM_UsbReportsWithoutCrLf(benchmark::State& state)
{
    UsbReportAssembler a;
    std::string lcdHex;
    int idle = 0;
    const QByteArray r = test::report(QByteArray(7, char(0x55)));
    const auto* data = reinterpret_cast<const unsigned char*>(r.constData());
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i)
            a.receive(data, std::size_t(r.size()), lcdHex, idle, [](int) {});
    reportFigures(state, 1000);
    state.counters["usbhex_chars"] = double(a.UsbHex().size());
    state.counters["usbhex_budget_chars"] = double(UsbReportAssembler::kOpenLimit);
}
BENCHMARK(BM_UsbReportsWithoutCrLf);

// Frames of 34 bytes in reports of 7, each followed by an empty report that takes it.
void BM_UsbReportsFrames(benchmark::State& state)
{
    UsbReportAssembler a;
    std::string lcdHex;
    int idle = 0;
    QList<QByteArray> reports =
        test::reportsOf(test::usbFrame(0, test::LcdBits().main(" 123").second("  25")));
    reports << test::kEmptyReport;
    int frames = 0;
    for (auto _ : state)
        for (const QByteArray& r : reports)
            a.receive(reinterpret_cast<const unsigned char*>(r.constData()), std::size_t(r.size()),
                      lcdHex, idle, [&](int) { ++frames; });
    benchmark::DoNotOptimize(frames);
    reportFigures(state, std::size_t(reports.size()));
}
BENCHMARK(BM_UsbReportsFrames);

} // namespace
