// The window's side of the USB cable link: "USB Connect", the toggle group it shares with
// "COM Connect", the link's notices and the "USB devices..." dialog.
#include "TFCOMM.h"

#include "UsbDevicesDialog.h"
#include "link/UsbLink.h"
#include "shell/Texts.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace qx740 {

void TFCOMM::buildUsb(QPushButton* usbCon, QMenu* connectMenu)
{
    m_usbCon = usbCon;
    ToggleGroup& group = m_usb->toggles();
    // The buttons show the group; a button the user or the program moves moves the group.
    connect(&group, &ToggleGroup::changed, this, [this, usbCon](Toggle t, bool down) {
        if (t == Toggle::USBCon) {
            usbCon->setChecked(down);
            updateLinkChoice();
        } else if (t == Toggle::COMCon) {
            m_comCon->setChecked(down);
        }
    });
    connect(usbCon, &QPushButton::toggled, this,
            [this](bool down) { m_usb->toggles().setDown(Toggle::USBCon, down); });
    connect(m_comCon, &QPushButton::toggled, this,
            [this](bool down) { m_usb->toggles().setDown(Toggle::COMCon, down); });
    connect(usbCon, &QPushButton::clicked, this, [this] { m_usb->USBConClick(); });

    // Shown once the handler that raised it has finished, so that plug events and reports
    // arriving while the box is open never find the link half-way through a change.
    connect(
        m_usb.get(), &UsbLink::information, this,
        [this](const QString& text) {
            QMessageBox box(QMessageBox::Information, texts::tr(texts::kInformation), text,
                            QMessageBox::Ok, this);
            box.setObjectName(QStringLiteral("UsbInformation"));
            box.exec();
        },
        Qt::QueuedConnection);

    updateLinkChoice();

    QAction* devices = connectMenu->addAction(tr("&USB devices..."));
    devices->setObjectName(QStringLiteral("UsbDevices"));
    connect(devices, &QAction::triggered, this, [this] {
        auto* dialog = findChild<UsbDevicesDialog*>();
        if (!dialog)
            dialog = new UsbDevicesDialog(*m_usb, this);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}

bool TFCOMM::usbConnected() const
{
    return m_usb && m_usb->toggles().isDown(Toggle::USBCon);
}

void TFCOMM::updateLinkChoice()
{
    if (!m_usbCon)
        return; // still being built
    // Pressing "USB Connect" while a serial port or the demo runs only told the user that
    // the cable was not connected; now it waits until they stop.
    m_usbCon->setEnabled(!m_connected);
    const bool usb = usbConnected();
    m_start->setEnabled(!m_connected && !usb);
    m_btCon->setEnabled(!usb);
}

} // namespace qx740
