/*
 * PortChoice resolves the chosen port either as an explicit device path or as a COM number counted
 * from 1 into the list of serial ports present now. PortMenu rebuilds itself from that list each
 * time it is about to show, checks the entry that resolves to the current choice, and emits
 * deviceChosen with a path when an entry is picked or a path is typed in through Other.
 */
#include "PortMenu.h"

#include "PortNames.h"

#include <QActionGroup>
#include <QInputDialog>
#include <QSerialPortInfo>

namespace qx740 {

QStringList PortChoice::presentPorts()
{
    return presentSerialPorts();
}

QString PortChoice::device(const QStringList& presentPorts) const
{
    if (!m_device.isEmpty())
        return m_device;
    // COM numbers count from 1: COM 1 with ports {a, b} gives a, and COM 3 gives an empty string.
    return m_com - 1 < presentPorts.size() ? presentPorts.at(m_com - 1) : QString();
}

QString PortChoice::describe(const QStringList& presentPorts) const
{
    if (!m_device.isEmpty())
        return m_device;
    const QString dev = device(presentPorts);
    // With ports {a, b}, COM 2 reads "COM 2 (b)"; with no port at that place it reads just "COM
    // 2".
    return dev.isEmpty() ? QStringLiteral("COM %1").arg(m_com)
                         : QStringLiteral("COM %1 (%2)").arg(m_com).arg(dev);
}

PortMenu::PortMenu(PortChoice& choice, QWidget* parent)
    : QMenu(tr("Port"), parent), m_choice(choice)
{
    setObjectName(QStringLiteral("PortMenu"));
    // Filled each time it opens: looking for the ports costs more than the rest of the
    // window's start, and they come and go while the program runs.
    connect(this, &QMenu::aboutToShow, this, &PortMenu::refresh);
}

void PortMenu::refresh()
{
    clear();
    delete m_group; // clear() removes the actions, not the group that held them
    m_group = new QActionGroup(this);
    QActionGroup* group = m_group;
    const QStringList present = PortChoice::presentPorts();
    const QString chosen = m_choice.device(present);
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QString& path : present) {
        QString label = path;
        // A port's description, when it has one, follows its path after a spaced dash.
        for (const QSerialPortInfo& info : infos)
            if (info.systemLocation() == path && !info.description().isEmpty())
                label += QStringLiteral("  -  ") + info.description();
        QAction* a = addAction(label);
        a->setCheckable(true);
        a->setChecked(path == chosen);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, path] { emit deviceChosen(path); });
    }
    if (present.isEmpty())
        addAction(tr("(no serial ports found)"))->setEnabled(false);
    addSeparator();
    QAction* other = addAction(tr("Other..."));
    other->setObjectName(QStringLiteral("PortOther"));
    // A chosen device that is not in the list can carry no check there, so Other is checked and
    // shows the path instead. Other stays outside the group.
    if (!chosen.isEmpty() && !present.contains(chosen)) {
        other->setCheckable(true);
        other->setChecked(true);
        other->setText(tr("Other: %1").arg(chosen));
    }
    // chosen is the path when the menu was built and fills the input box; a cancelled or blank
    // answer emits nothing.
    connect(other, &QAction::triggered, this, [this, chosen] {
        bool ok = false;
        const QString path = QInputDialog::getText(
            parentWidget(), tr("Serial port"),
            tr("Device path (for example /dev/ttyUSB0 or /dev/serial/by-id/...):"),
            QLineEdit::Normal, chosen, &ok);
        if (ok && !path.trimmed().isEmpty())
            emit deviceChosen(path.trimmed());
    });
}

} // namespace qx740
