#include "HomeAssistantDiscovery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qx740 {

namespace {

// Home Assistant checks a device class against its units: humidity wants "%", so the meter's
// "%RH" is given as "%"; a unit Home Assistant has no class for is shown as it is.
void describeUnit(QJsonObject& sensor, const QString& unit)
{
    if (unit.isEmpty())
        return;
    QString shown = unit;
    if (unit == QLatin1String("m/s") || unit == QLatin1String("km/h")) {
        sensor[QLatin1String("device_class")] = QStringLiteral("wind_speed");
    } else if (unit == QStringLiteral("°C") || unit == QStringLiteral("°F")) {
        sensor[QLatin1String("device_class")] = QStringLiteral("temperature");
    } else if (unit == QLatin1String("%RH")) {
        sensor[QLatin1String("device_class")] = QStringLiteral("humidity");
        shown = QStringLiteral("%");
    }
    sensor[QLatin1String("unit_of_measurement")] = shown;
    // Numbers with a unit: Home Assistant keeps their long-term statistics.
    sensor[QLatin1String("state_class")] = QStringLiteral("measurement");
}

} // namespace

QString homeAssistantId(QStringView text)
{
    QString id;
    id.reserve(text.size());
    for (QChar c : text) {
        const bool kept = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                          c == QLatin1Char('_') || c == QLatin1Char('-');
        id += kept ? c : QLatin1Char('_');
    }
    return id;
}

QList<MqttRetained> homeAssistantConfigs(const QString& meter, const QString& readingTopic,
                                         const QString& statusTopic, const QString& unit,
                                         const QString& unit2)
{
    const QString node = QStringLiteral("qx740_") + homeAssistantId(meter);
    const QJsonObject device{
        {QLatin1String("identifiers"), QJsonArray{node}},
        {QLatin1String("name"), QStringLiteral("QX-740 ") + meter},
        {QLatin1String("model"), QStringLiteral("QX-740 air-velocity meter")},
        {QLatin1String("manufacturer"), QStringLiteral("qx740 logger for Linux")},
    };
    struct Sensor
    {
        const char* object;
        const char* name;
        QString valueTemplate;
        QString unit;
    };
    // The row's "number" is null for an overload or a blank display, which Home Assistant
    // shows as unknown; value2 is text, so a number is made of it only where a unit says
    // it is one.
    const Sensor sensors[] = {
        {"value", "Value", QStringLiteral("{{ value_json.number }}"), unit},
        {"value2", "Value 2",
         unit2.isEmpty() ? QStringLiteral("{{ value_json.value2 }}")
                         : QStringLiteral("{{ value_json.value2 | float(None) }}"),
         unit2},
        {"judge", "Judge", QStringLiteral("{{ value_json.judge }}"), QString()},
    };
    QList<MqttRetained> configs;
    for (const Sensor& s : sensors) {
        const QString object = QString::fromLatin1(s.object);
        QJsonObject config{
            {QLatin1String("name"), QString::fromLatin1(s.name)},
            {QLatin1String("unique_id"), node + QLatin1Char('_') + object},
            {QLatin1String("state_topic"), readingTopic},
            {QLatin1String("value_template"), s.valueTemplate},
            {QLatin1String("availability_topic"), statusTopic},
            {QLatin1String("payload_available"), QStringLiteral("online")},
            {QLatin1String("payload_not_available"), QStringLiteral("offline")},
            {QLatin1String("device"), device},
        };
        describeUnit(config, s.unit);
        configs.append(
            {QStringLiteral("homeassistant/sensor/%1/%2/config").arg(node, object).toUtf8(),
             QJsonDocument(config).toJson(QJsonDocument::Compact)});
    }
    return configs;
}

} // namespace qx740
