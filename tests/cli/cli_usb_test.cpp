// qx740-cli on recorded USB input reports, and on the machine's (empty) USB bus.
#include "CliRun.h"
#include "UsbReports.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace qx740::test;

namespace {

// Turns reports into the replay's text: each report as its bytes in lower-case hexadecimal
// separated by spaces, one report a line, every line ended by a newline.
QByteArray lines(const QList<QByteArray>& reports)
{
    QByteArray text;
    for (const QByteArray& r : reports)
        text += r.toHex(' ') + '\n';
    return text;
}

} // namespace

// Three frames, one each of the 415, 452 and 411 families, go through the replay on standard
// input; each trace must name its decoder and carry the time of the report that completed it.
TEST(CliUsb, ReplayTracesEveryFamilyOnTheReportClock)
{
    const LcdBits bits = LcdBits().main("1234").second("  25");
    // The frames follow one another without a gap, so the boundary between two frames can fall
    // inside a report.
    QList<QByteArray> reports =
        reportsOf(usbFrame(0, bits) + usbFrame(3, bits) + usbFrame(0xF, bits));
    // Each empty report takes one frame, so these three yield exactly three traces, in the order
    // the frames were sent.
    reports << kEmptyReport << kEmptyReport << kEmptyReport;
    // Blank lines and upper-case digits are fine; they are no reports and take no time.
    const QByteArray text = "\n" + lines(reports).toUpper().replace("\n", "\n \r\n");
    // With "-" the replay reads the reports from the bytes written to the tool's standard input.
    const CliRun r = runCli(
        {QStringLiteral("--replay-usb"), QStringLiteral("-"), QStringLiteral("--json")}, text);
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QJsonObject> traces = jsonLines(r.out);
    ASSERT_EQ(traces.size(), 3);
    const int n = int(reports.size());
    const char* const decoders[] = {"415", "452", "411"};
    // With n reports, trace i comes on the empty report at index n-3+i, which arrives at n-2+i ms;
    // with n = 20, the first trace is at 0.018 s and the last at 0.020 s.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(traces[i][QStringLiteral("decoder")].toString(), QLatin1String(decoders[i]));
        // Report j arrives at (j+1) ms: the empty reports are the last three.
        EXPECT_DOUBLE_EQ(traces[i][QStringLiteral("t")].toDouble(), (n - 2 + i) / 1000.0);
        // The display string has the same length for every family.
        EXPECT_EQ(traces[i][QStringLiteral("lcd")].toString().size(), 34);
    }
    // The 452 frame is traced but not logged; the frames of the other two families are logged.
    EXPECT_TRUE(traces[0][QStringLiteral("logged")].toBool());
    EXPECT_FALSE(traces[1][QStringLiteral("logged")].toBool());
    EXPECT_TRUE(traces[2][QStringLiteral("logged")].toBool());
}

// A long stretch of empty reports between two readings makes the replay report the silence and
// stop before the second reading.
TEST(CliUsb, SilenceEndsTheReplayWithTheMessage)
{
    QList<QByteArray> reports = reportsOf(usbFrame(0, LcdBits().main("1234").second("  25")));
    reports << kEmptyReport;
    // At one millisecond a report, these 1500 empty reports are a gap of about one and a half
    // seconds with no frame.
    for (int i = 0; i < 1500; ++i)
        reports << kEmptyReport;
    reports += reportsOf(usbFrame(0, LcdBits().main("5678").second("  25")));
    reports << kEmptyReport;
    QTemporaryFile f;
    ASSERT_TRUE(f.open());
    f.write(lines(reports));
    // Flushing puts the lines on disk before the tool opens the file by name.
    f.flush();
    const CliRun r = runCli({QStringLiteral("--replay-usb"), f.fileName()});
    EXPECT_EQ(r.exitCode, 0);
    // The silence ends the replay with exit code 0, not as a failure; the message goes to standard
    // error.
    EXPECT_TRUE(r.err.contains("please check if the meter is ready")) << r.err.constData();
    // The reading after the silence never reaches the log: "USB Connect" was released.
    EXPECT_EQ(r.out.count('\n'), 2) << r.out.constData();
}

