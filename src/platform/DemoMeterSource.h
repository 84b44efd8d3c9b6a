#pragma once

#include "ByteSource.h"
#include "sim/AnemometerStream.h"
#include "sim/FrameEncoder.h"

#include <QElapsedTimer>
#include <QTimer>

namespace qx740 {

// A meter that is not there: the realistic anemometer stream at the meter's pace, for the
// demo meter and `qx740-cli --demo`.
//
// By default it comes as the USB cable's input reports (`usbReport`, for the session's report
// reassembly): the cable's frame carries the whole display, so the demo shows the units, TEMP
// and the humidity as a real meter does. As a serial line (`Route::SerialLine`) the bytes go
// through `received` into the session's assembler, kept to what the family's frame carries
// intact (for the 14-byte frame: the velocity and the temperature in whole degrees, no
// symbols), so the receiver shows exactly what the meter meant.
class DemoMeterSource : public ByteSource
{
    Q_OBJECT
public:
    // Time between two frames; a handheld meter updates its display twice a second.
    static constexpr int kFramePeriodMs = 500;

    enum class Route { UsbCable, SerialLine };

    explicit DemoMeterSource(quint32 seed, Route route = Route::UsbCable,
                             FrameFamily family = FrameFamily::F415, QObject* parent = nullptr);
    Route route() const { return m_route; }

signals:
    // One input report of the cable (data bytes, report ID excluded); valid only during the call.
    void usbReport(const unsigned char* data, qsizetype count);

public:
    // Starts the stream; the device name and speed mean nothing to it.
    bool open(const QString& device, int baudRate, QString* error) override;
    void close() override;
    bool isOpen() const override { return m_timer.isActive(); }
    void setBaudRate(int) override {}

private:
    void tick();

    AnemometerStream m_stream;
    Route m_route;
    FrameFamily m_family;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    qint64 m_lastMs = 0;
};

} // namespace qx740
