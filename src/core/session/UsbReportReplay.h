#pragma once

#include "Clock.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace qx740 {

class MeterSession;

// Recorded input reports of the USB cable on an exact virtual clock: report j (from 0)
// arrives at (j + 1) ms; the 100 ms watchdog and the 1000 ms sampling timer tick at their
// multiples, every tick due at or before a report's arrival firing before that report.
class UsbReportReplay : public Clock
{
public:
    // What one line of a recording holds.
    enum class Line { Blank, Report, Malformed };

    explicit UsbReportReplay(QTime start);

    // Reads one line: the report's data bytes (report ID excluded) as two-digit hexadecimal
    // numbers separated by blanks. On Report fills *data; on Malformed says why in *why.
    static Line parseLine(QByteArrayView line, QByteArray* data, QString* why);

    // Moves the clock to the next report, fires the ticks due by then, then runs deliver.
    void next(MeterSession& session, const std::function<void()>& deliver);

    QTime timeOfDay() const override;
    // The replay's date, when it was given one (setStartDate); then now() is exact too.
    QDate date() const override;
    QDateTime now() const override;
    void setStartDate(QDate date) { m_startDate = date; }
    // Seconds since the replay began, at the report being handled.
    double elapsedSeconds() const { return double(m_report + 1) / 1000.0; }

private:
    QTime m_start;
    QDate m_startDate;
    qint64 m_report = -1; // index of the report being handled
    qint64 m_watchdogTicks = 0;
    qint64 m_samplingTicks = 0;
};

} // namespace qx740
