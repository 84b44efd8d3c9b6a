// The meter's serial port, handing over at most every poll period, against a real
// pseudo-terminal.
#include "PtyPair.h"

#include "SerialPortComm2.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <thread>

using namespace qx740;
using namespace qx740::test;

namespace {

struct Delivered
{
    explicit Delivered(SerialPortComm2& port)
    {
        QObject::connect(&port, &ByteSource::received, [this](const char* data, qsizetype n) {
            bytes.append(data, n);
            sizes.push_back(n);
            times.push_back(clock.elapsed());
        });
        QObject::connect(&port, &ByteSource::lost, [this](const QString& message) {
            lost.push_back(message);
            bytesWhenLost = bytes.size();
        });
        clock.start();
    }
    QByteArray bytes;
    std::vector<qsizetype> sizes;
    std::vector<qint64> times;
    QStringList lost;
    qsizetype bytesWhenLost = -1;
    QElapsedTimer clock;
};

// The port open on a raw pseudo-terminal, with what it delivers recorded.
class PolledPort : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pty.makeRaw();
        QString error;
        ASSERT_TRUE(port.open(pty.name, 2400, &error)) << error.toStdString();
    }
    PtyPair pty;
    SerialPortComm2 port;
    Delivered got{port};
};

QByteArray numbered(int count)
{
    QByteArray out;
    for (int i = 0; out.size() < count; ++i)
        out += QByteArray::number(i) + ',';
    return out.left(count);
}

} // namespace

// A line faster than the poll period: every byte arrives once and in order, in batches of at
// most 2048 bytes, and a hand-over of all that waited (its last batch is short) is followed by
// the next one a period later at the soonest, so the readings are shown at most twenty times a
// second.
TEST_F(PolledPort, AFastLineComesInPolledBatchesWithNothingLost)
{

    // A trickle over several polls, then a burst larger than the port holds between polls.
    const QByteArray sent = numbered(20'000 + 3 * int(SerialPortComm2::kHeld));
    std::thread meter([&] {
        for (int i = 0; i < 20; ++i) {
            pty.send(sent.mid(i * 1000, 1000));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pty.send(sent.mid(20'000));
    });
    const bool all = waitFor([&] { return got.bytes.size() >= sent.size(); });
    meter.join();
    ASSERT_TRUE(all);
    EXPECT_EQ(got.bytes, sent);
    EXPECT_GE(got.sizes.size(), std::size_t(10));
    for (const qsizetype n : got.sizes)
        EXPECT_LE(n, SerialPortComm2::kBatch);
    // Timers may fire a little early, never by half a period.
    int polls = 0;
    for (std::size_t i = 1; i < got.times.size(); ++i) {
        if (got.sizes[i - 1] == SerialPortComm2::kBatch)
            continue;
        ++polls;
        EXPECT_GE(got.times[i] - got.times[i - 1], SerialPortComm2::kPollMs / 2) << i;
    }
    EXPECT_GE(polls, 3);
    EXPECT_TRUE(got.lost.isEmpty());
}

// The far side hangs up right after sending: what had arrived is handed over before the loss
// is told, the loss is told once, and no poll runs on the closed port.
TEST_F(PolledPort, BytesBeforeAHangUpAreDeliveredBeforeTheLoss)
{

    const QByteArray sent = numbered(300);
    pty.send(sent);
    // Taken from the terminal by the port, most likely before its first poll.
    ASSERT_TRUE(waitFor([&] { return pty.unread() == 0; }));
    pty.closeMaster();
    ASSERT_TRUE(waitFor([&] { return !got.lost.isEmpty(); }));
    EXPECT_EQ(got.bytes, sent);
    EXPECT_EQ(got.bytesWhenLost, sent.size());
    EXPECT_FALSE(port.isOpen());
    waitFor([] { return false; }, 200);
    EXPECT_EQ(got.lost.size(), 1);
    EXPECT_EQ(got.bytes, sent);

    // Usable again on another terminal.
    PtyPair again;
    again.makeRaw();
    QString error;
    ASSERT_TRUE(port.open(again.name, 2400, &error)) << error.toStdString();
    again.send("back");
    ASSERT_TRUE(waitFor([&] { return got.bytes.endsWith("back"); }));
}
