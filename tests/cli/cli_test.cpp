// The command-line tool run as a separate process on replays of real byte streams.
#include "CliRun.h"
#include "Frames.h"
#include "PtyPair.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

using namespace qx740::test;

namespace {

// Three readings, a frame cut by a lost byte, then the first reading again.
QByteArray sampleStream()
{
    QByteArray lost = readingFrame("1234", 2, "25");
    lost.remove(4, 1);
    return readingFrame(" 123", 2, "25") + readingFrame(" 123", 2, "25") +
           readingFrame(" 0L ", 0, "25") + lost + readingFrame(" 123", 2, "25");
}

} // namespace

TEST(Cli, ReplayWritesTheLogAsTheTextExportDoes)
{
    QTemporaryFile f;
    const CliRun r = runCli({QStringLiteral("--replay"), writeTemp(f, sampleStream())});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    // Header plus four logged rows (the cut frame is dropped), every line ending in CR LF.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "No\tTime\tValue\tUnit\tValue2\tUnit2\r");
    EXPECT_TRUE(lines[5].isEmpty());
    EXPECT_TRUE(lines[1].startsWith("1\t00:00:00\t1.23\t"));
    EXPECT_TRUE(lines[3].startsWith("3\t00:00:00\t0L\t"));
    EXPECT_TRUE(lines[4].startsWith("4\t00:00:00\t1.23\t"));
}

TEST(Cli, PolicyOptionsAndVirtualClock)
{
    // Readings 1.5 s apart on the virtual clock (360 bytes at 2400 baud): between them, bytes
    // that each end a one-byte frame, which is rejected, so they delay without disturbing.
    QByteArray stream;
    const QByteArray gap(360 - 14, char(0xE0));
    for (int i = 0; i < 6; ++i)
        stream += readingFrame(i < 3 ? " 123" : " 456", 2, "25") + gap;
    QTemporaryFile f;
    const QString file = writeTemp(f, stream);

    struct Case
    {
        QStringList options;
        QList<QByteArray> expectedTimes;
    };
    const Case cases[] = {
        {{}, {"12:00:00", "12:00:01", "12:00:03", "12:00:04", "12:00:06", "12:00:07"}},
        {{QStringLiteral("--no-repeat")}, {"12:00:00", "12:00:04"}},
        {{QStringLiteral("--interval"), QStringLiteral("3")}, {"12:00:00", "12:00:03", "12:00:06"}},
        {{QStringLiteral("--max-records"), QStringLiteral("2")}, {"12:00:00", "12:00:01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        QStringList args{QStringLiteral("--replay"), file, QStringLiteral("--start-time"),
                         QStringLiteral("12:00:00")};
        args += c.options;
        const CliRun r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        QList<QByteArray> times;
        const QList<QByteArray> lines = r.out.split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (!lines[i].isEmpty())
                times << lines[i].split('\t').value(1);
        EXPECT_EQ(times, c.expectedTimes);
    }
}

TEST(Cli, JsonTracesEveryDecoderCall)
{
    QTemporaryFile f;
    const CliRun r =
        runCli({QStringLiteral("--replay"), writeTemp(f, sampleStream()), QStringLiteral("--json"),
                QStringLiteral("--high"), QStringLiteral("100")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QJsonObject> lines = jsonLines(r.out);
    ASSERT_EQ(lines.size(), 4);
    const QJsonObject first = lines[0];
    EXPECT_EQ(first[QStringLiteral("decoder")].toString(), QStringLiteral("415"));
    EXPECT_EQ(first[QStringLiteral("value")].toString(), QStringLiteral("1.23"));
    EXPECT_EQ(first[QStringLiteral("count")].toDouble(), 123);
    EXPECT_EQ(first[QStringLiteral("number")].toDouble(), 1.23);
    EXPECT_TRUE(first[QStringLiteral("logged")].toBool());
    EXPECT_EQ(first[QStringLiteral("no")].toInt(), 1);
    EXPECT_EQ(first[QStringLiteral("bar")].toInt(), 1);
    EXPECT_EQ(first[QStringLiteral("lcd")].toString().size(), 14);
    EXPECT_DOUBLE_EQ(first[QStringLiteral("t")].toDouble(), 14 * 10.0 / 2400);
    const QJsonObject captions = first[QStringLiteral("captions")].toObject();
    EXPECT_EQ(captions[QStringLiteral("LcdDb")].toString(), QStringLiteral("1"));
    EXPECT_EQ(captions[QStringLiteral("judge")].toString(), QStringLiteral("Pass"));
    // The overload display counts full scale, fails the 100 limit... as a text, "0L" is not a
    // number: Fail, plotted at 4000, and the bar at the overload position.
    const QJsonObject overload = lines[2];
    EXPECT_EQ(overload[QStringLiteral("value")].toString(), QStringLiteral("0L"));
    EXPECT_EQ(overload[QStringLiteral("count")].toDouble(), 4000);
    EXPECT_EQ(overload[QStringLiteral("number")].toDouble(), 4000);
    EXPECT_EQ(overload[QStringLiteral("bar")].toInt(), 40);
    EXPECT_EQ(overload[QStringLiteral("captions")].toObject()[QStringLiteral("judge")].toString(),
              QStringLiteral("Fail"));
}

TEST(Cli, StandardInputAndOtherAssemblers)
{
    // 452 frames: ten bytes and CR, first low digit A; they are mirrored but never logged.
    const QByteArray frame452 = QByteArray("\x3A\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0D", 11);
    CliRun r = runCli({QStringLiteral("--replay"), QStringLiteral("-"), QStringLiteral("--json"),
                       QStringLiteral("--assembler"), QStringLiteral("452")},
                      frame452 + frame452);
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    QList<QJsonObject> lines = jsonLines(r.out);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1][QStringLiteral("decoder")].toString(), QStringLiteral("452"));
    EXPECT_FALSE(lines[1][QStringLiteral("logged")].toBool());
    EXPECT_TRUE(lines[1][QStringLiteral("no")].isNull());

    // A 411 frame: its second byte's low digit is F, and it ends in CR LF.
    QByteArray frame411(30, char(0x00));
    frame411[1] = char(0x0F);
    frame411 += "\r\n";
    r = runCli({QStringLiteral("--replay"), QStringLiteral("-"), QStringLiteral("--json"),
                QStringLiteral("--assembler"), QStringLiteral("411")},
               frame411);
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    lines = jsonLines(r.out);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0][QStringLiteral("decoder")].toString(), QStringLiteral("411"));
    EXPECT_EQ(lines[0][QStringLiteral("lcd")].toString().size(), 32);
}

