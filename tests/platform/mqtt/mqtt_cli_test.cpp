// The command-line tool publishing what it logs to a real broker on loopback.
#include "CliRun.h"
#include "Frames.h"
#include "MosquittoBroker.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace qx740::test;

namespace {

QString brokerUrl(quint16 port, const char* user = nullptr)
{
    const QString credentials = user ? QString::fromLatin1(user) + QLatin1Char('@') : QString();
    return QStringLiteral("mqtt://") + credentials + QStringLiteral("127.0.0.1:%1/lab").arg(port);
}

QList<QByteArray> outputLines(QProcess& p)
{
    // Reads everything the process has written so far and consumes it, so a second call returns
    // only newer output; the text after the final newline splits into an empty element.
    QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    // Drops that trailing empty element and any blank lines, so the count is the count of real
    // rows.
    lines.removeAll(QByteArray());
    return lines;
}

// A capture of N readings, 4.56 and 1.23 in turn.
QByteArray alternatingReadings(int n)
{
    QByteArray stream;
    for (int i = 0; i < n; ++i)
        stream += readingFrame(i % 2 ? " 123" : " 456", 2, "25");
    return stream;
}

} // namespace

// The published reading payloads must equal the tool's jsonl stdout byte for byte and in the same
// order, and the status topic must go from "online" to "offline".
TEST(MqttCli, EveryLoggedRowIsPublishedOnceInOrderAsItsJsonLine)
{
    if (!MosquittoBroker::installed())
        GTEST_SKIP() << "needs Debian's mosquitto";
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start());
    // Subscribed before the tool starts, and its constructor waits for the broker to confirm, so
    // no early message is missed.
    Subscriber sub(broker.port(), {"lab/#"});

    QTemporaryFile capture;
    const QString captureFile = writeTemp(capture, alternatingReadings(40));
    QProcess cli;
    cli.start(QStringLiteral(QX740_CLI),
              {QStringLiteral("--replay"), captureFile, QStringLiteral("--no-repeat"),
               QStringLiteral("--format"), QStringLiteral("jsonl"), QStringLiteral("--meter"),
               QStringLiteral("bench-2"), QStringLiteral("--mqtt"), brokerUrl(broker.port())});
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    const QList<QByteArray> rows = outputLines(cli);
    // Forty frames give exactly forty output lines, so this format prints no heading line.
    ASSERT_EQ(rows.size(), 40);
    // The broker has them all once the tool is done; the subscriber a moment later.
    EXPECT_TRUE(spinUntil([&] { return sub.payloads("lab/bench-2/reading").size() >= 40; }));
    // Comparing whole lists catches a missing row, a duplicate and a reordering alike.
    EXPECT_EQ(sub.payloads("lab/bench-2/reading"), rows);
    EXPECT_TRUE(spinUntil([&] {
        const QList<QByteArray> s = sub.payloads("lab/bench-2/status");
        // Waits for "offline" as the last status, which marks the end of the tool's session.
        return !s.isEmpty() && s.last() == "offline";
    }));
    // value(0) gives an empty array when no status arrived, so this fails cleanly instead of
    // indexing an empty list.
    EXPECT_EQ(sub.payloads("lab/bench-2/status").value(0), QByteArray("online"));
}

