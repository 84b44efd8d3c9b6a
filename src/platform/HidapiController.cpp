/*
 * Lists HID devices through hidapi and watches udev for hidraw nodes being added or removed. The
 * constructor sets up a netlink monitor, and a QSocketNotifier watches its socket. On each event
 * readMonitor() reads it, and handleEvent() turns add and remove into arrival or removal, followed
 * by deviceChange. enumerate() remembers the listed devices by path in m_known, so a removal can
 * still report a device's names after its node is gone.
 */
#include "HidapiController.h"

#include "HidapiDevice.h"

#include <QSet>
#include <QSocketNotifier>

#include <hidapi/hidapi.h>
#include <libudev.h>

namespace qx740 {

namespace {
QString fromWide(const wchar_t* s)
{
    return s ? QString::fromWCharArray(s) : QString();
}
} // namespace

HidapiController::HidapiController(QObject* parent) : HidController(parent)
{
    hid_init();
    m_udev = udev_new();
    if (m_udev)
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    // A monitor that cannot filter or receive is released, leaving the controller with no hot-plug
    // signals, though enumerate() still works.
    if (m_monitor &&
        (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr) < 0 ||
         udev_monitor_enable_receiving(m_monitor) < 0)) {
        udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
    }
    if (m_monitor) {
        m_notifier =
            new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &HidapiController::readMonitor);
    }
}

HidapiController::~HidapiController()
{
    // The notifier is deleted before the monitor whose socket it watches is released.
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
    // hid_exit() is left out on purpose: a detached reader may still be finishing its read.
}

QList<HidDeviceInfo> HidapiController::present() const
{
    QList<HidDeviceInfo> list;
    QSet<QString> seen;
    // Vendor and product IDs of 0 ask hidapi for every HID device.
    hid_device_info* all = hid_enumerate(0, 0);
    // A device with several top-level collections is listed once per collection.
    for (hid_device_info* d = all; d; d = d->next) {
        const QString path = QString::fromLocal8Bit(d->path);
        // Only the first entry for each path is kept.
        if (seen.contains(path))
            continue;
        seen.insert(path);
        list << HidDeviceInfo{fromWide(d->product_string), fromWide(d->serial_number), d->vendor_id,
                              d->product_id, path};
    }
    hid_free_enumeration(all);
    return list;
}

std::vector<std::unique_ptr<HidDevice>> HidapiController::enumerate()
{
    std::vector<std::unique_ptr<HidDevice>> devices;
    // m_known is rebuilt from this listing, so it holds only the devices present at the last
    // enumerate().
    m_known.clear();
    for (const HidDeviceInfo& info : present()) {
        m_known.insert(info.path, info);
        devices.push_back(std::make_unique<HidapiDevice>(info));
    }
    return devices;
}

void HidapiController::readMonitor()
{
    udev_device* dev = udev_monitor_receive_device(m_monitor);
    if (!dev)
        return;
    const char* action = udev_device_get_action(dev);
    const char* node = udev_device_get_devnode(dev);
    const QByteArray a = action ? QByteArray(action) : QByteArray();
    const QString n = node ? QString::fromLocal8Bit(node) : QString();
    // The action and node strings are copied first, because their pointers belong to dev.
    udev_device_unref(dev);
    handleEvent(a, n);
}

void HidapiController::handleEvent(const QByteArray& action, const QString& node)
{
    if (action == "add") {
        HidDeviceInfo info{{}, {}, 0, 0, node};
        // The added node is looked up in a fresh listing; if hidapi does not list it yet, info
        // keeps only the path, with empty names and zero IDs.
        for (const HidDeviceInfo& d : present())
            if (d.path == node)
                info = d;
        emit arrival(info);
    } else if (action == "remove") {
        // A removed node is reported with what the last enumerate() knew of it, or else with just
        // its path.
        emit removal(m_known.value(node, HidDeviceInfo{{}, {}, 0, 0, node}));
    } else {
        // Any other action emits nothing, not even deviceChange.
        return;
    }
    emit deviceChange();
}

} // namespace qx740