TEST(Cli, BytesThatMakeNoFrameAreSaidOnceOnStandardError)
{
    // 20 s of 411 frames read by the 415 assembler: one line, the run itself goes on.
    QByteArray frame411(24, char(0x31));
    frame411 = "\x30\x3F" + frame411 + "\r\n";
    const CliRun r = runCli({QStringLiteral("--replay"), QStringLiteral("-")},
                            frame411.repeated(48000 / frame411.size()));
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(r.err, QByteArray("qx740-cli: Bytes arrive, but no meter frames for 5 s: check the "
                                "port speed (2400 bit/s) and the meter model (this port reads "
                                "415 frames).\n"));
    // With the right assembler, nothing is said.
    const CliRun ok = runCli({QStringLiteral("--replay"), QStringLiteral("-"),
                              QStringLiteral("--assembler"), QStringLiteral("411")},
                             frame411.repeated(48000 / frame411.size()));
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_EQ(ok.err, QByteArray());
}

TEST(Cli, ErrorsGoToStandardErrorWithNonZeroStatus)
{
    struct Case
    {
        QStringList args;
        int status;
        const char* mentions;
    };
    const Case cases[] = {
        {{}, 2, "--port"},
        {{QStringLiteral("--replay"), QStringLiteral("/nonexistent/capture.bin")},
         1,
         "/nonexistent/capture.bin"},
        {{QStringLiteral("--replay"), QStringLiteral("-"), QStringLiteral("--assembler"),
          QStringLiteral("999")},
         2,
         "--assembler"},
        {{QStringLiteral("--replay"), QStringLiteral("-"), QStringLiteral("--high"),
          QStringLiteral("abc")},
         2,
         "Numerical input errors"},
        {{QStringLiteral("--replay"), QStringLiteral("-"), QStringLiteral("--interval"),
          QStringLiteral("x")},
         2,
         "--interval"},
        {{QStringLiteral("--port"), QStringLiteral("/dev/nonexistent-tty")},
         1,
         "/dev/nonexistent-tty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.status);
        EXPECT_TRUE(r.err.contains(c.mentions)) << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.constData(); // not even the header line
    }
    const CliRun help = runCli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--port", "--replay", "--assembler", "--json", "--interval",
                               "--max-records", "--no-repeat", "--start-time", "--baud"})
        EXPECT_TRUE(help.out.contains(option)) << option;
}

