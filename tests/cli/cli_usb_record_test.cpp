// qx740-cli --usb --record-raw on a scripted cable: the capture holds the input reports as they
// came, and the tool replays it to the same rows.
#include "CliRun.h"
#include "UsbReports.h"
#include "UsbRun.h"
#include "link/ScriptedHidBus.h"
#include "log/ReadingLogTable.h"
#include "session/MeterSession.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qx740;
using namespace qx740::test;

namespace {

// Value, Unit, Value2 and Unit2 of each row, blank for an empty field.
QStringList rowsOf(const ReadingLogTable& log)
{
    QStringList rows;
    for (int r = 0; r < log.rowCount(); ++r) {
        QStringList cells;
        for (int c = 2; c < 6; ++c)
            cells << log.data(log.index(r, c)).toString();
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

// The same from the tool's text output, whose empty fields read "NULL".
QStringList rowsOf(const QByteArray& out)
{
    QStringList rows;
    const QList<QByteArray> lines = out.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QList<QByteArray> cells = lines[i].trimmed().split('\t');
        if (cells.size() != 6)
            continue;
        for (QByteArray& c : cells)
            if (c == "NULL")
                c.clear();
        rows << QString::fromUtf8(cells.mid(2).join(' '));
    }
    return rows;
}

struct LiveRun
{
    int status = -1;
    QStringList rows;
};

// `--usb` for half a second on a bus whose cable sends the reports soon after the start.
LiveRun runOnCable(cli::CliOptions o, ScriptedHidBus& bus, const QString& node,
                   const QList<QByteArray>& reports)
{
    o.usb = true;
    o.duration = 0.5;
    QTimer::singleShot(100, &bus, [&bus, node, reports] {
        for (const QByteArray& r : reports)
            bus.sendReport(node, r);
    });
    LiveRun run;
    run.status = cli::runUsbLive(
        *QCoreApplication::instance(), o, QStringLiteral("."), nullptr,
        [](MeterSession&, std::function<double()>) { return true; },
        [&run](MeterSession& s) {
            run.rows = rowsOf(s.log());
            return 0;
        },
        bus);
    return run;
}

TEST(CliUsbRecord, CaptureOfTheCableReplaysToTheSameRows)
{
    const QString node = QStringLiteral("/dev/hidraw7");
    ScriptedHidBus bus;
    bus.addPresent(mouseInfo());
    bus.addPresent(cableInfo(node));
    // Readings with units, a frame of the 452 family (shown, not logged) and a 411 frame; the
    // frames cut into reports of five bytes, so that one report ends a frame and starts the
    // next; each empty report takes one frame.
    const LcdBits speed = LcdBits().main(" 347").mainPoint(2).second(" 214").secondPoint(3).setAll(
        {symbol::MetresPerSecond, symbol::Temp, symbol::Celsius});
    const LcdBits flow =
        LcdBits().main("1234").second("  47").setAll({symbol::Cmm, symbol::X10, 94});
    const QList<QByteArray> reports =
        reportsOf(usbFrame(0, speed) + usbFrame(3, flow) + usbFrame(0, flow), 5) +
        QList<QByteArray>{kEmptyReport, kEmptyReport, kEmptyReport} +
        reportsOf(usbFrame(0xF, speed)) + QList<QByteArray>{kEmptyReport};

    QTemporaryDir dir;
    cli::CliOptions o;
    o.recordRaw = dir.filePath(QStringLiteral("capture.txt"));
    const LiveRun live = runOnCable(o, bus, node, reports);
    ASSERT_EQ(live.status, 0);
    ASSERT_EQ(live.rows.join('\n').toStdString(), "3.47 m|s 21.4 #\n"
                                                  "1234 X10 47 %RH\n"
                                                  "3.47 m|s 21.4 #");

    // Every report the link received, one a line, in the replay's format.
    QFile capture(o.recordRaw);
    ASSERT_TRUE(capture.open(QIODevice::ReadOnly));
    QByteArray expected;
    for (const QByteArray& r : reports)
        expected += r.toHex(' ').toUpper() + '\n';
    EXPECT_EQ(capture.readAll(), expected);

    const CliRun replay = runCli({QStringLiteral("--replay-usb"), o.recordRaw});
    ASSERT_EQ(replay.exitCode, 0) << replay.err.constData();
    EXPECT_EQ(rowsOf(replay.out).join('\n').toStdString(), live.rows.join('\n').toStdString());
}

TEST(CliUsbRecord, CaptureThatCannotBeWrittenStopsBeforeTheRun)
{
    ScriptedHidBus bus;
    bus.addPresent(cableInfo());
    cli::CliOptions o;
    o.recordRaw = QStringLiteral("/nonexistent/capture.txt");
    testing::internal::CaptureStderr();
    const LiveRun live = runOnCable(o, bus, cableInfo().path, {});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(live.status, 1);
    EXPECT_NE(err.find("/nonexistent/capture.txt"), std::string::npos) << err;
    EXPECT_EQ(bus.checkedOut(), 0) << "the cable was never opened";
}

} // namespace
