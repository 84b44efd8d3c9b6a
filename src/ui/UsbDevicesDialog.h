#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QTreeWidget;

namespace qx740 {

class UsbLink;

// Connect > "USB devices...": the HID devices present, with the cable picked out, and the
// USB event log, so that a user can see why the cable is not found. Follows the link live.
class UsbDevicesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UsbDevicesDialog(UsbLink& link, QWidget* parent = nullptr);

private:
    void showDevices();
    void showHistory();

    UsbLink& m_link;
    QTreeWidget* m_devices = nullptr;
    QLabel* m_cable = nullptr;
    QListWidget* m_history = nullptr;
};

} // namespace qx740
