#pragma once

#include "HidDevice.h"

#include <QObject>

#include <memory>
#include <vector>

namespace qx740 {

// The HID devices of the machine: enumeration with check-out, and plug notifications on the
// GUI thread. The platform implements it on the operating system; a scripted bus in tests.
class HidController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Checks out every present device, in enumeration order.
    virtual std::vector<std::unique_ptr<HidDevice>> enumerate() = 0;

signals:
    void arrival(const qx740::HidDeviceInfo& device);
    void removal(const qx740::HidDeviceInfo& device);
    // After arrivals and removals: the device list must be rebuilt.
    void deviceChange();
};

} // namespace qx740