TEST(CliUsb, MalformedLinesAndMissingCableFail)
{
    struct Case
    {
        QStringList args;
        QByteArray input;
        int status;
        const char* mentions;
    };
    const Case cases[] = {
        {{QStringLiteral("--replay-usb"), QStringLiteral("-")},
         "02 30 30\n\n01 3G\n",
         1,
         "<stdin>:3: \"3G\""},
        {{QStringLiteral("--replay-usb"), QStringLiteral("-")}, "00 000\n", 1, "<stdin>:1:"},
        // A line that never ends is refused, not gathered in memory.
        {{QStringLiteral("--replay-usb"), QStringLiteral("-")},
         "01 30\n" + QByteArray(200000, ' '),
         1,
         "<stdin>:2: the line is longer than"},
        {{QStringLiteral("--replay-usb"), QStringLiteral("/nonexistent/usb.txt")},
         {},
         1,
         "/nonexistent/usb.txt"},
        {{QStringLiteral("--usb"), QStringLiteral("--replay"), QStringLiteral("-")},
         {},
         2,
         "give only one of"},
        // The bus of this machine has no cable.
        {{QStringLiteral("--usb"), QStringLiteral("--duration"), QStringLiteral("1")},
         {},
         1,
         "USB interface cable is not securely connected"},
    };
    for (const Case& c : cases) {
        // Names the arguments in any failure, so it is clear which case broke.
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = runCli(c.args, c.input);
        EXPECT_EQ(r.exitCode, c.status);
        EXPECT_TRUE(r.err.contains(c.mentions)) << r.err.constData();
    }
    // Both USB options must appear in the help text.
    const CliRun help = runCli({QStringLiteral("--help")});
    for (const char* option : {"--usb", "--replay-usb"})
        EXPECT_TRUE(help.out.contains(option)) << option;
}

// The simulator's USB reports for a script are piped straight into the replay; the rows logged
// must match the script's readings, with the overload dropped and the repeated reading kept.
TEST(CliUsb, SimulatorReportsPipedIntoTheReplayGiveExactlyTheScriptedReadings)
{
    // Readings with every kind of unit the log shows, an overload with a blank secondary
    // display (which the decoder does not log), and a reading repeated.
    QTemporaryFile script;
    const QString scriptName = writeTemp(script, "12.3 25.4 m/s C TEMP\n"
                                                 "0.85 47 m/s %RH\n"
                                                 "0L _ m/s\n"
                                                 "123.4 15 CMM X10 F\n"
                                                 "0.85 47 m/s %RH\n"
                                                 "7 1 knots\n");
    QProcess sim, cli;
    // The pipe is set up before either process starts, so the simulator's output becomes the
    // tool's input, and the simulator's exit closes that input and ends the replay.
    sim.setStandardOutputProcess(&cli);
    sim.start(QStringLiteral(QX740_SIM), {QStringLiteral("--script"), scriptName,
                                          QStringLiteral("--usb-reports"), QStringLiteral("-")});
    cli.start(QStringLiteral(QX740_CLI), {QStringLiteral("--replay-usb"), QStringLiteral("-")});
    // The simulator is waited for first, because the tool can end only after its input has closed.
    ASSERT_TRUE(sim.waitForFinished(30000));
    EXPECT_EQ(sim.exitCode(), 0) << sim.readAllStandardError().constData();
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();

    QStringList rows;
    const QList<QByteArray> lines = cli.readAllStandardOutput().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> cells = lines[i].trimmed().split('\t');
        if (cells.size() == 6)
            rows << QString::fromUtf8(cells.mid(2).join(' '));
    }
    // The last reading lights no secondary unit, so the last one lit stays.
    EXPECT_EQ(rows.join('\n').toStdString(), "12.3 m|s 25.4 #\n"
                                             "0.85 m|s 47 %RH\n"
                                             "123.4 X10 15 $\n"
                                             "0.85 m|s 47 %RH\n"
                                             "7 Knots 1 %RH");
}

