// The window's side of the USB cable link: "USB Connect", the toggle group it shares with
// "COM Connect", the link's notices and the "USB devices..." dialog.
#include "TFCOMM.h"

#include "DeferredHidController.h"
#include "UsbDevicesDialog.h"
#include "link/UsbLink.h"
#include "shell/Texts.h"

#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

namespace qx740 {

namespace {

// Runs a call once the window it watches has been exposed and drawn: the expose paints the
// window before it returns, so a call queued from it comes after the first frame.
class AfterFirstExpose : public QObject
{
public:
    AfterFirstExpose(QWindow* window, std::function<void()> call)
        : QObject(window), m_call(std::move(call))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(m_call));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_call;
};

} // namespace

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
    // The device list is made before the toggle moves: made afterwards, it would find "USB
    // Connect" down and configure the cable a second time.
    connect(usbCon, &QPushButton::toggled, this, [this](bool down) {
        m_hid->start();
        m_usb->toggles().setDown(Toggle::USBCon, down);
    });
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
        m_hid->start();
        auto* dialog = findChild<UsbDevicesDialog*>();
        if (!dialog)
            dialog = new UsbDevicesDialog(*m_usb, this);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}

void TFCOMM::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_usbListQueued && !m_hid->started() && windowHandle()) {
        m_usbListQueued = true;
        listUsbAfterFirstFrame();
    }
}

void TFCOMM::listUsbAfterFirstFrame()
{
    new AfterFirstExpose(windowHandle(), [hid = QPointer<DeferredHidController>(m_hid.get())] {
        if (hid)
            hid->start();
    });
}

UsbLink& TFCOMM::usbLink()
{
    m_hid->start();
    return *m_usb;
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
