#pragma once

#include "MqttPublisher.h"
#include "log/LogObserver.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace qx740 {

class MeterSession;

// Publishes every row a session logs, as the record stream's JSON object, and tells in one
// short line how publishing goes ("MQTT: connected", "MQTT: reconnecting, 12 rows waiting").
// It may outlive the session it follows: a run of the command-line tool makes it before its
// session, and the window keeps it across Record > New.
class RowPublisher : public QObject, public LogObserver
{
    Q_OBJECT
public:
    explicit RowPublisher(MqttOptions options, QObject* parent = nullptr);
    ~RowPublisher() override;

    // Publishes the rows `session` logs from now on, until it goes or another is followed.
    void follow(MeterSession& session);
    void rowLogged(const LoggedRow& row) override;

    MqttPublisher& publisher() { return m_publisher; }
    const QString& meter() const { return m_meter; }
    // The state in a few words; the last problem while not connected.
    QString statusText() const;
    const QString& problem() const { return m_problem; }

signals:
    void statusChanged();

private:
    void stopFollowing();

    QString m_meter;
    MqttPublisher m_publisher;
    QPointer<MeterSession> m_session;
    QString m_problem;
};

} // namespace qx740
