// The window at full link speed: the whole program's CPU a reading while a pseudo-terminal,
// opened by the window as its serial port, carries the meter's frames, with the pointer over
// the window, at 1,000 and at 10,000,000 logged rows. Run on a real display (xvfb-run), not the
// offscreen platform: some costs it guards against are round trips to the window system.
//
// Two paces: the meter's own (2400 baud, ten bits a byte: one 14-byte frame every 58 ms, each
// read and shown as it comes) and as fast as the line takes them (reads return many frames).
// The frames come from a child process, so only the program's own work is counted.
// QX740_PAINT_COSTS=1 also prints, per widget, the CPU its paint events took a reading and the
// pixels they covered: where a reading's cost goes, element by element, and what was drawn
// that need not have been; and the CPU of the events around them, with how often they ran:
// the window's repaint with its flush to the display, the port's bytes and the timers
// (decoding, the models) and queued calls (the chart's sync and its scene's item updates),
// the last two also by the object they went to.
#include "Frames.h"
#include "PortMenu.h"
#include "TFCOMM.h"
#include "decode/PanelModel.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

using namespace qx740;
using namespace qx740::test;

namespace {

double threadCpuNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e9 + double(ts.tv_nsec);
}

// Times every paint event by the widget it goes to. A widget's children get paint events of
// their own, after their parent's, so each figure is the widget's own drawing.
class PaintCostApp : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_on && m_depth == 0 && outerKind(event)) {
            // Only the outermost: a repaint sends the paint events, a timer may send others.
            const char* kind = outerKind(event);
            ++m_depth;
            m_nestedRepaintNs = 0;
            const double before = threadCpuNs();
            const bool done = QApplication::notify(receiver, event);
            // A repaint that a call makes at once (the chart's scene repaints the window as
            // soon as it has processed its items) is counted as a repaint, not as the call.
            const double spent = threadCpuNs() - before - m_nestedRepaintNs;
            m_outerNs[kind] += spent;
            m_outerCount[kind] += 1;
            m_outerNs[outerKind(QEvent::UpdateRequest)] += m_nestedRepaintNs;
            if (event->type() != QEvent::UpdateRequest)
                m_byReceiver[kind][describe(receiver)] += spent;
            --m_depth;
            return done;
        }
        if (m_on && m_depth == 1 && event->type() == QEvent::UpdateRequest) {
            ++m_depth;
            const double before = threadCpuNs();
            const bool done = QApplication::notify(receiver, event);
            m_nestedRepaintNs += threadCpuNs() - before;
            --m_depth;
            return done;
        }
        if (!m_on || event->type() != QEvent::Paint)
            return QApplication::notify(receiver, event);
        const double before = threadCpuNs();
        const bool done = QApplication::notify(receiver, event);
        const QString name = describe(receiver);
        m_ns[name] += threadCpuNs() - before;
        double area = 0;
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
            area += double(r.width()) * r.height();
        m_pixels[name] += area;
        return done;
    }
    void start()
    {
        m_ns.clear();
        m_pixels.clear();
        m_outerNs.clear();
        m_outerCount.clear();
        m_byReceiver.clear();
        m_on = qEnvironmentVariableIsSet("QX740_PAINT_COSTS");
    }
    void report(int readings)
    {
        if (!m_on)
            return;
        m_on = false;
        std::multimap<double, QString, std::greater<>> byCost;
        double total = 0;
        for (const auto& [name, ns] : m_ns) {
            byCost.emplace(ns / 1e3 / readings, name);
            total += ns / 1e3 / readings;
        }
        std::fprintf(stderr, "paint events: %.0f us a reading\n", total);
        for (const auto& [us, name] : byCost)
            if (us >= 5)
                std::fprintf(stderr, "  %6.0f us %7.0f px  %s\n", us, m_pixels[name] / readings,
                             qPrintable(name));
        for (const auto& [kind, ns] : m_outerNs) {
            std::fprintf(stderr, "%s: %.0f us a reading, %.2f times\n", kind, ns / 1e3 / readings,
                         m_outerCount[kind] / readings);
            // By the object the timer or the call went to: a call that costs shows by name.
            std::multimap<double, QString, std::greater<>> byReceiver;
            for (const auto& [name, receiverNs] : m_byReceiver[kind])
                byReceiver.emplace(receiverNs / 1e3 / readings, name);
            for (const auto& [us, name] : byReceiver)
                if (us >= 5)
                    std::fprintf(stderr, "  %6.0f us  %s\n", us, qPrintable(name));
        }
    }

