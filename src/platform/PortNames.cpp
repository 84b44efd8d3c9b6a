/*
 * Maps a port name to the device to open: "COM1" to "COM4" index the present ports in name order,
 * and any other name passes through as a path.
 */
#include "PortNames.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace qx740 {

QStringList presentSerialPorts()
{
    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    std::sort(ports.begin(), ports.end(), [](const QSerialPortInfo& a, const QSerialPortInfo& b) {
        return a.portName() < b.portName();
    });
    QStringList paths;
    for (const QSerialPortInfo& p : ports)
        paths << p.systemLocation();
    return paths;
}

QString devicePathOf(const QString& portName, const std::function<QStringList()>& presentPorts)
{
    if (portName.size() == 4 && portName.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) &&
        portName[3] >= QLatin1Char('1') && portName[3] <= QLatin1Char('4')) {
        // For example, "com3" gives index 2. value() returns an empty string when fewer than three
        // ports are present.
        const int index = portName[3].unicode() - '1';
        return presentPorts().value(index);
    }
    return portName;
}

} // namespace qx740
