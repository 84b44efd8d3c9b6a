// Frame assembly runs per received byte: no allocation, bounded work per byte.
#include "Frames.h"
#include "link/FrameAssemblers.h"
#include "link/UsbReportAssembler.h"

#include <benchmark/benchmark.h>

#include <random>
#include <sys/resource.h>

using namespace qx740;

namespace {

// Bytes that never end a frame: the accumulation must stay bounded and cheap.
void BM_Assemble415WithoutEndingBytes(benchmark::State& state)
{
    H415Assembler a;
    std::string lcdHex;
    const std::vector<unsigned char> noise(4096, 0x55);
    for (auto _ : state)
        a.receive(noise.data(), noise.size(), lcdHex, [] {});
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(noise.size()));
}
BENCHMARK(BM_Assemble415WithoutEndingBytes);

void BM_Assemble415Frames(benchmark::State& state)
{
    H415Assembler a;
    std::string lcdHex;
    QByteArray stream;
    for (int i = 0; i < 100; ++i)
        stream += test::readingFrame(" 123", 2, "25");
    int frames = 0;
    for (auto _ : state)
        a.receive(reinterpret_cast<const unsigned char*>(stream.constData()),
                  std::size_t(stream.size()), lcdHex, [&] { ++frames; });
    benchmark::DoNotOptimize(frames);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * stream.size());
}
BENCHMARK(BM_Assemble415Frames);

void BM_Assemble411WithoutEndingBytes(benchmark::State& state)
{
    CComm1Assembler a;
    std::string lcdHex;
    const std::vector<unsigned char> noise(4096, 0x55);
    for (auto _ : state)
        a.receive(noise.data(), noise.size(), lcdHex, [] {});
    state.counters["accumulated_chars"] = double(lcdHex.size());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(noise.size()));
}
BENCHMARK(BM_Assemble411WithoutEndingBytes);

// 100 MB of one kind of input through one assembler, in port reads of 2048 bytes (USB:
// reports of eight data bytes, a count and seven payload bytes). Reports MB/s, the largest
// state the assembler held, and how far the process's peak resident memory grew.
enum class Input { Random, Zero, NoEnd };
constexpr std::size_t kVolume = std::size_t(100) << 20;

std::vector<unsigned char> inputOf(Input kind, unsigned noEndMask, std::size_t size)
{
    std::vector<unsigned char> b(size);
    std::mt19937_64 rng(740);
    for (auto& c : b) {
        const auto r = static_cast<unsigned char>(rng());
        c = kind == Input::Random ? r : kind == Input::Zero ? 0 : (r & noEndMask);
    }
    return b;
}

long peakKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

template <typename Assembler> std::size_t stateOf(const Assembler& a, const std::string& lcdHex)
{
    if constexpr (std::is_same_v<Assembler, CComm1Assembler>)
        return a.stateBytes(lcdHex);
    else
        return a.stateBytes() + lcdHex.capacity();
}

template <typename Assembler> void BM_Serial100MB(benchmark::State& state)
{
    const auto kind = Input(state.range(0));
    // Masks that keep each assembler's frame end out of the no-end input.
    const unsigned mask = std::is_same_v<Assembler, H415Assembler>   ? 0x7F
                          : std::is_same_v<Assembler, H452Assembler> ? 0xF7
                                                                     : 0x77;
    // 8 MB of input, reused: generating it is no part of the figure.
    const std::vector<unsigned char> input = inputOf(kind, mask, std::size_t(8) << 20);
    const long rssBefore = peakKiB();
    std::size_t peak = 0;
    std::uint64_t work = 0;
    for (auto _ : state) {
        Assembler a;
        std::string lcdHex;
        for (std::size_t done = 0; done < kVolume; done += 2048) {
            const std::size_t at = done % input.size();
            a.receive(input.data() + at, 2048, lcdHex, [] {});
            peak = std::max(peak, stateOf(a, lcdHex));
        }
        work = a.work();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * kVolume));
    state.counters["state_peak_bytes"] = double(peak);
    state.counters["rss_growth_KiB"] = double(peakKiB() - rssBefore);
    state.counters["work_per_byte"] = double(work) / double(kVolume);
}
BENCHMARK_TEMPLATE(BM_Serial100MB, H415Assembler)
    ->ArgName("input")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Serial100MB, H452Assembler)
    ->ArgName("input")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Serial100MB, CComm1Assembler)
    ->ArgName("input")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_Usb100MB(benchmark::State& state)
{
    const auto kind = Input(state.range(0));
    std::vector<unsigned char> input = inputOf(kind, 0x77, std::size_t(8) << 20);
    // Every report carries seven payload bytes, except in the random input.
    if (kind != Input::Random) {
        for (std::size_t i = 0; i < input.size(); i += 8)
            input[i] = kind == Input::Zero ? 0 : 7;
    }
    const long rssBefore = peakKiB();
    std::size_t peak = 0;
    std::uint64_t work = 0;
    for (auto _ : state) {
        UsbReportAssembler a;
        std::string lcdHex;
        int idle = 0;
        for (std::size_t done = 0; done < kVolume; done += 8) {
            a.receive(input.data() + done % input.size(), 8, lcdHex, idle, [](int) {});
            peak = std::max(peak, a.stateBytes() + lcdHex.capacity());
        }
        work = a.work();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * kVolume));
    state.counters["state_peak_bytes"] = double(peak);
    state.counters["rss_growth_KiB"] = double(peakKiB() - rssBefore);
    state.counters["work_per_byte"] = double(work) / double(kVolume);
}
BENCHMARK(BM_Usb100MB)
    ->ArgName("input")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
