#pragma once

#include "HidController.h"
#include "ToggleGroup.h"
#include "UsbReportSink.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace qx740 {

// The USB cable link: the device list with the cable picked out, the event log, the "USB
// Connect" toggle with the cable's configuration, and the delivery of input reports to the
// session. It runs on the GUI thread over any HidController.
class UsbLink : public QObject
{
    Q_OBJECT
public:
    // Builds the device list at once, as the window's start-up does; logs no arrivals for it.
    // session: where the reports go; its silence watchdog must be connected to usbSilence().
    UsbLink(UsbReportSink& session, HidController& controller, QObject* parent = nullptr);
    ~UsbLink() override;

    // The name a device is listed and logged under.
    static QString HidDisplayName(const HidDeviceInfo& info);
    // The 10-byte feature report that sets the cable to 9600 bit/s (byte 0: report ID).
    static QByteArray cableConfiguration();

    ToggleGroup& toggles() { return m_toggles; }
    // DevListBox: the entries' texts, their devices and the selected entry (-1: none).
    int deviceCount() const { return int(m_devices.size()); }
    const QString& deviceText(int i) const { return m_devices[std::size_t(i)].text; }
    HidDevice& device(int i) const { return *m_devices[std::size_t(i)].device; }
    int selectedIndex() const { return m_selected; }
    // HistoryListBox: the event log, newest last.
    const QStringList& history() const { return m_history; }
    HidDevice* SelectedHidDevice() const { return m_selectedDevice; }

    // "USB Connect" clicked: the toggle takes the new state, then the handler runs.
    void clickUsbCon(bool down);
    // After "USB Connect" changed: configure the cable, then attach or detach its reader.
    void USBConClick();
    // Sends the cable configuration to the selected device (no cable: tells the user).
    void SetFeatureClick();
    // Attaches or detaches the reader of the selected device as the read button stands.
    void ReadBtnClick();
    // Empties the event log.
    void ClearBtnClick();
    // Rebuilds the device list after plugging; keeps a connected cable's data flowing.
    void HidCtlDeviceChange();
    // Log lines for plug events and read errors.
    void HidCtlArrival(const HidDeviceInfo& device);
    void HidCtlRemoval(const HidDeviceInfo& device);
    void HidCtlDeviceDataError(int code, const QString& text);
    // Long silence on the cable: release "USB Connect" and tell the user.
    void usbSilence();

signals:
    // A notice for the user (shown as an information message box).
    void information(const QString& text);
    void devicesChanged();
    void historyChanged();

private:
    struct Entry
    {
        QString text;
        std::unique_ptr<HidDevice> device;
    };
    void addHistory(const QString& line);
    void attachData(HidDevice& device);
    // Connects the device of the selected entry as "USB Connect" being down asks.
    void connectSelected(const QString& previousPath);
    void tellCannotOpen(const HidDevice& device);

    UsbReportSink& m_session;
    HidController& m_controller;
    ToggleGroup m_toggles;
    std::vector<Entry> m_devices;
    int m_selected = -1;
    HidDevice* m_selectedDevice = nullptr;
    QStringList m_history;
};

} // namespace qx740
