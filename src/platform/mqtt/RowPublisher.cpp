/*
 * Connects a meter session's log to the MQTT publisher. follow registers this object as the
 * session's log observer, and each logged row becomes the record stream's JSON object, passed to
 * publishRow with its two units in readable form. The publisher's state, waiting and problem
 * signals are folded into one statusChanged signal. The last problem is kept until a connection
 * succeeds, and statusText builds one line from the state, the waiting count and that problem.
 */
#include "RowPublisher.h"

#include "decode/ReadableUnit.h"
#include "publish/RecordFormat.h"
#include "session/MeterSession.h"

namespace qx740 {

RowPublisher::RowPublisher(MqttOptions options, QObject* parent)
    : QObject(parent), m_meter(options.meter), m_publisher(std::move(options))
{
    // Reaching Connected forgets the remembered problem, so an old failure is not shown after a
    // later disconnection.
    connect(&m_publisher, &MqttPublisher::stateChanged, this, [this](MqttPublisher::State s) {
        if (s == MqttPublisher::State::Connected)
            m_problem.clear();
        emit statusChanged();
    });
    connect(&m_publisher, &MqttPublisher::waitingChanged, this, &RowPublisher::statusChanged);
    connect(&m_publisher, &MqttPublisher::problem, this, [this](const QString& line) {
        m_problem = line;
        emit statusChanged();
    });
}

RowPublisher::~RowPublisher()
{
    stopFollowing();
}

void RowPublisher::follow(MeterSession& session)
{
    // The previous session is detached first, so it never goes on calling this observer once
    // another session is followed.
    stopFollowing();
    m_session = &session;
    session.addLogObserver(this);
}

void RowPublisher::stopFollowing()
{
    // m_session is a QPointer and reads as null once the session is destroyed, so
    // removeLogObserver is then skipped.
    if (m_session)
        m_session->removeLogObserver(this);
    m_session = nullptr;
}

void RowPublisher::rowLogged(const LoggedRow& row)
{
    // With no session to ask, the decimal point falls back to ".".
    const QString dp = m_session ? m_session->decimalPoint() : QStringLiteral(".");
    m_publisher.publishRow(RecordFormats::jsonObject(row, m_meter, dp),
                           readableUnit(row.row.unit.trimmed()),
                           readableUnit(row.row.unit2.trimmed()));
}

QString RowPublisher::statusText() const
{
    const qsizetype waiting = m_publisher.waiting();
    QString text;
    switch (m_publisher.state()) {
    case MqttPublisher::State::Connected:
        text = tr("MQTT: connected");
        break;
    case MqttPublisher::State::Connecting:
        text = tr("MQTT: connecting");
        break;
    case MqttPublisher::State::Reconnecting:
        text = tr("MQTT: reconnecting");
        break;
    case MqttPublisher::State::Stopped:
        text = tr("MQTT: stopped");
        break;
    }
    // One row gets its own wording; e.g. 12 rows reads "MQTT: reconnecting, 12 rows waiting".
    if (waiting > 0)
        text += waiting == 1 ? tr(", 1 row waiting") : tr(", %1 rows waiting").arg(waiting);
    // Why it is not connected, in the broker's or the system's words.
    if (m_publisher.state() != MqttPublisher::State::Connected && !m_problem.isEmpty()) {
        QStringView why(m_problem);
        // e.g. a problem "MQTT: connection refused" is shown as "MQTT: reconnecting (connection
        // refused)".
        if (why.startsWith(u"MQTT: ")) // said once is enough
            why = why.mid(6);
        text += QStringLiteral(" (") + why.toString() + QLatin1Char(')');
    }
    return text;
}

} // namespace qx740
