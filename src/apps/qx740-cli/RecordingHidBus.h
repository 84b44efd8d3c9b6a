#pragma once

#include "link/HidController.h"

namespace qx740::cli {

class RawRecorder;

// The machine's HID bus as the USB link sees it, with every input report that reaches the
// link also written to a capture first, in the `--replay-usb` format. Plug notifications
// pass through unchanged.
class RecordingHidBus : public qx740::HidController
{
public:
    RecordingHidBus(qx740::HidController& bus, RawRecorder& capture);

    // The bus's devices, each writing its reports to the capture before handing them on.
    std::vector<std::unique_ptr<qx740::HidDevice>> enumerate() override;

private:
    qx740::HidController& m_bus;
    RawRecorder& m_capture;
};

} // namespace qx740::cli
