// Streams through the serial component at the full speed of a pseudo-terminal: every byte
// arrives once and in order, one batch at a time, in bounded memory.
#include "PtyPair.h"

#include "BatchHandOver.h"
#include "TCComm.h"

#include <QFile>

#include <gtest/gtest.h>

#include <random>
#include <thread>

using namespace qx740;
using namespace qx740::test;

namespace {

// Byte i of the test stream: a period (251) prime to every buffer size, so that a lost,
// doubled or reordered block shows.
char streamByte(qint64 i)
{
    return char(i % 251);
}

// Checks a stream batch by batch as the component delivers it.
struct StreamCheck
{
    void take(const char* buffer, quint32 length)
    {
        EXPECT_FALSE(inHandler) << "a batch was handed over while the last was being handled";
        inHandler = true;
        ++batches;
        largest = std::max<quint32>(largest, length);
        for (quint32 k = 0; k < length && mismatchAt < 0; ++k)
            if (buffer[k] != streamByte(received + k))
                mismatchAt = received + k;
        received += length;
        inHandler = false;
    }
    qint64 received = 0;
    qint64 mismatchAt = -1;
    qint64 batches = 0;
    quint32 largest = 0;
    bool inHandler = false;
};

// The meter side writes `total` bytes of the stream in chunks of random size.
std::thread writeStream(const PtyPair& pty, qint64 total)
{
    return std::thread([&pty, total] {
        std::mt19937 random(740);
        std::uniform_int_distribution<int> size(1, 70000);
        // The stream repeats every 251 bytes: one buffer holds every chunk at any offset.
        QByteArray pattern(70000 + 251, Qt::Uninitialized);
        for (qint64 k = 0; k < pattern.size(); ++k)
            pattern[k] = streamByte(k);
        for (qint64 sent = 0; sent < total;) {
            const qint64 n = std::min<qint64>(size(random), total - sent);
            pty.send(QByteArray::fromRawData(pattern.constData() + sent % 251, n));
            sent += n;
        }
    });
}

// Resident memory of this process in KiB.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

void streamThrough(qint64 total, StreamCheck& check)
{
    PtyPair pty;
    TCComm comm;
    comm.setBaudRate(TBaudrate::CBR_256000);
    comm.OnReceiveData = [&check](const char* b, quint32 n) { check.take(b, n); };
    comm.setCommPort(pty.name);
    std::thread writer = writeStream(pty, total);
    const bool done =
        waitFor([&] { return check.received >= total || check.mismatchAt >= 0; }, 300000);
    writer.join();
    ASSERT_TRUE(done) << check.received << " of " << total << " bytes";
    EXPECT_EQ(check.mismatchAt, -1);
    EXPECT_EQ(check.received, total);
    EXPECT_LE(check.largest, BatchHandOver::kCapacity);
}

} // namespace

TEST(TCCommStream, EveryByteInOrderAcrossManyBatches)
{
    StreamCheck check;
    streamThrough(8 << 20, check);
    EXPECT_GT(check.batches, 1000);
}

// The reader takes nothing from the port while a handler runs: the next bytes wait in the
// terminal until the handler has returned, then come as the next batch.
TEST(TCCommStream, TheReaderWaitsForTheHandler)
{
    PtyPair pty;
    TCComm comm;
    QList<QByteArray> batches;
    int unreadDuringHandler = -1;
    comm.OnReceiveData = [&](const char* b, quint32 n) {
        batches << QByteArray(b, qsizetype(n));
        if (batches.size() == 1) {
            pty.send("second");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            unreadDuringHandler = pty.unread();
        }
    };
    comm.setCommPort(pty.name);
    pty.send("first");
    ASSERT_TRUE(waitFor([&] { return batches.size() == 2; }));
    EXPECT_EQ(unreadDuringHandler, 6);
    EXPECT_EQ(batches, (QList<QByteArray>{"first", "second"}));
}

// A long run must not grow: 100 MB through the component leaves the resident memory where it
// was, give or take the allocator's slack.
TEST(TCCommStream, HundredMegabytesInFlatMemory)
{
    StreamCheck warmUp;
    streamThrough(4 << 20, warmUp);
    const qint64 before = residentKiB();
    StreamCheck check;
    streamThrough(100 << 20, check);
    const qint64 after = residentKiB();
#if defined(QX740_SANITIZED)
    // The sanitizer keeps freed blocks in quarantine: resident memory says nothing there.
    (void)before;
    (void)after;
#else
    EXPECT_LT(after - before, 8 * 1024) << "resident KiB before " << before << ", after " << after;
#endif
}
