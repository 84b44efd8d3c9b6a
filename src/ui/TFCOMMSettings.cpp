// What the user chose last time, kept between runs: the port, the limits, the recording
// policy, the chart's page size and fill, and the last folders.
#include "TFCOMM.h"
#include "limits/NumberText.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>

namespace qx740 {

namespace {

// Limit texts are kept with "." as the separator, so that a change of locale between two runs
// brings back the same number.
QString storedNumber(const QString& text, const QString& decimalPoint)
{
    QString t = text;
    return t.replace(decimalPoint, QStringLiteral("."));
}

QString shownNumber(const QString& stored, const QString& decimalPoint)
{
    QString t = stored;
    return t.replace(QLatin1Char('.'), decimalPoint);
}

} // namespace

void TFCOMM::saveSettings(QSettings& settings) const
{
    const QString dp = m_session->decimalPoint();
    settings.setValue(QStringLiteral("port/com"), m_portChoice.comNumber());
    settings.setValue(QStringLiteral("port/device"), m_portChoice.explicitDevice());
    for (const char* name : {"T1HI", "T1LO"}) {
        const auto* edit = findChild<QLineEdit*>(QLatin1String(name));
        settings.setValue(QStringLiteral("limits/") + QLatin1String(name),
                          storedNumber(edit->text(), dp));
    }
    settings.setValue(QStringLiteral("record/limit"), m_session->recordLimitIndex());
    settings.setValue(QStringLiteral("record/repeat"), m_repeat->isChecked());
    settings.setValue(QStringLiteral("record/interval"), m_recordSI->isChecked());
    settings.setValue(QStringLiteral("record/intervalSeconds"), m_recordSITime->text());
    settings.setValue(QStringLiteral("chart/pageSize"), m_maxrecord->text());
    settings.setValue(QStringLiteral("chart/fill"), m_fill->isChecked());
    settings.setValue(QStringLiteral("folders/log"), m_logFolder);
    settings.setValue(QStringLiteral("folders/picture"), m_pictureFileName);
    // The broker, but never its password: the settings file is plain text.
    settings.setValue(QStringLiteral("mqtt/url"), m_mqttChoice.url);
    settings.setValue(QStringLiteral("mqtt/user"), m_mqttChoice.user);
    settings.setValue(QStringLiteral("mqtt/caFile"), m_mqttChoice.caFile);
    settings.setValue(QStringLiteral("mqtt/meter"), m_mqttChoice.meter);
    settings.setValue(QStringLiteral("mqtt/homeAssistant"), m_mqttChoice.homeAssistant);
    settings.sync();
}

void TFCOMM::restoreSettings(QSettings& settings)
{
    // Each value goes through the control that holds it, as if the user had set it; a value
    // that is missing or no longer valid leaves the control as it starts.
    const auto value = [&](const char* key) { return settings.value(QLatin1String(key)); };
    const QString dp = m_session->decimalPoint();

    if (const int com = value("port/com").toInt(); com >= 1 && com <= 4)
        m_portChoice.setComNumber(com);
    if (const QString device = value("port/device").toString(); !device.isEmpty())
        m_portChoice.setExplicitDevice(device);

    for (const char* name : {"T1HI", "T1LO"}) {
        const QVariant v = settings.value(QStringLiteral("limits/") + QLatin1String(name));
        const QString text = shownNumber(v.toString(), dp);
        if (v.isValid() && judgementNumber(text, dp))
            findChild<QLineEdit*>(QLatin1String(name))->setText(text);
    }

    const QList<QAction*> limits = m_limitGroup->actions();
    bool ok = false;
    if (const int i = value("record/limit").toInt(&ok); ok && i >= 0 && i < limits.size())
        limits[i]->trigger();
    if (const QVariant v = value("record/repeat"); v.isValid())
        m_repeat->setChecked(v.toBool());
    static const QRegularExpression seconds(QStringLiteral("^[0-9]{1,9}$"));
    if (const QString t = value("record/intervalSeconds").toString(); seconds.match(t).hasMatch())
        m_recordSITime->setText(t);
    if (const QVariant v = value("record/interval"); v.isValid())
        m_recordSI->setChecked(v.toBool());

    if (const QString size = value("chart/pageSize").toString();
        parseInteger(size).value_or(0) >= 1)
        m_maxrecord->setText(size);
    if (const QVariant v = value("chart/fill"); v.isValid() && v.toBool() != m_fill->isChecked()) {
        m_fill->setChecked(v.toBool());
        btFillClick();
    }

    m_logFolder = value("folders/log").toString();
    m_pictureFileName = value("folders/picture").toString();
    m_mqttChoice.url = value("mqtt/url").toString();
    m_mqttChoice.user = value("mqtt/user").toString();
    m_mqttChoice.caFile = value("mqtt/caFile").toString();
    m_mqttChoice.meter = value("mqtt/meter").toString();
    m_mqttChoice.homeAssistant = value("mqtt/homeAssistant").toBool();
}

} // namespace qx740
