#pragma once

#include "publish/MqttUrl.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

namespace qx740 {

struct MqttShared;
struct MqttReport;

struct MqttOptions
{
    MqttTarget target;
    // The meter's name: the topics are <prefix>/<meter>/reading and <prefix>/<meter>/status.
    // "/", "+", "#" and control characters in it become "_"; empty means "qx740".
    QString meter;
    // Publish retained Home Assistant discovery configs for the meter's three sensors.
    bool homeAssistant = false;
    // Empty: "qx740-" and up to 16 random hex digits, the same for every reconnection of this
    // publisher, so that the broker drops a connection it still believes alive and sends its
    // will before ours says "online".
    QString clientId;
    // Rows kept while the broker cannot be reached (about 25 MB of typical rows); beyond it the
    // oldest row not yet sent is dropped, and problem() says so once.
    qsizetype maxWaiting = 100000;
};

// Publishes logged rows to an MQTT broker with QoS 1 on <prefix>/<meter>/reading, in order,
// and keeps every row until the broker has acknowledged it. Lives on the caller's thread;
// libmosquitto runs on a network thread of its own, and every signal is emitted on the
// caller's thread. Network trouble never blocks the caller and is never an error: rows wait,
// the publisher reconnects 1, 2, 4 ... 30 s later and then sends every waiting row again,
// oldest first, before any newer one. A row may thus arrive twice around a reconnection,
// but none is overtaken, and none is lost while the publisher runs and fewer than maxWaiting
// rows wait.
//
// <prefix>/<meter>/status is "online" (retained) while connected, and "offline" after
// finish() or, as the will, when the connection ends any other way.
class MqttPublisher : public QObject
{
    Q_OBJECT
public:
    // Stopped before start() and after finish(); Connecting until the broker first accepts
    // the connection; Reconnecting after a connection has been lost.
    enum class State { Connecting, Connected, Reconnecting, Stopped };
    Q_ENUM(State)

    explicit MqttPublisher(MqttOptions options, QObject* parent = nullptr);
    // Stops the network thread without waiting more than half a second: rows still waiting
    // are lost, and the broker publishes the will.
    ~MqttPublisher() override;

    // Starts connecting (once); a broker that cannot be reached yet is only a problem(). Without
    // libmosquitto on the system it says so in problem() and stays Stopped.
    void start();
    // Queues one logged row. payload is the row's JSON object; unit and unit2 are its readable
    // units ("m/s", "°C", "" when none), which choose the Home Assistant sensors' device class
    // and unit; the configs are published before the first row and again when a unit changes.
    void publishRow(const QByteArray& payload, const QString& unit, const QString& unit2);
    // Rows queued and not yet acknowledged by the broker.
    qsizetype waiting() const;
    // The state as last announced by stateChanged().
    State state() const { return m_state; }
    // Where the rows go, and where "online" and "offline" go.
    const QString& readingTopic() const { return m_readingTopic; }
    const QString& statusTopic() const { return m_statusTopic; }

    // Runs the event loop until every row is acknowledged or timeoutMs have passed, then
    // publishes the retained "offline" (within at most one more second), disconnects and
    // stops. Returns the rows not delivered: still waiting, or dropped for want of room.
    qsizetype finish(int timeoutMs);

signals:
    void stateChanged(qx740::MqttPublisher::State state);
    // waiting() changed: a row was queued, acknowledged or dropped.
    void waitingChanged(qsizetype waiting);
    // One line per distinct problem, said again only after a connection has succeeded.
    void problem(const QString& line);

private:
    // MqttShared::report() posts to handleReport().
    friend struct MqttShared;
    void handleReport(const MqttReport& report);
    void announceWaiting();
    void setState(State state);
    void queueConfigs(const QString& unit, const QString& unit2);
    // Runs the event loop until done() holds or the deadline has passed.
    void waitUntil(const std::function<bool()>& done, QDeadlineTimer deadline);
    void stopThread(int graceMs);

    const MqttOptions m_options;
    QString m_readingTopic;
    QString m_statusTopic;
    QByteArray m_clientId;
    std::shared_ptr<MqttShared> m_shared;
    std::thread m_thread;
    State m_state = State::Stopped;
    bool m_finished = false;
    qsizetype m_announced = 0;
    qsizetype m_dropped = 0;
    bool m_overflowSaid = false;
    // The units of the published Home Assistant configs; a row without a unit keeps them.
    bool m_configsQueued = false;
    QString m_unit;
    QString m_unit2;
};

} // namespace qx740
