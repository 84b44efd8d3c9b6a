#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace qx740 {

// Where the log's time column comes from: the wall clock, or a virtual clock in a replay.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QTime timeOfDay() const = 0;
    // The date, where the clock knows one (a replay's virtual clock does not).
    virtual QDate date() const { return {}; }
    // The moment: date, time to the millisecond and the local zone's offset. A clock that
    // knows no date is taken to run today.
    virtual QDateTime now() const
    {
        return QDateTime(date().isValid() ? date() : QDate::currentDate(), timeOfDay());
    }
};

// Local wall-clock time. The local time of the current second is worked out once per second:
// asking for the zone makes the C library look at the zone file again on every call.
class SystemClock : public Clock
{
public:
    QTime timeOfDay() const override;
    QDate date() const override { return QDate::currentDate(); }
    // The moment with the local zone's offset of the current second, as a fixed offset.
    QDateTime now() const override;

private:
    mutable qint64 m_second = -1;    // the second since the epoch that m_local belongs to
    mutable QTime m_local;           // local time of day at the start of that second
    mutable qint64 m_nowSecond = -1; // the same for now()
    mutable QDate m_nowDate;
    mutable QTime m_nowTime;
    mutable int m_nowOffset = 0; // seconds east of UTC
};

// A clock that shows whatever it was last set to.
class ManualClock : public Clock
{
public:
    explicit ManualClock(QTime t = QTime(0, 0)) : m_time(t) {}
    QTime timeOfDay() const override { return m_time; }
    void set(QTime t) { m_time = t; }

private:
    QTime m_time;
};

} // namespace qx740