TEST(Cli, LivePortLogsUntilTheDeviceVanishes)
{
    PtyPair pty;
    pty.makeRaw();
    QProcess p;
    p.start(QStringLiteral(QX740_CLI), {QStringLiteral("--port"), pty.name});
    ASSERT_TRUE(p.waitForStarted());
    QByteArray out;
    // Keep writing frames until the tool has opened the port and logged one.
    for (int i = 0; i < 100 && !out.contains("1.23"); ++i) {
        pty.send(readingFrame(" 123", 2, "25"));
        p.waitForReadyRead(100);
        out += p.readAllStandardOutput();
    }
    EXPECT_TRUE(out.startsWith("No\tTime\tValue")) << out.constData();
    EXPECT_TRUE(out.contains("\t1.23\t")) << out.constData();

    pty.closeMaster(); // the far side vanishes
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains(pty.name.toLocal8Bit()));
}

TEST(Cli, LivePortStopsAfterTheDuration)
{
    PtyPair pty;
    pty.makeRaw();
    const CliRun r = runCli(
        {QStringLiteral("--port"), pty.name, QStringLiteral("--duration"), QStringLiteral("0.3")});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(r.out, "No\tTime\tValue\tUnit\tValue2\tUnit2\r\n");
}

TEST(Cli, DecimalSeparatorComesFromTheNumericLocale)
{
    QTemporaryFile f;
    const QString file = writeTemp(f, readingFrame(" 123", 2, "25"));
    struct Case
    {
        const char* lcNumeric;
        const char* high; // a limit the reading passes, written the locale's way
        const char* value;
    };
    const Case cases[] = {{"C", "1.5", "1.23"}, {"de_DE.UTF-8", "1,5", "1,23"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lcNumeric);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LC_ALL"));
        env.insert(QStringLiteral("LC_NUMERIC"), QString::fromLatin1(c.lcNumeric));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QX740_CLI),
                {QStringLiteral("--replay"), file, QStringLiteral("--json"),
                 QStringLiteral("--high"), QString::fromLatin1(c.high)});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        const QList<QJsonObject> lines = jsonLines(p.readAllStandardOutput());
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0][QStringLiteral("value")].toString(), QLatin1String(c.value));
        EXPECT_EQ(lines[0][QStringLiteral("number")].toDouble(), 1.23);
        EXPECT_EQ(lines[0][QStringLiteral("captions")].toObject()[QStringLiteral("judge")],
                  QStringLiteral("Pass"));
    }
}

namespace {

// A 411 frame (type F, CR LF) showing the given main and secondary digits, then `more` digits.
QByteArray frame411(const char* main4, const char* second4, const std::string& more = {})
{
    return bytes411(LcdBits().main(main4).second(second4).setAll({5, 6, 7, 8}).hex(26) + more);
}

// The log rows of the tool's output without their time of day, which a live run takes from
// the wall clock.
QList<QByteArray> rowsWithoutTime(const QByteArray& out)
{
    QList<QByteArray> rows;
    for (const QByteArray& line : out.split('\n')) {
        QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 2)
            continue;
        fields.removeAt(1);
        rows << fields.join('\t');
    }
    return rows;
}

int unreadOn(int terminal)
{
    // Polling first waits for sent bytes still on their way into the terminal's queue.
    pollfd p{terminal, POLLIN, 0};
    ::poll(&p, 1, 0);
    int n = -1;
    ::ioctl(terminal, FIONREAD, &n);
    return n;
}