// One capture replayed in three formats, under both a point and a comma numeric locale, must give
// byte-identical output, with times in the +01:00 zone.
TEST(CliUsb, FormatsWriteEveryLoggedRowWithItsSchemaInAnyLocale)
{
    // A POSIX zone rule, one hour east of UTC: it needs no zone files, which a minimal system
    // may lack (and then takes any zone name for UTC).
    const QString kCentralEurope = QStringLiteral("CET-1");
    // Three readings with units: 3.98 m/s at 16 °C, an overload, 4.25 m/s at 45.6 %RH.
    QList<QByteArray> reports;
    const LcdBits frames[] = {
        LcdBits().main(" 398").mainPoint(2).second("  16").set(104).set(93),
        LcdBits().main(" 0L ").second("  16").set(104).set(93),
        LcdBits().main(" 425").mainPoint(2).second(" 456").secondPoint(3).set(104).set(94),
    };
    // Each frame is followed by one empty report that closes it; the times of 6, 12 and 18 ms
    // after the start show that each reading with its empty report spans six reports at 1 ms.
    for (const LcdBits& b : frames)
        reports << reportsOf(usbFrame(0, b)) << kEmptyReport;
    QTemporaryFile capture;
    ASSERT_TRUE(capture.open());
    capture.write(lines(reports));
    capture.flush();

    struct Case
    {
        const char* format;
        const char* expected;
    } cases[] = {
        {"csv", "timestamp,no,value,unit,value2,unit2,judge\r\n"
                "2026-12-12T14:03:07.006+01:00,1,3.98,m/s,16,°C,Pass\r\n"
                "2026-12-12T14:03:07.012+01:00,2,0L,m/s,16,°C,Fail\r\n"
                "2026-12-12T14:03:07.018+01:00,3,4.25,m/s,45.6,%RH,Pass\r\n"},
        {"jsonl",
         "{\"timestamp\": \"2026-12-12T14:03:07.006+01:00\", \"no\": 1, \"value\": \"3.98\", "
         "\"number\": 3.98, \"unit\": \"m/s\", \"value2\": \"16\", \"unit2\": \"°C\", "
         "\"judge\": \"Pass\", \"high\": 4.5, \"low\": -6000, \"meter\": \"lab-1\"}\n"
         "{\"timestamp\": \"2026-12-12T14:03:07.012+01:00\", \"no\": 2, \"value\": \"0L\", "
         "\"number\": null, \"unit\": \"m/s\", \"value2\": \"16\", \"unit2\": \"°C\", "
         "\"judge\": \"Fail\", \"high\": 4.5, \"low\": -6000, \"meter\": \"lab-1\"}\n"
         "{\"timestamp\": \"2026-12-12T14:03:07.018+01:00\", \"no\": 3, \"value\": \"4.25\", "
         "\"number\": 4.25, \"unit\": \"m/s\", \"value2\": \"45.6\", \"unit2\": \"%RH\", "
         "\"judge\": \"Pass\", \"high\": 4.5, \"low\": -6000, \"meter\": \"lab-1\"}\n"},
        {"influx", "qx740,meter=lab-1,unit=m/s no=1i,value=3.98,value2=16,judge=\"Pass\" "
                   "1797080587006000000\n"
                   "qx740,meter=lab-1,unit=m/s no=2i,value2=16,judge=\"Fail\" "
                   "1797080587012000000\n"
                   "qx740,meter=lab-1,unit=m/s no=3i,value=4.25,value2=45.6,judge=\"Pass\" "
                   "1797080587018000000\n"},
    };
    // The same rows exported at the end: the moment from the row's time of day, the rest alike.
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("log.jsonl"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), kCentralEurope);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QX740_CLI),
                {QStringLiteral("--replay-usb"), capture.fileName(), QStringLiteral("--format"),
                 QStringLiteral("jsonl"), QStringLiteral("--meter"), QStringLiteral("lab-1"),
                 QStringLiteral("--start-time"), QStringLiteral("2026-12-12T14:03:07"),
                 QStringLiteral("--high"), QStringLiteral("4.5"), QStringLiteral("--export"),
                 file});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        QFile exported(file);
        ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
        // The expected export is the streamed JSON-lines case with every millisecond part set to
        // .000, since the exported moment keeps only whole seconds.
        const QByteArray streamed = QByteArray(cases[1].expected)
                                        .replace(".006+", ".000+")
                                        .replace(".012+", ".000+")
                                        .replace(".018+", ".000+");
        EXPECT_EQ(exported.readAll(), streamed);
    }

    for (const char* numeric : {"C.UTF-8", "de_DE.UTF-8"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(numeric) + " " + c.format);
            // Under the German locale the high limit is given with a decimal comma, yet the
            // expected output is the same text with points.
            const bool comma = QByteArray(numeric).startsWith("de");
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // LC_ALL would override LC_NUMERIC, so it is removed for the numeric locale to take
            // effect.
            env.remove(QStringLiteral("LC_ALL"));
            env.insert(QStringLiteral("LC_NUMERIC"), QString::fromLatin1(numeric));
            // The zone rule gives the +01:00 offsets and the influx nanoseconds that the cases
            // expect.
            env.insert(QStringLiteral("TZ"), kCentralEurope);
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(QX740_CLI),
                    {QStringLiteral("--replay-usb"), capture.fileName(), QStringLiteral("--format"),
                     QString::fromLatin1(c.format), QStringLiteral("--meter"),
                     QStringLiteral("lab-1"), QStringLiteral("--start-time"),
                     QStringLiteral("2026-12-12T14:03:07"), QStringLiteral("--high"),
                     comma ? QStringLiteral("4,5") : QStringLiteral("4.5")});
            ASSERT_TRUE(p.waitForFinished(30000));
            EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
            EXPECT_EQ(p.readAllStandardOutput(), QByteArray(c.expected));
        }
    }
}
