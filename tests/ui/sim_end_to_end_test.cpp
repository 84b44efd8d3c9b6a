// The simulator, the window and the command-line tool together: a scripted meter on a
// pseudo-terminal read by the real window and by qx740-cli, and the demo meter.
#include "ByteSource.h"
#include "WindowTesting.h"
#include "chart/ChartSurface.h"
#include "log/ReadingLogTable.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace qx740;
using namespace qx740::test;

namespace {

// Readings of every shape the log meets: points in each place, an overload, ranges changing.
const char* const kScript = "# scripted meter for the end-to-end test\n"
                            "1.23 15\n"
                            "2.34 15\n"
                            "\n"
                            "3.45 11\n"
                            "12.3 15 m/s\n"
                            "0L 15\n"
                            "456.7 17\n"
                            "8 15\n"
                            "9.87 15\n";

// The Value, Unit, Value2 and Unit2 columns of an exported text log, one string a row.
QStringList rowsOf(const QByteArray& text)
{
    QStringList rows;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> cells = lines[i].trimmed().split('\t');
        if (cells.size() == 6)
            rows << QString::fromLatin1(cells.mid(2).join(' '));
    }
    return rows;
}

// Starts the simulator on the script and returns the pseudo-terminal it prints.
QString startSim(QProcess& sim, const QString& script)
{
    sim.start(QStringLiteral(QX740_SIM),
              {QStringLiteral("--script"), script, QStringLiteral("--start-after"),
               QStringLiteral("0.8"), QStringLiteral("--hold"), QStringLiteral("5")});
    EXPECT_TRUE(sim.waitForReadyRead(10000));
    return QString::fromLocal8Bit(sim.readLine().trimmed());
}

bool waitForEnd(QProcess& sim)
{
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (t.elapsed() < 20000) {
        QTest::qWait(50);
        out += sim.readAll();
        if (out.contains("end of script"))
            return true;
    }
    return false;
}

class SimEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        script = dir.filePath(QStringLiteral("meter.txt"));
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kScript);
    }
    QTemporaryDir dir;
    QString script;
    const QStringList expected = {
        QStringLiteral("1.23 NULL 15 NULL"), QStringLiteral("2.34 NULL 15 NULL"),
        QStringLiteral("3.45 NULL 11 NULL"), QStringLiteral("12.3 NULL 15 NULL"),
        QStringLiteral("0@ NULL 15 NULL"),   QStringLiteral("456.7 NULL 17 NULL"),
        QStringLiteral("8 NULL 15 NULL"),    QStringLiteral("9.87 NULL 15 NULL")};
};

TEST_F(SimEndToEnd, ScriptThroughTheWindowAndTheCliGivesTheScriptedRows)
{
    QProcess sim;
    const QString port = startSim(sim, script);
    ASSERT_TRUE(port.startsWith(QLatin1String("/dev/pts/"))) << port.toStdString();
    {
        TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
        w.show();
        connectTo(w, port);
        ASSERT_TRUE(w.port().isOpen());
        ASSERT_TRUE(waitForEnd(sim));
        QTest::qWait(300);
        w.BtDiscon1Click();
        const QString exported = dir.filePath(QStringLiteral("window.xls"));
        withMessageBoxes(QMessageBox::Ok, [&] { EXPECT_TRUE(w.exportLog(exported)); });
        QFile f(exported);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(rowsOf(f.readAll()), expected);
        EXPECT_GT(w.session().chart().pointCount(0) + w.session().chart().pointCount(1), 0);
    }
    sim.kill();
    sim.waitForFinished();

    QProcess sim2;
    const QString port2 = startSim(sim2, script);
    QProcess cli;
    const QString raw = dir.filePath(QStringLiteral("capture.bin"));
    cli.start(QStringLiteral(QX740_CLI),
              {QStringLiteral("--port"), port2, QStringLiteral("--duration"), QStringLiteral("30"),
               QStringLiteral("--record-raw"), raw});
    ASSERT_TRUE(cli.waitForStarted());
    ASSERT_TRUE(waitForEnd(sim2));
    QTest::qWait(300);
    cli.terminate();
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(rowsOf(cli.readAllStandardOutput()), expected);
    sim2.kill();
    sim2.waitForFinished();

    // The raw capture replays to the same readings.
    QFile capture(raw);
    ASSERT_TRUE(capture.open(QIODevice::ReadOnly));
    EXPECT_EQ(capture.size(), 14 * expected.size());
    QProcess replay;
    replay.start(QStringLiteral(QX740_CLI), {QStringLiteral("--replay"), raw});
    ASSERT_TRUE(replay.waitForFinished(10000));
    EXPECT_EQ(rowsOf(replay.readAllStandardOutput()), expected);
}

