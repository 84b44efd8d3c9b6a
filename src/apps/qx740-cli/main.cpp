// qx740-cli: the meter logic without a window, for headless logging and decoding captures.
#include "ChartOutput.h"
#include "CliOptions.h"
#include "LiveLoop.h"
#include "LogFileOptions.h"
#include "UsbRun.h"

#include "DemoMeterSource.h"
#include "RawRecorder.h"
#include "RowPublisher.h"
#include "SerialPortComm2.h"
#include "TCCommSource.h"
#include "log/TextExport.h"
#include "publish/RecordFormat.h"
#include "session/DecodeTrace.h"
#include "session/MeterSession.h"
#include "session/VirtualClockReplay.h"
#include "shell/Texts.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace qx740;

namespace {

// Whether every line goes out at once (a live port, watched as it runs) or stdio may gather
// lines into large writes (a replay, where the end of the run comes soon).
bool flushEachLine = true;
// Standard output was closed when the tool started; /dev/null holds its place.
bool stdoutClosed = false;
// A write to standard output failed: the run ends with status 1.
bool outputFailed = false;

// Says once why the output stopped, and ends a live run: nothing it logs could be seen.
void outputFailure(int error)
{
    if (outputFailed)
        return;
    outputFailed = true;
    std::fprintf(stderr, "qx740-cli: cannot write to standard output: %s\n",
                 stdoutClosed ? "it is closed" : std::strerror(error));
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, "quit", Qt::QueuedConnection);
}

// Hands what stdio has gathered to the system, noting a failure.
void flushOut()
{
    if (outputFailed)
        return;
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        outputFailure(errno != 0 ? errno : EIO);
}

void writeOut(const QByteArray& bytes)
{
    if (outputFailed)
        return;
    if (stdoutClosed) {
        outputFailure(EBADF);
        return;
    }
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) !=
        std::size_t(bytes.size())) {
        outputFailure(errno != 0 ? errno : EIO);
        return;
    }
    if (flushEachLine)
        flushOut();
}

void writeErr(const QString& message)
{
    flushOut(); // the lines before the message come before it
    std::fprintf(stderr, "qx740-cli: %s\n", message.toLocal8Bit().constData());
}

// A standard descriptor that was closed gets /dev/null, so that no file the tool opens later
// takes its number (rows written into an autosave file or a serial port); a closed standard
// output is remembered, and the first row written to it fails.
void holdStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is this one: the ones below it are open by now.
        if (::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) == fd && fd == 1)
            stdoutClosed = true;
    }
}

// Says once on standard error when bytes arrive but make no frame (a wrong speed or model),
// as the window says it over its grid.
void sayNoMeterFramesOnce(MeterSession& session, int speed)
{
    auto said = std::make_shared<bool>(false);
    QObject::connect(&session, &MeterSession::noMeterFramesChanged, &session,
                     [&session, speed, said](bool on) {
                         if (!on || *said)
                             return;
                         *said = true;
                         writeErr(session.noMeterFramesNotice(speed));
                     });
}

// Applies the policy options as the window's controls would hold them; false on a bad limit.
bool applyOptions(MeterSession& session, const cli::CliOptions& o)
{
    using W = LimitEdits::Which;
    for (auto [which, text, name] :
         {std::tuple{W::High, o.high, "--high"}, std::tuple{W::Low, o.low, "--low"}}) {
        if (session.limits().textChanged(which, text).rejected) {
            writeErr(QStringLiteral("%1 %2: %3")
                         .arg(QLatin1String(name), cli::shownArgument(text),
                              texts::tr(texts::kNumericalInputErrors)));
            return false;
        }
    }
    session.policy().setRepeat(o.repeat);
    if (o.interval) {
        session.policy().setIntervalEnabled(true);
        // As if set before the readings began: the first reading is logged at once.
        session.policy().setIntervalText(*o.interval);
    }
    if (o.maxRecords)
        session.policy().setMaxRecords(*o.maxRecords);
    if (o.assembler)
        session.setReceiveHandler(*o.assembler);
    if (o.pageSize) {
        const QString error = session.applyPageSizeText(*o.pageSize);
        if (!error.isEmpty()) {
            writeErr(
                QStringLiteral("--page-size %1: %2").arg(cli::shownArgument(*o.pageSize), error));
            return false;
        }
    }
    return true;
}

