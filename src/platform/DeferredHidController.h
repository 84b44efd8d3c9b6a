#pragma once

#include "link/HidController.h"

#include <functional>

namespace qx740 {

// A HID bus that is reached only when start() is called: until then it lists no devices and
// nothing of the machine's bus is touched (no hidapi, no udev, no scan of /sys). The window
// lists the devices after its first frame, which the list does not appear in.
class DeferredHidController : public HidController
{
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<HidController>()>;
    // make: builds the real bus when start() first runs.
    explicit DeferredHidController(Factory make, QObject* parent = nullptr);
    // A bus made already (a scripted one): it is listed and heard from only after start().
    explicit DeferredHidController(std::unique_ptr<HidController> bus, QObject* parent = nullptr);
    ~DeferredHidController() override;

    // Reaches the real bus and announces a device change, so that whoever lists the devices
    // lists them now. Later calls do nothing.
    void start();
    bool started() const { return m_started; }

    std::vector<std::unique_ptr<HidDevice>> enumerate() override;

private:
    Factory m_make;
    std::unique_ptr<HidController> m_real;
    bool m_started = false;
};

} // namespace qx740
