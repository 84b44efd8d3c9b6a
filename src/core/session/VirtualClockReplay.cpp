/*
 * Replays serial bytes one receive call at a time, first firing every watchdog and sampling
 * callback due by that byte's arrival. Times are compared as integers scaled by the baud rate, so
 * rounding never decides the order. Time queries all derive from the byte index, which continues
 * across feed() calls.
 */
#include "VirtualClockReplay.h"

#include "MeterSession.h"

namespace qx740 {

VirtualClockReplay::VirtualClockReplay(int baudRate, QTime start) : m_baud(baudRate), m_start(start)
{
}

void VirtualClockReplay::feed(MeterSession& session, QByteArrayView bytes)
{
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        m_byteIndex = m_fedBefore + k;
        // Arrival at (i+1)*10/baud s; a tick at n*0.1 s is due when n*baud <= (i+1)*100.
        const qint64 arrivalTimesBaud = (m_byteIndex + 1) * 10;
        for (;;) {
            const qint64 nextWatchdog = (m_watchdogTicks + 1) * qint64(m_baud); // * 0.1 s
            const qint64 nextSampling = (m_samplingTicks + 1) * qint64(m_baud); // * 1 s
            // At 9600 baud the first watchdog tick needs 9600 <= (i+1)*100, so it fires before
            // byte 95; the first sampling tick fires before byte 959.
            const bool watchdogDue = nextWatchdog <= arrivalTimesBaud * 10;
            const bool samplingDue = nextSampling <= arrivalTimesBaud;
            if (!watchdogDue && !samplingDue)
                break;
            // In time order; at the same instant the watchdog goes first.
            if (watchdogDue && (!samplingDue || nextWatchdog <= nextSampling * 10)) {
                ++m_watchdogTicks;
                session.ConTimerTimer();
            } else {
                ++m_samplingTicks;
                session.TrecordTimer();
            }
        }
        session.receive(bytes.data() + k, 1);
    }
    m_fedBefore += bytes.size();
}

double VirtualClockReplay::elapsedSeconds() const
{
    return double(m_byteIndex + 1) * 10.0 / m_baud;
}

QTime VirtualClockReplay::timeOfDay() const
{
    // Whole seconds, truncated; before any byte this is the start time, and the modulo wraps past
    // midnight.
    const qint64 seconds = m_byteIndex < 0 ? 0 : (m_byteIndex + 1) * 10 / m_baud;
    return m_start.addSecs(int(seconds % 86400));
}

QDate VirtualClockReplay::date() const
{
    return m_startDate.isValid() ? now().date() : QDate();
}

QDateTime VirtualClockReplay::now() const
{
    const qint64 ms = m_byteIndex < 0 ? 0 : (m_byteIndex + 1) * 10 * 1000 / m_baud;
    // Without a start date today's real date is used, so only the time part is exact.
    return QDateTime(m_startDate.isValid() ? m_startDate : QDate::currentDate(), m_start)
        .addMSecs(ms);
}

} // namespace qx740
