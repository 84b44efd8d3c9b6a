// The command-line tool where the world around it fails: standard output full or closed, bad
// argument values, a hang-up, and a producer that writes a capture slowly through a pipe.
#include "CliRun.h"
#include "Frames.h"
#include "FullDevice.h"
#include "PtyPair.h"
#include "ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace qx740::test;

namespace {

// Three frames whose only difference is the reading. With a long enough interval, only the first
// of them is logged (see the end of BadArgumentValues).
QByteArray threeReadings()
{
    return readingFrame(" 123", 2, "25") + readingFrame(" 456", 2, "25") +
           readingFrame(" 789", 2, "25");
}

// How the tool's standard output is spoiled for a run.
enum class Output { DevFull, Closed, SizeLimit };

// Runs the tool with its standard output spoiled; a size-limited output goes to `file`, which
// then holds `limit` bytes at most.
CliRun runSpoiled(const QStringList& args, Output how, const QString& file = {})
{
    // /dev/full fails every write with "No space left on device", the first reason the test
    // expects.
    QProcess p;
    if (how == Output::DevFull)
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
    else if (how == Output::SizeLimit)
        p.setStandardOutputFile(file);
    // Qt runs this in the child after fork and before exec, so the limits and the closed
    // descriptor apply only to the tool.
    p.setChildProcessModifier([how] {
        if (how == Output::Closed)
            ::close(STDOUT_FILENO);
        if (how == Output::SizeLimit) {
            // A signal set to be ignored stays ignored across exec, so resetting it here makes the
            // tool start with the default disposition whatever the test process set.
            std::signal(SIGXFSZ, SIG_DFL); // the tool itself makes it a failed write
            // The soft and hard limits are equal, so the tool cannot raise its own limit past 5000
            // bytes.
            const rlimit limit{5000, 5000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
    p.start(QStringLiteral(QX740_CLI), args);
    // The tool sees end of input on standard input at once, so no run waits for data from the
    // test.
    p.closeWriteChannel();
    // gtest's ASSERT cannot be used in a function that returns a value, so a timeout is recorded
    // here and the status is still returned.
    EXPECT_TRUE(p.waitForFinished(60000));
    // Standard output is left empty because it went to the spoiled target, not to the pipe.
    return {p.exitCode(), {}, p.readAllStandardError()};
}

} // namespace

TEST(CliHardening, AFailedWriteToStandardOutputIsReportedWithStatusOne)
{
    QTemporaryFile capture;
    QByteArray many;
    // 400 rows give more than 10000 bytes of output (checked below), well past the 5000-byte size
    // limit.
    for (int i = 0; i < 400; ++i)
        many += readingFrame(QByteArray::number(1000 + i), 2, "25");
    const QString file = writeTemp(capture, many);
    const QStringList replay{QStringLiteral("--replay"), file};
    // Indexed by whether output is closed: 0 for /dev/full, 1 for a closed descriptor.
    const QString why[] = {QStringLiteral("No space left on device"),
                           QStringLiteral("it is closed")};
    // --help is included because a run with no capture at all must still report its failed write.
    for (const QStringList& args : {replay, replay + QStringList{QStringLiteral("--json")},
                                    QStringList{QStringLiteral("--help")}}) {
        for (const Output how : {Output::DevFull, Output::Closed}) {
            // " >&-" is the shell form of a closed standard output; it tells the two runs apart in
            // a failure trace.
            SCOPED_TRACE(args.join(' ').toStdString() + (how == Output::Closed ? " >&-" : ""));
            const CliRun r = runSpoiled(args, how);
            EXPECT_EQ(r.exitCode, 1);
            const QString err = QString::fromLocal8Bit(r.err);
            // One clear line, said once.
            EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << r.err.constData();
            EXPECT_TRUE(err.startsWith(QStringLiteral("qx740-cli: cannot write to standard "
                                                      "output: ") +
                                       why[how == Output::Closed]))
                << r.err.constData();
        }
    }

    // The rows written before the failure stay: the output is the first part of a whole run's.
    const CliRun whole = runCli(replay);
    ASSERT_EQ(whole.exitCode, 0);
    // A whole run must outgrow the 5000-byte limit, or the cut run below would not fail.
    ASSERT_GT(whole.out.size(), 10000);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    const CliRun cut = runSpoiled(replay, Output::SizeLimit, out);
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_TRUE(cut.err.contains("cannot write to standard output")) << cut.err.constData();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // At least 4096 bytes reached the file before the limit stopped the writes.
    EXPECT_GE(written.size(), 4096);
    // The file must be a prefix of the whole run's output. The last row may be cut partway, but
    // nothing before it may differ.
    EXPECT_TRUE(whole.out.startsWith(written));
}

// No frame is ever sent on the terminal, so the run can only end through writing to standard
// output before any reading arrives. runSpoiled's 60-second wait bounds it if that does not
// happen.
TEST(CliHardening, ALivePortWithAFullOutputEndsAtOnce)
{
    for (const Output how : {Output::DevFull, Output::Closed}) {
        PtyPair pty;
        pty.makeRaw();
        // runSpoiled closes the tool's standard input, but the readings would come from the
        // terminal given with --port.
        const CliRun r = runSpoiled({QStringLiteral("--port"), pty.name}, how);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains("qx740-cli: cannot write to standard output: "))
            << r.err.constData();
    }
}

TEST(CliHardening, FailedLogFilesAreReportedWithStatusOne)
{
    QTemporaryFile capture;
    const QString file = writeTemp(capture, threeReadings());
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("full"));
    ASSERT_TRUE(makeFullDevice(device));
    ReadOnlyFolder readOnly;
    ASSERT_TRUE(readOnly.holds());
    // The names the options want, each a link to the device.
    auto full = [&](const char* extension) {
        const QString name = device + QLatin1Char('.') + QLatin1String(extension);
        // The result is not checked. The second "xls" call fails because the name exists, and the
        // name returned still points at the device.
        QFile::link(device, name);
        return name;
    };
    const struct
    {
        QStringList args;
        const char* says;
        // 4 is the header line plus one line per reading of threeReadings. These cases fail only
        // after every row has been printed.
        int rowsOut; // lines on standard output
    } cases[] = {
        {{QStringLiteral("--export"), readOnly.filePath(QStringLiteral("a.xls"))},
         "Could not save table to specified file: ",
         4},
        {{QStringLiteral("--autosave"), readOnly.filePath(QStringLiteral("a.xls"))},
         "Autosave stopped: could not write to ",
         0},
        // An autosave that cannot start stops the run before its first byte.
        {{QStringLiteral("--autosave"), full("xls")}, "Autosave stopped: could not write to ", 0},
        {{QStringLiteral("--autosave"), dir.filePath(QStringLiteral("no/dir/a.xls"))},
         "Autosave stopped: could not write to ",
         0},
        {{QStringLiteral("--export"), full("xls")}, "Could not save table to specified file: ", 4},
        {{QStringLiteral("--export"), full("xml")}, "Could not save table to specified file: ", 4},
        {{QStringLiteral("--report"), full("pdf")}, "Could not save the report to ", 4},
        {{QStringLiteral("--chart"), full("png")}, "could not be saved", 4},
        {{QStringLiteral("--chart"), full("svg")}, "could not be saved", 4},
        {{QStringLiteral("--export"), dir.filePath(QStringLiteral("no/dir/a.xls"))},
         "Could not save table to specified file: ",
         4},
        {{QStringLiteral("--report"), dir.filePath(QStringLiteral("no/dir/a.pdf"))},
         "Could not save the report to ",
         4},
        {{QStringLiteral("--chart"), dir.filePath(QStringLiteral("no/dir/a.png"))},
         "could not be saved",
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Each case replays the same three-reading capture and adds one failing output option.
        const CliRun r = runCli(QStringList{QStringLiteral("--replay"), file} + c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.constData();
        // Our message alone, no library's complaint before it.
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        // Rows are counted by their "\r\n" endings, the header included.
        EXPECT_EQ(r.out.count("\r\n"), c.rowsOut) << r.out.constData();
    }
    // The device is still there: the writers wrote to it, never put a file in its place.
    EXPECT_TRUE(isDevice(device));
    // The pattern "*.x*" covers both a.xls names, so no file may have appeared in the read-only
    // folder.
    EXPECT_EQ(QDir(readOnly.path()).entryList(QStringList{QStringLiteral("*.x*")}, QDir::Files),
              QStringList());

    // The disk fills during the run: the autosave stops with the message, the rows written
    // to it stay, and every row still goes to standard output.
    const QString autosave = dir.filePath(QStringLiteral("auto.xls"));
    QProcess p;
    // The 100-byte limit lets the header and two rows in, per the three lines expected below; the
    // third row does not fit.
    p.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL); // the tool itself makes it a failed write
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    p.start(QStringLiteral(QX740_CLI),
            {QStringLiteral("--replay"), file, QStringLiteral("--autosave"), autosave});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    // The message must come first on standard error, with the autosave path as given.
    EXPECT_TRUE(p.readAllStandardError().startsWith("qx740-cli: Autosave stopped: could not "
                                                    "write to " +
                                                    autosave.toLocal8Bit()));
    const QByteArray out = p.readAllStandardOutput();
    // Standard output still has the header and all three rows after the autosave stopped.
    EXPECT_EQ(out.count("\r\n"), 4) << out.constData();
    QFile f(autosave);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    // Whole lines only: the header and the rows that fitted.
    EXPECT_EQ(saved.count("\r\n"), 3) << saved.constData();
    EXPECT_TRUE(saved.endsWith("\r\n"));
    // The autosave file holds the same bytes that standard output began with.
    EXPECT_TRUE(out.startsWith(saved));
}

TEST(CliHardening, BadArgumentValuesAreRefusedWithOneShortMessage)
{
    // 100000 digits overflow every integer type; the size check below also shows that the tool
    // does not echo such a value in full.
    const QString huge(100000, QLatin1Char('9'));
    const struct
    {
        QStringList args;
        const char* mentions;
    } cases[] = {
        {{QStringLiteral("--interval"), QStringLiteral("99999999999")}, "--interval"},
        {{QStringLiteral("--interval"), QStringLiteral("-1")}, "--interval"},
        {{QStringLiteral("--interval"), huge}, "--interval"},
        {{QStringLiteral("--max-records"), QStringLiteral("99999999999")}, "--max-records"},
        {{QStringLiteral("--max-records"), QStringLiteral("1e3")}, "--max-records"},
        {{QStringLiteral("--baud"), QStringLiteral("99999999999")}, "--baud"},
        {{QStringLiteral("--baud"), QStringLiteral("0")}, "--baud"},
        {{QStringLiteral("--page-size"), QStringLiteral("99999999999")}, "--page-size"},
        {{QStringLiteral("--page-size"), QStringLiteral("0")}, "--page-size"},
        {{QStringLiteral("--page-size"), huge}, "--page-size"},
        {{QStringLiteral("--high"), huge + QStringLiteral("x")}, "--high"},
        {{QStringLiteral("--low"), QStringLiteral("1\n2")}, "--low"},
        {{QStringLiteral("--start-time"), QStringLiteral("25:00:00")}, "--start-time"},
        {{QStringLiteral("--assembler"), huge}, "--assembler"},
        {{QStringLiteral("--chart"), huge}, "--chart"},
        {{huge}, "unknown argument"},
        {{QStringLiteral("--export"), huge}, "--export"},
        {{QStringLiteral("--import"), huge}, "--import"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').left(60).toStdString());
        // The run would replay standard input, so an empty output shows that the refusal came
        // before any row was read or printed.
        const CliRun r =
            runCli(QStringList{QStringLiteral("--replay"), QStringLiteral("-")} + c.args);
        // Status 2 is for a refused command line; the other tests expect 1 for a run that failed.
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(c.mentions)) << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        // Under 200 bytes, so a long argument is at most quoted in part.
        EXPECT_LT(r.err.size(), 200) << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // For source options only the status and the shape of the message are checked, not which
    // option is named.
    for (const char* option : {"--replay", "--replay-usb", "--port"}) {
        const CliRun r = runCli({QString::fromLatin1(option), huge});
        EXPECT_EQ(r.exitCode, 2) << option;
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_LT(r.err.size(), 200) << r.err.constData();
    }
    // --duration belongs to live runs; every value that is no length of time is refused.
    for (const char* d : {"nan", "NaN", "inf", "-inf", "-1", "1e300", "3000000", "x", ""}) {
        SCOPED_TRACE(d);
        const CliRun r = runCli(
            {QStringLiteral("--demo"), QStringLiteral("--duration"), QString::fromLatin1(d)});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains("--duration")) << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    }
    // The longest interval that fits is taken, and the first reading is logged at once.
    const CliRun ok = runCli({QStringLiteral("--replay"), QStringLiteral("-"),
                              QStringLiteral("--interval"), QStringLiteral("2147483647")},
                             threeReadings());
    EXPECT_EQ(ok.exitCode, 0) << ok.err.constData();
    EXPECT_TRUE(ok.err.isEmpty()) << ok.err.constData();
    // Two lines: the header and the first reading. The other two readings arrive within the
    // interval and are not logged.
    EXPECT_EQ(ok.out.count("\r\n"), 2) << ok.out.constData();
}

TEST(CliHardening, HangUpEndsALiveRunWithEveryRowWritten)
{
    QTemporaryDir dir;
    const QString autosave = dir.filePath(QStringLiteral("a.xls"));
    // The port run is fed through the terminal; the demo run makes its own readings.
    for (const bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "--demo" : "--port");
        PtyPair pty;
        pty.makeRaw();
        QProcess p;
        p.start(QStringLiteral(QX740_CLI),
                {demo ? QStringLiteral("--demo") : QStringLiteral("--port"),
                 demo ? QStringLiteral("--no-repeat") : pty.name, QStringLiteral("--autosave"),
                 autosave});
        ASSERT_TRUE(p.waitForStarted());
        QByteArray out;
        // The loop tries up to 100 times, waiting 100 ms each, and stops as soon as the header and
        // one row have arrived.
        for (int i = 0; i < 100 && out.count("\r\n") < 2; ++i) {
            if (!demo)
                pty.send(readingFrame(QByteArray::number(1000 + i), 2, "25"));
            p.waitForReadyRead(100);
            out += p.readAllStandardOutput();
        }
        ASSERT_GE(out.count("\r\n"), 2) << out.constData();
        ::kill(pid_t(p.processId()), SIGHUP);
        ASSERT_TRUE(p.waitForFinished(5000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        // Rows written between the last read and the exit are collected too, so the whole output
        // is compared.
        out += p.readAllStandardOutput();
        // Every row shown is in the autosave file, byte for byte, header included.
        QFile f(autosave);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), out);
        // Removed so that the next round checks a file made only by its own run.
        QFile::remove(autosave);
    }
}

TEST(CliHardening, RowsFromAPipeComeAsTheProducerWritesThem)
{
    QProcess p;
    p.start(QStringLiteral(QX740_CLI), {QStringLiteral("--replay"), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForStarted());
    QByteArray out;
    for (int reading = 0; reading < 3; ++reading) {
        // The producer writes a frame and waits: its row comes before the pipe closes.
        p.write(readingFrame(QByteArray::number(1000 + reading), 2, "25"));
        // reading + 2 is the header plus the rows so far. A tool that held its output until end of
        // input would hit the 10-second wait here.
        while (out.count("\r\n") < reading + 2 && p.waitForReadyRead(10000))
            out += p.readAllStandardOutput();
        ASSERT_EQ(out.count("\r\n"), reading + 2) << out.constData();
        // Readings 1000, 1001 and 1002 must show as 10.00, 10.01 and 10.02 in their rows.
        EXPECT_TRUE(out.contains("\t10.0" + QByteArray::number(reading) + "\t")) << out.constData();
    }
    // End of input ends the replay, and the run must exit with status 0.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_EQ(p.exitCode(), 0);
}
