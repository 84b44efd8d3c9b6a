#pragma once

#include "HidReportReader.h"
#include "link/HidDevice.h"

#include <QObject>

#include <memory>

namespace qx740 {

// A HID device of the machine, opened through hidapi (hidraw) on first need. While attached,
// a reader thread reads its input reports and hands each to the GUI thread, waiting until the
// handler has returned before it reads the next.
class HidapiDevice : public HidDevice
{
public:
    explicit HidapiDevice(HidDeviceInfo info);
    ~HidapiDevice() override;

    const HidDeviceInfo& info() const override { return m_info; }
    bool openReadWrite() override;
    QString openError() const override { return m_openError; }
    bool permissionDenied() const override { return m_permissionDenied; }
    bool setFeature(const QByteArray& report) override;
    void attach(DataHandler onData, ErrorHandler onError) override;
    void detach() override;
    bool isAttached() const override { return m_reader != nullptr; }

    // Whether the device's reports carry a report ID byte first, from its report descriptor.
    static bool usesReportIds(const QByteArray& reportDescriptor);

    struct Handle; // the open hidapi device, shared with the reader until both are done

private:
    HidDeviceInfo m_info;
    bool m_tried = false;
    bool m_permissionDenied = false;
    bool m_numbered = false;
    QString m_openError;
    std::shared_ptr<Handle> m_handle;
    std::unique_ptr<HidReportReader> m_reader;
    // Deliveries are queued to this object; once it is gone, a queued one is dropped. It goes
    // by deleteLater: the device may be freed from inside one of its own deliveries.
    QObject* m_context;
};

} // namespace qx740
