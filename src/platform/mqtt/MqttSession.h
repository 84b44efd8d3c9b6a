#pragma once

// The MQTT publisher's network thread. Internal to the MQTT publisher.

#include "publish/MqttUrl.h"

#include <QByteArray>

#include <memory>

namespace qx740 {

struct MqttShared;

struct MqttSessionSettings
{
    MqttTarget target;
    QByteArray clientId;
    QByteArray statusTopic;
};

// Runs on the network thread until shared->stop, or until shared->goodbye has been served:
// connects, hands the queue to libmosquitto in order, takes the acknowledgements, and after
// a failure or a lost connection tries again 1, 2, 4 ... 30 s later, each time with a new
// clean session that starts again from the oldest message not acknowledged.
void runMqttSession(const std::shared_ptr<MqttShared>& shared, const MqttSessionSettings& settings);

} // namespace qx740
