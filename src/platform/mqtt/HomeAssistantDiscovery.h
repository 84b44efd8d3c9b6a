#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

namespace qx740 {

// A message the broker keeps for every later subscriber.
struct MqttRetained
{
    QByteArray topic;
    QByteArray payload;
};

// The Home Assistant discovery configs of one meter: three sensors (value, value2, judge)
// read from the row JSON on readingTopic, available while statusTopic says "online", under
// one device "QX-740 <meter>". unit and unit2 are the row's readable units ("m/s", "°C", ""
// when none) and choose each sensor's device class and unit of measurement.
QList<MqttRetained> homeAssistantConfigs(const QString& meter, const QString& readingTopic,
                                         const QString& statusTopic, const QString& unit,
                                         const QString& unit2);

// text with every character other than a-z, A-Z, 0-9, "_" and "-" made "_": the form Home
// Assistant takes for the node and object ids in a discovery topic.
QString homeAssistantId(QStringView text);

} // namespace qx740
