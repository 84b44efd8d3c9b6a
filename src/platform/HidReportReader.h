#pragma once

#include "link/HidDevice.h"

#include <functional>
#include <memory>

class QObject;

namespace qx740 {

// The reader thread of an attached HID device. It reads input reports and hands each to the
// GUI thread (through a context object living there), waiting until the handler has returned
// before it reads the next. Stopping never waits for the thread, so it cannot block against a
// delivery in progress; a report already on its way is dropped.
class HidReportReader
{
public:
    // Reads one report into buf: its length, 0 when timeoutMs passed, < 0 on error (errno set).
    using ReadFn = std::function<int(unsigned char* buf, int size, int timeoutMs)>;

    // numbered: the device's reports start with a report ID byte. The read function is called
    // on the reader thread only and is released there when the thread ends.
    HidReportReader(ReadFn read, bool numbered, HidDevice::DataHandler onData,
                    HidDevice::ErrorHandler onError, QObject* context);
    ~HidReportReader();

    // How long one read waits before the thread looks whether it was told to stop.
    static constexpr int kReadTimeoutMs = 50;

    struct Shared; // state of the GUI thread and the reader thread

private:
    std::shared_ptr<Shared> m_shared;
};

} // namespace qx740