private:
    static const char* outerKind(const QEvent* event) { return outerKind(event->type()); }
    static const char* outerKind(QEvent::Type type)
    {
        switch (type) {
        case QEvent::UpdateRequest:
            return "repaint and flush (with the paint events)";
        case QEvent::Timer:
        case QEvent::SockAct:
            return "the port's bytes and the timers (decoding, the models)";
        case QEvent::MetaCall:
            return "queued calls (the chart's sync, its scene's updates)";
        default:
            return nullptr;
        }
    }

    // The object's class, its name and its parent's name, as far as they are known.
    static QString describe(const QObject* o)
    {
        QString name = QLatin1String(o->metaObject()->className());
        if (!o->objectName().isEmpty())
            name += QLatin1Char(' ') + o->objectName();
        if (o->parent() && !o->parent()->objectName().isEmpty())
            name += QLatin1String(" in ") + o->parent()->objectName();
        return name;
    }

    bool m_on = false;
    int m_depth = 0;
    double m_nestedRepaintNs = 0;
    std::map<const char*, std::map<QString, double>> m_byReceiver;
    std::map<QString, double> m_ns;
    std::map<QString, double> m_pixels; // painted, by the widget
    std::map<const char*, double> m_outerNs;
    std::map<const char*, double> m_outerCount;
};

PaintCostApp* paintCosts()
{
    return static_cast<PaintCostApp*>(QCoreApplication::instance());
}

constexpr int kLinkFrames = 100;      // about 6 s at the meter's pace
constexpr int kFastFrames = 20'000;   // as fast as the line takes them
constexpr long kFrameNs = 58'333'333; // 14 bytes of 10 bits at 2400 baud

// Runs the event loop for ms milliseconds, sleeping while nothing happens.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Writes count frames, the two readings in turn, then exits; paced: one frame a frame's time.
pid_t startFeeder(int master, const QByteArray& a, const QByteArray& b, int count, bool paced)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    auto writeAll = [master](const char* p, size_t n) {
        while (n > 0) {
            const ssize_t w = ::write(master, p, n);
            if (w <= 0)
                ::_exit(1);
            p += w;
            n -= size_t(w);
        }
    };
    if (paced) {
        timespec next{};
        ::clock_gettime(CLOCK_MONOTONIC, &next);
        for (int i = 0; i < count; ++i) {
            const QByteArray& f = i % 2 ? b : a;
            writeAll(f.constData(), size_t(f.size()));
            next.tv_nsec += kFrameNs;
            while (next.tv_nsec >= 1'000'000'000) {
                next.tv_nsec -= 1'000'000'000;
                ++next.tv_sec;
            }
            ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        }
    } else {
        const QByteArray pair = a + b;
        QByteArray all;
        for (int i = 0; i < count / 2; ++i)
            all += pair;
        writeAll(all.constData(), size_t(all.size()));
    }
    ::_exit(0);
}

// The window with rows logged rows, shown with the pointer over it, its serial port open on a
// pseudo-terminal whose master end it holds.
struct OpenWindow
{
    TFCOMM w{ModelFlags::thisBuild(), QStringLiteral(".")};
    int master = -1;

