#pragma once

#include "ByteSource.h"
#include "sim/AnemometerStream.h"
#include "sim/FrameEncoder.h"

#include <QElapsedTimer>
#include <QTimer>

namespace qx740 {

// A meter that is not there: the realistic anemometer stream, sent as the frames a meter of
// the family sends, at the meter's pace, for the demo meter and `qx740-cli --demo`. The bytes
// go the same way as a serial port's: through `received` into the session's assembler. The
// display is kept to what the family's frame carries intact (for the 14-byte frame: the
// velocity and the temperature in whole degrees, no symbols), so the receiver shows exactly
// what the meter meant.
class DemoMeterSource : public ByteSource
{
    Q_OBJECT
public:
    // Time between two frames; a handheld meter updates its display twice a second.
    static constexpr int kFramePeriodMs = 500;

    explicit DemoMeterSource(quint32 seed, FrameFamily family = FrameFamily::F415,
                             QObject* parent = nullptr);

    // Starts the stream; the device name and speed mean nothing to it.
    bool open(const QString& device, int baudRate, QString* error) override;
    void close() override;
    bool isOpen() const override { return m_timer.isActive(); }
    void setBaudRate(int) override {}

private:
    void tick();

    AnemometerStream m_stream;
    FrameFamily m_family;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    qint64 m_lastMs = 0;
};

} // namespace qx740
