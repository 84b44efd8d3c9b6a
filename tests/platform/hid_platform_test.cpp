// The hidapi and udev adapter on this machine's real bus. No HID device can be made here, so
// the bus is normally empty; what can be checked is that enumeration agrees with the device
// nodes present, that the udev monitor listens, and how failures to open are told apart.
#include "DeferredHidController.h"
#include "HidReportReader.h"
#include "HidapiController.h"
#include "HidapiDevice.h"

#include "UsbReports.h"
#include "link/ScriptedHidBus.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace qx740;

namespace {

// Runs the event loop until done() or about two seconds have passed.
bool spinUntil(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// A stand-in for a hidraw node: a packet socket keeps each written report whole. The read
// function polls and reads as hid_read_timeout does; it holds a token, so the test can see
// when the reader thread has let go of it.
struct FakeNode
{
    FakeNode()
    {
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fd) != 0)
            throw std::runtime_error("socketpair");
    }
    ~FakeNode()
    {
        ::close(fd[0]);
        ::close(fd[1]);
    }
    void write(const QByteArray& report)
    {
        ASSERT_EQ(::write(fd[1], report.data(), std::size_t(report.size())), report.size());
    }
    HidReportReader::ReadFn readFn()
    {
        return [this, token = token](unsigned char* buf, int size, int timeoutMs) {
            pollfd p{fd[0], POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0)
                return 0;
            const int n = int(::read(fd[0], buf, std::size_t(size)));
            ++reads;
            return n;
        };
    }
    bool readerGone() const { return token.use_count() == 1; }

    int fd[2] = {-1, -1};
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::atomic<int> reads{0};
};

TEST(HidapiController, EnumeratesOneEntryPerHidrawNode)
{
    HidapiController c;
    const auto devices = c.enumerate();
    const QStringList nodes =
        QDir(QStringLiteral("/dev")).entryList({QStringLiteral("hidraw*")}, QDir::System);
    EXPECT_EQ(int(devices.size()), nodes.size());
    for (const auto& d : devices)
        EXPECT_TRUE(d->info().path.startsWith(QStringLiteral("/dev/hidraw")))
            << d->info().path.toStdString();
}

TEST(HidapiController, UdevMonitorListensAndTurnsEventsIntoNotifications)
{
    HidapiController c;
    ASSERT_TRUE(c.monitoring());
    int changes = 0;
    QList<HidDeviceInfo> arrived, removed;
    QObject::connect(&c, &HidController::deviceChange, [&] { ++changes; });
    QObject::connect(&c, &HidController::arrival, [&](const HidDeviceInfo& i) { arrived << i; });
    QObject::connect(&c, &HidController::removal, [&](const HidDeviceInfo& i) { removed << i; });

    // The monitor runs in the event loop; nothing is plugged in meanwhile.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(changes, 0);

    c.handleEvent("add", QStringLiteral("/dev/hidraw97"));
    c.handleEvent("bind", QStringLiteral("/dev/hidraw97"));
    c.handleEvent("remove", QStringLiteral("/dev/hidraw97"));
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(arrived.size(), 1);
    ASSERT_EQ(removed.size(), 1);
    // Gone before it could be asked: known by its node only.
    EXPECT_EQ(arrived[0].path, QStringLiteral("/dev/hidraw97"));
    EXPECT_EQ(removed[0].path, QStringLiteral("/dev/hidraw97"));
}

TEST(HidapiDevice, FailuresToOpenAreToldApart)
{
    HidapiDevice missing({{}, {}, 0, 0, QStringLiteral("/dev/hidraw-none")});
    EXPECT_FALSE(missing.openReadWrite());
    EXPECT_FALSE(missing.permissionDenied());
    EXPECT_FALSE(missing.openError().isEmpty());
    missing.attach([](quint8, const unsigned char*, qsizetype) {}, [](int, const QString&) {});
    EXPECT_FALSE(missing.isAttached());
    EXPECT_FALSE(missing.setFeature(QByteArray(10, '\0')));

    // Readable and writable, but no HID device.
    HidapiDevice notHid({{}, {}, 0, 0, QStringLiteral("/dev/null")});
    EXPECT_FALSE(notHid.openReadWrite());
    EXPECT_FALSE(notHid.permissionDenied());
}

TEST(HidapiDevice, ReportIdsAreFoundInTheReportDescriptor)
{
    struct Case
    {
        QByteArray descriptor;
        bool numbered;
    };
    const Case cases[] = {
        // Usage page (vendor), usage, collection, report size 8, count 8, input, end.
        {QByteArray::fromHex("06A0FF0901A101750895088102C0"), false},
        {QByteArray::fromHex("06A0FF0901A1018501750895088102C0"), true},
        // A 0x85 inside a four-byte item's data is no Report ID item.
        {QByteArray::fromHex("2785000000A101C0"), false},
        // A long item is skipped whole.
        {QByteArray::fromHex("FE028500C0"), false},
        {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HidapiDevice::usesReportIds(c.descriptor), c.numbered)
            << c.descriptor.toHex().constData();
}

TEST(HidReportReader, DeliversInOrderOneAtATimeOnTheGuiThread)
{
    FakeNode node;
    QObject context;
    std::vector<int> seen;
    std::vector<quint8> ids;
    bool inHandler = false, overlapped = false, offThread = false;
    const auto gui = std::this_thread::get_id();
    auto reader = std::make_unique<HidReportReader>(
        node.readFn(), true,
        [&](quint8 id, const unsigned char* data, qsizetype count) {
            overlapped |= inHandler;
            offThread |= std::this_thread::get_id() != gui;
            inHandler = true;
            ids.push_back(id);
            seen.push_back(count == 2 ? data[0] << 8 | data[1] : -1);
            // The reader must wait for this: more reports are ready meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(seen.size() == 1 ? 50 : 0));
            inHandler = false;
        },
        [](int, const QString&) {}, &context);
    for (int i = 0; i < 40; ++i)
        node.write(QByteArray(1, char(7)) + char(i >> 8) + char(i & 0xFF));
    ASSERT_TRUE(spinUntil([&] { return seen.size() == 40; }));
    std::vector<int> expected(40);
    for (int i = 0; i < 40; ++i)
        expected[std::size_t(i)] = i;
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ids, std::vector<quint8>(40, 7)); // the report ID byte is not data
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(offThread);
    reader.reset();
    EXPECT_TRUE(spinUntil([&] { return node.readerGone(); }));
}