    explicit OpenWindow(qint64 rows, bool gridAndChart = true)
    {
        w.session().policy().setMaxRecords(INT_MAX);
        LogRow row{1,
                   QStringLiteral("12:34:56"),
                   QStringLiteral("12.34"),
                   QStringLiteral("m|s"),
                   QStringLiteral("25.4"),
                   QStringLiteral("#")};
        std::vector<LogRow> batch(100'000, row);
        for (qint64 left = rows; left > 0; left -= qint64(batch.size())) {
            if (left < qint64(batch.size()))
                batch.resize(std::size_t(left));
            w.session().log().append(batch);
        }
        w.show();
        if (!gridAndChart) {
            w.findChild<QWidget*>(QStringLiteral("DBGrid1"))->hide();
            w.findChild<QWidget*>(QStringLiteral("Chtshow"))->hide();
        }
        settle(300);
        // The pointer over the window's middle.
        QCursor::setPos(w.mapToGlobal(w.rect().center()));
        settle(300);

        int slave = -1;
        char name[128] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return;
        ::fcntl(master, F_SETFD, FD_CLOEXEC);
        termios t{};
        ::tcgetattr(slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(slave, TCSANOW, &t);
        w.portChoice().setExplicitDevice(QString::fromLocal8Bit(name));
        w.findChild<QAction*>(QStringLiteral("START1"))->trigger();
        ::close(slave);
        settle(300);
    }
    ~OpenWindow()
    {
        w.findChild<QAction*>(QStringLiteral("STOP1"))->trigger();
        if (master >= 0)
            ::close(master);
    }
};

void measureReadings(benchmark::State& state, qint64 rows, bool paced, bool gridAndChart)
{
    const int frames = paced ? kLinkFrames : kFastFrames;
    OpenWindow open(rows, gridAndChart);
    TFCOMM& w = open.w;
    if (open.master < 0) {
        state.SkipWithError("openpty");
        return;
    }

    // Two different readings in turn, so that every frame is logged and changes the panel.
    const QByteArray a = readingFrame(" 123", 2, "25");
    const QByteArray b = readingFrame(" 456", 1, "38");
    const qint64 before = w.session().log().size();
    paintCosts()->start();
    double cpu = 0;
    for (auto _ : state) {
        const double cpuBefore = cpuSeconds();
        const pid_t feeder = startFeeder(open.master, a, b, frames, paced);
        // The event loop sleeps between readings, as the program's own does.
        QEventLoop loop;
        const auto arrived =
            QObject::connect(&w.session().log(), &QAbstractItemModel::rowsInserted, &loop, [&] {
                if (w.session().log().size() >= before + frames)
                    loop.quit();
            });
        QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(arrived);
        cpu = cpuSeconds() - cpuBefore;
        ::waitpid(feeder, nullptr, 0);
    }
    const qint64 readings = w.session().log().size() - before;
    paintCosts()->report(int(readings));
    if (readings != frames)
        state.SkipWithError("not every frame became a logged reading");
    state.counters["cpu_us_per_reading"] = cpu * 1e6 / double(readings);
    if (gridAndChart)
        state.counters["budget_us"] = paced ? 1000 : 8;
    state.counters["readings"] = double(readings);
    state.counters["rows_before"] = double(rows);
    state.counters["meter_pace"] = paced ? 1 : 0;
}

void BM_WindowReadingPointerOver(benchmark::State& state)
{
    measureReadings(state, state.range(0), state.range(1) != 0, true);
}
BENCHMARK(BM_WindowReadingPointerOver)
    ->ArgNames({"rows", "meter_pace"})
    ->Args({1'000, 1})
    ->Args({10'000'000, 1})
    ->Args({1'000, 0})
    ->Args({10'000'000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// What a reading costs at the meter's pace when the grid and the chart are hidden: the LCD,
// the value box, the bar, the verdict, decoding and logging, with the repaint and flush they
// cause. The part of a reading's cost that drawing the grid and the chart less often could
// never remove.
void BM_WindowReadingWithoutGridAndChart(benchmark::State& state)
{
    measureReadings(state, 1'000, true, false);
}
BENCHMARK(BM_WindowReadingWithoutGridAndChart)->Iterations(1)->Unit(benchmark::kMillisecond);

// The floors for the meter's pace, in the same run: the same open window over the same time
// doing nothing (idle), and changing one digit of the LCD a frame's time apart (the least a
// reading can show: one small repaint and its flush to the display). CPU per frame's time.
void BM_WindowFloorAtMeterPace(benchmark::State& state)
{
    const bool oneDigit = state.range(0) != 0;
    OpenWindow open(1'000);
    if (open.master < 0) {
        state.SkipWithError("openpty");
        return;
    }
    PanelModel& panel = open.w.session().panel();
    int ticks = 0;
    double cpu = 0;
    paintCosts()->start();
    for (auto _ : state) {
        const double cpuBefore = cpuSeconds();
        QEventLoop loop;
        QTimer pace;
        pace.setTimerType(Qt::PreciseTimer);
        QObject::connect(&pace, &QTimer::timeout, &loop, [&] {
            if (oneDigit)
                panel.setCaption(El::LcdDd, ticks % 2 ? QStringLiteral("3") : QStringLiteral("6"));
            if (++ticks == kLinkFrames)
                loop.quit();
        });
        pace.start(int(kFrameNs / 1'000'000));
        loop.exec();
        cpu = cpuSeconds() - cpuBefore;
    }
    paintCosts()->report(ticks);
    state.counters["cpu_us_per_frame_time"] = cpu * 1e6 / double(ticks);
    state.counters["one_digit"] = oneDigit ? 1 : 0;
}
BENCHMARK(BM_WindowFloorAtMeterPace)
    ->ArgNames({"one_digit"})
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    PaintCostApp app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