// Waits until the tool has read every byte sent so far; false if it never does.
bool drained(int terminal, int ms)
{
    for (int waited = 0; unreadOn(terminal) != 0; ++waited) {
        if (waited >= ms)
            return false;
        ::usleep(1000);
    }
    return true;
}

} // namespace

// The 411 path reads a live port through the program's own serial component. Each frame is
// sent once the tool has read the one before, so that every frame is a receive event of its
// own, as in a replay (the 411 assembler takes one frame per receive event).
TEST(Cli, LivePortOf411GivesTheRowsOfItsReplay)
{
    QByteArray rejected = frame411("4321", "  25");
    rejected[1] = char(0x30); // type 0: not a 411 frame
    const QList<QByteArray> frames = {
        frame411(" 123", "  25"),
        frame411("1234", "5678"),
        rejected,
        frame411(" 0L ", "  25", std::string(14, '7')),
        frame411(" 123", "  25"),
        frame411("  12", "    "),
    };
    QTemporaryFile f;
    const CliRun replay = runCli({QStringLiteral("--replay"), writeTemp(f, frames.join()),
                                  QStringLiteral("--assembler"), QStringLiteral("411")});
    ASSERT_EQ(replay.exitCode, 0) << replay.err.constData();
    const QList<QByteArray> expected = rowsWithoutTime(replay.out);
    ASSERT_EQ(expected.size(), 6) << replay.out.constData(); // header and five readings

    int master = -1, terminal = -1;
    char name[128] = {};
    ASSERT_EQ(::openpty(&master, &terminal, name, nullptr, nullptr), 0);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
    QProcess p;
    p.start(QStringLiteral(QX740_CLI), {QStringLiteral("--port"), QString::fromLatin1(name),
                                        QStringLiteral("--assembler"), QStringLiteral("411")});
    ASSERT_TRUE(p.waitForStarted());
    const auto send = [master](const QByteArray& b) {
        ASSERT_EQ(::write(master, b.constData(), std::size_t(b.size())), b.size());
    };
    // An empty frame (rejected) at a time until the tool takes it: it has then opened the port,
    // which discards what waited before. One more resets a frame a discard may have cut.
    bool open = false;
    for (int i = 0; i < 300 && !open; ++i) {
        send("\r\n");
        open = drained(terminal, 100);
    }
    ASSERT_TRUE(open);
    send("\r\n");
    ASSERT_TRUE(drained(terminal, 20000));
    for (const QByteArray& frame : frames) {
        send(frame);
        ASSERT_TRUE(drained(terminal, 20000));
    }
    QByteArray out;
    for (int i = 0; i < 200 && rowsWithoutTime(out).size() < expected.size(); ++i) {
        p.waitForReadyRead(100);
        out += p.readAllStandardOutput();
    }
    ::close(master); // the meter goes away: the tool reports it and ends
    ::close(terminal);
    ASSERT_TRUE(p.waitForFinished(10000));
    out += p.readAllStandardOutput();
    EXPECT_EQ(rowsWithoutTime(out), expected) << out.constData();
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains(name));
}

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(QX740_FIXTURES "/") + QLatin1String(name);
}

QByteArray readAll(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

quint32 bigEndian32(const QByteArray& b, int at)
{
    return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 |
           quint32(quint8(b[at + 2])) << 8 | quint32(quint8(b[at + 3]));
}

} // namespace