// Writes the --chart picture at the end of a run; false (after saying why) when it fails.
bool writeChart(cli::ChartOutput& chart)
{
    const QString error = chart.write();
    if (!error.isEmpty())
        writeErr(error);
    return error.isEmpty();
}

// Prints what the log gets (or every decoder call with --json).
// The logged rows in one of the record stream's formats, on standard output.
class RecordStream : public QObject, public LogObserver
{
public:
    // A child of the session: it goes when the session goes, with the session's list of
    // observers, so it never needs to leave that list itself.
    RecordStream(MeterSession& session, RecordFormat format, QString meter)
        : QObject(&session), m_session(session), m_format(format), m_meter(std::move(meter))
    {
        session.addLogObserver(this);
    }
    void rowLogged(const LoggedRow& row) override
    {
        writeOut(RecordFormats::line(m_format, row, m_meter, m_session.decimalPoint()));
    }

private:
    MeterSession& m_session;
    RecordFormat m_format;
    QString m_meter;
};

// The broker of --mqtt: made before the source starts, finished after the run, so that it
// outlives every session of the run.
std::unique_ptr<RowPublisher> publisher;

void connectOutput(MeterSession& session, const cli::CliOptions& o, std::function<double()> seconds)
{
    if (publisher)
        publisher->follow(session);
    QObject::connect(&session, &MeterSession::errorRaised, &session,
                     [](const QString& m) { writeErr(m); });
    const bool json = o.json;
    if (!json && o.format != RecordFormat::Text) {
        writeOut(RecordFormats::header(o.format));
        new RecordStream(session, o.format, cli::meterName(o));
        return;
    }
    if (!json)
        writeOut(TextExport::headerLine());
    // One buffer for every line: writing a line allocates nothing.
    auto line = std::make_shared<QByteArray>();
    QObject::connect(&session, &MeterSession::decoderCalled, &session,
                     [&session, json, seconds, line](Decoder d) {
                         if (json) {
                             line->resize(0); // keeps the buffer: clear() would free it
                             appendDecodeTraceLine(*line, session, d, seconds());
                             writeOut(*line);
                         } else if (session.lastLoggedNo()) {
                             const auto& store = session.log().store();
                             line->resize(0);
                             TextExport::appendRowLine(*line, store, store.size() - 1);
                             writeOut(*line);
                         }
                     });
}

