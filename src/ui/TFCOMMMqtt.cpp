// Connect > "Publish to MQTT...": the logged rows go to a broker as they are logged, and a
// line beside the USB button tells how that goes.
#include "MqttDialog.h"
#include "RowPublisher.h"
#include "TFCOMM.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace qx740 {

void TFCOMM::buildMqtt(QWidget* area, QMenu* connectMenu)
{
    QAction* publish = connectMenu->addAction(tr("Publish to &MQTT..."));
    publish->setObjectName(QStringLiteral("PublishMqtt"));
    connect(publish, &QAction::triggered, this, &TFCOMM::PublishMqttClick);

    m_mqttStatus = new QLabel(area);
    m_mqttStatus->setObjectName(QStringLiteral("MqttStatus"));
    m_mqttStatus->setGeometry(160, 4, 480, 30);
    m_mqttStatus->setWordWrap(true);
    m_mqttStatus->hide();
}

void TFCOMM::PublishMqttClick()
{
    MqttDialog dialog(m_mqttChoice, m_mqtt != nullptr, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.stopAsked()) {
        stopPublishing(2000);
        return;
    }
    startPublishing(dialog.choice());
}

bool TFCOMM::startPublishing(const MqttDialog::Choice& choice)
{
    QString error;
    const auto target = MqttDialog::target(choice, &error);
    if (!target)
        return false;
    m_mqttChoice = choice;
    stopPublishing(2000);
    MqttOptions options{*target,
                        m_mqttChoice.meter.isEmpty() ? QStringLiteral("qx740") : m_mqttChoice.meter,
                        m_mqttChoice.homeAssistant,
                        {}};
    m_mqtt = std::make_unique<RowPublisher>(std::move(options));
    m_mqtt->follow(*m_session);
    connect(m_mqtt.get(), &RowPublisher::statusChanged, this, &TFCOMM::showMqttStatus);
    m_mqtt->publisher().start();
    showMqttStatus();
    return true;
}

void TFCOMM::stopPublishing(int waitMs)
{
    if (!m_mqtt)
        return;
    // The rows the broker has not acknowledged yet get a moment more.
    m_mqtt->publisher().finish(waitMs);
    m_mqtt.reset();
    m_mqttStatus->hide();
}

void TFCOMM::showMqttStatus()
{
    if (!m_mqtt)
        return;
    m_mqttStatus->setText(m_mqtt->statusText());
    m_mqttStatus->setToolTip(m_mqtt->problem());
    m_mqttStatus->show();
}

} // namespace qx740
