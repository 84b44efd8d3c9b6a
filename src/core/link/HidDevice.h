#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace qx740 {

// What identifies a HID device to the user: its strings and USB ids, and where it lives.
struct HidDeviceInfo
{
    QString product;      // product string, may be empty
    QString serialNumber; // serial number string, may be empty
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString path; // the device node; unique while the device is plugged in
};

// A HID device checked out from its controller. Destroying it checks it back in: the reader
// stops and the device is closed.
class HidDevice
{
public:
    // One input report: its ID and its data bytes, valid only during the call. Called on the
    // GUI thread; the reader reads the next report only after the handler has returned.
    using DataHandler =
        std::function<void(quint8 reportId, const unsigned char* data, qsizetype count)>;
    // A read failed: the system's error code and its text. Called on the GUI thread.
    using ErrorHandler = std::function<void(int code, const QString& text)>;

    virtual ~HidDevice() = default;

    virtual const HidDeviceInfo& info() const = 0;
    // Whether the device could be opened for reading and writing (it is opened on first ask).
    virtual bool openReadWrite() = 0;
    // Why it could not be opened, empty when it could; permissionDenied for access rights.
    virtual QString openError() const = 0;
    virtual bool permissionDenied() const = 0;
    // Sends a feature report: the first byte is the report ID. The result says if it went out.
    virtual bool setFeature(const QByteArray& report) = 0;
    // Starts the reader with this handler (a device that cannot be opened is left alone).
    virtual void attach(DataHandler onData, ErrorHandler onError) = 0;
    // Stops the reader; a report already on its way to the handler is dropped. Never blocks.
    virtual void detach() = 0;
    virtual bool isAttached() const = 0;
};

} // namespace qx740