TEST(HidReportReader, StoppingNeverWaitsAndDropsWhatIsOnItsWay)
{
    // Stopped from inside its own delivery: no deadlock, nothing more is delivered.
    {
        FakeNode node;
        QObject context;
        int delivered = 0;
        std::unique_ptr<HidReportReader> reader;
        reader = std::make_unique<HidReportReader>(
            node.readFn(), false,
            [&](quint8, const unsigned char*, qsizetype) {
                ++delivered;
                reader.reset();
            },
            [](int, const QString&) {}, &context);
        node.write("\x01\x30");
        node.write("\x01\x31");
        ASSERT_TRUE(spinUntil([&] { return delivered == 1; }));
        EXPECT_TRUE(spinUntil([&] { return node.readerGone(); }));
        EXPECT_EQ(delivered, 1);
    }
    // Stopped while a report is queued for the GUI thread: it is dropped.
    {
        FakeNode node;
        QObject context;
        int delivered = 0;
        auto reader = std::make_unique<HidReportReader>(
            node.readFn(), false, [&](quint8, const unsigned char*, qsizetype) { ++delivered; },
            [](int, const QString&) {}, &context);
        node.write("\x01\x30");
        QElapsedTimer t;
        t.start();
        while (node.reads == 0 && t.elapsed() < 2000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(node.reads, 1);
        reader.reset(); // the GUI thread has not run the delivery yet
        EXPECT_TRUE(spinUntil([&] { return node.readerGone(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(delivered, 0);
    }
}

TEST(HidReportReader, ReadErrorIsReportedOnceAndEndsTheReader)
{
    QObject context;
    std::vector<std::pair<int, QString>> errors;
    auto token = std::make_shared<int>(0);
    HidReportReader reader(
        [token](unsigned char*, int, int) {
            errno = ENODEV;
            return -1;
        },
        false, [](quint8, const unsigned char*, qsizetype) {},
        [&](int code, const QString& text) { errors.emplace_back(code, text); }, &context);
    ASSERT_TRUE(spinUntil([&] { return !errors.empty() && token.use_count() == 1; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].first, ENODEV);
    EXPECT_EQ(errors[0].second, QString::fromLocal8Bit(std::strerror(ENODEV)));
}

} // namespace

// Until it is started the deferred bus is not made, lists nothing and passes no plug event on;
// started, it announces one device change (so the list is made then) and is the real bus.
TEST(DeferredHidController, ReachesTheBusOnlyWhenStarted)
{
    int made = 0;
    ScriptedHidBus* bus = nullptr;
    DeferredHidController deferred([&]() {
        ++made;
        auto owned = std::make_unique<ScriptedHidBus>();
        owned->addPresent(test::cableInfo());
        bus = owned.get();
        return owned;
    });
    int changes = 0;
    QStringList events;
    QObject::connect(&deferred, &HidController::deviceChange, [&] { ++changes; });
    QObject::connect(&deferred, &HidController::arrival,
                     [&](const HidDeviceInfo& d) { events << QStringLiteral("+") + d.path; });
    QObject::connect(&deferred, &HidController::removal,
                     [&](const HidDeviceInfo& d) { events << QStringLiteral("-") + d.path; });
    EXPECT_TRUE(deferred.enumerate().empty());
    EXPECT_EQ(made, 0);

    deferred.start();
    deferred.start();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(changes, 1);
    {
        const auto devices = deferred.enumerate();
        ASSERT_EQ(devices.size(), 1U);
        EXPECT_EQ(devices[0]->info().path, test::cableInfo().path);
    }

    bus->plug(test::mouseInfo());
    bus->unplug(test::cableInfo().path);
    EXPECT_EQ(events, QStringList({QStringLiteral("+") + test::mouseInfo().path,
                                   QStringLiteral("-") + test::cableInfo().path}));
    EXPECT_EQ(changes, 3);
}

// A bus made beforehand (the scripted one a test hands the window) stays silent until started.
TEST(DeferredHidController, AGivenBusIsHeardFromOnlyOnceStarted)
{
    auto owned = std::make_unique<ScriptedHidBus>();
    ScriptedHidBus* bus = owned.get();
    DeferredHidController deferred(std::move(owned));
    int changes = 0;
    QObject::connect(&deferred, &HidController::deviceChange, [&] { ++changes; });
    bus->plug(test::cableInfo());
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(deferred.enumerate().empty());
    EXPECT_EQ(bus->checkedOut(), 0);

    deferred.start();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(deferred.enumerate().size(), 1U);
}
