#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace qx740 {

// The machine's serial ports as device paths, sorted by port name: "COM1" to "COM4" stand for
// the first four of them, as the window's port panels do.
QStringList presentSerialPorts();

// The device to open for a port name: "COM1" to "COM4" map to the present ports (asked only for
// these names), an empty text when that many are not present; any other name is a device path
// and is returned as it is.
QString devicePathOf(const QString& portName,
                     const std::function<QStringList()>& presentPorts = presentSerialPorts);

} // namespace qx740
