// The hidapi and udev adapter on this machine's real bus. No HID device can be made here, so
// the bus is normally empty; what can be checked is that enumeration agrees with the device
// nodes present, that the udev monitor listens, and how failures to open are told apart.
#include "HidapiController.h"
#include "HidapiDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace qx740;

namespace {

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

} // namespace
