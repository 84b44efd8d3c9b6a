/*
 * Drives a simulated anemometer stream from a repeating precise timer. Each tick emits the display
 * either as the USB cable's input reports or as one encoded serial frame.
 */
#include "DemoMeterSource.h"

namespace qx740 {

DemoMeterSource::DemoMeterSource(quint32 seed, Route route, FrameFamily family, QObject* parent)
    : ByteSource(parent), m_stream(seed), m_route(route), m_family(family)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DemoMeterSource::tick);
}

bool DemoMeterSource::open(const QString&, int, QString*)
{
    // Opening a source that is already open leaves its timer and clock running.
    if (!m_timer.isActive()) {
        m_elapsed.start();
        m_lastMs = 0;
        m_timer.start(kFramePeriodMs);
    }
    return true;
}

void DemoMeterSource::close()
{
    m_timer.stop();
}

void DemoMeterSource::tick()
{
    // The weather follows the wall clock, so a late timer does not slow the wind down.
    const qint64 now = m_elapsed.elapsed();
    // The stream advances by the time since the last tick, in seconds: a tick 520 ms after the
    // previous one advances it by 0.52.
    m_stream.advance(double(now - m_lastMs) / 1000.0);
    m_lastMs = now;
    if (m_route == Route::UsbCable) {
        for (const QByteArray& r :
             FrameEncoder::usbReports(FrameEncoder::encodeUsb(m_stream.display(), m_family)))
            emit usbReport(reinterpret_cast<const unsigned char*>(r.constData()), r.size());
        return;
    }
    // The serial path asks for display(m_family), the display cut down to what the family's frame
    // carries, unlike the USB path.
    const QByteArray frame = FrameEncoder::encode(m_stream.display(m_family), m_family);
    emit received(frame.constData(), frame.size());
}

} // namespace qx740
