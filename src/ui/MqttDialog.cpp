/*
 * Builds a form whose fields start from a Choice, and reads them back into a Choice with choice().
 * The override of accept() closes the dialog only once target() can turn that Choice into a broker
 * target; otherwise it shows the reason in red under the form and puts the keyboard back in the
 * URL field. target() starts from what parseMqttUrl makes of the URL and lays the other fields
 * over it. When publishing is true, an extra button closes the dialog as accepted with stopAsked()
 * true.
 */
#include "MqttDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx740 {

MqttDialog::MqttDialog(const Choice& c, bool publishing, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MqttDialog"));
    setWindowTitle(tr("Publish to MQTT"));
    auto* form = new QFormLayout;
    m_url = new QLineEdit(c.url, this);
    m_url->setObjectName(QStringLiteral("MqttUrl"));
    m_url->setPlaceholderText(QStringLiteral("mqtt://broker.local:1883/lab"));
    m_url->setMinimumWidth(320);
    form->addRow(tr("&Broker URL:"), m_url);
    m_user = new QLineEdit(c.user, this);
    m_user->setObjectName(QStringLiteral("MqttUser"));
    form->addRow(tr("&User:"), m_user);
    m_password = new QLineEdit(c.password, this);
    m_password->setObjectName(QStringLiteral("MqttPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    form->addRow(tr("&Password:"), m_password);
    m_ca = new QLineEdit(c.caFile, this);
    m_ca->setObjectName(QStringLiteral("MqttCa"));
    m_ca->setPlaceholderText(tr("the system's certificates"));
    auto* browse = new QPushButton(tr("B&rowse..."), this);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, tr("CA certificates"), m_ca->text());
        if (!f.isEmpty())
            m_ca->setText(f);
    });
    auto* caRow = new QHBoxLayout;
    caRow->addWidget(m_ca);
    caRow->addWidget(browse);
    form->addRow(tr("&CA file (mqtts):"), caRow);
    m_meter = new QLineEdit(c.meter, this);
    m_meter->setObjectName(QStringLiteral("MqttMeter"));
    m_meter->setPlaceholderText(QStringLiteral("qx740"));
    form->addRow(tr("&Meter name:"), m_meter);
    m_homeAssistant = new QCheckBox(tr("Announce the meter to &Home Assistant"), this);
    m_homeAssistant->setObjectName(QStringLiteral("MqttHomeAssistant"));
    m_homeAssistant->setChecked(c.homeAssistant);
    // With an empty label the check box sits in the field column, in line with the edits above it.
    form->addRow(QString(), m_homeAssistant);

    // Hidden until accept() has a reason to show; word wrap keeps a long message within the
    // dialog's width.
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("MqttError"));
    m_error->setStyleSheet(QStringLiteral("color: #B00000;"));
    m_error->setWordWrap(true);
    m_error->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Publish"));
    if (publishing) {
        QPushButton* stop =
            buttons->addButton(tr("&Stop publishing"), QDialogButtonBox::DestructiveRole);
        stop->setObjectName(QStringLiteral("MqttStop"));
        // Goes straight to QDialog::accept, so stopping works even when the URL field would not
        // parse.
        connect(stop, &QPushButton::clicked, this, [this] {
            m_stop = true;
            QDialog::accept();
        });
    }
    // Connected to the override, not to QDialog::accept, so OK always passes through the URL
    // check.
    connect(buttons, &QDialogButtonBox::accepted, this, &MqttDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
}

MqttDialog::Choice MqttDialog::choice() const
{
    // URL, CA file and meter name are trimmed; user and password come back exactly as typed,
    // spaces included.
    return {m_url->text().trimmed(),   m_user->text(),
            m_password->text(),        m_ca->text().trimmed(),
            m_meter->text().trimmed(), m_homeAssistant->isChecked()};
}

std::optional<MqttTarget> MqttDialog::target(const Choice& c, QString* error)
{
    // error is handed on to parseMqttUrl; accept() shows whatever it holds when nullopt comes
    // back.
    auto t = parseMqttUrl(c.url, error);
    if (!t)
        return std::nullopt;
    // The fields win over a user or password written into the URL.
    if (!c.user.isEmpty())
        t->user = c.user;
    if (!c.password.isEmpty())
        t->password = c.password;
    // The CA file is always copied, an empty one too, whereas an empty user or password leaves the
    // URL's value in place.
    t->caFile = c.caFile;
    return t;
}

void MqttDialog::accept()
{
    QString error;
    if (!target(choice(), &error)) {
        m_error->setText(error);
        m_error->show();
        m_url->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace qx740
