/*
 * Wraps a HidController so that every device it enumerates hands each input report to a
 * RawRecorder before the link's own handler. The wrapper re-emits the real bus's arrival, removal
 * and deviceChange signals as its own, and enumerate swaps each returned device for a
 * RecordingHidDevice that passes every call straight through except attach. The recorder is held
 * by reference, so it must outlive the bus and every device it hands out.
 */
#include "RecordingHidBus.h"

#include "RawRecorder.h"

namespace qx740::cli {

namespace {

// One checked-out device whose reader hands each report to the capture before the link.
class RecordingHidDevice : public HidDevice
{
public:
    RecordingHidDevice(std::unique_ptr<HidDevice> device, RawRecorder& capture)
        : m_device(std::move(device)), m_capture(capture)
    {
    }

    const HidDeviceInfo& info() const override { return m_device->info(); }
    bool openReadWrite() override { return m_device->openReadWrite(); }
    QString openError() const override { return m_device->openError(); }
    bool permissionDenied() const override { return m_device->permissionDenied(); }
    bool setFeature(const QByteArray& report) override { return m_device->setFeature(report); }
    void attach(DataHandler onData, ErrorHandler onError) override
    {
        // A local reference lets the lambda reach the recorder itself rather than through this.
        RawRecorder& capture = m_capture;
        m_device->attach(
            [&capture, onData = std::move(onData)](quint8 reportId, const unsigned char* data,
                                                   qsizetype count) {
                // The report ID is left out, matching the --replay-usb line format; recording
                // first keeps the capture in the order the link receives reports.
                capture.writeReport(data, count);
                onData(reportId, data, count);
            },
            std::move(onError));
    }
    void detach() override { m_device->detach(); }
    bool isAttached() const override { return m_device->isAttached(); }

private:
    std::unique_ptr<HidDevice> m_device;
    RawRecorder& m_capture;
};

} // namespace

RecordingHidBus::RecordingHidBus(HidController& bus, RawRecorder& capture)
    : m_bus(bus), m_capture(capture)
{
    // Forwarding these signals lets listeners of the wrapper see hot-plug events of the real bus.
    connect(&bus, &HidController::arrival, this, &HidController::arrival);
    connect(&bus, &HidController::removal, this, &HidController::removal);
    connect(&bus, &HidController::deviceChange, this, &HidController::deviceChange);
}

std::vector<std::unique_ptr<HidDevice>> RecordingHidBus::enumerate()
{
    std::vector<std::unique_ptr<HidDevice>> devices = m_bus.enumerate();
    // Each device is replaced in place, the original moved into its wrapper.
    for (auto& d : devices)
        d = std::make_unique<RecordingHidDevice>(std::move(d), m_capture);
    return devices;
}

} // namespace qx740::cli
