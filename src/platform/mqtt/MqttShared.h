#pragma once

// What the publisher (on the Qt thread) and its network thread share. Internal to the MQTT
// publisher; nothing outside src/platform/mqtt includes it.

#include "HomeAssistantDiscovery.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace qx740 {

class MqttPublisher;

// One message waiting for the broker's acknowledgement (every message goes with QoS 1).
struct MqttMessage
{
    enum class Kind { Row, Online, Config, Offline };
    Kind kind = Kind::Row;
    QByteArray topic;
    QByteArray payload;
    // libmosquitto's message id while the message is handed to the current connection, else 0.
    int mid = 0;

    bool retained() const { return kind != Kind::Row; }
};

// What the network thread tells the publisher; delivered on the publisher's thread.
struct MqttReport
{
    enum class Kind { State, Acknowledged, Problem };
    Kind kind = Kind::Problem;
    int state = 0; // a MqttPublisher::State, for Kind::State
    QString line;  // for Kind::Problem
};

// Every member is guarded by mutex, and no libmosquitto callback ever takes it, so the
// network thread may hold it while it hands messages to libmosquitto.
struct MqttShared
{
    MqttShared();
    ~MqttShared();
    MqttShared(const MqttShared&) = delete;
    MqttShared& operator=(const MqttShared&) = delete;

    // Wakes the network thread to look at the queue and the flags. Needs no lock.
    void wake() const;
    // Posts the report to the publisher's thread unless the publisher is gone. Takes the
    // mutex: never call it while holding it.
    void report(const MqttReport& report);

    std::mutex mutex;
    // Every message not yet acknowledged, in the order of first publication.
    std::deque<MqttMessage> queue;
    // queue[0, handed) are with libmosquitto on the current connection.
    qsizetype handed = 0;
    // The rows in queue.
    qsizetype rows = 0;
    // The Home Assistant configs of the units seen last, sent again on every connection.
    QList<MqttRetained> configs;
    // Set by finish(): once the queue is empty, disconnect cleanly and end.
    bool goodbye = false;
    // End now without a DISCONNECT, so that the broker publishes the will.
    bool stop = false;
    // The network thread has finished; endedChanged is notified.
    bool ended = false;
    std::condition_variable endedChanged;
    // Cleared by the publisher's destructor: from then on nothing is posted to it.
    MqttPublisher* owner = nullptr;
    // An eventfd: a write wakes the network thread's poll().
    const int wakeFd;
};

} // namespace qx740
