#include "UsbLink.h"

#include "shell/Texts.h"

namespace qx740 {

UsbLink::UsbLink(UsbReportSink& session, HidController& controller, QObject* parent)
    : QObject(parent), m_session(session), m_controller(controller)
{
    connect(&m_controller, &HidController::arrival, this, &UsbLink::HidCtlArrival);
    connect(&m_controller, &HidController::removal, this, &UsbLink::HidCtlRemoval);
    connect(&m_controller, &HidController::deviceChange, this, &UsbLink::HidCtlDeviceChange);
    HidCtlDeviceChange();
}

UsbLink::~UsbLink()
{
    // Readers stop before the session they deliver to can go.
    m_selectedDevice = nullptr;
    m_devices.clear();
}

QString UsbLink::HidDisplayName(const HidDeviceInfo& info)
{
    QString name = info.product;
    if (name.isEmpty()) {
        auto hex4 = [](quint16 v) {
            return QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')).toUpper();
        };
        name = texts::tr(texts::kDeviceVidPid).arg(hex4(info.vendorId), hex4(info.productId));
    }
    if (!info.serialNumber.isEmpty())
        name += texts::tr(texts::kSerialSuffix).arg(info.serialNumber);
    return name;
}

QByteArray UsbLink::cableConfiguration()
{
    // Report ID 0; 9600 as a 32-bit little-endian number; then the fixed value 3.
    return QByteArray("\x00\x80\x25\x00\x00\x03\x00\x00\x00\x00", 10);
}

void UsbLink::addHistory(const QString& line)
{
    m_history << line;
    emit historyChanged();
}

void UsbLink::attachData(HidDevice& device)
{
    device.attach([this](quint8, const unsigned char* data,
                         qsizetype count) { m_session.HidDeviceData(data, count); },
                  [this](int code, const QString& text) { HidCtlDeviceDataError(code, text); });
}

void UsbLink::tellCannotOpen(const HidDevice& device)
{
    const QString node = device.info().path;
    emit information(device.permissionDenied()
                         ? texts::tr(texts::kUsbPermission).arg(node)
                         : texts::tr(texts::kUsbCannotOpen).arg(node, device.openError()));
}

void UsbLink::clickUsbCon(bool down)
{
    m_toggles.setDown(Toggle::USBCon, down);
    USBConClick();
}

void UsbLink::USBConClick()
{
    const bool connecting = m_toggles.isDown(Toggle::USBCon);
    ReadBtnClick();
    SetFeatureClick();
    m_session.resetIdleReports();
    m_selectedDevice = nullptr;
    if (m_selected < 0)
        return;
    m_selectedDevice = m_devices[std::size_t(m_selected)].device.get();
    if (!m_selectedDevice->openReadWrite()) {
        m_toggles.setDown(Toggle::USBCon, false);
        // The user asked to connect: say why nothing happens and how to mend it.
        if (connecting)
            tellCannotOpen(*m_selectedDevice);
        return;
    }
    if (m_toggles.isDown(Toggle::USBCon)) {
        if (m_session.allowsUsbData())
            attachData(*m_selectedDevice);
    } else {
        m_selectedDevice->detach();
    }
}

void UsbLink::SetFeatureClick()
{
    m_selectedDevice = nullptr;
    if (m_selected < 0) {
        emit information(texts::tr(texts::kUsbNotConnected));
        m_toggles.setDown(Toggle::USBCon, false);
        return;
    }
    m_selectedDevice = m_devices[std::size_t(m_selected)].device.get();
    const QByteArray report = cableConfiguration();
    m_selectedDevice->setFeature(report); // the cable gives no useful answer
    QString line;
    for (int i = 1; i <= 9; ++i)
        line += QStringLiteral("%1 ").arg(quint8(report[i]), 2, 16, QLatin1Char('0')).toUpper();
    addHistory(line);
}

void UsbLink::ReadBtnClick()
{
    m_selectedDevice = m_selected >= 0 ? m_devices[std::size_t(m_selected)].device.get() : nullptr;
    if (!m_selectedDevice)
        return;
    if (!m_selectedDevice->openReadWrite()) {
        m_toggles.setDown(Toggle::ReadBtn, false);
        return;
    }
    if (m_toggles.isDown(Toggle::ReadBtn))
        attachData(*m_selectedDevice);
    else
        m_selectedDevice->detach();
}

void UsbLink::ClearBtnClick()
{
    m_history.clear();
    emit historyChanged();
}

void UsbLink::HidCtlDeviceChange()
{
    m_toggles.setDown(Toggle::ReadBtn, false);
    ReadBtnClick();
    const QString previousPath = m_selectedDevice ? m_selectedDevice->info().path : QString();

    m_selectedDevice = nullptr;
    m_selected = -1;
    m_devices.clear(); // checks every device back in
    for (std::unique_ptr<HidDevice>& d : m_controller.enumerate()) {
        QString text = HidDisplayName(d->info());
        m_devices.push_back({std::move(text), std::move(d)});
    }
    // The last exact match wins; a serial number in the name never matches.
    for (int i = 0; i < deviceCount(); ++i)
        if (m_devices[std::size_t(i)].text == QLatin1String(texts::kUsbCableProduct))
            m_selected = i;
    emit devicesChanged();

    // Rebuilding the list detached the cable's reader; while "USB Connect" is down the data
    // must flow on, or the user must hear why it cannot.
    if (m_toggles.isDown(Toggle::USBCon)) {
        if (m_selected < 0) {
            m_toggles.setDown(Toggle::USBCon, false);
            emit information(texts::tr(texts::kUsbCableRemoved));
        } else {
            connectSelected(previousPath);
        }
    }
}

void UsbLink::connectSelected(const QString& previousPath)
{
    m_selectedDevice = m_devices[std::size_t(m_selected)].device.get();
    if (!m_selectedDevice->openReadWrite()) {
        m_toggles.setDown(Toggle::USBCon, false);
        tellCannotOpen(*m_selectedDevice);
        return;
    }
    // A cable plugged in anew has not been configured yet.
    if (m_selectedDevice->info().path != previousPath) {
        SetFeatureClick();
        m_selectedDevice = m_devices[std::size_t(m_selected)].device.get();
    }
    if (m_session.allowsUsbData())
        attachData(*m_selectedDevice);
}

void UsbLink::HidCtlArrival(const HidDeviceInfo& device)
{
    addHistory(texts::tr(texts::kArrivalOf) + HidDisplayName(device));
}

void UsbLink::HidCtlRemoval(const HidDeviceInfo& device)
{
    addHistory(texts::tr(texts::kRemovalOf) + HidDisplayName(device));
}

void UsbLink::HidCtlDeviceDataError(int code, const QString& text)
{
    addHistory(texts::tr(texts::kReadError).arg(text, QString::number(uint(code), 16).toUpper()));
    // The reader ends after a failed read: as when the cable is pulled out, "USB Connect"
    // comes back up and the user hears why the readings stopped.
    if (!m_toggles.isDown(Toggle::USBCon))
        return;
    m_toggles.setDown(Toggle::USBCon, false);
    if (m_selectedDevice)
        m_selectedDevice->detach();
    emit information(texts::tr(texts::kUsbReadFailed).arg(text));
}

void UsbLink::usbSilence()
{
    m_toggles.setDown(Toggle::USBCon, false);
    if (m_selectedDevice)
        m_selectedDevice->detach();
    emit information(texts::tr(texts::kUsbSilence));
}

} // namespace qx740