TEST(MqttCli, ABrokerAwayAtStartOrRefusingIsSaidAndNothingLogsLess)
{
    if (!MosquittoBroker::installed())
        GTEST_SKIP() << "needs Debian's mosquitto";
    // One broker comes up a second after the demo started; the other refuses the password.
    MosquittoBroker late;
    MosquittoBroker::Settings locked;
    locked.user = QStringLiteral("tech");
    locked.password = QStringLiteral("right");
    // This broker only accepts user "tech" with password "right"; the tool below presents
    // "tech:wrong".
    MosquittoBroker refusing(locked);
    ASSERT_TRUE(refusing.start());

    QProcess toLate, toRefusing;
    toLate.start(QStringLiteral(QX740_CLI),
                 {QStringLiteral("--demo"), QStringLiteral("--duration"), QStringLiteral("3"),
                  QStringLiteral("--mqtt"), brokerUrl(late.port())});
    // Both tools run at the same time; the refused one only needs a short demo to have rows that
    // cannot be sent.
    toRefusing.start(QStringLiteral(QX740_CLI),
                     {QStringLiteral("--demo"), QStringLiteral("--duration"), QStringLiteral("1"),
                      QStringLiteral("--mqtt"), brokerUrl(refusing.port(), "tech:wrong")});
    ASSERT_TRUE(toLate.waitForStarted());
    // During this second the late broker is not listening yet, so the tool's first connection
    // attempt is refused.
    QThread::msleep(1000);
    ASSERT_TRUE(late.start());
    // Rows logged before this point still reach this subscriber, because the tool keeps them until
    // the broker accepts it.
    Subscriber sub(late.port(), {"lab/#"});

    ASSERT_TRUE(toLate.waitForFinished(20000));
    const QByteArray lateErr = toLate.readAllStandardError();
    EXPECT_EQ(toLate.exitCode(), 0) << lateErr.constData();
    // Exactly one "not reachable yet" line is expected, although the tool retries until the broker
    // appears.
    EXPECT_EQ(lateErr.count("not reachable yet"), 1) << lateErr.constData();
    // Text output starts with a heading line; each row that follows begins with its number and a
    // tab.
    const QList<QByteArray> logged = outputLines(toLate).mid(1); // the text rows
    EXPECT_GE(logged.size(), 4);
    EXPECT_TRUE(
        spinUntil([&] { return sub.payloads("lab/demo/reading").size() >= logged.size(); }));
    // Every logged row, in order (the ones from before the broker came up included).
    QList<QByteArray> numbers;
    for (const QByteArray& m : sub.payloads("lab/demo/reading"))
        numbers << m.mid(m.indexOf("\"no\": ") + 6).split(',').value(0);
    QList<QByteArray> expected;
    for (const QByteArray& row : logged)
        expected << row.split('\t').value(0);
    EXPECT_EQ(numbers, expected);

    // Refused: one clear line, the rows stay logged, and the end counts what was not sent.
    ASSERT_TRUE(toRefusing.waitForFinished(20000));
    const QByteArray refusedErr = toRefusing.readAllStandardError();
    // Exit code 1 is expected when logged rows could not be delivered, and stderr must count them.
    EXPECT_EQ(toRefusing.exitCode(), 1);
    EXPECT_EQ(refusedErr.count("not authorised"), 1) << refusedErr.constData();
    EXPECT_TRUE(refusedErr.contains("were not delivered")) << refusedErr.constData();
    // Refusal must not stop logging: the heading and at least one row are still printed.
    EXPECT_GE(outputLines(toRefusing).size(), 2);
}