int runReplay(const cli::CliOptions& o, const QString& decimalPoint, cli::LogFileOptions& files)
{
    QFile in;
    const bool opened =
        o.replay == QLatin1String("-")
            ? in.open(STDIN_FILENO, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)
            : (in.setFileName(o.replay), in.open(QIODevice::ReadOnly));
    if (!opened) {
        writeErr(QStringLiteral("cannot read %1: %2").arg(o.replay, in.errorString()));
        return 1;
    }
    const ModelFlags flags = ModelFlags::thisBuild();
    const int baud = o.baud > 0 ? o.baud : applyModelFlags(flags).baudRate;
    VirtualClockReplay clock(baud, o.startTime);
    clock.setStartDate(o.startDate);
    cli::ChartOutput chart(o.chart);
    MeterSession session(flags, decimalPoint, clock, chart.surface());
    chart.follow(session);
    if (!applyOptions(session, o))
        return 2;
    if (!files.beforeRun(session))
        return 1;
    connectOutput(session, o, [&clock] { return clock.elapsedSeconds(); });
    sayNoMeterFramesOnce(session, baud);
    // In pieces, so that a long capture never sits in memory whole; the virtual clock counts
    // bytes across the pieces. A regular file is read as fast as it goes, its rows gathered
    // into large writes; from a pipe or a terminal a read may wait for the producer, so the
    // rows of what came so far go out before it.
    struct stat st = {};
    const bool regular = ::fstat(in.handle(), &st) == 0 && S_ISREG(st.st_mode);
    flushEachLine = false;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    // read(2) itself: QFile would wait until the whole piece has come. A failed standard output
    // does not stop the replay: the capture is read to its end, so that the export, the report
    // and the chart written after it hold every row.
    int status = 0;
    for (;;) {
        if (!regular)
            flushOut();
        const ssize_t n = ::read(in.handle(), chunk.data(), std::size_t(chunk.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            writeErr(QStringLiteral("cannot read %1: %2")
                         .arg(o.replay, QString::fromLocal8Bit(std::strerror(errno))));
            status = 1;
        }
        if (n <= 0)
            break;
        clock.feed(session, QByteArrayView(chunk.constData(), qsizetype(n)));
    }
    flushOut();
    status = std::max(status, files.afterRun(session));
    if (!writeChart(chart))
        status = 1;
    return status;
}

// No source: the imported files go straight to the export and the report.
int runFiles(const cli::CliOptions& o, const QString& decimalPoint, cli::LogFileOptions& files)
{
    SystemClock clock;
    MeterSession session(ModelFlags::thisBuild(), decimalPoint, clock);
    // The limits reach the report's summary.
    if (!applyOptions(session, o))
        return 2;
    if (!files.beforeRun(session))
        return 1;
    return files.afterRun(session);
}

int runLive(QCoreApplication& app, const cli::CliOptions& o, const QString& decimalPoint,
            cli::LogFileOptions& files)
{
    const ModelFlags flags = ModelFlags::thisBuild();
    SystemClock clock;
    cli::ChartOutput chart(o.chart);
    MeterSession session(flags, decimalPoint, clock, chart.surface());
    chart.follow(session);
    if (!applyOptions(session, o))
        return 2;
    // The 411 assembler is the handler of the program's own serial component (CComm1), so its
    // frames come through that component; the other assemblers read through COMM2.
    // The port first: a port that does not open leaves nothing on standard output.
    std::unique_ptr<ByteSource> port;
    if (o.demo)
        port = std::make_unique<DemoMeterSource>(quint32(QDateTime::currentMSecsSinceEpoch()));
    else if (o.assembler == ReceiveHandler::CComm1ReceiveData)
        port = std::make_unique<TCCommSource>();
    else
        port = std::make_unique<SerialPortComm2>();
    QString error;
    if (!port->open(o.port, o.baud > 0 ? o.baud : session.baudRate(), &error)) {
        writeErr(error);
        return 1;
    }
    cli::RawRecorder raw;
    if (!o.recordRaw.isEmpty() && !raw.open(o.recordRaw, &error)) {
        writeErr(error);
        return 1;
    }
    // Imports before the first byte is handled: bytes arrive only once the event loop runs.
    if (!files.beforeRun(session))
        return 1;
    QElapsedTimer elapsed;
    elapsed.start();
    connectOutput(session, o, [&elapsed] { return double(elapsed.nsecsElapsed()) / 1e9; });
    if (!o.demo)
        sayNoMeterFramesOnce(session, o.baud > 0 ? o.baud : session.baudRate());
    int status = 0;
    QObject::connect(port.get(), &ByteSource::received, &session,
                     [&session, &raw](const char* d, qsizetype n) {
                         raw.write(d, n);
                         session.receive(d, n);
                     });
    if (auto* demo = qobject_cast<DemoMeterSource*>(port.get()))
        QObject::connect(
            demo, &DemoMeterSource::usbReport, &session,
            [&session](const unsigned char* d, qsizetype n) { session.HidDeviceData(d, n); });
    QObject::connect(port.get(), &ByteSource::lost, &app, [&](const QString& m) {
        writeErr(m);
        status = 1;
        app.quit();
    });

    cli::runLiveLoop(app, session, o.duration);
    port->close();
    if (!raw.close(&error)) {
        writeErr(error);
        status = 1;
    }
    status = std::max(status, files.afterRun(session));
    if (!writeChart(chart))
        status = 1;
    return status;
}

// Drawing starts Qt's platform layer, which wants a private runtime folder. A headless run (a
// service, cron, a root shell) often has none; Qt then picks one itself but warns about it on
// standard error, where a logger's errors go. Give it the same folder without the warning.
void provideRuntimeDir()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    const QByteArray dir =
        QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(::getuid());
    ::mkdir(dir.constData(), 0700);
    struct stat st = {};
    if (::stat(dir.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
        (st.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", dir);
}

// True when the arguments ask for a chart picture.
bool wantsChart(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--chart") == 0)
            return true;
    return false;
}

int runSource(QCoreApplication& app, const cli::CliOptions& o);

// The tool's run after the standard descriptors are safe; its exit status.
int run(int argc, char* argv[])
{
    // The chart is drawn by the window's chart code, which needs the widget application, and
    // the report needs fonts, which a GUI application provides. Both draw into files on the
    // offscreen platform, so no display is ever needed; without them the tool stays a plain
    // console program.
    std::unique_ptr<QCoreApplication> application;
    if (wantsChart(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        provideRuntimeDir();
        application = std::make_unique<QApplication>(argc, argv);
    } else if (cli::LogFileOptions::wantsReport(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        provideRuntimeDir();
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication& app = *application;
    QString error, help;
    const auto options = cli::parseArguments(app.arguments().mid(1), &error, &help);
    if (!options) {
        if (!help.isEmpty()) {
            writeOut(help.toUtf8());
            return 0;
        }
        writeErr(error);
        return 2;
    }
    if (options->mqtt) {
        publisher = std::make_unique<RowPublisher>(
            MqttOptions{*options->mqtt, cli::meterName(*options), options->mqttHomeAssistant, {}});
        QObject::connect(&publisher->publisher(), &MqttPublisher::problem, publisher.get(),
                         [](const QString& line) { writeErr(line); });
        publisher->publisher().start();
    }
    int status = runSource(app, *options);
    if (publisher) {
        // A clean end: the rows the broker has not acknowledged yet get a few seconds more.
        const qsizetype lost = publisher->publisher().finish(5000);
        if (lost > 0) {
            writeErr(QStringLiteral("MQTT: %1 logged row(s) were not delivered to %2")
                         .arg(lost)
                         .arg(options->mqtt->endpoint()));
            status = std::max(status, 1);
        }
        publisher.reset();
    }
    return status;
}

// Runs the chosen source (or only the file conversion) to its end; the run's status.
int runSource(QCoreApplication& app, const cli::CliOptions& o)
{
    const QString decimalPoint = QLocale::system().decimalPoint();
    cli::LogFileOptions files(o, [](const QString& m) { writeErr(m); });
    if (!o.replay.isEmpty())
        return runReplay(o, decimalPoint, files);
    if (!o.replayUsb.isEmpty() || o.usb) {
        cli::ChartOutput chart(o.chart);
        bool filesFailed = false;
        const cli::SessionSetup setup = [&](MeterSession& s, std::function<double()> seconds) {
            chart.follow(s);
            if (!applyOptions(s, o))
                return false;
            if (!files.beforeRun(s)) {
                filesFailed = true;
                return false;
            }
            connectOutput(s, o, std::move(seconds));
            return true;
        };
        const cli::SessionFinish finish = [&](MeterSession& s) {
            const int status = files.afterRun(s);
            return writeChart(chart) ? status : 1;
        };
        const int status =
            o.usb ? cli::runUsbLive(app, o, decimalPoint, chart.surface(), setup, finish)
                  : cli::runUsbReplay(o, decimalPoint, chart.surface(), setup, finish);
        return filesFailed ? 1 : status;
    }
    if (o.port.isEmpty() && !o.demo)
        return runFiles(o, decimalPoint, files);
    return runLive(app, o, decimalPoint, files);
}

} // namespace

int main(int argc, char* argv[])
{
    holdStandardDescriptors();
    // Rows go out in large writes unless a terminal shows them: a JSON record is about a
    // kilobyte, and stdio's page-sized buffer made two system calls of every record. A live
    // run still hands each line over as it comes.
    static char outBuffer[1 << 16];
    if (!::isatty(STDOUT_FILENO))
        std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
    // A reader that went away (| head) is an output failure like a full disk: the run still
    // writes its files and says why it ends, rather than dying silently of the signal.
    std::signal(SIGPIPE, SIG_IGN);
    // Past the user's file size limit a write fails as on a full disk: the file being written
    // is dropped and the old one kept, where the signal would end the run with a temporary
    // file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const int status = run(argc, argv);
    flushOut();
    // Bad arguments keep their status; any other run whose output failed ends with 1.
    return outputFailed && status == 0 ? 1 : status;
}
