/*
 * Decides whether a reading becomes a logged row: offer checks the record limit, the sampling
 * countdown and repeat suppression in that order, and on acceptance re-arms the countdown and
 * hands out the next row number. tick counts the countdown down once per timer tick.
 */
#include "RecordingPolicy.h"

#include "limits/NumberText.h"

namespace qx740 {

std::optional<int> RecordingPolicy::intervalOf(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("+"))
        return 0;
    return parseInteger(text);
}

RecordingPolicy::Decision RecordingPolicy::offer(QStringView value, QStringView unit)
{
    Decision d;
    if (m_loggedCount >= m_maxRecords)
        return d;
    if (m_intervalEnabled && m_sampleCountdown != 0)
        return d;
    const QStringView last(m_lastLoggedKey);
    // Compares the two parts with the stored key without building a joined text.
    const bool sameKey = last.size() == value.size() + unit.size() &&
                         last.left(value.size()) == value && last.mid(value.size()) == unit;
    if (!m_repeat && sameKey)
        return d;
    if (!sameKey) {
        m_lastLoggedKey.resize(0);
        m_lastLoggedKey.append(value).append(unit);
    }
    // With an interval text that does not parse, the repeat key is still updated but no row is
    // logged.
    if (!m_interval) {
        d.error = notAnIntegerMessage(m_intervalText);
        return d;
    }
    m_sampleCountdown = *m_interval;
    ++m_loggedCount;
    d.append = true;
    d.no = m_nextRecordNo++;
    return d;
}

void RecordingPolicy::tick()
{
    if (m_intervalEnabled && m_sampleCountdown > 0)
        --m_sampleCountdown;
}

QString RecordingPolicy::intervalTextChanged(const QString& text)
{
    setIntervalText(text);
    if (!m_interval)
        return notAnIntegerMessage(text);
    m_sampleCountdown = *m_interval;
    return {};
}

void RecordingPolicy::cleared()
{
    m_nextRecordNo = 1;
    m_loggedCount = 0;
}

} // namespace qx740