TEST(Cli, JsonGainsTheChartPageFieldsAndKeepsEverythingElseByteForByte)
{
    // pages.json is the trace without the chart fields (their values are checked below).
    const CliRun r =
        runCli({QStringLiteral("--replay"), fixture("pages.bin"), QStringLiteral("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    const QList<QByteArray> before = readAll(fixture("pages.json")).split('\n');
    ASSERT_EQ(lines.size(), before.size());
    const QRegularExpression added(QStringLiteral(
        R"re(,"(browsing|page|page_count|value_axis|window)":(true|false|[0-9]+|\[[^\]]*\]))re"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = QString::fromUtf8(lines[i]);
        line.remove(added);
        ASSERT_EQ(line.toUtf8(), before[i]) << "line " << i;
    }

    // 130 readings at 100 a page: the window moves to 101-200 with reading 101.
    const QList<QJsonObject> trace = jsonLines(r.out);
    const struct
    {
        int line; // from 0; every line logged a reading, so line k is reading k+1
        int page, pageCount;
        QJsonArray window;
    } rows[] = {
        {0, 1, 1, {1, 100}},     {98, 1, 1, {1, 100}},
        {99, 1, 1, {1, 100}}, // reading 100 fills the first page: still one page
        {100, 2, 2, {101, 200}}, {129, 2, 2, {101, 200}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const QJsonObject& o = trace[row.line];
        EXPECT_EQ(o[QStringLiteral("no")].toInt(), row.line + 1);
        EXPECT_EQ(o[QStringLiteral("page")].toInt(), row.page);
        EXPECT_EQ(o[QStringLiteral("page_count")].toInt(), row.pageCount);
        EXPECT_EQ(o[QStringLiteral("window")].toArray(), row.window);
        EXPECT_EQ(o[QStringLiteral("browsing")], QJsonValue(false));
    }
}

TEST(Cli, PageSizeIsAppliedBeforeTheFirstByteOrRefused)
{
    CliRun r = runCli({QStringLiteral("--replay"), fixture("pages.bin"), QStringLiteral("--json"),
                       QStringLiteral("--page-size"), QStringLiteral("50")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QJsonObject> trace = jsonLines(r.out);
    ASSERT_EQ(trace.size(), 130);
    EXPECT_EQ(trace[0][QStringLiteral("window")].toArray(), (QJsonArray{1, 50}));
    EXPECT_EQ(trace[129][QStringLiteral("page")].toInt(), 3);
    EXPECT_EQ(trace[129][QStringLiteral("window")].toArray(), (QJsonArray{101, 150}));

    for (const char* size : {"0", "-3", "", "many"}) {
        SCOPED_TRACE(size);
        r = runCli({QStringLiteral("--replay"), QStringLiteral("-"), QStringLiteral("--page-size"),
                    QString::fromLatin1(size)});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains("--page-size")) << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_TRUE(r.err.contains("is not a valid integer value")) << r.err.constData();
}

TEST(Cli, ChartPictureIsWrittenAtTheEndInTheFormatOfItsName)
{
    QTemporaryDir dir;
    const struct
    {
        const char* name;
        QByteArray magic;
    } rows[] = {
        {"chart.png", QByteArray("\x89PNG", 4)},
        {"chart.bmp", QByteArray("BM")},
        {"chart.svg", QByteArray("<?xml")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = dir.filePath(QString::fromLatin1(row.name));
        const CliRun r = runCli(
            {QStringLiteral("--replay"), fixture("pages.bin"), QStringLiteral("--chart"), file});
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        EXPECT_EQ(r.out.count('\n'), 131); // the log as without --chart
        const QByteArray bytes = readAll(file);
        EXPECT_TRUE(bytes.startsWith(row.magic));
        if (row.magic.startsWith("\x89PNG")) {
            EXPECT_EQ(bigEndian32(bytes, 16), 353u); // the window's chart size
            EXPECT_EQ(bigEndian32(bytes, 20), 356u);
        }
    }

    // A name of another kind is refused before anything runs; a file that cannot be written
    // ends the run with status 1 and the reason.
    CliRun r = runCli({QStringLiteral("--replay"), QStringLiteral("-"), QStringLiteral("--chart"),
                       dir.filePath(QStringLiteral("chart.jpg"))});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(".png, .svg or .bmp")) << r.err.constData();
    const QString missing = dir.filePath(QStringLiteral("missing/chart.png"));
    r = runCli(
        {QStringLiteral("--replay"), fixture("pages.bin"), QStringLiteral("--chart"), missing});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(missing.toUtf8() + ": No such file or directory"))
        << r.err.constData();
}

// A headless logger's standard error carries only errors: drawing the chart or the report
// in a session without a runtime folder adds no warning there.
TEST(Cli, DrawingWithoutARuntimeFolderWarnsNothing)
{
    QTemporaryDir dir;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QX740_CLI),
            {QStringLiteral("--replay"), fixture("pages.bin"), QStringLiteral("--chart"),
             dir.filePath(QStringLiteral("c.png")), QStringLiteral("--report"),
             dir.filePath(QStringLiteral("r.pdf"))});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardError(), QByteArray());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("c.png"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("r.pdf"))));
}
