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

} // namespace qx740
