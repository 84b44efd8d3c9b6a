/*
 * Replays recorded USB reports on a simulated clock. parseLine turns one text line of two-digit
 * hexadecimal bytes into report data. next places each report one millisecond after the previous
 * one and first fires every watchdog tick (100 ms) and sampling tick (1000 ms) due by then.
 * timeOfDay, date and now derive the clock the session reads from the count of reports delivered.
 */
#include "UsbReportReplay.h"

#include "MeterSession.h"

namespace qx740 {

UsbReportReplay::UsbReportReplay(QTime start) : m_start(start)
{
}

// Tokens are split on spaces, tabs and carriage returns, and each must be exactly two hex digits
// in either case: "0a" gives 10, while "a" or "0a1" is malformed. The first bad token stops
// parsing with the bytes read so far left in data.
UsbReportReplay::Line UsbReportReplay::parseLine(QByteArrayView line, QByteArray* data,
                                                 QString* why)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    auto hexValue = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    data->clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && !isBlank(line[end]))
            ++end;
        const QByteArrayView token = line.sliced(i, end - i);
        const int high = token.size() == 2 ? hexValue(token[0]) : -1;
        const int low = token.size() == 2 ? hexValue(token[1]) : -1;
        if (high < 0 || low < 0) {
            *why = QStringLiteral("\"%1\" is not a two-digit hexadecimal byte")
                       .arg(QString::fromLatin1(token.toByteArray()));
            return Line::Malformed;
        }
        data->append(char(high << 4 | low));
        i = end;
    }
    return data->isEmpty() ? Line::Blank : Line::Report;
}

void UsbReportReplay::next(MeterSession& session, const std::function<void()>& deliver)
{
    ++m_report;
    // Report n arrives at n + 1 ms. Reaching 1000 ms with no ticks run yet fires watchdog ticks at
    // 100 to 1000 ms and then the sampling tick at 1000 ms, all before delivery.
    const qint64 arrivalMs = m_report + 1;
    for (;;) {
        const qint64 nextWatchdog = (m_watchdogTicks + 1) * 100;
        const qint64 nextSampling = (m_samplingTicks + 1) * 1000;
        const bool watchdogDue = nextWatchdog <= arrivalMs;
        const bool samplingDue = nextSampling <= arrivalMs;
        if (!watchdogDue && !samplingDue)
            break;
        // In time order; at the same instant the watchdog goes first, as in the serial replay.
        if (watchdogDue && (!samplingDue || nextWatchdog <= nextSampling)) {
            ++m_watchdogTicks;
            session.ConTimerTimer();
        } else {
            ++m_samplingTicks;
            session.TrecordTimer();
        }
    }
    deliver();
}

QTime UsbReportReplay::timeOfDay() const
{
    // The seconds wrap at a day. For example, report 1499 arrives at 1500 ms, which gives 1 second
    // after the start.
    const qint64 seconds = m_report < 0 ? 0 : (m_report + 1) / 1000;
    return m_start.addSecs(int(seconds % 86400));
}

QDate UsbReportReplay::date() const
{
    // Without a start date the date is invalid, so a replay leaves the session's measurement date
    // unset.
    return m_startDate.isValid() ? now().date() : QDate();
}

QDateTime UsbReportReplay::now() const
{
    const qint64 ms = m_report < 0 ? 0 : m_report + 1;
    // Without a start date, now falls back to today's date with the start time.
    return QDateTime(m_startDate.isValid() ? m_startDate : QDate::currentDate(), m_start)
        .addMSecs(ms);
}

} // namespace qx740