TEST(MqttCli, ABrokerKilledAndRestartedInALiveRunLosesNoRow)
{
    if (!MosquittoBroker::installed())
        GTEST_SKIP() << "needs Debian's mosquitto";
    MosquittoBroker broker;
    ASSERT_TRUE(broker.start());
    // Held by pointer so it can be destroyed when the broker dies and a new one created after the
    // restart.
    auto sub = std::make_unique<Subscriber>(broker.port(), QList<QByteArray>{"lab/+/reading"});

    // The simulator's meter on a pseudo-terminal, the tool on its other end.
    QProcess sim;
    sim.start(QStringLiteral(QX740_SIM), {});
    ASSERT_TRUE(sim.waitForReadyRead(10000));
    // The simulator's first output line is the path of its pseudo-terminal; trimmed() removes the
    // newline.
    const QString pty = QString::fromLocal8Bit(sim.readLine().trimmed());
    QProcess cli;
    cli.start(QStringLiteral(QX740_CLI),
              {QStringLiteral("--port"), pty, QStringLiteral("--duration"), QStringLiteral("5"),
               QStringLiteral("--meter"), QStringLiteral("m1"), QStringLiteral("--mqtt"),
               brokerUrl(broker.port())});
    ASSERT_TRUE(cli.waitForStarted());
    QThread::msleep(1500);
    // Saved before the kill, because the subscriber is destroyed with its connection.
    QList<QByteArray> received = sub->payloads("lab/m1/reading");
    broker.kill();
    sub.reset();
    QThread::msleep(800); // rows logged meanwhile wait in the tool
    // Restarts on the same port and configuration, so the tool's reconnection finds it.
    ASSERT_TRUE(broker.start());
    sub = std::make_unique<Subscriber>(broker.port(), QList<QByteArray>{"lab/+/reading"});

    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    QList<QByteArray> logged;
    for (const QByteArray& row : outputLines(cli).mid(1))
        logged << row.split('\t').value(0);
    ASSERT_GE(logged.size(), 6);
    EXPECT_TRUE(spinUntil([&] {
        const QList<QByteArray> after = sub->payloads("lab/m1/reading");
        // The trailing comma keeps row "1" from matching a payload for row "12".
        return !after.isEmpty() && after.last().contains("\"no\": " + logged.last() + ",");
    }));
    received += sub->payloads("lab/m1/reading");
    // Every logged row, in order; a row in flight at the kill may come twice, nothing else.
    QList<QByteArray> numbers;
    for (const QByteArray& m : received) {
        const QByteArray no = m.mid(m.indexOf("\"no\": ") + 6).split(',').value(0);
        // A row that was in flight at the kill may be sent again; its repeat is skipped, so only
        // gaps or reordering make the comparison below fail.
        if (numbers.contains(no))
            continue;
        numbers << no;
    }
    EXPECT_EQ(numbers, logged);
    // The simulator keeps running after the tool ends, so it is stopped here.
    sim.terminate();
    sim.waitForFinished(5000);
}

TEST(MqttCli, AMalformedBrokerUrlIsAUsageError)
{
    // A non-mqtt scheme, a URL with nothing after the port, and one with an empty host and a
    // wildcard in the path.
    for (const char* url : {"http://127.0.0.1/lab", "mqtt://127.0.0.1:1883", "mqtt://:1/x/#"}) {
        QProcess cli;
        cli.start(QStringLiteral(QX740_CLI),
                  {QStringLiteral("--demo"), QStringLiteral("--mqtt"), QString::fromLatin1(url)});
        ASSERT_TRUE(cli.waitForFinished(10000));
        EXPECT_EQ(cli.exitCode(), 2) << url;
        // Usage errors use exit code 2 and start with this prefix; no row output is expected.
        EXPECT_TRUE(cli.readAllStandardError().startsWith("qx740-cli: --mqtt: ")) << url;
        EXPECT_TRUE(cli.readAllStandardOutput().isEmpty());
    }
}

TEST(MqttCli, WithoutLibmosquittoTheRunSaysWhyOnceAndLogsEveryRow)
{
    // The library is opened at run time: a broken copy first on the search path stands for a
    // system without it.
    QTemporaryDir libs;
    ASSERT_TRUE(libs.isValid());
    QFile broken(QDir(libs.path()).filePath(QStringLiteral("libmosquitto.so.1")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();

    QTemporaryFile capture;
    const QString captureFile = writeTemp(capture, alternatingReadings(5));
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The dynamic loader searches LD_LIBRARY_PATH first, so the tool finds the broken file instead
    // of a real library.
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), libs.path());
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(QX740_CLI),
              {QStringLiteral("--replay"), captureFile, QStringLiteral("--no-repeat"),
               QStringLiteral("--mqtt"), QStringLiteral("mqtt://127.0.0.1:1/lab")});
    ASSERT_TRUE(cli.waitForFinished(20000));
    const QByteArray err = cli.readAllStandardError();
    // A library that cannot be loaded must give a normal exit with a message, not a crash.
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cli.exitCode(), 1) << err.constData();
    EXPECT_EQ(err.count("MQTT: libmosquitto cannot be loaded"), 1) << err.constData();
    EXPECT_TRUE(err.contains("libmosquitto1 package")) << err.constData();
    // All five rows are logged but counted as not delivered.
    EXPECT_TRUE(err.contains("5 logged row(s) were not delivered")) << err.constData();
    // mid(1) skips the heading, leaving the five rows.
    EXPECT_EQ(outputLines(cli).mid(1).size(), 5); // the heading, then every row
}
