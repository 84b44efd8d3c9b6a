#pragma once

#include "publish/MqttUrl.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qx740 {

// Connect > "Publish to MQTT...": where the logged rows go (the broker's URL, the user and
// password, a CA file for mqtts://, the meter's name) and whether Home Assistant hears of the
// meter. OK starts publishing with these; "Stop publishing" ends it.
class MqttDialog : public QDialog
{
    Q_OBJECT
public:
    struct Choice
    {
        QString url, user, password, caFile, meter;
        bool homeAssistant = false;
    };

    MqttDialog(const Choice& choice, bool publishing, QWidget* parent = nullptr);

    Choice choice() const;
    // The broker the choice names, or nullopt with the reason (shown in the dialog).
    static std::optional<MqttTarget> target(const Choice& choice, QString* error);
    // Closed with "Stop publishing".
    bool stopAsked() const { return m_stop; }

    void accept() override;

private:
    QLineEdit* m_url = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_ca = nullptr;
    QLineEdit* m_meter = nullptr;
    QCheckBox* m_homeAssistant = nullptr;
    QLabel* m_error = nullptr;
    bool m_stop = false;
};

} // namespace qx740
