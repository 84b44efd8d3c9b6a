/*
 * Builds a dialog that lists the HID devices the link reports, shows the one at the link's
 * selected index in bold, says in a line whether the cable was found, and shows the link's event
 * history. The constructor lays out the widgets, connects the link's devicesChanged and
 * historyChanged signals to showDevices and showHistory, and then calls both once so the dialog
 * opens already filled. Each of those rebuilds its whole view from the link every time it runs.
 * Clear only asks the link to clear; the history view changes when the link signals it. The dialog
 * keeps a reference to the link, so the link must outlive it.
 */
#include "UsbDevicesDialog.h"

#include "link/UsbLink.h"
#include "shell/Texts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx740 {

namespace {
// Pads to four digits and upper-cases them, so 0x4b1 becomes "04B1".
QString hex4(quint16 v)
{
    return QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')).toUpper();
}
} // namespace

UsbDevicesDialog::UsbDevicesDialog(UsbLink& link, QWidget* parent) : QDialog(parent), m_link(link)
{
    setObjectName(QStringLiteral("UsbDevicesDialog"));
    setWindowTitle(tr("USB devices"));

    auto* layout = new QVBoxLayout(this);
    // The & marks the mnemonic; setBuddy below sends that shortcut's focus to the tree.
    auto* devicesLabel = new QLabel(tr("&HID devices present:"), this);
    layout->addWidget(devicesLabel);
    m_devices = new QTreeWidget(this);
    m_devices->setObjectName(QStringLiteral("DevListBox"));
    m_devices->setHeaderLabels({tr("Name"), tr("Vendor:Product"), tr("Device node")});
    m_devices->setRootIsDecorated(false);
    // Rows are not selectable, so only the bold font marks the cable.
    m_devices->setSelectionMode(QAbstractItemView::NoSelection);
    m_devices->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    devicesLabel->setBuddy(m_devices);
    layout->addWidget(m_devices);
    m_cable = new QLabel(this);
    m_cable->setObjectName(QStringLiteral("CableStatus"));
    m_cable->setWordWrap(true);
    layout->addWidget(m_cable);

    auto* historyLabel = new QLabel(tr("&Events:"), this);
    layout->addWidget(historyLabel);
    m_history = new QListWidget(this);
    m_history->setObjectName(QStringLiteral("HistoryListBox"));
    historyLabel->setBuddy(m_history);
    layout->addWidget(m_history);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // ActionRole does not emit accepted or rejected, so Clear leaves the dialog open.
    QPushButton* clear = buttons->addButton(tr("C&lear"), QDialogButtonBox::ActionRole);
    clear->setObjectName(QStringLiteral("ClearBtn"));
    // Without this the button could become the default when it has focus, and Enter would clear
    // the log.
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, [this] { m_link.ClearBtnClick(); });
    // Close carries the RejectRole, so clicking it arrives here as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(&m_link, &UsbLink::devicesChanged, this, &UsbDevicesDialog::showDevices);
    connect(&m_link, &UsbLink::historyChanged, this, &UsbDevicesDialog::showHistory);
    showDevices();
    showHistory();
    resize(560, 420);
}

void UsbDevicesDialog::showDevices()
{
    // Clearing and refilling means the bold row always follows the link's current selection.
    m_devices->clear();
    for (int i = 0; i < m_link.deviceCount(); ++i) {
        const HidDeviceInfo& info = m_link.device(i).info();
        auto* item = new QTreeWidgetItem(
            m_devices, {m_link.deviceText(i),
                        hex4(info.vendorId) + QLatin1Char(':') + hex4(info.productId), info.path});
        // A negative selectedIndex matches no row, so nothing is bold when no cable is picked.
        if (i == m_link.selectedIndex()) {
            QFont bold = item->font(0);
            bold.setBold(true);
            // All three columns (name, ids, node) get the bold font.
            for (int c = 0; c < 3; ++c)
                item->setFont(c, bold);
        }
    }
    const int cable = m_link.selectedIndex();
    if (cable < 0) {
        m_cable->setText(tr("No device named \"%1\" (without a serial number) is present: the "
                            "USB interface cable is not plugged in, or not found.")
                             .arg(QLatin1String(texts::kUsbCableProduct)));
    } else {
        const HidDeviceInfo& info = m_link.device(cable).info();
        m_cable->setText(tr("The USB interface cable is %1 (%2:%3), shown in bold.")
                             .arg(info.path, hex4(info.vendorId), hex4(info.productId)));
    }
}

void UsbDevicesDialog::showHistory()
{
    m_history->clear();
    // The history is replaced as a whole on every historyChanged.
    m_history->addItems(m_link.history());
    // The newest line is the selected one.
    if (m_history->count() > 0)
        m_history->setCurrentRow(m_history->count() - 1);
}

} // namespace qx740
