#pragma once

#include "link/HidController.h"

#include <QHash>

class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace qx740 {

// The machine's HID devices through hidapi (its hidraw backend), with plug notifications from
// a udev monitor on the hidraw subsystem, delivered on the GUI thread.
class HidapiController : public HidController
{
    Q_OBJECT
public:
    explicit HidapiController(QObject* parent = nullptr);
    ~HidapiController() override;

    std::vector<std::unique_ptr<HidDevice>> enumerate() override;

    // Whether the udev monitor is listening; false when udev could not be reached (then plug
    // events go unnoticed until the next enumeration).
    bool monitoring() const { return m_monitor != nullptr; }
    // What the monitor does with one event: "add" and "remove" of a device node.
    void handleEvent(const QByteArray& action, const QString& node);

private:
    void readMonitor();
    // The present devices, one entry per device node.
    QList<HidDeviceInfo> present() const;

    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    // Last known names by node, so that a removed device can still be named.
    QHash<QString, HidDeviceInfo> m_known;
};

} // namespace qx740