TEST(Simulator, GlitchyLineStillGivesReadingsOfEveryFamily)
{
    // Dropped, doubled and corrupted bytes cost frames, never the link.
    for (auto [family, assembler] : {std::pair{"415", "415"}, std::pair{"411", "411"}}) {
        QProcess sim;
        sim.start(QStringLiteral(QX740_SIM),
                  {QStringLiteral("--glitch"), QStringLiteral("0.02"), QStringLiteral("--seed"),
                   QStringLiteral("5"), QStringLiteral("--period"), QStringLiteral("100"),
                   QStringLiteral("--baud"), QStringLiteral("19200"), QStringLiteral("--family"),
                   QString::fromLatin1(family), QStringLiteral("--start-after"),
                   QStringLiteral("0.5")});
        ASSERT_TRUE(sim.waitForReadyRead(10000));
        const QString port = QString::fromLocal8Bit(sim.readLine().trimmed());
        QProcess cli;
        cli.start(QStringLiteral(QX740_CLI),
                  {QStringLiteral("--port"), port, QStringLiteral("--duration"),
                   QStringLiteral("2.5"), QStringLiteral("--assembler"),
                   QString::fromLatin1(assembler)});
        ASSERT_TRUE(cli.waitForFinished(15000));
        EXPECT_EQ(cli.exitCode(), 0) << family << cli.readAllStandardError().constData();
        // About 20 frames in 2 s; a 2 % glitch rate spoils some of them.
        EXPECT_GE(rowsOf(cli.readAllStandardOutput()).size(), 5) << family;
        sim.terminate();
        EXPECT_TRUE(sim.waitForFinished(5000));
        EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
    }
}

TEST(DemoMeter, CliDemoLogsInRealTimeUntilItsDuration)
{
    QProcess cli;
    QElapsedTimer t;
    t.start();
    cli.start(QStringLiteral(QX740_CLI),
              {QStringLiteral("--demo"), QStringLiteral("--duration"), QStringLiteral("1.3")});
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_GE(t.elapsed(), 1300);
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    const QStringList rows = rowsOf(cli.readAllStandardOutput());
    EXPECT_GE(rows.size(), 2);
    // The whole display comes through: the velocity's unit and the temperature's reach the log.
    for (const QString& r : rows)
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^\\S+ m\\|s \\d+\\.\\d #$")).match(r).hasMatch() ||
            r.startsWith(QLatin1String("0.L")))
            << r.toStdString();
}

TEST(DemoMeter, StreamsThroughTheAssemblerDecoderLogAndChartUntilStop)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    QAction* demo = w.findChild<QAction*>(QStringLiteral("DemoMeter"));
    ASSERT_TRUE(demo);
    demo->trigger();
    EXPECT_TRUE(w.demoRunning());
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("STOP1"))->isEnabled());
    QTest::qWait(1800); // three or four frames at two a second
    const int logged = int(w.session().log().size());
    EXPECT_GE(logged, 2);
    EXPECT_GT(w.session().chart().pointCount(0) + w.session().chart().pointCount(1), 0);
    EXPECT_FALSE(w.session().state().ReadingValue.isEmpty());
    // The whole display comes through as the cable carries it: the velocity in m/s, the
    // air temperature in °C with TEMP (or now and then the humidity), and no stray symbol.
    const ReadingState& st = w.session().state();
    EXPECT_EQ(st.ReadingUnit, QStringLiteral("m|s"));
    EXPECT_TRUE(st.ReadingUnit2 == QStringLiteral("#") || st.ReadingUnit2 == QStringLiteral("%RH"))
        << st.ReadingUnit2.toStdString();
    EXPECT_TRUE(w.session().panel().isShown(El::ms));
    for (El e : {El::LcdFH, El::f, El::CMM, El::Z0, El::Z1, El::AVE, El::NO})
        EXPECT_FALSE(w.session().panel().isShown(e)) << elementName(e).toStdString();

    w.findChild<QAction*>(QStringLiteral("STOP1"))->trigger();
    EXPECT_FALSE(w.demoRunning());
    QTest::qWait(1200);
    EXPECT_EQ(int(w.session().log().size()), logged);
}

} // namespace
