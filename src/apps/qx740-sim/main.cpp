// qx740-sim: a meter on the other end of a serial line, for demonstrations and tests.
#include "SimOptions.h"

#include "sim/AnemometerStream.h"
#include "sim/FrameEncoder.h"
#include "sim/ScriptedStream.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <termios.h>
#include <time.h>
#include <unistd.h>

using namespace qx740;

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

void fail(const QString& message)
{
    std::fprintf(stderr, "qx740-sim: %s\n", message.toLocal8Bit().constData());
}

// Sleeps until `ns` on the monotonic clock; false when a signal asks to stop.
bool sleepUntil(qint64 ns)
{
    timespec t{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR)
        if (g_stop)
            return false;
    return !g_stop;
}

qint64 nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Opens a new pseudo-terminal in raw mode; returns its master and sets *path to the device
// a receiver opens.
int openPty(QString* path)
{
    const int fd = posix_openpt(O_RDWR | O_NOCTTY);
    if (fd < 0 || grantpt(fd) != 0 || unlockpt(fd) != 0) {
        fail(QStringLiteral("cannot make a pseudo-terminal: %1")
                 .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return -1;
    }
    // Raw from the start, so that no byte is translated before the receiver sets its mode.
    termios tio{};
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(fd, TCSANOW, &tio);
    }
    *path = QString::fromLocal8Bit(ptsname(fd));
    return fd;
}

// Sets a real serial device to the meter's line settings: raw, 8N1, no flow control.
void setLine(int fd, int baud)
{
    termios tio{};
    if (!isatty(fd) || tcgetattr(fd, &tio) != 0)
        return;
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~tcflag_t(CRTSCTS | CSTOPB | PARENB);
    speed_t speed = B2400;
    switch (baud) {
    case 1200:
        speed = B1200;
        break;
    case 4800:
        speed = B4800;
        break;
    case 9600:
        speed = B9600;
        break;
    case 19200:
        speed = B19200;
        break;
    case 38400:
        speed = B38400;
        break;
    case 57600:
        speed = B57600;
        break;
    case 115200:
        speed = B115200;
        break;
    default:
        break;
    }
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    tcsetattr(fd, TCSANOW, &tio);
}

// Writes bytes paced at the byte rate, with the glitches asked for.
class Line
{
public:
    Line(int fd, const sim::SimOptions& o, quint32 seed)
        : m_fd(fd), m_byteNs(qint64(10'000'000'000LL / o.baud)), m_glitch(o.glitch), m_rng(seed)
    {
    }

    // Sends one frame starting no earlier than `at`; false when asked to stop.
    bool send(const QByteArray& frame, qint64 at)
    {
        m_next = std::max(m_next, at);
        for (char c : frame) {
            if (m_glitch > 0 && uniform() < m_glitch) {
                const int kind = int(uniform() * 3);
                if (kind == 0)
                    continue; // dropped
                if (kind == 1 && !put(c))
                    return false; // duplicated: once here, once below
                if (kind == 2)
                    c = char(c ^ (1 << int(uniform() * 8)));
            }
            if (!put(c))
                return false;
        }
        return true;
    }

private:
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng); }
    bool put(char c)
    {
        if (!sleepUntil(m_next))
            return false;
        m_next += m_byteNs;
        // Nobody reading: the byte is lost, as on a real line with the receiver unplugged.
        [[maybe_unused]] const ssize_t n = ::write(m_fd, &c, 1);
        return true;
    }

    int m_fd;
    qint64 m_byteNs;
    qint64 m_next = 0;
    double m_glitch;
    std::mt19937 m_rng;
};

// Writes every frame as input reports, one a line: the data bytes as two-digit hexadecimal
// numbers separated by blanks.
int writeUsbReports(const sim::SimOptions& o, const std::optional<ScriptedStream>& script,
                    quint32 seed)
{
    QFile out;
    const bool opened = o.usbReports == QLatin1String("-")
                            ? out.open(stdout, QIODevice::WriteOnly)
                            : (out.setFileName(o.usbReports), out.open(QIODevice::WriteOnly));
    if (!opened) {
        fail(QStringLiteral("cannot write %1: %2").arg(o.usbReports, out.errorString()));
        return 1;
    }
    AnemometerStream stream(seed);
    const qint64 frames =
        script ? qint64(script->displays().size()) : qint64(*o.duration * 1000.0 / o.periodMs);
    for (qint64 k = 0; k < frames && !g_stop; ++k) {
        LcdImage image;
        if (script) {
            image = script->displays()[std::size_t(k)];
        } else {
            stream.advance(k == 0 ? 0.0 : o.periodMs / 1000.0);
            image = stream.display();
        }
        for (const QByteArray& r :
             FrameEncoder::usbReports(FrameEncoder::encodeUsb(image, o.family)))
            out.write(r.toHex(' ').toUpper() + '\n');
    }
    out.flush();
    if (out.error() != QFileDevice::NoError) {
        fail(QStringLiteral("cannot write %1: %2").arg(o.usbReports, out.errorString()));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString error, help;
    const auto o = sim::parseSimArguments(app.arguments().mid(1), &error, &help);
    if (!o) {
        if (!help.isEmpty()) {
            std::fputs(help.toLocal8Bit().constData(), stdout);
            return 0;
        }
        fail(error);
        return 2;
    }
    std::optional<ScriptedStream> script;
    if (!o->script.isEmpty()) {
        QFile f(o->script);
        if (!f.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot read %1: %2").arg(o->script, f.errorString()));
            return 1;
        }
        script = ScriptedStream::parse(QString::fromUtf8(f.readAll()), &error);
        if (!script) {
            fail(QStringLiteral("%1: %2").arg(o->script, error));
            return 2;
        }
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const quint32 seed = o->seed ? o->seed : quint32(QDateTime::currentMSecsSinceEpoch());
    if (!o->usbReports.isEmpty())
        return writeUsbReports(*o, script, seed);

    int fd = -1;
    QString path = o->device;
    if (path.isEmpty()) {
        fd = openPty(&path);
    } else {
        fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
        if (fd < 0)
            fail(QStringLiteral("cannot open %1: %2")
                     .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (fd < 0)
        return 1;
    if (!o->device.isEmpty())
        setLine(fd, o->baud);
    // Full buffers drop bytes instead of stopping the meter.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    std::printf("%s\n", QFile::encodeName(path).constData());
    std::fflush(stdout);

    Line line(fd, *o, seed);
    AnemometerStream stream(seed);
    const qint64 start = nowNs() + qint64(o->startAfter * 1e9);
    const qint64 end = o->duration ? start + qint64(*o->duration * 1e9) : 0;
    const qint64 period = qint64(o->periodMs) * 1'000'000;
    for (qint64 k = 0;; ++k) {
        const qint64 at = start + k * period;
        if (end && at >= end)
            break;
        LcdImage image;
        if (script) {
            if (std::size_t(k) >= script->displays().size())
                break;
            image = script->displays()[std::size_t(k)];
        } else {
            stream.advance(k == 0 ? 0.0 : double(period) / 1e9);
            // Only what the family's frame carries intact, so the receiver shows what was meant.
            image = stream.display(o->family);
        }
        if (!line.send(FrameEncoder::encode(image, o->family), at))
            break;
    }
    if (script && !g_stop) {
        // Let the last byte leave before saying so.
        sleepUntil(nowNs() + 20'000'000);
        std::printf("end of script\n");
        std::fflush(stdout);
        sleepUntil(nowNs() + qint64(o->hold * 1e9));
    }
    ::close(fd);
    return 0;
}
