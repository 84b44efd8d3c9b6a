#include "Clock.h"

#include <QDateTime>

#include <ctime>

namespace qx740 {

QTime SystemClock::timeOfDay() const
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec != m_second) {
        m_second = now.tv_sec;
        m_local = QDateTime::fromSecsSinceEpoch(now.tv_sec).time();
    }
    // Within one second the zone cannot change, and the milliseconds never pass midnight.
    return m_local.addMSecs(int(now.tv_nsec / 1000000));
}

QDateTime SystemClock::now() const
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec != m_nowSecond) {
        // The zone's rules are asked once a second: QDateTime::currentDateTime() asks them on
        // every call, which cost several microseconds a logged row.
        m_nowSecond = now.tv_sec;
        const QDateTime local = QDateTime::fromSecsSinceEpoch(now.tv_sec);
        m_nowDate = local.date();
        m_nowTime = local.time();
        m_nowOffset = local.offsetFromUtc();
    }
    return QDateTime(m_nowDate, m_nowTime.addMSecs(int(now.tv_nsec / 1000000)), Qt::OffsetFromUTC,
                     m_nowOffset);
}

} // namespace qx740
